// WideFromGbk and GbkFromWide: code page 936 named on every call, never the system's code page.
#include "runtime/text/gbk_wide.h"

#include <windows.h>

#include "runtime/text/gbk_walk.h"
#include "runtime/text/text.h"
#include "runtime/text/utf16.h"

namespace {

constexpr wchar_t ReplacementCharacter = 0xFFFD;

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

// A text each of whose characters has a GBK form alone: converted whole or, should that call fail
// all the same, character by character, a character that fails alone too written "?".
std::string GbkOfMappedText(std::wstring_view wide)
{
    if (std::optional<std::string> whole = GbkFromWide(wide)) return *whole;
    std::string gbk;
    for (size_t at = 0; at < wide.size();) {
        const std::wstring_view character = CharacterAt(wide, at);
        gbk += GbkFromCharacter(character).value_or("?");
        at += character.size();
    }
    return gbk;
}

// A stretch ends after a whole surrogate pair, and each character without a GBK form is one "?".
size_t AfterWholeCharacter(std::wstring_view text, size_t at) { return IsLowSurrogate(text[at]) ? at + 1 : at; }
PastUnmapped QuestionMarkInstead(std::wstring_view text, size_t, size_t unmapped)
{
    return {unmapped, "?", unmapped + CodePointAt(text, unmapped).units};
}
constexpr StretchRule QuestionMarks{AfterWholeCharacter, QuestionMarkInstead};

// Where the whole-text conversion failed: the index of the first character that has no GBK form.
size_t FirstUnmapped(std::wstring_view wide)
{
    size_t at = 0;
    while (at < wide.size()) {
        const std::wstring_view character = CharacterAt(wide, at);
        if (!GbkFromCharacter(character)) return at;
        at += character.size();
    }
    return wide.size();
}

// The index of the first surrogate without its partner, or wide.size().
size_t FirstLoneSurrogate(std::wstring_view wide)
{
    // Most units are no surrogate: only those are looked at as a character (every unit of a
    // saved list passes here).
    for (size_t at = 0; at < wide.size(); ++at) {
        if (!IsSurrogate(wide[at])) continue;
        if (CodePointAt(wide, at).units != 2) return at;
        ++at;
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

std::string GbkFromWideWithQuestionMarks(std::wstring_view wide)
{
    return GbkFromWideInStretches(wide, QuestionMarks);
}

std::string GbkFromWideInStretches(std::wstring_view wide, const StretchRule& rule)
{
    constexpr size_t StretchUnits = 1 << 16;
    std::string gbk;
    size_t start = 0;
    while (start < wide.size()) {
        const size_t end =
            wide.size() - start > StretchUnits ? rule.stretchEnd(wide, start + StretchUnits) : wide.size();
        const std::wstring_view stretch = wide.substr(start, end - start);
        size_t unmapped = 0;
        if (std::optional<std::string> whole = GbkFromWide(stretch, &unmapped)) {
            gbk += *whole;
            start = end;
        } else if (unmapped >= stretch.size()) {
            gbk += GbkOfMappedText(stretch);
            start = end;
        } else {
            const PastUnmapped past = rule.pastUnmapped(wide, start, start + unmapped);
            gbk += GbkOfMappedText(wide.substr(start, past.keptEnd - start));
            gbk += past.mark;
            start = past.resumeAt;
        }
    }
    return gbk;
}
