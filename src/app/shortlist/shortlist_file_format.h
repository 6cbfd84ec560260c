// The bytes of the kept names' file, shortlist.txt: UTF-8 with a byte-order mark, one name a
// line, its verse after a tab where it has one, CRLF line ends, as a person can read and edit it.
// No file is touched here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "namegen/calendar/birth_moment.h"
#include "namegen/report/read_name.h"

// One kept name (GBK): as ReadTypedName reads it, surname and given name together, and the verse
// (《source》line) of the list's line it was kept from, empty when it had none.
struct KeptName {
    std::string name;
    std::string verse;
    bool operator==(const KeptName&) const = default;
};

// A kept name read as the list's line it was kept from reads it (NameFrom::ListLine), with its verse
// but without that line's reading, which the file does not keep: how the shortlist's cells, its
// comparison, its page and 名字详情 opened from it all read it.
ReadName ReadKeptName(const KeptName& kept);
// The same as a report.
std::string KeptNameReport(const KeptName& kept, const BirthMoment* birth);

// The longest line the file may hold, in characters.
inline constexpr size_t LongestShortlistLine = 1000;

struct ShortlistReading {
    std::vector<KeptName> names;  // in the file's order, each name once (the first line of it)
    std::string problem;          // empty when the whole file was read; else why not (GBK, one line)
    bool read() const { return problem.empty(); }
};

// Reads the file's bytes. The mark may be missing (an editor may drop it) and a line may end in
// LF alone; empty lines are passed over. Bytes that are not UTF-8, a line of more than
// LongestShortlistLine characters, a name that cannot be read, or a character with no GBK form
// make it unreadable: then no name comes back, only the problem, naming the line.
ShortlistReading ReadShortlistBytes(std::string_view bytes);

// The file's bytes for names.
std::string ShortlistBytes(const std::vector<KeptName>& names);
