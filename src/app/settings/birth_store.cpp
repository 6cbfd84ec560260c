// Reading and writing the stored birth, one registry value each.
#include "app/settings/birth_store.h"

#include <string>

#include "app/settings/settings_key.h"
#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/birth_text.h"

const char BirthMomentValue[] = "BirthMoment";
const char BirthUtcOffsetValue[] = "BirthUtcOffset";
const char BirthLongitudeValue[] = "BirthLongitude";
const char ZiHourRuleValue[] = "ZiHourRule";

namespace {

ZiHourRule StoredRule(const RegistryKey& key)
{
    const std::optional<uint32_t> rule = key.ReadDword(ZiHourRuleValue);
    return rule == 1u ? ZiHourRule::DayChangesAtMidnight : ZiHourRule::DayChangesAt23;
}

}  // namespace

std::optional<BirthMoment> ReadStoredBirth()
{
    const RegistryKey key = OpenSettingsForReading();
    const std::optional<std::string> momentText = key.ReadString(BirthMomentValue);
    if (!momentText || momentText->empty()) return std::nullopt;
    const std::optional<StoredBirthDate> date = ParseBirthMomentText(*momentText);
    if (!date) return std::nullopt;
    BirthMoment birth;
    birth.year = date->year;
    birth.month = date->month;
    birth.day = date->day;
    birth.hourKnown = date->hourKnown;
    birth.hour = date->hourKnown ? date->hour : 0;
    birth.minute = date->hourKnown ? date->minute : 0;
    birth.repeated = date->hourKnown ? date->repeated : RepeatedHour::None;
    if (const std::optional<std::string> offset = key.ReadString(BirthUtcOffsetValue); offset && !offset->empty())
        if (const std::optional<int32_t> minutes = ParseUtcOffsetText(*offset)) {
            birth.beijingClock = false;
            birth.utcOffsetMinutes = *minutes;
        }
    if (const std::optional<std::string> longitude = key.ReadString(BirthLongitudeValue); longitude && !longitude->empty())
        if (const std::optional<double> degrees = ParseLongitudeText(*longitude)) {
            birth.trueSolarTime = true;
            birth.longitude = *degrees;
        }
    birth.ziRule = StoredRule(key);
    // A moment the chart cannot be counted for (out of range, an hour skipped, a repeated hour
    // without its answer) is no birth; an answer where the hour did not repeat is none.
    const RepeatedHour answer = birth.repeated;
    birth.repeated = RepeatedHour::None;
    BirthCheck check = CheckBirth(birth);
    if (check.problem == BirthProblem::RepeatedHourUnanswered) {
        birth.repeated = answer;
        check = CheckBirth(birth);
    }
    if (check.problem != BirthProblem::None) return std::nullopt;
    return birth;
}

ZiHourRule ReadStoredZiHourRule() { return StoredRule(OpenSettingsForReading()); }

// Every value is written even when one fails: the others still hold.
void StoreBirth(const BirthMoment& birth)
{
    const RegistryKey key = OpenSettingsForWriting();
    key.WriteString(BirthMomentValue, BirthMomentText(birth));
    key.WriteString(BirthUtcOffsetValue, birth.beijingClock ? std::string() : UtcOffsetText(birth.utcOffsetMinutes));
    key.WriteString(BirthLongitudeValue, birth.trueSolarTime ? LongitudeText(birth.longitude) : std::string());
    key.WriteDword(ZiHourRuleValue, static_cast<uint32_t>(birth.ziRule));
}

void ClearStoredBirth()
{
    const RegistryKey key = OpenSettingsForWriting();
    for (const char* name : {BirthMomentValue, BirthUtcOffsetValue, BirthLongitudeValue}) key.WriteString(name, {});
}
