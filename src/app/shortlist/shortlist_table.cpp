// The shortlist's columns: each cell and each order from a name's summary.
#include "app/shortlist/shortlist_table.h"

#include <algorithm>
#include <numeric>

#include "namegen/report/level_word.h"
#include "runtime/text/gbk_wide.h"

namespace {

const NameSummary& Summary(const ShortlistRow& row) { return row.facts->summary; }
const std::string& PinyinKey(const ShortlistRow& row) { return row.facts->pinyinKey; }

template <class T>
int Compare(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

int Kangxi(const ShortlistRow& row)
{
    const std::vector<int32_t>& counts = Summary(row).kangxi;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

int FortuneRank(Fortune fortune) { return fortune == Fortune::Good ? 0 : fortune == Fortune::HalfGood ? 1 : 2; }

int LevelRank(StandardLevel level)
{
    int rank = 0;
    for (StandardLevel rarer : {StandardLevel::First, StandardLevel::Second, StandardLevel::Third})
        rank += IsRarerLevel(level, rarer);
    return rank;
}

std::string Counts(const ShortlistRow& row)
{
    std::string text;
    for (int32_t count : Summary(row).kangxi) {
        if (!text.empty()) text += ' ';
        text += std::to_string(count);
    }
    return text;
}

const ShortlistColumn Columns[] = {
    {"姓名", 44, false, [](const ShortlistRow& r) { return r.kept.name; },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         const int byReading = Compare(PinyinKey(a), PinyinKey(b));
         return byReading ? byReading : Compare(a.kept.name, b.kept.name);
     }},
    {"拼音", 72, false, [](const ShortlistRow& r) { return Summary(r).reading; },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         return Compare(PinyinKey(a), PinyinKey(b));
     }},
    {"康熙笔画", 46, false, &Counts,
     [](const ShortlistRow& a, const ShortlistRow& b) {
         const int bySum = Compare(Kangxi(a), Kangxi(b));
         return bySum ? bySum : Compare(Summary(a).kangxi, Summary(b).kangxi);
     }},
    {"总格", 26, true, [](const ShortlistRow& r) { return std::to_string(Summary(r).total); },
     [](const ShortlistRow& a, const ShortlistRow& b) { return Compare(Summary(a).total, Summary(b).total); }},
    {"数理", 26, false, [](const ShortlistRow& r) { return std::string(FortuneWord(Summary(r).totalFortune)); },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         return Compare(FortuneRank(Summary(a).totalFortune), FortuneRank(Summary(b).totalFortune));
     }},
    {"三才", 28, false, [](const ShortlistRow& r) { return Summary(r).elements; },
     [](const ShortlistRow& a, const ShortlistRow& b) { return Compare(Summary(a).elements, Summary(b).elements); }},
    {"声调", 84, false, [](const ShortlistRow& r) { return Summary(r).tones; },
     [](const ShortlistRow& a, const ShortlistRow& b) { return Compare(Summary(a).tones, Summary(b).tones); }},
    {"谐音", 50, false, [](const ShortlistRow& r) { return Summary(r).soundsLike; },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         return Compare(Summary(a).soundsLike, Summary(b).soundsLike);
     }},
    {"常用", 26, false, [](const ShortlistRow& r) { return std::string(StandardLevelWord(Summary(r).rarest)); },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         return Compare(LevelRank(Summary(a).rarest), LevelRank(Summary(b).rarest));
     }},
    {"名字五行", 90, false, [](const ShortlistRow& r) { return Summary(r).givenElements; },
     [](const ShortlistRow& a, const ShortlistRow& b) {
         return Compare(Summary(a).givenElements, Summary(b).givenElements);
     }},
    {"补", 36, false, [](const ShortlistRow& r) { return Summary(r).supplied; },
     [](const ShortlistRow& a, const ShortlistRow& b) { return Compare(Summary(a).supplied, Summary(b).supplied); }},
    {"出处", 130, false, [](const ShortlistRow& r) { return r.kept.verse; },
     [](const ShortlistRow& a, const ShortlistRow& b) { return Compare(a.kept.verse, b.kept.verse); }},
};

// The tone-marked vowels of pinyin and the letter and tone each stands for.
struct MarkedVowel {
    wchar_t marked;
    char letter;
    char tone;
};
constexpr MarkedVowel MarkedVowels[] = {
    {L'ā', 'a', '1'}, {L'á', 'a', '2'}, {L'ǎ', 'a', '3'}, {L'à', 'a', '4'}, {L'ē', 'e', '1'}, {L'é', 'e', '2'},
    {L'ě', 'e', '3'}, {L'è', 'e', '4'}, {L'ī', 'i', '1'}, {L'í', 'i', '2'}, {L'ǐ', 'i', '3'}, {L'ì', 'i', '4'},
    {L'ō', 'o', '1'}, {L'ó', 'o', '2'}, {L'ǒ', 'o', '3'}, {L'ò', 'o', '4'}, {L'ū', 'u', '1'}, {L'ú', 'u', '2'},
    {L'ǔ', 'u', '3'}, {L'ù', 'u', '4'}, {L'ǖ', 'v', '1'}, {L'ǘ', 'v', '2'}, {L'ǚ', 'v', '3'}, {L'ǜ', 'v', '4'},
    {L'ü', 'v', '0'}, {L'ń', 'n', '2'}, {L'ň', 'n', '3'}, {L'ǹ', 'n', '4'}, {L'ḿ', 'm', '2'},
};

}  // namespace

// The column that only a birth fills.
constexpr std::string_view SuppliedTitle = "补";

std::vector<ShortlistColumn> ShortlistColumns(bool withBirth)
{
    std::vector<ShortlistColumn> columns;
    for (const ShortlistColumn& column : Columns)
        if (withBirth || column.title != SuppliedTitle) columns.push_back(column);
    return columns;
}

ShortlistTable::ShortlistTable(const std::optional<BirthMoment>& birth)
    : birth_(birth), columns_(ShortlistColumns(birth.has_value()))
{
}

std::string PinyinOrderKey(std::string_view reading)
{
    std::string letters, tones;
    for (wchar_t unit : WideFromGbk(reading)) {
        const auto found = std::find_if(std::begin(MarkedVowels), std::end(MarkedVowels),
                                        [unit](const MarkedVowel& vowel) { return vowel.marked == unit; });
        if (found != std::end(MarkedVowels)) {
            letters.push_back(found->letter);
            tones.push_back(found->tone);
        } else if (unit < 0x80) {
            letters.push_back(static_cast<char>(unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit));
        }
    }
    // A byte below every letter between them: "li" before "lian" whatever the tones.
    return letters + '\x01' + tones;
}

void ShortlistTable::Show(const std::vector<KeptName>& names)
{
    rows_.clear();
    rows_.reserve(names.size());
    for (const KeptName& name : names) rows_.push_back({name, nullptr});
    if (sortColumn_) Order();
}

void ShortlistTable::Summarise(ShortlistRow& row)
{
    if (row.facts) return;
    std::unique_ptr<NameFacts>& facts = facts_[row.kept.name];
    if (!facts) {
        NameSummary summary = SummaryOf(ReadKeptName(row.kept), birth_ ? &*birth_ : nullptr);
        std::string key = PinyinOrderKey(summary.reading);
        facts = std::make_unique<NameFacts>(NameFacts{std::move(summary), std::move(key)});
    }
    row.facts = facts.get();
}

void ShortlistTable::SortBy(size_t column)
{
    reversed_ = sortColumn_ == column && !reversed_;
    sortColumn_ = column;
    Order();
}

void ShortlistTable::HaveAllFacts()
{
    for (ShortlistRow& row : rows_) Summarise(row);
}

void ShortlistTable::Order()
{
    HaveAllFacts();
    const auto compare = columns_[*sortColumn_].compare;
    const bool reversed = reversed_;
    std::stable_sort(rows_.begin(), rows_.end(), [compare, reversed](const ShortlistRow& a, const ShortlistRow& b) {
        const int order = compare(a, b);
        return reversed ? order > 0 : order < 0;
    });
}

const ShortlistRow& ShortlistTable::Row(size_t row)
{
    Summarise(rows_[row]);
    return rows_[row];
}

std::string ShortlistTable::Cell(size_t row, size_t column) { return columns_[column].cell(Row(row)); }

std::string ShortlistTable::TabSeparated(const std::vector<int32_t>& rows)
{
    const auto clean = [](std::string cell) {
        // Tabs and line breaks are ASCII, never inside a GBK character.
        std::replace_if(cell.begin(), cell.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
        return cell;
    };
    std::string text;
    for (size_t column = 0; column < columns_.size(); ++column) (text += column ? "\t" : "") += columns_[column].title;
    text += "\r\n";
    for (int32_t row : rows) {
        for (size_t column = 0; column < columns_.size(); ++column)
            (text += column ? "\t" : "") += clean(Cell(static_cast<size_t>(row), column));
        text += "\r\n";
    }
    return text;
}
