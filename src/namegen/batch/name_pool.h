// The full names one batch may still make when no name may stand twice in the list.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "namegen/batch/given_space.h"
#include "namegen/books/book_script_forms.h"
#include "namegen/books/name_source.h"
#include "namegen/names/resolved_table.h"

// Every name is a key: surname id * G + the given name's index, over the distinct entries of the
// surname table (one for a given surname) and the G given names of the space. A bit for each key
// says whether the name is taken. Two keys that spell the same name (谷 + 梁伟 and 谷梁 + 伟, with
// mixed lengths) count as one: the second is taken from the start. A name and its traditional form
// (李坚家, 李堅家) are one name too: a listed name in either script takes it; a book's name in the
// other script is its pair or character as that script shows it.
class NamePool {
public:
    // traditional: the tables show their traditional forms (繁体字). source: the book the given
    // names come from, for a given man's or woman's name (isMale), or the common tables.
    NamePool(const ResolvedTable& surnames, const GivenSpace& given, bool traditional = false,
             NameSource source = NameSource::CommonChars, bool isMale = true);

    // Takes every name of the pool that a line of listText holds: the name before a tab, if
    // any, without the blanks around it.
    void TakeNamesInList(const char* listText);

    uint32_t Key(const ResolvedEntry& surname, uint32_t givenIndex) const { return surname.id * given_ + givenIndex; }
    uint32_t size() const { return size_; }
    uint32_t remaining() const { return remaining_; }
    bool Taken(uint32_t key) const { return bits_[key >> 5] & (1u << (key & 31)); }
    void Take(uint32_t key)
    {
        bits_[key >> 5] |= 1u << (key & 31);
        --remaining_;
    }

    // Takes the key unless it is taken already.
    void TakeIfFree(uint32_t key)
    {
        if (!Taken(key)) Take(key);
    }

    // count keys (at most remaining()) of the names not taken yet, each drawn with even odds
    // among them, in a drawn order; they are not taken.
    std::vector<uint32_t> DrawRemainingKeys(uint32_t count) const;

    const ResolvedEntry& SurnameOf(uint32_t key) const { return surnames_.EntryWithId(key / given_); }
    uint32_t GivenIndexOf(uint32_t key) const { return key % given_; }
    uint32_t given() const { return given_; }

private:
    void TakeSameSpellings();
    void TakeLine(std::string_view line);
    // Takes the names of the pool that name spells, in the tables' script or, failing that, the other.
    void TakeName(std::string_view name);
    bool TakeSpelling(std::string_view name);
    bool TakeOtherScript(std::string_view name);
    void TakeBookOtherScript(std::string_view name);
    // Calls each(text) with each given name of the book in the tables' script that given shows in the other.
    template <class Each>
    void ForEachBookGivenOf(std::string_view given, Each each);
    const ResolvedTable& surnames_;
    const GivenSpace& givenSpace_;
    bool traditional_;
    NameSource source_;
    bool isMale_;
    std::shared_ptr<const BookScriptForms> bookForms_;  // made on the first name it is asked for
    uint32_t given_;
    uint32_t size_;
    uint32_t remaining_;
    std::vector<uint32_t>& bits_;  // one program-wide block, kept for the next pool
    std::unordered_map<std::string_view, uint32_t> surnameIds_;
    std::vector<uint32_t> boundaries_;  // scratch: where the characters of a line start, and its end
    uint32_t longestSurname_ = 0;
    uint32_t longestGiven_ = 0;
};
