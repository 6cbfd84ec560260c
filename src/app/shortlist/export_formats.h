// The two files 导出 writes of the kept names: CSV for a spreadsheet and one web page to read and
// print. No file is touched here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"
#include "app/shortlist/shortlist_table.h"
#include "namegen/calendar/birth_moment.h"

// UTF-8 with a mark; the header row of the table's columns, then one row a name in the
// table's order, each field as the list's CSV writes it (RFC 4180 quoting, the formula guard).
std::string ShortlistCsvBytes(ShortlistTable& table);

// The text with & < > " ' written as HTML's character references (GBK in, GBK out).
std::string HtmlEscaped(std::string_view text);

// One page in UTF-8 (no mark; its meta element says so): the title 候选名单, then each name under
// its own heading with its verse and its whole report (with the birth's lines where a birth is
// given), one line a row; printed, each name starts a page of its own.
std::string ShortlistPageBytes(const std::vector<KeptName>& names, const BirthMoment* birth = nullptr);
