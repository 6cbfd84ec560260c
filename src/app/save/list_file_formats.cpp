// The three file formats of a saved name list.
#include "app/save/list_file_formats.h"

#include <vector>

#include "runtime/text/gbk_wide.h"
#include "runtime/text/utf16.h"

const wchar_t NameListHeading[] = L"姓名列表如下：";

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// The bytes AppendUtf8 writes for text, so that the output is had once.
size_t Utf8Length(std::wstring_view text)
{
    size_t length = 0;
    for (wchar_t unit : text) length += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;  // a pair: 3 + 3 >= 4
    return length;
}

std::vector<std::wstring_view> Split(std::wstring_view text, std::wstring_view separator)
{
    std::vector<std::wstring_view> pieces;
    for (size_t at = 0;;) {
        const size_t end = text.find(separator, at);
        if (end == std::wstring_view::npos) {
            pieces.push_back(text.substr(at));
            return pieces;
        }
        pieces.push_back(text.substr(at, end - at));
        at = end + separator.size();
    }
}

// A line's place in the columns: the name always, a reading and a source when it has them.
struct LineFields {
    std::wstring_view name;
    std::optional<std::wstring_view> reading = std::nullopt;
    std::optional<std::wstring_view> source = std::nullopt;
};

bool IsSource(std::wstring_view field) { return field.starts_with(L'《'); }

// The shapes the program writes: name; name TAB reading; name TAB 《source》verse; name TAB
// reading TAB 《source》verse, no field empty. Anything else is the user's, one field whole.
LineFields FieldsOf(std::wstring_view line)
{
    std::wstring_view fields[3];
    size_t count = 0;
    for (size_t at = 0;;) {
        if (count == 3) return {line};
        const size_t tab = line.find(L'\t', at);
        fields[count] = line.substr(at, tab == std::wstring_view::npos ? std::wstring_view::npos : tab - at);
        if (fields[count++].empty()) return {line};
        if (tab == std::wstring_view::npos) break;
        at = tab + 1;
    }
    switch (count) {
    case 2:
        if (IsSource(fields[1])) return {fields[0], std::nullopt, fields[1]};
        return {fields[0], fields[1], std::nullopt};
    case 3:
        if (!IsSource(fields[1]) && IsSource(fields[2])) return {fields[0], fields[1], fields[2]};
        return {line};
    default:
        return {line};
    }
}

// A spreadsheet runs a cell that opens with one of these as a formula: a typed line such as
// "=HYPERLINK(...)" would run when the file is opened. An apostrophe before it keeps it text.
bool OpensAsFormula(std::wstring_view field)
{
    return !field.empty() && std::wstring_view(L"=+-@\t\r").find(field.front()) != std::wstring_view::npos;
}

}  // namespace

void AppendUtf8(std::string& out, std::wstring_view text)
{
    for (size_t at = 0; at < text.size();) {
        const CodePointUnits character = CodePointAt(text, at);
        AppendUtf8(out, IsSurrogate(character.codePoint) ? U'\uFFFD' : character.codePoint);
        at += character.units;
    }
}

// RFC 4180: a field holding a comma, a quotation mark or a line break is enclosed in quotation
// marks, and each of its quotation marks doubled.
void AppendCsvField(std::string& out, std::wstring_view field)
{
    const bool formula = OpensAsFormula(field);
    if (field.find_first_of(L",\"\r\n") == std::wstring_view::npos) {
        if (formula) out.push_back('\'');
        return AppendUtf8(out, field);
    }
    out.push_back('"');
    if (formula) out.push_back('\'');
    const std::vector<std::wstring_view> pieces = Split(field, L"\"");
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += "\"\"";
        AppendUtf8(out, pieces[i]);
    }
    out.push_back('"');
}

std::string Utf8FileBytes(std::wstring_view list)
{
    std::string bytes(Utf8Mark);
    bytes.reserve(Utf8Mark.size() + Utf8Length(list));
    AppendUtf8(bytes, list);
    return bytes;
}

std::optional<std::string> GbkFileBytes(std::wstring_view list, size_t* firstUnmapped)
{
    return GbkFromWide(list, firstUnmapped);
}

std::string CsvFileBytes(std::wstring_view list)
{
    // Two walks over the lines, none kept: a list at its limit holds ten million of them.
    auto eachLine = [list](auto&& visit) {
        bool first = true;
        for (size_t at = 0; at <= list.size();) {
            size_t end = list.find(L"\r\n", at);
            if (end == std::wstring_view::npos) end = list.size();
            const std::wstring_view line = list.substr(at, end - at);
            if (!(first && line == NameListHeading) && !line.empty()) visit(FieldsOf(line));
            first = false;
            at = end + 2;
        }
    };
    bool withReading = false;
    bool withSource = false;
    eachLine([&](const LineFields& row) {
        withReading = withReading || row.reading;
        withSource = withSource || row.source;
    });
    // Every row has the header's number of fields.
    std::string bytes(Utf8Mark);
    bytes.reserve(Utf8Length(list) + list.size() / 8);
    AppendUtf8(bytes, L"姓名");
    if (withReading) AppendUtf8(bytes, L",拼音");
    if (withSource) AppendUtf8(bytes, L",出处");
    bytes += "\r\n";
    eachLine([&](const LineFields& row) {
        AppendCsvField(bytes, row.name);
        if (withReading) {
            bytes.push_back(',');
            AppendCsvField(bytes, row.reading.value_or(L""));
        }
        if (withSource) {
            bytes.push_back(',');
            AppendCsvField(bytes, row.source.value_or(L""));
        }
        bytes += "\r\n";
    });
    return bytes;
}
