// The favoured elements' filter: a given name stands when one of its characters brings one of
// the elements asked for. Forms of one drawn unit are made of such units only (their tables are
// cut beforehand); a form of two drawn characters keeps a name when either brings one, judged
// here from a byte per unit, and drawn straight from the names it keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "namegen/batch/given_space.h"
#include "namegen/draw/random_draw.h"

// One byte for each distinct entry of table: nonzero where its text as written brings one of
// favoured's elements.
std::vector<uint8_t> FavouredIds(const ResolvedTable& table, uint8_t favoured);

class FavouredGiven {
public:
    // space must outlive this; its forms of two drawn characters are judged, the others stand.
    FavouredGiven(uint8_t favoured, const GivenSpace& space);

    // Whether any name of the space is judged at all.
    bool on() const { return on_; }
    bool Keeps(size_t form, uint32_t unitId, uint32_t secondId) const
    {
        const std::vector<uint8_t>& kept = kept_[form];
        return kept.empty() || kept[unitId] || kept[secondId];
    }
    bool KeepsIndex(uint32_t givenIndex) const
    {
        if (!on_) return true;
        const GivenPlace place = space_.PlaceOf(givenIndex);
        return Keeps(place.form, place.ids.unit, place.ids.second);
    }
    // The given indices of the space that it turns away, each once.
    const std::vector<uint32_t>& turnedAway() const { return turnedAway_; }
    // The space holds no name it keeps.
    bool LeavesNoName() const { return turnedAway_.size() == space_.size(); }
    // The bytes of a judged form (FavouredIds of its units); empty for a form that is not.
    const std::vector<uint8_t>& keptIds(size_t form) const { return kept_[form]; }

private:
    const GivenSpace& space_;
    bool on_ = false;
    std::vector<std::vector<uint8_t>> kept_;  // by form
    std::vector<uint32_t> turnedAway_;
};

// Two positions of a table, drawn with even odds among the pairs that a favoured filter keeps
// (at least one of the two favoured) from one draw: the pairs (favoured, any) and then (not
// favoured, favoured), numbered in a row, and the draw's 32 bits scaled to their count, as
// TableDraw scales them. The table must hold a favoured entry.
class FavouredPairDraw {
public:
    FavouredPairDraw(const ResolvedTable& table, const std::vector<uint8_t>& keptIds);

    TwoPositionsDraw::Positions Next() const
    {
        uint32_t r = static_cast<uint32_t>((uint64_t(DrawThirtyTwoBits()) * pairs_) >> 32);
        const uint32_t favouredFirst = uint32_t(favoured_.size()) * size_;
        if (r < favouredFirst) return {favoured_[r / size_], r % size_};
        r -= favouredFirst;
        const uint32_t f = uint32_t(favoured_.size());
        return {others_[r / f], favoured_[r % f]};
    }

private:
    std::vector<uint32_t> favoured_;  // the positions of favoured entries
    std::vector<uint32_t> others_;    // the rest
    uint32_t size_;
    uint32_t pairs_;
};
