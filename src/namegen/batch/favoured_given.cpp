// Which given names bring a favoured element, and the draw of two characters among those kept.
#include "namegen/batch/favoured_given.h"

#include "namegen/elements/character_element.h"

std::vector<uint8_t> FavouredIds(const ResolvedTable& table, uint8_t favoured)
{
    std::vector<uint8_t> kept(table.distinct());
    for (uint32_t id = 0; id < table.distinct(); ++id) kept[id] = (ElementBitsOfText(table.WrittenWithId(id)) & favoured) != 0;
    return kept;
}

FavouredGiven::FavouredGiven(uint8_t favoured, const GivenSpace& space) : space_(space), kept_(space.forms().size())
{
    if (favoured == 0) return;
    for (size_t at = 0; at < space.forms().size(); ++at) {
        const GivenForm& form = space.forms()[at];
        if (!form.twoUnits) continue;
        on_ = true;
        kept_[at] = FavouredIds(*form.units, favoured);
        const uint32_t d = form.units->distinct();
        for (uint32_t unit = 0; unit < d; ++unit) {
            if (kept_[at][unit]) continue;
            for (uint32_t second = 0; second < d; ++second)
                if (!kept_[at][second]) turnedAway_.push_back(space.IndexOf(at, unit, second));
        }
    }
}

FavouredPairDraw::FavouredPairDraw(const ResolvedTable& table, const std::vector<uint8_t>& keptIds) : size_(table.size())
{
    for (uint32_t position = 0; position < table.size(); ++position)
        (keptIds[table[position].id] ? favoured_ : others_).push_back(position);
    const uint32_t f = uint32_t(favoured_.size());
    pairs_ = f * size_ + uint32_t(others_.size()) * f;
}
