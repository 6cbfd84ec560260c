// NameOfListLine and the reading of the caret's line.
#include "app/report/caret_name.h"

#include "gui/text/edit_line.h"
#include "gui/text/text_boundary.h"
#include "namegen/batch/name_list_commands.h"
#include "runtime/text/gbk_walk.h"
#include "runtime/text/owned_text.h"

namespace {

constexpr std::string_view FullWidthBlank = "\xA1\xA1";  // 　

// The header's own line: NameListHeader without its line break.
std::string_view HeaderLine()
{
    std::string_view header = NameListHeader;
    return header.substr(0, header.find("\r\n"));
}

// A line the box wraps can be long; the name stands before its first tab, so the lines it wraps
// into are read only until one holds a tab, and no further than this.
constexpr int MostWrappedLinesRead = 64;

}  // namespace

std::string NameOfListLine(std::string_view line)
{
    // A tab is never part of a GBK character (trail bytes start at 0x40): the bytes can be cut there.
    line = line.substr(0, line.find('\t'));
    size_t first = 0;
    size_t end = 0;  // just after the last character that is no blank
    for (size_t at = 0; at < line.size();) {
        const size_t size = GbkCharacterLength(line.data(), at, line.size());
        const std::string_view character = line.substr(at, size);
        const bool blank = character == " " || character == FullWidthBlank;
        if (blank && first == at) first = at + size;
        if (!blank) end = at + size;
        at += size;
    }
    const std::string_view name = end > first ? line.substr(first, end - first) : std::string_view();
    return name == HeaderLine() ? std::string() : std::string(name);
}

std::string ReadingOfListLine(std::string_view line)
{
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return {};
    std::string_view reading = line.substr(tab + 1);
    reading = reading.substr(0, reading.find_first_of("\t\r\n"));
    // A citation opens with 《: a verse's name without its reading.
    if (reading.starts_with("\xA1\xB6")) return {};
    return std::string(reading);
}

std::string VerseOfListLine(std::string_view line)
{
    constexpr std::string_view Opening = "《";
    // A tab is never part of a GBK character: the fields can be cut there.
    size_t tab = line.find('\t');
    while (tab != std::string_view::npos) {
        const size_t next = line.find('\t', tab + 1);
        const std::string_view field = line.substr(tab + 1, next == std::string_view::npos ? next : next - tab - 1);
        if (field.starts_with(Opening)) return std::string(field);
        tab = next;
    }
    return {};
}

std::string NameOnCaretLine(HWND list) { return NameOfListLine(GbkOfLine(CaretLineText(list))); }

std::wstring CaretLineText(HWND list)
{
    int32_t line = CaretLineOf(list);
    int32_t start = LineStartOf(list, line);
    // Back to the first of the lines the box wraps the caret's line into. Each line's start is
    // asked once: every message counts on a long list (FewestCharactersWrapped).
    for (int steps = 0; line > 0 && !StartsTextLine(list, line, start) && steps < MostWrappedLinesRead; ++steps)
        start = LineStartOf(list, --line);
    std::wstring text = EditLineWide(list, line, start);
    // Nothing to read on when the line is too short to have wrapped.
    const auto mayRunOn = [&] { return text.size() >= static_cast<size_t>(FewestCharactersWrapped(list)); };
    for (int read = 1; read < MostWrappedLinesRead && mayRunOn(); ++read) {
        const int32_t next = LineStartOf(list, line + read);
        if (next < 0 || StartsTextLine(list, line + read, next)) break;
        text += EditLineWide(list, line + read, next);
    }
    return text;
}

std::wstring WideNameOfListLine(std::wstring_view line)
{
    line = line.substr(0, line.find(L'\t'));
    const auto blank = [](wchar_t unit) { return unit == L' ' || unit == L'\u3000'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return std::wstring(line);
}

std::string GbkOfLine(const std::wstring& line) { return OwnedText(GbkText(line)).c_str(); }
