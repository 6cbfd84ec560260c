// Reading and writing shortlist.txt's bytes: strict UTF-8, lines, the name read as the report reads it.
#include "app/shortlist/shortlist_file_format.h"

#include <optional>
#include <unordered_set>

#include "app/save/list_file_formats.h"
#include "namegen/report/name_report.h"
#include "runtime/text/gbk_wide.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// The UTF-8 bytes as UTF-16, or nothing when they are not UTF-8: a byte that starts no sequence,
// a sequence cut short, an overlong form, a surrogate's code or one above U+10FFFF.
std::optional<std::wstring> DecodeUtf8(std::string_view bytes)
{
    std::wstring text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        size_t length = 0;
        char32_t code = 0, least = 0;
        if (lead < 0x80) {
            length = 1, code = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (at + length > bytes.size()) return std::nullopt;
        for (size_t i = 1; i < length; ++i) {
            const auto trail = static_cast<unsigned char>(bytes[at + i]);
            if ((trail & 0xC0) != 0x80) return std::nullopt;
            code = (code << 6) | (trail & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
        if (code >= 0x10000) {
            text.push_back(static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10)));
            text.push_back(static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            text.push_back(static_cast<wchar_t>(code));
        }
        at += length;
    }
    return text;
}

size_t CodePoints(std::wstring_view line)
{
    size_t count = 0;
    for (wchar_t unit : line) count += unit < 0xDC00 || unit > 0xDFFF;  // a pair counts once
    return count;
}

std::string LineLabel(size_t line) { return "第 " + std::to_string(line) + " 行"; }

}  // namespace

ReadName ReadKeptName(const KeptName& kept) { return ReadTypedName(kept.name, {}, NameFrom::ListLine, kept.verse); }

std::string KeptNameReport(const KeptName& kept, const BirthMoment* birth)
{
    return NameReport(kept.name, birth, {}, NameFrom::ListLine, kept.verse);
}

ShortlistReading ReadShortlistBytes(std::string_view bytes)
{
    if (bytes.starts_with(Utf8Mark)) bytes.remove_prefix(Utf8Mark.size());
    ShortlistReading reading;
    const std::optional<std::wstring> text = DecodeUtf8(bytes);
    if (!text) {
        reading.problem = "文件不是 UTF-8 文本";
        return reading;
    }
    std::unordered_set<std::string> seen;
    size_t number = 0;
    for (size_t at = 0; at < text->size();) {
        size_t end = text->find(L'\n', at);
        if (end == std::wstring::npos) end = text->size();
        std::wstring_view line = std::wstring_view(*text).substr(at, end - at);
        at = end + 1;
        ++number;
        if (line.ends_with(L'\r')) line.remove_suffix(1);
        if (CodePoints(line) > LongestShortlistLine) {
            reading.problem = LineLabel(number) + "有 " + std::to_string(CodePoints(line)) + " 个字，超过了 " +
                              std::to_string(LongestShortlistLine) + " 个";
            break;
        }
        if (line.find_first_not_of(L" \u3000\t") == std::wstring_view::npos) continue;
        const size_t tab = line.find(L'\t');
        const std::optional<std::string> name = GbkFromWide(line.substr(0, tab));
        const std::optional<std::string> verse =
            GbkFromWide(tab == std::wstring_view::npos ? std::wstring_view() : line.substr(tab + 1));
        if (!name || !verse) {
            reading.problem = LineLabel(number) + "有 GBK 里没有的字";
            break;
        }
        const ReadName read = ReadKeptName({*name, *verse});
        if (!read.read()) {
            reading.problem = LineLabel(number) + "的名字" + read.problem;
            break;
        }
        if (seen.insert(read.whole()).second) reading.names.push_back({read.whole(), *verse});
    }
    if (!reading.read()) reading.names.clear();
    return reading;
}

std::string ShortlistBytes(const std::vector<KeptName>& names)
{
    std::string text;
    for (const KeptName& kept : names) {
        text += kept.name;
        if (!kept.verse.empty()) text += "\t" + kept.verse;
        text += "\r\n";
    }
    return Utf8FileBytes(WideFromGbk(text));
}
