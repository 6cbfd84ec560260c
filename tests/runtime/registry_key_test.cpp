// RegistryKey on the real registry, under a key of the test's own that it removes again.
#include <windows.h>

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

TEST_F(RegistryKeyTest, AMovedKeyIsClosedOnce)
{
    RegistryKey first = RegistryKey::CreateForWriting(HKEY_CURRENT_USER, TestKey);
    RegistryKey second(std::move(first));
    EXPECT_FALSE(first.open());
    EXPECT_TRUE(second.WriteDword("Value", 7));
}

}  // namespace
