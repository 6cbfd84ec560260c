// The stored choices on the real registry: what is written, and each missing or malformed value
// falling back to its default alone while the other four hold.
#include "app/settings/name_choices_store.h"

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/built_form.h"

#include "app/settings/settings_key.h"
#include "support/gbk.h"

namespace {

std::wstring Wide(const char* name) { return std::wstring(name, name + std::char_traits<char>::length(name)); }


HKEY OpenOptionsKey()
{
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, Wide(OptionsKeyPath).c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE,
                    nullptr, &key, nullptr);
    return key;
}

// A value as the registry may hold it: of any type, with the bytes given (UTF-16 for strings).
struct RawValue {
    const char* name;
    DWORD type;
    std::vector<BYTE> bytes;
};

RawValue Text(const char* name, const std::wstring& text, DWORD type = REG_SZ)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    return {name, type, std::vector<BYTE>(bytes, bytes + (text.size() + 1) * sizeof(wchar_t))};
}

RawValue Dword(const char* name, DWORD value)
{
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return {name, REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof value)};
}

RawValue Missing(const char* name) { return {name, REG_NONE, {}}; }

void Store(const RawValue& value)
{
    HKEY key = OpenOptionsKey();
    ASSERT_NE(key, nullptr);
    if (value.type == REG_NONE && value.bytes.empty()) {
        RegDeleteValueW(key, Wide(value.name).c_str());
    } else {
        ASSERT_EQ(RegSetValueExW(key, Wide(value.name).c_str(), 0, value.type, value.bytes.data(),
                                 static_cast<DWORD>(value.bytes.size())),
                  ERROR_SUCCESS);
    }
    RegCloseKey(key);
}

std::wstring Repeated(const wchar_t* text, int times)
{
    std::wstring out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Choices none of whose values is its default, stored as the program stores them.
void StoreFullChoices()
{
    Store(Text(GenerationCharValue, L"\u5FB7"));  // 德
    Store(Dword(GenerationPlaceValue, 2));
    Store(Dword(GivenNameLengthValue, 0));
    Store(Text(AvoidCharsValue, L"\u660E\u534E"));  // 明华
    Store(Dword(TraditionalValue, 1));
    Store(Dword(AvoidHomophonesValue, 1));
    Store(Dword(AvoidSameTonesValue, 1));
    Store(Dword(CommonCharsOnlyValue, 2));
    Store(Dword(FavouredElementsValue, 4 | 16));  // 水 and 土
}

NameChoices FullChoices()
{
    return {Gbk(u8"德"), 2, GivenNameLength::Mixed, Gbk(u8"明华"), true, true, true, 2, 4 | 16};
}

void ExpectChoices(const NameChoices& actual, const NameChoices& expected)
{
    EXPECT_EQ(Utf8(actual.generationChar), Utf8(expected.generationChar));
    EXPECT_EQ(actual.generationPlace, expected.generationPlace);
    EXPECT_EQ(actual.length, expected.length);
    EXPECT_EQ(Utf8(actual.avoidChars), Utf8(expected.avoidChars));
    EXPECT_EQ(actual.traditional, expected.traditional);
    EXPECT_EQ(actual.avoidHomophones, expected.avoidHomophones);
    EXPECT_EQ(actual.avoidSameTones, expected.avoidSameTones);
    EXPECT_EQ(actual.commonCharsOnly, expected.commonCharsOnly);
    EXPECT_EQ(actual.favouredElements, expected.favouredElements);
}

class NameChoicesStore : public testing::Test {
protected:
    void SetUp() override { DeleteStoredSettings(); }
    void TearDown() override { DeleteStoredSettings(); }
};

TEST_F(NameChoicesStore, NothingStoredReadsAsTheDefaults)
{
    ExpectChoices(ReadStoredNameChoices(), NameChoices{});
}

TEST_F(NameChoicesStore, StoredChoicesReadBackAsStrings)
{
    const NameChoices choices{Gbk(u8"德"), 2, GivenNameLength::One, Gbk(u8"明华伟"), true};
    ASSERT_TRUE(StoreNameChoices(choices));
    // The strings are UTF-16 in the registry, whatever the code page.
    wchar_t text[16] = {};
    DWORD size = sizeof text, type = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Wide(OptionsKeyPath).c_str(), L"AvoidChars", RRF_RT_ANY, &type, text, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(std::wstring(text), L"\u660E\u534E\u4F1F");
    DWORD length = 9;
    size = sizeof length;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, Wide(OptionsKeyPath).c_str(), L"GivenNameLength", RRF_RT_ANY, &type, &length,
                           &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(length, 1u);
    // With one-character names the generation character is none, even as stored.
    NameChoices expected = choices;
    expected.generationChar.clear();
    ExpectChoices(ReadStoredNameChoices(), expected);

    ASSERT_TRUE(StoreNameChoices(FullChoices()));
    ExpectChoices(ReadStoredNameChoices(), FullChoices());
}

struct Malformed {
    const char* what;
    RawValue value;
};

TEST_F(NameChoicesStore, EachMalformedValueFallsBackAlone)
{
    const Malformed cases[] = {
        {"no generation character", Missing(GenerationCharValue)},
        {"two characters", Text(GenerationCharValue, L"\u5FB7\u5FD7")},
        {"a letter", Text(GenerationCharValue, L"a")},
        {"a GBK sign, not a Hanzi", Text(GenerationCharValue, L"\uFF0C")},
        {"a character outside GBK", Text(GenerationCharValue, L"\u0151")},
        {"a lone surrogate", Text(GenerationCharValue, L"\xD800")},
        {"a DWORD for a string", Dword(GenerationCharValue, 0x5FB7)},
        {"an expandable string", Text(GenerationCharValue, L"\u5FB7", REG_EXPAND_SZ)},
        {"no place", Missing(GenerationPlaceValue)},
        {"place 0", Dword(GenerationPlaceValue, 0)},
        {"place 3", Dword(GenerationPlaceValue, 3)},
        {"a place as REG_SZ", Text(GenerationPlaceValue, L"2")},
        {"a place of two bytes", {GenerationPlaceValue, REG_BINARY, {2, 0}}},
        {"no length", Missing(GivenNameLengthValue)},
        {"length 3", Dword(GivenNameLengthValue, 3)},
        {"length 0xFFFFFFFF", Dword(GivenNameLengthValue, 0xFFFFFFFF)},
        {"a length as REG_SZ", Text(GivenNameLengthValue, L"0")},
        {"no avoided characters", Missing(AvoidCharsValue)},
        {"301 avoided characters", Text(AvoidCharsValue, Repeated(L"\u660E", 301))},
        {"an avoided character outside GBK", Text(AvoidCharsValue, L"\u660E\u0151")},
        {"a DWORD for avoided characters", Dword(AvoidCharsValue, 1)},
        {"no traditional", Missing(TraditionalValue)},
        {"traditional 2", Dword(TraditionalValue, 2)},
        {"traditional as REG_SZ", Text(TraditionalValue, L"1")},
        {"no homophone filter", Missing(AvoidHomophonesValue)},
        {"homophone filter 2", Dword(AvoidHomophonesValue, 2)},
        {"homophone filter as REG_SZ", Text(AvoidHomophonesValue, L"1")},
        {"homophone filter of two bytes", {AvoidHomophonesValue, REG_BINARY, {1, 0}}},
        {"no tone filter", Missing(AvoidSameTonesValue)},
        {"tone filter 0xFFFFFFFF", Dword(AvoidSameTonesValue, 0xFFFFFFFF)},
        {"tone filter as REG_SZ", Text(AvoidSameTonesValue, L"1")},
        {"no common levels", Missing(CommonCharsOnlyValue)},
        {"common levels 3", Dword(CommonCharsOnlyValue, 3)},
        {"common levels as REG_SZ", Text(CommonCharsOnlyValue, L"2")},
        {"no favoured elements", Missing(FavouredElementsValue)},
        {"favoured elements 32", Dword(FavouredElementsValue, 32)},
        {"favoured elements 0xFFFFFFFF", Dword(FavouredElementsValue, 0xFFFFFFFF)},
        {"favoured elements as REG_SZ", Text(FavouredElementsValue, L"4")},
        {"favoured elements of two bytes", {FavouredElementsValue, REG_BINARY, {4, 0}}},
    };
    for (const Malformed& entry : cases) {
        SCOPED_TRACE(entry.what);
        StoreFullChoices();
        Store(entry.value);
        NameChoices expected = FullChoices();
        const NameChoices defaults;
        if (std::string_view(entry.value.name) == GenerationCharValue) expected.generationChar = defaults.generationChar;
        if (std::string_view(entry.value.name) == GenerationPlaceValue) expected.generationPlace = defaults.generationPlace;
        if (std::string_view(entry.value.name) == GivenNameLengthValue) expected.length = defaults.length;
        if (std::string_view(entry.value.name) == AvoidCharsValue) expected.avoidChars = defaults.avoidChars;
        if (std::string_view(entry.value.name) == TraditionalValue) expected.traditional = defaults.traditional;
        if (std::string_view(entry.value.name) == AvoidHomophonesValue) expected.avoidHomophones = false;
        if (std::string_view(entry.value.name) == AvoidSameTonesValue) expected.avoidSameTones = false;
        if (std::string_view(entry.value.name) == CommonCharsOnlyValue) expected.commonCharsOnly = 0;
        if (std::string_view(entry.value.name) == FavouredElementsValue) expected.favouredElements = 0;
        ExpectChoices(ReadStoredNameChoices(), expected);
    }
}

// Three hundred characters may be stored; only a longer string is over-long.
TEST_F(NameChoicesStore, ThreeHundredAvoidedCharactersHold)
{
    std::u8string avoided;
    for (int i = 0; i < 150; ++i) avoided += u8"明a";
    NameChoices choices;
    choices.avoidChars = Gbk(avoided);
    ASSERT_TRUE(StoreNameChoices(choices));
    EXPECT_EQ(ReadStoredNameChoices().avoidChars, choices.avoidChars);
    Store(Text(AvoidCharsValue, Repeated(L"\u660E", 300)));
    EXPECT_EQ(ReadStoredNameChoices().avoidChars.size(), 600u);
}

TEST_F(NameChoicesStore, AGenerationCharacterWithOneCharacterNamesIsNone)
{
    StoreFullChoices();
    Store(Dword(GivenNameLengthValue, 1));
    NameChoices expected = FullChoices();
    expected.length = GivenNameLength::One;
    expected.generationChar.clear();
    ExpectChoices(ReadStoredNameChoices(), expected);
}

}  // namespace
