// The click handlers of the clear, generate and copy buttons.
#include "app/main_form_bindings.h"

#include <windows.h>

#include "app/batch_recipe.h"
#include "app/form_objects.h"
#include "app/list_append.h"
#include "app/name_list_copy.h"
#include "app/notice.h"
#include "gui/edit_text_end.h"
#include "gui/window_handle.h"
#include "namegen/name_list_commands.h"
#include "runtime/owned_text.h"

void GenerateBinding()
{
    const int32_t count = NameCountFromText(CountBox->Content().get());
    const NameRecipe recipe = RecipeFromForm();
    // A typed last line keeps its own line: the batch starts with a line break.
    const bool lastLineOpen = LastLineHasText(AsWindow(NameListBox->Handle()));
    // The list is read only when its names are to be left out.
    OwnedText list;
    if (recipe.options.noRepeats) list = NameListBox->Content();
    PreparedBatch prepared(count, recipe, list.get());
    if (prepared.notice()) {
        ShowNotice(prepared.notice(), MB_ICONINFORMATION);
        return;
    }
    // Before a single name is drawn: a count that cannot fit costs nothing and keeps the list.
    const uint64_t listLength = uint64_t(TextLengthOf(*NameListBox)) + (lastLineOpen ? 2 : 0);
    if (OwnedText notice = prepared.RoomNotice(listLength); notice.get()) {
        ShowNotice(notice.get(), MB_ICONWARNING);
        return;
    }
    NameBatch batch = prepared.Make(lastLineOpen);
    if (batch.notice) {
        ShowNotice(batch.notice, batch.noticeWarns ? MB_ICONWARNING : MB_ICONINFORMATION);
        return;
    }
    switch (AppendToNameList(batch.names.get())) {
    case AppendOutcome::Refused:
        return ShowNotice(ListRefusedNotice, MB_ICONWARNING);
    case AppendOutcome::Stopped:
        return;  // the user stopped it: not every name left went in, so the count would be wrong
    case AppendOutcome::Whole:
        if (batch.afterNotice.get()) ShowNotice(batch.afterNotice.c_str(), MB_ICONINFORMATION);
        return;
    }
}

void ClearBinding() { NameListBox->Text(ClearNameList()); }

void CopyBinding()
{
    OwnedText list = NameListBox->Content();
    CopyNameList(list.get());
}
