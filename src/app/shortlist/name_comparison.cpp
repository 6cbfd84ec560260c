// The comparison from each name's report split into rows, the rows matched by label.
#include "app/shortlist/name_comparison.h"

#include <algorithm>

#include "app/shortlist/shortlist_file_format.h"
#include "namegen/report/report_rows.h"

const char DiffersMark[] = "不同";

NameComparison CompareNames(const std::vector<KeptName>& kept, const BirthMoment* birth)
{
    NameComparison comparison;
    for (const KeptName& name : kept) comparison.names.push_back(name.name);
    const std::vector<std::string>& names = comparison.names;
    for (size_t column = 0; column < names.size(); ++column) {
        // A line no name before had (a fourth character's) goes after the line it follows here.
        size_t after = 0;
        for (ReportRow& line : ReportRows(KeptNameReport(kept[column], birth))) {
            auto row = std::find_if(comparison.rows.begin(), comparison.rows.end(),
                                    [&](const ComparisonRow& r) { return r.label == line.label; });
            if (row == comparison.rows.end())
                row = comparison.rows.insert(comparison.rows.begin() + static_cast<ptrdiff_t>(after),
                                             {line.label, std::vector<std::string>(names.size()), false});
            after = static_cast<size_t>(row - comparison.rows.begin()) + 1;
            // A label twice in one report (none has one now): the first line stands.
            if (row->values[column].empty()) row->values[column] = std::move(line.value);
        }
    }
    for (ComparisonRow& row : comparison.rows)
        row.differs = std::adjacent_find(row.values.begin(), row.values.end(), std::not_equal_to<>()) != row.values.end();
    return comparison;
}

std::string ComparisonTabSeparated(const NameComparison& comparison)
{
    std::string text = "项目";
    for (const std::string& name : comparison.names) (text += '\t') += name;
    ((text += '\t') += DiffersMark) += "\r\n";
    for (const ComparisonRow& row : comparison.rows) {
        text += row.label;
        for (const std::string& value : row.values) (text += '\t') += value;
        ((text += '\t') += row.differs ? DiffersMark : "") += "\r\n";
    }
    return text;
}
