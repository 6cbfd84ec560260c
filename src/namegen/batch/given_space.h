// The given names a batch can make: one or two forms (the mixed lengths have two), each two
// characters drawn alike, or one drawn character alone or beside the generation character. Every
// given name has an index, 0 up to size() - 1, the same for equal texts within a form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "namegen/names/resolved_table.h"

// A given name in resolved entries: the entries its characters come from, in order, and the verse cited.
struct ResolvedGiven {
    const ResolvedEntry* firstGiven;
    const ResolvedEntry* secondGiven;  // null for a name of one entry
    std::string_view verse;
};

// A given name's units in its form: the ids of its drawn entry and, for two draws, the second's.
struct UnitIds {
    uint32_t unit;
    uint32_t second;  // 0 for a form of one draw
};

// A given name's place in its space: its form and its units.
struct GivenPlace {
    size_t form;
    UnitIds ids;
};

struct GivenForm {
    const ResolvedTable* units;
    bool twoUnits = false;            // two independent draws from units
    const ResolvedEntry* before = nullptr;  // the generation character, first
    const ResolvedEntry* after = nullptr;   // the generation character, second

    uint32_t size() const { return twoUnits ? units->distinct() * units->distinct() : units->distinct(); }
    // Entries in their order.
    ResolvedGiven Given(const ResolvedEntry& unit, const ResolvedEntry* second) const
    {
        if (twoUnits) return {&unit, second, {}};
        if (before) return {before, &unit, unit.verse};
        if (after) return {&unit, after, unit.verse};
        return {&unit, nullptr, unit.verse};
    }
    // A given name's index within the form, from its units' ids, and back: the one place where
    // two draws are laid out as unit * distinct + second.
    uint32_t LocalIndex(uint32_t unit, uint32_t second) const { return twoUnits ? unit * units->distinct() + second : unit; }
    UnitIds IdsAt(uint32_t local) const
    {
        if (!twoUnits) return {local, 0};
        const uint32_t d = units->distinct();
        return {local / d, local % d};
    }
    uint32_t Index(const ResolvedEntry& unit, const ResolvedEntry* second) const
    {
        return LocalIndex(unit.id, second ? second->id : 0);
    }
    // The longest given name in bytes, and its reading with an apostrophe.
    uint32_t longestText() const;
    uint32_t longestReading() const;
};

class GivenSpace {
public:
    explicit GivenSpace(std::vector<GivenForm> forms);

    const std::vector<GivenForm>& forms() const { return forms_; }
    // Whether a draw chooses between two forms, with even odds.
    bool mixed() const { return forms_.size() > 1; }
    uint32_t offset(size_t form) const { return offsets_[form]; }
    uint32_t size() const { return size_; }
    // The index of the given name of a form's units, and back.
    uint32_t IndexOf(size_t form, uint32_t unit, uint32_t second) const
    {
        return offsets_[form] + forms_[form].LocalIndex(unit, second);
    }
    GivenPlace PlaceOf(uint32_t index) const
    {
        size_t at = forms_.size() - 1;
        while (index < offsets_[at]) --at;
        return {at, forms_[at].IdsAt(index - offsets_[at])};
    }
    bool empty() const;  // a form has nothing to draw

    // The given name with this index; its verse is that of the entry's first position.
    ResolvedGiven GivenAt(uint32_t index) const;

    // Calls each(index) for every given name whose text is text.
    template <class Each>
    void ForEachIndexOf(std::string_view text, Each each) const;

private:
    bool UnitId(std::string_view text, size_t form, uint32_t& id) const;
    void Map() const;

    std::vector<GivenForm> forms_;
    std::vector<uint32_t> offsets_;
    uint32_t size_ = 0;
    mutable std::vector<std::unordered_map<std::string_view, uint32_t>> unitIds_;  // by form, made on first look-up
};

template <class Each>
void GivenSpace::ForEachIndexOf(std::string_view text, Each each) const
{
    Map();
    for (size_t at = 0; at < forms_.size(); ++at) {
        const GivenForm& form = forms_[at];
        uint32_t id;
        if (form.twoUnits) {
            // Any split: entries of a table may be longer than one character.
            for (size_t split = 1; split < text.size(); ++split) {
                uint32_t second;
                if (UnitId(text.substr(0, split), at, id) && UnitId(text.substr(split), at, second))
                    each(IndexOf(at, id, second));
            }
            continue;
        }
        std::string_view unit = text;
        if (form.before) {
            std::string_view gen(form.before->text.text, form.before->text.length);
            if (!text.starts_with(gen)) continue;
            unit = text.substr(gen.size());
        } else if (form.after) {
            std::string_view gen(form.after->text.text, form.after->text.length);
            if (!text.ends_with(gen)) continue;
            unit = text.substr(0, text.size() - gen.size());
        }
        if (UnitId(unit, at, id)) each(IndexOf(at, id, 0));
    }
}
