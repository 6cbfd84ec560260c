// Names side by side: one column a name, one row a line of the report, the rows where they differ
// marked.
#pragma once

#include <string>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"
#include "namegen/calendar/birth_moment.h"

struct ComparisonRow {
    std::string label;                // the report line's label (GBK)
    std::vector<std::string> values;  // one a name; empty where a name's report has no such line
    bool differs = false;
};

struct NameComparison {
    std::vector<std::string> names;
    std::vector<ComparisonRow> rows;  // in the order of the reports' lines
};

// The comparison of the kept names' reports (KeptNameReport of each, with the birth where one is
// given).
NameComparison CompareNames(const std::vector<KeptName>& kept, const BirthMoment* birth = nullptr);

// 项目, each name, then 不同; one line a row, a row that differs marked 不同 (GBK, tabs, CRLF).
std::string ComparisonTabSeparated(const NameComparison& comparison);

extern const char DiffersMark[];  // "不同"
