// A name's report as rows of a table, one a line: what a side-by-side comparison of names shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ReportRow {
    std::string label;  // the line's label; "第 N 字" for the line of a name's N-th character
    std::string value;  // the line after its label (a character's line whole), without CRLF
};

// The report (GBK, CRLF lines) split at each line's first full-width colon. A line whose label is
// one character is that character's line: the characters of two names differ, their places do not.
std::vector<ReportRow> ReportRows(std::string_view report);
