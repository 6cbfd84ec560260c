// WideFromGbk and GbkFromWide: code page 936 named on every call, never the system's code page.
#include "runtime/text/gbk_wide.h"

#include <windows.h>

#include <algorithm>

#include "runtime/text/gbk_walk.h"
#include "runtime/text/text.h"

namespace {

constexpr wchar_t ReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Units written into out (which holds at least bytes.size() units), 0 when some byte sequence is
// not GBK. A GBK character never gives more UTF-16 units than it has bytes.
int ConvertStrict(std::string_view bytes, wchar_t* out)
{
    return MultiByteToWideChar(GbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()), out,
                               static_cast<int>(bytes.size()));
}

// The slow way, for a text the strict conversion refused: character by character.
std::wstring WideFromFaultyGbk(std::string_view gbk)
{
    std::wstring wide;
    wide.reserve(gbk.size());
    wchar_t unit[2];
    size_t at = 0;
    while (at < gbk.size()) {
        const size_t length = GbkCharacterLength(gbk.data(), at, gbk.size());
        const int written = ConvertStrict(gbk.substr(at, length), unit);
        if (written > 0) {
            wide.append(unit, static_cast<size_t>(written));
            at += length;
        } else {
            wide.push_back(ReplacementCharacter);
            ++at;
        }
    }
    return wide;
}

// The GBK bytes of one character (one or two UTF-16 units), or nothing.
std::optional<std::string> GbkFromCharacter(std::wstring_view character)
{
    char bytes[8];
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, character.data(),
                                            static_cast<int>(character.size()), bytes, sizeof bytes, nullptr,
                                            &usedDefault);
    if (written <= 0 || usedDefault) return std::nullopt;
    return std::string(bytes, static_cast<size_t>(written));
}

// 2 for a surrogate pair at at, else 1.
size_t CharacterLengthAt(std::wstring_view wide, size_t at)
{
    return IsHighSurrogate(wide[at]) && at + 1 < wide.size() && IsLowSurrogate(wide[at + 1]) ? 2 : 1;
}

// Each character converted alone, "?" for one without a GBK form or whose conversion fails.
std::string GbkByCharacterWithQuestionMarks(std::wstring_view wide)
{
    std::string gbk;
    for (size_t at = 0; at < wide.size();) {
        const size_t length = CharacterLengthAt(wide, at);
        const std::optional<std::string> character = GbkFromCharacter(wide.substr(at, length));
        gbk += character ? *character : std::string("?");
        at += length;
    }
    return gbk;
}

// Where the whole-text conversion failed: the index of the first character that has no GBK form.
size_t FirstUnmapped(std::wstring_view wide)
{
    size_t at = 0;
    while (at < wide.size()) {
        const size_t length = CharacterLengthAt(wide, at);
        if (!GbkFromCharacter(wide.substr(at, length))) return at;
        at += length;
    }
    return wide.size();
}

// The index of the first surrogate without its partner, or wide.size().
size_t FirstLoneSurrogate(std::wstring_view wide)
{
    for (size_t at = 0; at < wide.size(); ++at) {
        if (IsHighSurrogate(wide[at])) {
            if (at + 1 < wide.size() && IsLowSurrogate(wide[at + 1]))
                ++at;
            else
                return at;
        } else if (IsLowSurrogate(wide[at])) {
            return at;
        }
    }
    return wide.size();
}

}  // namespace

// A 32-bit process cannot hold a text of 2 GiB, so every length fits the calls' int.
std::wstring WideFromGbk(std::string_view gbk)
{
    if (gbk.empty()) return {};
    std::wstring wide(gbk.size(), L'\0');
    const int written = ConvertStrict(gbk, wide.data());
    if (written <= 0) return WideFromFaultyGbk(gbk);
    wide.resize(static_cast<size_t>(written));
    return wide;
}

std::optional<std::string> GbkFromWide(std::wstring_view wide, size_t* firstUnmapped)
{
    auto refuse = [&](size_t at) -> std::optional<std::string> {
        if (firstUnmapped) *firstUnmapped = at;
        return std::nullopt;
    };
    if (wide.empty()) return std::string();
    // A lone surrogate is not a character; the code page's conversion would quietly make it "?".
    if (const size_t lone = FirstLoneSurrogate(wide); lone < wide.size()) return refuse(lone);
    const int size = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return refuse(FirstUnmapped(wide));
    std::string gbk(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(GbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, gbk.data(), length, nullptr, &usedDefault);
    if (usedDefault) return refuse(FirstUnmapped(wide));
    return gbk;
}

// Converted a stretch at a time, so that each character without a GBK form costs no more than
// its stretch, however long the text; each such character (a surrogate pair as one, a lone
// surrogate too) is one "?".
std::string GbkFromWideWithQuestionMarks(std::wstring_view wide)
{
    constexpr size_t StretchUnits = 1 << 16;
    std::string gbk;
    size_t start = 0;
    while (start < wide.size()) {
        size_t end = std::min(start + StretchUnits, wide.size());
        if (end < wide.size() && IsLowSurrogate(wide[end])) ++end;  // a pair stays whole
        const std::wstring_view stretch = wide.substr(start, end - start);
        size_t unmapped = 0;
        if (std::optional<std::string> whole = GbkFromWide(stretch, &unmapped)) {
            gbk += *whole;
            start = end;
            continue;
        }
        std::optional<std::string> before = GbkFromWide(stretch.substr(0, unmapped));
        if (unmapped >= stretch.size() || !before) {
            // The call failed with no character at fault: the stretch goes character by character.
            gbk += GbkByCharacterWithQuestionMarks(stretch);
            start = end;
            continue;
        }
        gbk += *before;
        gbk += '?';
        start += unmapped + CharacterLengthAt(stretch, unmapped);
    }
    return gbk;
}
