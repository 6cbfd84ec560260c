// The CSV from the table's cells, the page from each name's report rows, both converted to UTF-8 once.
#include "app/shortlist/export_formats.h"

#include "app/save/list_file_formats.h"
#include "namegen/report/report_rows.h"
#include "runtime/text/gbk_wide.h"

namespace {

constexpr char PageStart[] = R"(<!DOCTYPE html>
<html lang="zh-CN">
<head>
<meta charset="utf-8">
<title>候选名单</title>
<style>
body { font-family: "SimSun", "Noto Serif CJK SC", "Noto Sans CJK SC", serif; margin: 2em; color: #000; }
section { margin-bottom: 2.5em; }
h2 { font-size: 1.6em; margin: 0 0 0.3em; border-bottom: 1px solid #888; }
p.verse { margin: 0 0 0.8em; color: #444; }
table { border-collapse: collapse; }
th, td { text-align: left; vertical-align: top; padding: 0.15em 0.8em 0.15em 0; }
th { white-space: nowrap; font-weight: normal; color: #444; }
@media print {
  body { margin: 0; }
  h1 { display: none; }
  section { break-after: page; page-break-after: always; margin: 0; }
  section:last-of-type { break-after: auto; page-break-after: auto; }
}
</style>
</head>
<body>
<h1>候选名单</h1>
)";

constexpr char PageEnd[] = "</body>\r\n</html>\r\n";

}  // namespace

std::string ShortlistCsvBytes(ShortlistTable& table)
{
    const std::vector<ShortlistColumn>& columns = table.Columns();
    std::string bytes = "\xEF\xBB\xBF";
    for (size_t column = 0; column < columns.size(); ++column) {
        if (column) bytes.push_back(',');
        AppendCsvField(bytes, WideFromGbk(columns[column].title));
    }
    bytes += "\r\n";
    for (size_t row = 0; row < table.size(); ++row) {
        for (size_t column = 0; column < columns.size(); ++column) {
            if (column) bytes.push_back(',');
            AppendCsvField(bytes, WideFromGbk(table.Cell(row, column)));
        }
        bytes += "\r\n";
    }
    return bytes;
}

std::string HtmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // Each is ASCII, never a GBK trail byte (those start at 0x40): the bytes can be walked one by one.
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped.push_back(c);
        }
    }
    return escaped;
}

std::string ShortlistPageBytes(const std::vector<KeptName>& names, const BirthMoment* birth)
{
    std::string page = PageStart;
    for (const KeptName& kept : names) {
        page += "<section>\r\n<h2>" + HtmlEscaped(kept.name) + "</h2>\r\n";
        if (!kept.verse.empty()) page += "<p class=\"verse\">" + HtmlEscaped(kept.verse) + "</p>\r\n";
        page += "<table>\r\n";
        for (const ReportRow& row : ReportRows(KeptNameReport(kept, birth)))
            page += "<tr><th>" + HtmlEscaped(row.label) + "</th><td>" + HtmlEscaped(row.value) + "</td></tr>\r\n";
        page += "</table>\r\n</section>\r\n";
    }
    page += PageEnd;
    std::string bytes;
    AppendUtf8(bytes, WideFromGbk(page));
    return bytes;
}
