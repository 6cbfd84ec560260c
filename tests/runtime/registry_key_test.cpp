// RegistryKey on the real registry, under a key of the test's own that it removes again.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "runtime/registry_key.h"

namespace {

const char TestKey[] = "Software\\ToviraRegistryKeyTest";

class RegistryKeyTest : public testing::Test {
protected:
    void SetUp() override { RegDeleteKeyA(HKEY_CURRENT_USER, TestKey); }
    void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, TestKey); }
};

TEST_F(RegistryKeyTest, AMissingKeyIsNotOpenAndReadsNothing)
{
    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey);
    EXPECT_FALSE(key.open());
    EXPECT_FALSE(key.ReadDword("Value").has_value());
    EXPECT_FALSE(key.WriteDword("Value", 1));
}

TEST_F(RegistryKeyTest, WritingCreatesTheKeyAndTheValueReadsBack)
{
    {
        RegistryKey key = RegistryKey::CreateForWriting(HKEY_CURRENT_USER, TestKey);
        ASSERT_TRUE(key.open());
        EXPECT_TRUE(key.WriteDword("Value", 0xDEADBEEF));
        EXPECT_TRUE(key.WriteDword("Zero", 0));
    }
    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey);
    ASSERT_TRUE(key.open());
    EXPECT_EQ(key.ReadDword("Value"), 0xDEADBEEFu);
    EXPECT_EQ(key.ReadDword("Zero"), 0u);
    EXPECT_FALSE(key.ReadDword("Missing").has_value());
    // Opened for reading only: the system refuses a write.
    EXPECT_FALSE(key.WriteDword("Value", 2));
}

// Only a REG_DWORD of four bytes is a DWORD value.
TEST_F(RegistryKeyTest, AValueOfAnotherTypeOrSizeReadsAsNothing)
{
    HKEY raw;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, TestKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    RegSetValueExA(raw, "Text", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2);
    const BYTE eight[8] = {1};
    RegSetValueExA(raw, "Binary", 0, REG_BINARY, eight, 4);
    RegSetValueExA(raw, "Qword", 0, REG_QWORD, eight, 8);
    RegCloseKey(raw);
    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey);
    for (const char* name : {"Text", "Binary", "Qword"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(key.ReadDword(name).has_value());
    }
}

TEST_F(RegistryKeyTest, BinaryValuesReadBackByteForByteAndOnlyAsBinary)
{
    const std::string bytes("\x2C\0\0\0\xFF\x01", 6);
    {
        RegistryKey key = RegistryKey::CreateForWriting(HKEY_CURRENT_USER, TestKey);
        EXPECT_TRUE(key.WriteBinary("Bytes", bytes.data(), static_cast<uint32_t>(bytes.size())));
        EXPECT_TRUE(key.WriteBinary("Empty", nullptr, 0));
        EXPECT_TRUE(key.WriteDword("Dword", 1));
    }
    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey);
    EXPECT_EQ(key.ReadBinary("Bytes"), bytes);
    EXPECT_EQ(key.ReadBinary("Empty"), std::string());
    EXPECT_FALSE(key.ReadBinary("Dword").has_value());
    EXPECT_FALSE(key.ReadBinary("Missing").has_value());
    EXPECT_FALSE(key.WriteBinary("Bytes", "x", 1)) << "opened for reading only";
    EXPECT_FALSE(RegistryKey::OpenForReading(HKEY_CURRENT_USER, "Software\\ToviraNoSuchKey").ReadBinary("Bytes"));
}

TEST_F(RegistryKeyTest, AMovedKeyIsClosedOnce)
{
    RegistryKey first = RegistryKey::CreateForWriting(HKEY_CURRENT_USER, TestKey);
    RegistryKey second(std::move(first));
    EXPECT_FALSE(first.open());
    EXPECT_TRUE(second.WriteDword("Value", 7));
}

}  // namespace
