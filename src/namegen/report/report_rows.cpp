// Splitting a report into labelled rows.
#include "namegen/report/report_rows.h"

#include "runtime/text/gbk_walk.h"

namespace {

constexpr std::string_view Colon = "：";

// The first full-width colon that is a character of line, walked by characters: its two bytes
// can also stand across two other characters.
size_t ColonAt(std::string_view line)
{
    for (size_t at = 0; at < line.size(); at = NextGbkCharacter(line.data(), at, line.size()))
        if (line.substr(at, Colon.size()) == Colon) return at;
    return std::string_view::npos;
}

}  // namespace

std::vector<ReportRow> ReportRows(std::string_view report)
{
    std::vector<ReportRow> rows;
    int characterLine = 0;
    for (size_t at = 0; at < report.size();) {
        size_t end = report.find("\r\n", at);
        if (end == std::string_view::npos) end = report.size();
        const std::string_view line = report.substr(at, end - at);
        at = end + 2;
        if (line.empty()) continue;
        const size_t colon = ColonAt(line);
        if (colon == std::string_view::npos) {
            rows.push_back({std::string(), std::string(line)});
            continue;
        }
        const std::string_view label = line.substr(0, colon);
        if (CountGbkCharacters(label.data(), label.size()) == 1)
            rows.push_back({"第 " + std::to_string(++characterLine) + " 字", std::string(line)});
        else
            rows.push_back({std::string(label), std::string(line.substr(colon + Colon.size()))});
    }
    return rows;
}
