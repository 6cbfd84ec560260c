// The stored birth on the real registry: the four values written as their text forms, and each
// missing or malformed value falling back alone while the others hold.
#include "app/settings/birth_store.h"

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "app/settings/settings_key.h"
#include "support/built_form.h"

namespace {

// In UTF-16, as the registry keeps it (RegSetValueExA would convert the bytes from the ANSI code page).
void StoreText(const char* name, const std::wstring& text)
{
    HKEY key;
    const std::wstring path(OptionsKeyPath, OptionsKeyPath + std::char_traits<char>::length(OptionsKeyPath));
    const std::wstring value(name, name + std::char_traits<char>::length(name));
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

void StoreNumber(const char* name, DWORD value) { StoreRaw(name, REG_DWORD, &value, sizeof value); }

std::optional<std::string> StoredText(const char* name) { return OpenSettingsForReading().ReadString(name); }

class BirthStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        DeleteStoredSettings();
        StoreText(BirthMomentValue, L"2023-11-03 11:05");
        StoreText(BirthUtcOffsetValue, L"+09:00");
        StoreText(BirthLongitudeValue, L"116.4");
        StoreNumber(ZiHourRuleValue, 1);
    }
    void TearDown() override { DeleteStoredSettings(); }
};

TEST_F(BirthStore, EveryValueReadAsStored)
{
    const std::optional<BirthMoment> birth = ReadStoredBirth();
    ASSERT_TRUE(birth);
    EXPECT_EQ(birth->year, 2023);
    EXPECT_EQ(birth->month, 11);
    EXPECT_EQ(birth->day, 3);
    EXPECT_TRUE(birth->hourKnown);
    EXPECT_EQ(birth->hour, 11);
    EXPECT_EQ(birth->minute, 5);
    EXPECT_FALSE(birth->beijingClock);
    EXPECT_EQ(birth->utcOffsetMinutes, 540);
    EXPECT_TRUE(birth->trueSolarTime);
    EXPECT_DOUBLE_EQ(birth->longitude, 116.4);
    EXPECT_EQ(birth->ziRule, ZiHourRule::DayChangesAtMidnight);
    EXPECT_EQ(birth->repeated, RepeatedHour::None);
}

// A malformed birth is no birth, whatever the other values hold; so is one the chart cannot be
// counted for: out of range, an hour skipped, a repeated hour without its answer.
TEST_F(BirthStore, AMissingOrMalformedMomentIsNoBirth)
{
    StoreText(BirthUtcOffsetValue, L"");  // a Beijing clock, which skipped and repeated hours
    static const wchar_t* const malformed[] = {L"", L"2023-11-03 25:00", L"2023-11-3 11:05", L"2023-11-03T11:05",
                                               L"2023-11-03 11:05 +07:00", L"yesterday",
                                               L"1900-12-31 11:05", L"1986-05-04 02:30", L"1991-09-15 01:30"};
    for (const wchar_t* text : malformed) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        StoreText(BirthMomentValue, text);
        EXPECT_FALSE(ReadStoredBirth());
    }
    // An answer where the clock hour did not repeat is no answer.
    StoreText(BirthMomentValue, L"2023-11-03 11:05 +09:00");
    ASSERT_TRUE(ReadStoredBirth());
    EXPECT_EQ(ReadStoredBirth()->repeated, RepeatedHour::None);
    StoreNumber(BirthMomentValue, 20231103);
    EXPECT_FALSE(ReadStoredBirth()) << "a DWORD";
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Tovira", L"BirthMoment");
    EXPECT_FALSE(ReadStoredBirth()) << "missing";
}

TEST_F(BirthStore, EachOtherValueFallsBackAlone)
{
    struct Case {
        const char* name;
        const wchar_t* text;  // null: a DWORD 7 of the wrong kind
        bool beijingClock, trueSolarTime;
        ZiHourRule rule;
    };
    static const Case cases[] = {
        {BirthUtcOffsetValue, L"", true, true, ZiHourRule::DayChangesAtMidnight},
        {BirthUtcOffsetValue, L"+9", true, true, ZiHourRule::DayChangesAtMidnight},
        {BirthUtcOffsetValue, L"+15:00", true, true, ZiHourRule::DayChangesAtMidnight},
        {BirthUtcOffsetValue, nullptr, true, true, ZiHourRule::DayChangesAtMidnight},
        {BirthLongitudeValue, L"", false, false, ZiHourRule::DayChangesAtMidnight},
        {BirthLongitudeValue, L"east", false, false, ZiHourRule::DayChangesAtMidnight},
        {BirthLongitudeValue, L"181", false, false, ZiHourRule::DayChangesAtMidnight},
        {BirthLongitudeValue, nullptr, false, false, ZiHourRule::DayChangesAtMidnight},
        {ZiHourRuleValue, L"1", false, true, ZiHourRule::DayChangesAt23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + testing::PrintToString(std::wstring(c.text ? c.text : L"(DWORD)")));
        SetUp();
        if (c.text) StoreText(c.name, c.text);
        else StoreNumber(c.name, 7);
        const std::optional<BirthMoment> birth = ReadStoredBirth();
        ASSERT_TRUE(birth);
        EXPECT_EQ(birth->hour, 11);
        EXPECT_EQ(birth->beijingClock, c.beijingClock);
        EXPECT_EQ(birth->utcOffsetMinutes, c.beijingClock ? 480 : 540);
        EXPECT_EQ(birth->trueSolarTime, c.trueSolarTime);
        EXPECT_EQ(birth->ziRule, c.rule);
    }
    SetUp();
    StoreNumber(ZiHourRuleValue, 2);
    EXPECT_EQ(ReadStoredBirth()->ziRule, ZiHourRule::DayChangesAt23);
    EXPECT_EQ(ReadStoredZiHourRule(), ZiHourRule::DayChangesAt23);
}

TEST_F(BirthStore, StoringWritesTheTextFormsAndClearingKeepsTheRule)
{
    BirthMoment birth;
    birth.year = 1991;
    birth.month = 9;
    birth.day = 15;
    birth.hourKnown = true;
    birth.hour = 1;
    birth.minute = 30;
    birth.repeated = RepeatedHour::Earlier;
    StoreBirth(birth);
    EXPECT_EQ(StoredText(BirthMomentValue), "1991-09-15 01:30 +09:00");
    EXPECT_EQ(StoredText(BirthUtcOffsetValue), "");
    EXPECT_EQ(StoredText(BirthLongitudeValue), "");
    EXPECT_EQ(StoredDword(ZiHourRuleValue), 0);
    const std::optional<BirthMoment> back = ReadStoredBirth();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->repeated, RepeatedHour::Earlier);
    EXPECT_TRUE(back->beijingClock);
    EXPECT_FALSE(back->trueSolarTime);

    birth.hourKnown = false;
    birth.repeated = RepeatedHour::None;
    birth.beijingClock = false;
    birth.utcOffsetMinutes = -330;
    birth.trueSolarTime = true;
    birth.longitude = -73.9;
    birth.ziRule = ZiHourRule::DayChangesAtMidnight;
    StoreBirth(birth);
    EXPECT_EQ(StoredText(BirthMomentValue), "1991-09-15");
    EXPECT_EQ(StoredText(BirthUtcOffsetValue), "-05:30");
    EXPECT_EQ(StoredText(BirthLongitudeValue), "-73.9");
    EXPECT_EQ(StoredDword(ZiHourRuleValue), 1);

    ClearStoredBirth();
    for (const char* name : {BirthMomentValue, BirthUtcOffsetValue, BirthLongitudeValue}) EXPECT_EQ(StoredText(name), "") << name;
    EXPECT_EQ(StoredDword(ZiHourRuleValue), 1);
    EXPECT_FALSE(ReadStoredBirth());
    EXPECT_EQ(ReadStoredZiHourRule(), ZiHourRule::DayChangesAtMidnight);
}

}  // namespace
