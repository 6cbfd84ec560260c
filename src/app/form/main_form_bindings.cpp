// The click handlers of the clear, generate and copy buttons.
#include "app/form/main_form_bindings.h"

#include <windows.h>

#include <cstdint>
#include <string>

#include "app/form/batch_recipe.h"
#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/form/list_append.h"
#include "app/form/name_list_copy.h"
#include "app/form/notice.h"
#include "gui/controls/edit_text_end.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "namegen/batch/name_list_commands.h"
#include "runtime/text/owned_text.h"

namespace {

// "姓氏里的“𠀀”（U+20000）不在本工具的字库里，请换一个字吧。": the character itself, and its code
// for a system that has no glyph to show it with.
std::wstring UnusableSurnameNotice(const std::wstring& character)
{
    uint32_t code = character[0];
    if (character.size() == 2) code = 0x10000 + ((code - 0xD800) << 10) + (character[1] - 0xDC00);
    wchar_t number[16];
    wsprintfW(number, L"U+%04X", static_cast<unsigned>(code));
    return WideText("姓氏里的“") + character + WideText("”（") + number + WideText("）不在本工具的字库里，请换一个字吧。");
}

}  // namespace

void GenerateBinding()
{
    const int32_t count = NameCountFromText(CountBox->Content().get());
    // Read once and converted once; a character it cannot use stops the press before anything is made.
    GbkReading surname = ReadWindowAsGbk(AsWindow(SurnameBox->Handle()));
    if (surname.Refused()) {
        ShowWideNotice(UnusableSurnameNotice(surname.unmapped), MB_ICONWARNING);
        return;
    }
    const NameRecipe recipe = RecipeOfForm(surname.text.c_str());
    // A typed last line keeps its own line: the batch starts with a line break.
    const bool lastLineOpen = LastLineHasText(AsWindow(NameListBox->Handle()));
    // The list is read only when its names are to be left out. A line with a character that has
    // no GBK form is no name the generator can make, so it is left out of what is read.
    OwnedText list;
    if (recipe.options.noRepeats) list = OwnedText(WindowGbkLinesOnly(AsWindow(NameListBox->Handle())));
    PreparedBatch prepared(count, recipe, list.get());
    if (prepared.notice()) {
        ShowNotice(prepared.notice(), MB_ICONINFORMATION);
        return;
    }
    // Before a single name is drawn: a count that cannot fit costs nothing and keeps the list.
    // The list's length in GBK is not known without reading it; a unit is one or two bytes, so
    // two a unit is the most it can be.
    const uint64_t listLength = uint64_t(TextUnitsOf(*NameListBox)) * 2 + (lastLineOpen ? 2 : 0);
    if (OwnedText notice = prepared.RoomNotice(listLength); notice.get()) {
        ShowNotice(notice.get(), MB_ICONWARNING);
        return;
    }
    NameBatch batch = prepared.Make(lastLineOpen);
    if (batch.notice) {
        ShowNotice(batch.notice, batch.noticeWarns ? MB_ICONWARNING : MB_ICONINFORMATION);
        return;
    }
    AppendOutcome outcome;
    {
        const BatchUnderway underway;
        outcome = AppendToNameList(batch.names.get());
    }
    switch (outcome) {
    case AppendOutcome::Refused:
        return ShowNotice(ListRefusedNotice, MB_ICONWARNING);
    case AppendOutcome::RefusedPartway:
        return ShowNotice(ListFilledPartwayNotice, MB_ICONWARNING);
    case AppendOutcome::Stopped:
    case AppendOutcome::ListChanged:
        return;  // stopped (by the user, or by a change of the list): a notice of the count would be wrong
    case AppendOutcome::Whole:
        if (batch.afterNotice.get()) ShowNotice(batch.afterNotice.c_str(), MB_ICONINFORMATION);
        return;
    }
}

void ClearBinding() { NameListBox->Text(ClearNameList()); }

void CopyBinding()
{
    // The clipboard's Unicode form is the list as the window holds it.
    const std::wstring shown = WindowWideText(AsWindow(NameListBox->Handle()));
    OwnedText list(GbkText(shown));
    CopyNameList(list.get(), shown);
}
