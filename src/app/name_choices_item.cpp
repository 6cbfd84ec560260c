// The choices item of the window menu: the dialog it opens, and the choices it keeps and stores.
#include "app/name_choices_item.h"

#include <string_view>

#include "app/form_objects.h"
#include "app/name_choices_dialog.h"
#include "app/name_choices_store.h"
#include "gui/system_menu.h"
#include "gui/window_handle.h"
#include "namegen/name_tables.h"
#include "runtime/gbk_walk.h"

namespace {

NameChoices current;

bool HoldsAvoided(std::string_view entry, std::string_view avoided)
{
    for (size_t at = 0; at < entry.size();) {
        const size_t length = GbkCharacterLength(entry.data(), at, entry.size());
        const std::string_view character = entry.substr(at, length);
        for (size_t other = 0; other < avoided.size();) {
            const size_t otherLength = GbkCharacterLength(avoided.data(), other, avoided.size());
            if (avoided.substr(other, otherLength) == character) return true;
            other += otherLength;
        }
        at += length;
    }
    return false;
}

bool EveryEntryAvoided(ArrayValue table, std::string_view avoided)
{
    for (int32_t i = 1; i <= ArrayElementCount(table); ++i) {
        if (!HoldsAvoided(ArrayElementAt<TextValue>(table, i), avoided)) return false;
    }
    return true;
}

// A choice that cannot be stored still holds for this run.
void OpenNameChoices()
{
    std::optional<NameChoices> chosen =
        AskNameChoices(AsWindow(MainWindow->Handle()), current, &ChoicesLeaveNoCharacter);
    if (!chosen) return;
    current = *chosen;
    StoreNameChoices(current);
}

}  // namespace

bool ChoicesLeaveNoCharacter(const NameChoices& choices)
{
    if (choices.avoidChars.empty()) return false;
    return EveryEntryAvoided(MaleGivenChars, choices.avoidChars) || EveryEntryAvoided(FemaleGivenChars, choices.avoidChars);
}

void AddNameChoicesItem(HWND window)
{
    current = ReadStoredNameChoices();
    AddSystemMenuItem(window, NameChoicesCommand, "起名设置(&O)…", &OpenNameChoices);
}

NameChoices CurrentNameChoices() { return current; }
