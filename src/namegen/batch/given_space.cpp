// The forms of a batch's given names, their indices and their look-up by text.
#include "namegen/batch/given_space.h"

#include <algorithm>

uint32_t GivenForm::longestText() const
{
    uint32_t unit = units->longestText();
    if (twoUnits) return 2 * unit;
    if (before) return before->text.length + unit;
    if (after) return unit + after->text.length;
    return unit;
}

uint32_t GivenForm::longestReading() const
{
    uint32_t unit = units->longestReading();
    if (twoUnits) return 2 * unit + 1;
    if (before) return before->reading.length + unit + 1;
    if (after) return unit + after->reading.length + 1;
    return unit;
}

GivenSpace::GivenSpace(std::vector<GivenForm> forms) : forms_(std::move(forms))
{
    for (const GivenForm& form : forms_) {
        offsets_.push_back(size_);
        size_ += form.size();
    }
}

bool GivenSpace::empty() const
{
    return std::any_of(forms_.begin(), forms_.end(), [](const GivenForm& form) { return form.units->empty(); });
}

ResolvedGiven GivenSpace::GivenAt(uint32_t index) const
{
    const GivenPlace place = PlaceOf(index);
    const GivenForm& form = forms_[place.form];
    const ResolvedEntry* second = form.twoUnits ? &form.units->EntryWithId(place.ids.second) : nullptr;
    return form.Given(form.units->EntryWithId(place.ids.unit), second);
}

void GivenSpace::Map() const
{
    if (!unitIds_.empty()) return;
    unitIds_.resize(forms_.size());
    for (size_t at = 0; at < forms_.size(); ++at) {
        const ResolvedTable& units = *forms_[at].units;
        for (uint32_t id = 0; id < units.distinct(); ++id) {
            const auto& text = units.EntryWithId(id).text;
            unitIds_[at].emplace(std::string_view(text.text, text.length), id);
        }
    }
}

bool GivenSpace::UnitId(std::string_view text, size_t form, uint32_t& id) const
{
    auto found = unitIds_[form].find(text);
    if (found == unitIds_[form].end()) return false;
    id = found->second;
    return true;
}
