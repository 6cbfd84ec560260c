// The click handlers of the clear, generate and copy buttons.
#include "app/main_form_bindings.h"

#include <windows.h>

#include "app/form_objects.h"
#include "app/list_append.h"
#include "namegen/name_list_commands.h"
#include "runtime/owned_text.h"
#include "runtime/show_message.h"
#include "runtime/tagged_value.h"

namespace {

void ShowWarning(const char* text) { ShowMessage(TaggedText(text), MB_ICONWARNING, true, "提示", true); }

}  // namespace

void GenerateBinding()
{
    OwnedText count = CountBox->Content();
    OwnedText surname = SurnameBox->Content();
    // Before a single name is drawn: a count that cannot fit costs nothing and keeps the list.
    if (OwnedText notice = BatchRoomNotice(count.get(), surname.get(), TextLengthOf(*NameListBox)); notice.get()) {
        ShowWarning(notice.get());
        return;
    }
    NameBatch batch = GenerateNames(count.get(), surname.get(), MaleRadio->Checked());
    if (batch.notice) {
        ShowMessage(TaggedText(batch.notice), 64, true, "提示", true);
        return;
    }
    if (AppendToNameList(batch.names.get()) == AppendOutcome::Refused) ShowWarning(ListRefusedNotice);
}

void ClearBinding() { NameListBox->Text(ClearNameList()); }

void CopyBinding()
{
    OwnedText list = NameListBox->Content();
    CopyNameList(list.get());
}
