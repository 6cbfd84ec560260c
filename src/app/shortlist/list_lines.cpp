// Lines by the selection's character positions in the list's text, then each line's name and verse.
#include "app/shortlist/list_lines.h"

#include <algorithm>
#include <optional>

#include "app/report/caret_name.h"
#include "gui/text/text_boundary.h"
#include "namegen/report/read_name.h"
#include "runtime/text/gbk_wide.h"

std::vector<std::wstring> SelectedTextLines(HWND list)
{
    DWORD from = 0, to = 0;
    SendMessageW(list, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    const std::wstring text = WindowWideText(list);
    const size_t first = std::min<size_t>(from, text.size());
    // The last character selected; the caret's own line when there is none.
    const size_t last = std::min<size_t>(to > from ? to - 1 : from, text.size());
    const size_t lineBreak = first == 0 ? std::wstring::npos : text.rfind(L'\n', first - 1);
    const size_t start = lineBreak == std::wstring::npos ? 0 : lineBreak + 1;
    size_t end = text.find(L'\n', last);
    if (end == std::wstring::npos) end = text.size();
    std::vector<std::wstring> lines;
    for (size_t at = start; at <= end && at <= text.size();) {
        size_t next = text.find(L'\n', at);
        if (next == std::wstring::npos || next > end) next = end;
        std::wstring line = text.substr(at, next - at);
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(std::move(line));
        at = next + 1;
    }
    return lines;
}

LinesToKeep NamesOfLines(const std::vector<std::wstring>& lines)
{
    LinesToKeep keep;
    for (const std::wstring& wide : lines) {
        const std::optional<std::string> line = GbkFromWide(wide);
        if (!line) {
            // A character without a GBK form: no name the program can read.
            ++keep.unreadable;
            continue;
        }
        const std::string name = NameOfListLine(*line);
        if (name.empty()) continue;
        const ReadName read = ReadTypedName(name, ReadingOfListLine(*line), NameFrom::ListLine, VerseOfListLine(*line));
        if (!read.read()) {
            ++keep.unreadable;
            continue;
        }
        keep.names.push_back({read.whole(), VerseOfListLine(*line)});
    }
    return keep;
}
