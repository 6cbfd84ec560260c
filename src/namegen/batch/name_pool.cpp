// The pool of names not in the list yet: the list's names taken out, the rest drawn from.
#include "namegen/batch/name_pool.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "namegen/draw/random_draw.h"
#include "namegen/names/name_split.h"
#include "namegen/names/surname_opening.h"
#include "namegen/traditional/traditional_forms.h"
#include "runtime/text/gbk_walk.h"

namespace {

// Over a megabyte for drawn surnames: fresh memory of that size costs a page fault every 4 KB
// at each press, a block kept costs only its clearing.
std::vector<uint32_t>& BitStorage()
{
    static std::vector<uint32_t> storage;
    return storage;
}

// Where the characters of text start, and its end, into boundaries.
void FindCharacterBoundaries(std::string_view text, std::vector<uint32_t>& boundaries)
{
    boundaries.clear();
    for (size_t at = 0; at < text.size(); at = NextGbkCharacter(text.data(), at, text.size()))
        boundaries.push_back(static_cast<uint32_t>(at));
    boundaries.push_back(static_cast<uint32_t>(text.size()));
}

bool OneUnitAlone(const GivenForm& form) { return !form.twoUnits && !form.before && !form.after; }

// Whether text holds a character outside GB 2312 (rows A1 to F7), the set every simplified name of
// the common tables and the surnames keeps to: a simplified list's names need no other script.
bool HoldsCharacterOutsideGb2312(std::string_view text)
{
    for (size_t at = 0; at < text.size(); at = NextGbkCharacter(text.data(), at, text.size())) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto trail = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
        if (lead >= 0x80 && (lead < 0xA1 || lead > 0xF7 || trail < 0xA1)) return true;
    }
    return false;
}

}  // namespace

NamePool::NamePool(const ResolvedTable& surnames, const GivenSpace& given, bool traditional, NameSource source,
                   bool isMale)
    : surnames_(surnames), givenSpace_(given), traditional_(traditional), source_(source), isMale_(isMale),
      given_(given.size()), bits_(BitStorage())
{
    size_ = surnames.distinct() * given_;
    remaining_ = size_;
    bits_.assign((size_ + 31) / 32, 0);
    for (uint32_t id = 0; id < surnames.distinct(); ++id) {
        const auto& text = surnames.EntryWithId(id).text;
        surnameIds_.emplace(std::string_view(text.text, text.length), id);
        longestSurname_ = std::max(longestSurname_, text.length);
    }
    for (const GivenForm& form : given.forms()) longestGiven_ = std::max(longestGiven_, form.longestText());
    if (given.mixed()) TakeSameSpellings();
}

// With names of one and of two characters, a surname that another one opens (谷 of 谷梁) can
// spell the same name with a longer given name: 谷 + 梁伟 is 谷梁 + 伟. Only the first stays.
void NamePool::TakeSameSpellings()
{
    std::vector<uint32_t> boundaries;
    for (const auto& [longer, longerId] : surnameIds_) {
        FindCharacterBoundaries(longer, boundaries);
        for (uint32_t boundary : boundaries) {
            if (boundary == 0 || boundary == longer.size()) continue;
            auto shorter = surnameIds_.find(longer.substr(0, boundary));
            if (shorter == surnameIds_.end()) continue;
            const std::string_view rest = longer.substr(boundary);
            for (size_t at = 0; at < givenSpace_.forms().size(); ++at) {
                const GivenForm& form = givenSpace_.forms()[at];
                if (!OneUnitAlone(form) || form.longestText() >= longestGiven_) continue;
                for (uint32_t id = 0; id < form.units->distinct(); ++id) {
                    const auto& unit = form.units->EntryWithId(id).text;
                    std::string spelling(rest);
                    spelling.append(unit.text, unit.length);
                    bool spelt = false;
                    givenSpace_.ForEachIndexOf(spelling, [&](uint32_t) { spelt = true; });
                    if (spelt) TakeIfFree(longerId * given_ + givenSpace_.offset(at) + id);
                }
            }
        }
    }
}

void NamePool::TakeNamesInList(const char* listText)
{
    if (!listText || size_ == 0) return;
    // Line breaks and tabs are never part of a GBK character: the lines split on them safely.
    const char* line = listText;
    for (;;) {
        const char* end = line;
        while (*end && *end != '\n') ++end;
        const char* nameEnd = line;
        while (nameEnd < end && *nameEnd != '\t' && *nameEnd != '\r') ++nameEnd;
        TakeLine(std::string_view(line, nameEnd - line));
        if (!*end) break;
        line = end + 1;
    }
}

void NamePool::TakeLine(std::string_view line)
{
    // A person reads the name without the blanks around it (found by characters: the last two
    // bytes A1 A1 may be a trail byte and a lone byte). No name ends in a blank; one may begin
    // with it (a typed surname of a blank), so the line counts with its first blanks too.
    std::vector<uint32_t>& boundaries = boundaries_;
    FindCharacterBoundaries(line, boundaries);
    auto blankAt = [&](size_t i) {
        return IsNameBlank(line.substr(boundaries[i], boundaries[i + 1] - boundaries[i]));
    };
    size_t from = 0;
    size_t to = boundaries.size() - 1;
    while (to > from && blankAt(to - 1)) --to;
    TakeName(line.substr(0, boundaries[to]));
    while (from < to && blankAt(from)) ++from;
    if (from > 0) TakeName(line.substr(boundaries[from], boundaries[to] - boundaries[from]));
}

void NamePool::TakeName(std::string_view name)
{
    if (name.size() < 2 || name.size() > longestSurname_ + longestGiven_) return;
    // One text may be a book's name in both scripts (the 楚辞 writes 先後 beside 先后, which 繁体字
    // shows as 先後): both are taken.
    if (source_ != NameSource::CommonChars) {
        TakeSpelling(name);
        TakeBookOtherScript(name);
        return;
    }
    // A simplified batch meets another script only in a name outside GB 2312.
    if (!TakeSpelling(name) && (traditional_ || HoldsCharacterOutsideGb2312(name))) TakeOtherScript(name);
}

bool NamePool::TakeSpelling(std::string_view name)
{
    bool found = false;
    ForEachSurnameOpening(name, surnameIds_, longestSurname_, [&](const auto& surname, size_t end) {
        givenSpace_.ForEachIndexOf(name.substr(end), [&](uint32_t index) {
            TakeIfFree(surname.second * given_ + index);
            found = true;
        });
    });
    return found;
}

// Each split of the name, its parts in the tables' script as the one reading of a name reads
// them (堅 as 坚, and back by the name forms 繁体字 gives), spelt again.
bool NamePool::TakeOtherScript(std::string_view name)
{
    bool found = false;
    for (size_t end = NextGbkCharacter(name.data(), 0, name.size()); end < name.size() && end <= longestSurname_;
         end = NextGbkCharacter(name.data(), end, name.size())) {
        const std::string surname = PlainSurname(name.substr(0, end));
        const std::string given = PlainGivenName(name.substr(end));
        const std::string spelt = traditional_ ? TraditionalSurname(surname) + TraditionalGivenName(given) : surname + given;
        if (spelt == name) continue;
        const auto entry = surnameIds_.find(std::string_view(spelt).substr(0, spelt.size() - given.size()));
        if (entry == surnameIds_.end()) continue;
        givenSpace_.ForEachIndexOf(std::string_view(spelt).substr(entry->first.size()), [&](uint32_t index) {
            TakeIfFree(entry->second * given_ + index);
            found = true;
        });
    }
    return found;
}

// The pair or character itself, and beside a generation character (listed in either script, read
// as its plain form) the character.
template <class Each>
void NamePool::ForEachBookGivenOf(std::string_view given, Each each)
{
    bookForms_->ForEachFromOther(given, each);
    for (const GivenForm& form : givenSpace_.forms()) {
        const ResolvedEntry* generation = form.before ? form.before : form.after;
        if (!generation) continue;
        const std::string_view shown(generation->text.text, generation->text.length);
        if (given.size() <= shown.size()) continue;
        const size_t restAt = form.before ? shown.size() : 0;
        const std::string_view rest = given.substr(restAt, given.size() - shown.size());
        const std::string_view listed = given.substr(form.before ? 0 : rest.size(), shown.size());
        if (listed != shown && PlainGivenName(listed) != PlainGivenName(shown)) continue;
        bookForms_->ForEachFromOther(rest, [&](std::string_view unit) {
            const std::string text = form.before ? std::string(shown) + std::string(unit) : std::string(unit) + std::string(shown);
            each(std::string_view(text));
        });
    }
}

// Each split of the name, its surname as listed or in the tables' script (as TakeOtherScript reads
// it), its given name through the book's own pairs and characters in the other script.
void NamePool::TakeBookOtherScript(std::string_view name)
{
    if (!bookForms_) bookForms_ = BookFormsByOtherScript(source_, isMale_, traditional_);
    for (size_t end = NextGbkCharacter(name.data(), 0, name.size()); end < name.size() && end <= longestSurname_;
         end = NextGbkCharacter(name.data(), end, name.size())) {
        const std::string_view listed = name.substr(0, end);
        const std::string plain = PlainSurname(listed);
        const std::string inTables = traditional_ ? TraditionalSurname(plain) : plain;
        uint32_t ids[2];
        size_t found = 0;
        for (std::string_view surname : {listed, std::string_view(inTables)}) {
            auto entry = surnameIds_.find(surname);
            if (entry != surnameIds_.end() && (found == 0 || ids[0] != entry->second)) ids[found++] = entry->second;
        }
        if (found == 0) continue;
        ForEachBookGivenOf(name.substr(end), [&](std::string_view given) {
            givenSpace_.ForEachIndexOf(given, [&](uint32_t index) {
                for (size_t i = 0; i < found; ++i) TakeIfFree(ids[i] * given_ + index);
            });
        });
    }
}

std::vector<uint32_t> NamePool::DrawRemainingKeys(uint32_t count) const
{
    count = std::min(count, remaining_);
    // The ranks, among the free keys, of the names to make: all of them when they are most of
    // what is left, else a drawn set (Floyd's sampling: count draws, every set as likely).
    std::vector<uint32_t> ranks;
    const bool all = uint64_t(count) * 2 >= remaining_;
    if (!all) {
        std::unordered_set<uint32_t> chosen;
        chosen.reserve(count);
        for (uint32_t j = remaining_ - count; j < remaining_; ++j) {
            uint32_t pick = DrawBelow(j + 1);
            chosen.insert(chosen.count(pick) ? j : pick);
        }
        ranks.assign(chosen.begin(), chosen.end());
        std::sort(ranks.begin(), ranks.end());
    }
    std::vector<uint32_t> keys;
    keys.reserve(all ? remaining_ : count);
    uint32_t rank = 0;
    size_t wanted = 0;
    for (uint32_t word = 0; word < bits_.size(); ++word) {
        uint32_t open = ~bits_[word];
        while (open) {
            uint32_t key = word * 32 + static_cast<uint32_t>(__builtin_ctz(open));
            if (key >= size_) break;
            open &= open - 1;
            if (all || (wanted < ranks.size() && ranks[wanted] == rank)) {
                keys.push_back(key);
                ++wanted;
            }
            ++rank;
        }
    }
    // A drawn order: the first count places of a shuffle.
    for (uint32_t at = 0; at < count; ++at) std::swap(keys[at], keys[at + DrawBelow(uint32_t(keys.size()) - at)]);
    keys.resize(count);
    return keys;
}
