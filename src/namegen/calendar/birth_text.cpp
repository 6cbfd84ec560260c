// The registry's strings of a birth: fixed-width digits, parsed strictly, nothing before or after.
#include "namegen/calendar/birth_text.h"

#include <charconv>
#include <cstdio>

#include "namegen/calendar/civil_days.h"

namespace {

constexpr int32_t SummerClockOffset = 9 * 60;    // a Beijing clock in summer time
constexpr int32_t StandardClockOffset = 8 * 60;  // and in standard time
constexpr int32_t LargestOffset = 14 * 60;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of text[at .. at + width) as a number, or -1 when one is no digit.
int32_t Digits(std::string_view text, size_t at, size_t width)
{
    if (at + width > text.size()) return -1;
    int32_t value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (!IsDigit(text[i])) return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// printf's text of at most a line, for the fixed-width forms.
template <typename... Values>
std::string Printed(const char* format, Values... values)
{
    char text[32];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

std::optional<StoredBirthDate> ParseBirthMomentText(std::string_view text)
{
    // YYYY-MM-DD[ HH:MM[ +HH:MM]]
    if (text.size() != 10 && text.size() != 16 && text.size() != 23) return std::nullopt;
    if (text[4] != '-' || text[7] != '-') return std::nullopt;
    StoredBirthDate date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), false, 0, 0, RepeatedHour::None};
    if (date.year < 0 || date.month < 0 || date.day < 0) return std::nullopt;
    if (!IsCivilDate(date.year, date.month, date.day)) return std::nullopt;
    if (text.size() == 10) return date;
    if (text[10] != ' ' || text[13] != ':') return std::nullopt;
    date.hourKnown = true;
    date.hour = Digits(text, 11, 2);
    date.minute = Digits(text, 14, 2);
    if (date.hour < 0 || date.hour > 23 || date.minute < 0 || date.minute > 59) return std::nullopt;
    if (text.size() == 16) return date;
    if (text[16] != ' ') return std::nullopt;
    const std::optional<int32_t> offset = ParseUtcOffsetText(text.substr(17));
    if (offset == SummerClockOffset) date.repeated = RepeatedHour::Earlier;
    else if (offset == StandardClockOffset) date.repeated = RepeatedHour::Later;
    else return std::nullopt;
    return date;
}

std::string BirthMomentText(const BirthMoment& birth)
{
    std::string text = Printed("%04d-%02d-%02d", int(birth.year), int(birth.month), int(birth.day));
    if (!birth.hourKnown) return text;
    text += Printed(" %02d:%02d", int(birth.hour), int(birth.minute));
    if (birth.repeated == RepeatedHour::None) return text;
    text += ' ';
    text += UtcOffsetText(birth.repeated == RepeatedHour::Earlier ? SummerClockOffset : StandardClockOffset);
    return text;
}

std::optional<int32_t> ParseUtcOffsetText(std::string_view text)
{
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
    const int32_t hours = Digits(text, 1, 2), minutes = Digits(text, 4, 2);
    if (hours < 0 || minutes < 0 || minutes > 59) return std::nullopt;
    const int32_t total = hours * 60 + minutes;
    if (total > LargestOffset) return std::nullopt;
    return text[0] == '-' ? -total : total;
}

std::string UtcOffsetText(int32_t minutes)
{
    const int32_t size = minutes < 0 ? -minutes : minutes;
    return Printed("%c%02d:%02d", minutes < 0 ? '-' : '+', int(size / 60), int(size % 60));
}

std::optional<double> ParseLongitudeText(std::string_view text)
{
    // An optional minus, digits, and a point with digits after it: no blanks, no exponent.
    size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t whole = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == whole || at - whole > 3) return std::nullopt;
    if (at < text.size()) {
        if (text[at] != '.' || at + 1 == text.size()) return std::nullopt;
        for (size_t i = at + 1; i < text.size(); ++i)
            if (!IsDigit(text[i])) return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < -180 || value > 180) return std::nullopt;
    return value;
}

std::string LongitudeText(double longitude)
{
    if (longitude == 0) longitude = 0;  // "-0" typed is Greenwich, written "0"
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, longitude, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(text, end);
}

std::string LongitudeName(double longitude)
{
    std::string name = longitude < 0 ? "西经 " : "东经 ";
    name += LongitudeText(longitude < 0 ? -longitude : longitude);
    name += "°";
    return name;
}
