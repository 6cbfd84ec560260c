// The bytes of a saved name list, from the list's text as the window shows it (UTF-16, CRLF
// line ends): UTF-8 with a byte-order mark, GBK, and CSV for spreadsheets. No file is touched.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The list's first line as the program writes it, without its line end.
extern const wchar_t NameListHeading[];  // "姓名列表如下："

// EF BB BF, then the text in UTF-8 exactly as it stands. A lone surrogate (not a character)
// becomes U+FFFD.
std::string Utf8FileBytes(std::wstring_view list);

// The text in code page 936, with no mark; std::nullopt when a character has no GBK form, and
// *firstUnmapped (if given) its UTF-16 index: such a list is refused, never written with a '?'.
std::optional<std::string> GbkFileBytes(std::wstring_view list, size_t* firstUnmapped = nullptr);

// UTF-8 with a mark; a header row of the columns the lines have (姓名, then 拼音 and 出处 when
// some line has a reading or a source) in place of the list's heading line, then one row a
// line, each field quoted as RFC 4180 requires, rows ended by CRLF. A line of the shape the
// program writes — name, then a reading and a source (《...》 verse) after tabs — fills the
// columns; any other line (one the user typed) is one field, as it stands, but for an
// apostrophe before a field that opens with = + - @ or a control character, which a
// spreadsheet would otherwise run as a formula. Empty lines make no row.
std::string CsvFileBytes(std::wstring_view list);

// The text in UTF-8 after out; a lone surrogate becomes U+FFFD.
void AppendUtf8(std::string& out, std::wstring_view text);

// One CSV field after out, in UTF-8, as the list's CSV writes each: enclosed in quotation marks
// (each doubled) when it holds a comma, a quotation mark or a line break, and an apostrophe before
// it when it opens with = + - @ or a control character.
void AppendCsvField(std::string& out, std::wstring_view field);
