// Reading the birth dialog's fields: their forms here, what can be from the calendar's check.
#include "app/birth/birth_entry.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "namegen/calendar/birth_check.h"
#include "namegen/calendar/birth_text.h"

namespace {

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text with the full-width forms an input method types in full-width mode (GBK A3A1 to
// A3FE: "１９９０－０２－０４", "１１：３０", "＋０９：００") and the ideographic blank (A1A1) as
// their half-width forms; the walk goes by GBK characters, a lead byte and its trail together.
std::string HalfWidth(std::string_view text)
{
    std::string half;
    half.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x81 || at + 1 == text.size()) {
            half += text[at];
            continue;
        }
        const auto trail = static_cast<unsigned char>(text[at + 1]);
        if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) half += static_cast<char>(trail - 0x80);
        else if (lead == 0xA1 && trail == 0xA1) half += ' ';
        else half.append(text.substr(at, 2));
        ++at;
    }
    return half;
}

// The numbers of a text made of runs of digits and the separators given, at most one separator
// between two numbers; nothing when anything else stands in it. GBK separators are two bytes,
// and no GBK lead byte is a digit, so the walk by bytes cannot split a character here.
std::optional<std::vector<int32_t>> Numbers(std::string_view text, std::initializer_list<std::string_view> separators)
{
    std::vector<int32_t> numbers;
    bool afterSeparator = true;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            if (!afterSeparator) return std::nullopt;
            int32_t number = 0;
            size_t digits = 0;
            while (digits < text.size() && IsDigit(text[digits])) {
                if (digits == 4) return std::nullopt;
                number = number * 10 + (text[digits] - '0');
                ++digits;
            }
            numbers.push_back(number);
            text.remove_prefix(digits);
            afterSeparator = false;
            continue;
        }
        bool matched = false;
        for (std::string_view separator : separators)
            if (!afterSeparator && text.substr(0, separator.size()) == separator) {
                text.remove_prefix(separator.size());
                afterSeparator = matched = true;
                break;
            }
        if (!matched) return std::nullopt;
    }
    return numbers;
}

BirthReading Problem(BirthField field, std::string text) { return {std::nullopt, std::move(text), field, false}; }

BirthField FieldOf(BirthProblem problem)
{
    switch (problem) {
    case BirthProblem::NoSuchDate:
    case BirthProblem::OutOfRange:
        return BirthField::Date;
    case BirthProblem::NoSuchTime:
    case BirthProblem::SkippedClockTime:
        return BirthField::Time;
    case BirthProblem::RepeatedHourUnanswered:
        return BirthField::RepeatedHour;
    case BirthProblem::BadOffset:
        return BirthField::UtcOffset;
    case BirthProblem::BadLongitude:
        return BirthField::Longitude;
    case BirthProblem::None:
        break;
    }
    return BirthField::None;
}

}  // namespace

BirthReading ReadBirthEntry(const BirthEntry& entry)
{
    BirthMoment birth;
    const std::string dateTyped = HalfWidth(entry.date);
    const std::string_view date = Trimmed(dateTyped);
    if (date.empty()) return Problem(BirthField::Date, "请填写出生日期，如 1990-02-04。");
    // 年 月 日 may follow the numbers they name, the last one too.
    std::string dateText(date);
    if (dateText.size() >= 2 && dateText.compare(dateText.size() - 2, 2, "日") == 0) dateText.resize(dateText.size() - 2);
    const std::optional<std::vector<int32_t>> day = Numbers(dateText, {"-", "/", ".", "年", "月"});
    // The year's four digits: Numbers takes at most four, so the text must start with four of them.
    const bool fourDigitYear = dateText.size() > 4 && std::all_of(dateText.begin(), dateText.begin() + 4, IsDigit);
    if (!day || day->size() != 3 || !fourDigitYear)
        return Problem(BirthField::Date, "日期须写成 年-月-日，年份四位，如 1990-02-04。");
    birth.year = (*day)[0];
    birth.month = (*day)[1];
    birth.day = (*day)[2];

    birth.hourKnown = entry.hourKnown;
    if (entry.hourKnown) {
        const std::string timeTyped = HalfWidth(entry.time);
        const std::string_view time = Trimmed(timeTyped);
        if (time.empty()) return Problem(BirthField::Time, "请填写出生时间，如 10:30；不知道时辰请选“时辰不详”。");
        const std::optional<std::vector<int32_t>> clock = Numbers(time, {":", "："});
        if (!clock || clock->size() != 2 || time.size() < 4 || !IsDigit(time[time.size() - 1]) ||
            !IsDigit(time[time.size() - 2]))
            return Problem(BirthField::Time, "时间须写成 时:分，分钟两位，如 10:30。");
        birth.hour = (*clock)[0];
        birth.minute = (*clock)[1];
    }

    birth.beijingClock = entry.beijingClock;
    if (!entry.beijingClock) {
        const std::optional<int32_t> offset = ParseUtcOffsetText(Trimmed(HalfWidth(entry.utcOffset)));
        if (!offset) return Problem(BirthField::UtcOffset, "时区须写成标准时与 UTC 之差，如 +09:00 或 -05:30。");
        birth.utcOffsetMinutes = *offset;
    }
    birth.trueSolarTime = entry.trueSolarTime;
    if (entry.trueSolarTime) {
        const std::optional<double> longitude = ParseLongitudeText(Trimmed(HalfWidth(entry.longitude)));
        if (!longitude) return Problem(BirthField::Longitude, "经度须是 -180 到 180 之间的数，东经为正，如 116.4。");
        birth.longitude = *longitude;
    }
    birth.ziRule = entry.ziRule;

    BirthCheck check = CheckBirth(birth);
    const bool repeatedHour = (check.problem == BirthProblem::None || check.problem == BirthProblem::RepeatedHourUnanswered) &&
                              IsRepeatedClockHour(birth);
    if (repeatedHour) {
        birth.repeated = entry.repeated;
        check = CheckBirth(birth);
    }
    if (check.problem != BirthProblem::None) {
        BirthReading reading = Problem(FieldOf(check.problem), std::move(check.text));
        reading.repeatedHour = repeatedHour;
        return reading;
    }
    return {birth, {}, BirthField::None, repeatedHour};
}
