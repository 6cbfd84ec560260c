// The kept names as a table: one row a name, the columns as data (a title, a width, a cell and an
// order), every cell from the report's own functions, and the rows in the order a column sorts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/shortlist/shortlist_file_format.h"
#include "namegen/calendar/birth_moment.h"
#include "namegen/report/name_summary.h"

// What the cells of a name are made of: its summary, and the order of its reading.
struct NameFacts {
    NameSummary summary;
    std::string pinyinKey;  // PinyinOrderKey of the reading
};

// A kept name and, once a cell asked for it, its facts (the costly part, had once per name).
struct ShortlistRow {
    KeptName kept;
    const NameFacts* facts = nullptr;
};

struct ShortlistColumn {
    const char* title;  // GBK
    int16_t width;      // in dialog units
    bool numbers;       // shown against the right edge
    std::string (*cell)(const ShortlistRow& row);
    // Negative, zero or positive as a comes before, with or after b.
    int (*compare)(const ShortlistRow& a, const ShortlistRow& b);
};

// 姓名, 拼音, 康熙笔画, 总格, 数理, 三才, 声调, 谐音, 常用, 名字五行, then 补 with a birth, and 出处.
std::vector<ShortlistColumn> ShortlistColumns(bool withBirth);

// The pinyin letters of a reading without their tone marks, then its tones: what 姓名 sorts by,
// so that zhāng, zhang and zháng stand together in the alphabet's order.
std::string PinyinOrderKey(std::string_view reading);

class ShortlistTable {
public:
    // The cells with the birth given (its 补 column), or without one.
    explicit ShortlistTable(const std::optional<BirthMoment>& birth = std::nullopt);
    const std::vector<ShortlistColumn>& Columns() const { return columns_; }

    // The rows of names, in their order; facts had before are kept.
    void Show(const std::vector<KeptName>& names);
    // Works out the facts of every row that has none yet.
    void HaveAllFacts();
    // Sorts by the column (stable); the same column again reverses the order.
    void SortBy(size_t column);
    // The column the rows are sorted by and whether in reverse; nothing before a sort.
    std::optional<size_t> SortColumn() const { return sortColumn_; }
    bool Reversed() const { return reversed_; }

    size_t size() const { return rows_.size(); }
    const ShortlistRow& Row(size_t row);  // with its facts
    std::string Cell(size_t row, size_t column);

    // The header row and the rows given, tab-separated, CRLF after each (GBK): a tab or line break
    // inside a cell becomes a blank.
    std::string TabSeparated(const std::vector<int32_t>& rows);

private:
    void Summarise(ShortlistRow& row);
    void Order();

    std::optional<BirthMoment> birth_;
    std::vector<ShortlistColumn> columns_;
    std::vector<ShortlistRow> rows_;
    std::unordered_map<std::string, std::unique_ptr<NameFacts>> facts_;
    std::optional<size_t> sortColumn_;
    bool reversed_ = false;
};
