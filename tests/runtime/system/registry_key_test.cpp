// RegistryKey on the real registry, under a key of the test's own that it removes again.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/system/registry_key.h"
#include "support/gbk.h"

namespace {

std::wstring WideFromGbkForTest(const std::string& gbk)
{
    std::wstring wide(gbk.size() + 1, L'\0');
    wide.resize(MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

const char TestKey[] = "Software\\ToviraRegistryKeyTest";

class RegistryKeyTest : public testing::Test {
protected:
    void SetUp() override { RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\ToviraRegistryKeyTest"); }
    void TearDown() override { RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\ToviraRegistryKeyTest"); }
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

// What the registry itself holds for a value: its type and its bytes, read with the W call.
struct StoredValue {
    DWORD type = 0;
    std::wstring data;  // the bytes as UTF-16 units, the closing NUL included
};

std::optional<StoredValue> Stored(const wchar_t* name)
{
    HKEY raw;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\ToviraRegistryKeyTest", 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS)
        return std::nullopt;
    StoredValue value;
    wchar_t data[256] = {};
    DWORD size = sizeof data;
    const LSTATUS status = RegQueryValueExW(raw, name, nullptr, &value.type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(raw);
    if (status != ERROR_SUCCESS) return std::nullopt;
    value.data.assign(data, size / sizeof(wchar_t));
    return value;
}

// A string goes into the registry as REG_SZ in UTF-16 with its NUL, and reads back as the same GBK,
// its name too, whatever the system's code page.
TEST_F(RegistryKeyTest, StringsAreStoredInUtf16AndReadBackAsGbk)
{
    struct Case {
        const char* what;
        std::string name;
        std::string value;
        std::wstring stored;
    };
    const Case cases[] = {
        {"ASCII", "Text", "abc", std::wstring(L"abc\0", 4)},
        {"empty", "Empty", "", std::wstring(L"\0", 1)},
        {"a surname", "Surname", Gbk(u8"欧阳"), std::wstring(L"\u6B27\u9633\0", 3)},
        {"pinyin letters", "Reading", Gbk(u8"ōuyáng ǖǘǚǜü"), std::wstring(L"\u014Duy\u00E1ng \u01D6\u01D8\u01DA\u01DC\u00FC\0", 13)},
        {"a Chinese value name", Gbk(u8"避开的字"), Gbk(u8"伟"), std::wstring(L"\u4F1F\0", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(RegistryKey::CreateForWriting(HKEY_CURRENT_USER, TestKey).WriteString(c.name.c_str(), c.value));
        const std::optional<StoredValue> stored = Stored(WideFromGbkForTest(c.name).c_str());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(stored->type, static_cast<DWORD>(REG_SZ));
        EXPECT_TRUE(stored->data == c.stored);
        EXPECT_EQ(RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey).ReadString(c.name.c_str()), c.value);
    }
}

// Stored by another program (or an older version): what is not a usable GBK string is missing.
TEST_F(RegistryKeyTest, AStoredStringThatIsNotValidUtf16OrNotGbkCountsAsMissing)
{
    HKEY raw;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\ToviraRegistryKeyTest", 0, nullptr, 0, KEY_SET_VALUE,
                              nullptr, &raw, nullptr),
              ERROR_SUCCESS);
    auto put = [&](const wchar_t* name, DWORD type, const void* data, DWORD size) {
        RegSetValueExW(raw, name, 0, type, static_cast<const BYTE*>(data), size);
    };
    const wchar_t extensionB[] = L"\U00020000";
    const wchar_t loneSurrogate[] = L"a\xD800" L"b";
    const wchar_t hangul[] = L"\uD55C";
    const wchar_t withoutNul[] = {0x6B27, 0x9633};
    const DWORD number = 5;
    put(L"ExtensionB", REG_SZ, extensionB, sizeof extensionB);
    put(L"LoneSurrogate", REG_SZ, loneSurrogate, sizeof loneSurrogate);
    put(L"Hangul", REG_SZ, hangul, sizeof hangul);
    put(L"OddSize", REG_SZ, L"ab", 3);
    put(L"Expandable", REG_EXPAND_SZ, L"ab", 6);
    put(L"Number", REG_DWORD, &number, sizeof number);
    put(L"WithoutNul", REG_SZ, withoutNul, sizeof withoutNul);
    RegCloseKey(raw);

    RegistryKey key = RegistryKey::OpenForReading(HKEY_CURRENT_USER, TestKey);
    for (const char* name : {"ExtensionB", "LoneSurrogate", "Hangul", "OddSize", "Expandable", "Number", "Missing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(key.ReadString(name).has_value());
    }
    EXPECT_EQ(key.ReadString("WithoutNul"), Gbk(u8"欧阳")) << "read up to its size";
    EXPECT_FALSE(RegistryKey::OpenForReading(HKEY_CURRENT_USER, "Software\\ToviraNoSuchKey").ReadString("Text"));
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
