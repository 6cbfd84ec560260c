// One reading of a name, for the list, the no-repeat check, the filters and the report alike:
// where its surname ends, and how each part reads. A traditional form reads as the simplified
// text it was made from (歐陽 as 欧阳, 單 as the surname 单 shàn, 堅 as 坚).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t MostGivenNameCharacters = 2;

// The simplified text a surname reads as: a known surname, or the one whose traditional form it
// is; else character by character, each single surname's form read as that surname (張王 as 张王).
std::string PlainSurname(std::string_view surname);
// The simplified text a given name reads as (SimplifiedGivenName).
std::string PlainGivenName(std::string_view given);

// A surname's reading as one word (单 and 單 shàn, 单于 chányú), and a given name's as one word
// with its apostrophes (伟安 wěi'ān): what the list writes after a name's tab.
std::string SurnameReadingOf(std::string_view surname);
std::string GivenNameReadingOf(std::string_view given);

// The text a given name's reading is spelled from, each character as a given name reads it
// (AppendGivenNameReading): its simplified text (PlainGivenName); or, where the list line that
// shows it reads it as givenWord otherwise, the text that the line's maker read (a verse's 白髮
// as 白发 báifā, its 有靦 as written, tiǎn), tried character by character.
std::string GivenNameReadAs(std::string_view given, std::string_view givenWord = {});

// Where a name to split comes from.
enum class NameFrom {
    Typed,     // typed by a person: the surname is the longest known one, else the first character
    ListLine,  // a line of the list: made by a batch, whose typed surname may be any text
};

// How many of the name's characters (GBK characters, the blanks around them trimmed) its surname
// holds. With lineReading, the reading a list line shows after its tab, the surname is the one
// whose reading is the reading's first word. Else, on a list line, the surname a batch makes
// before two characters of the common tables (宗 + 政伟, 年 + 爱华); else the longest known
// surname that leaves one or two characters; else, on a list line, all but the last two
// characters; for a typed name its first character, or where that leaves more than two, a pair
// of single surnames that leaves two (年爱 + 安伟), else the longest known surname or the first
// character (whose given name is then too long).
// With verse, the citation a book's line shows ("《source》" and the verse), a split whose given
// name stands in the verse, its characters in order, comes before these, the longer given name first.
size_t SurnameLength(const std::vector<std::string_view>& characters, std::string_view lineReading, NameFrom source,
                     std::string_view verse = {});
