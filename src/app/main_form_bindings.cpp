// The click handlers of the clear, generate and copy buttons.
#include "app/main_form_bindings.h"

#include "app/form_objects.h"
#include "app/name_options.h"
#include "namegen/name_list_commands.h"
#include "runtime/owned_text.h"
#include "runtime/show_message.h"
#include "runtime/tagged_value.h"

void GenerateBinding()
{
    OwnedText count = CountBox->Content();
    OwnedText surname = SurnameBox->Content();
    NameOptions options = CurrentNameOptions();
    // The list is read only when its names are to be left out.
    OwnedText list;
    if (options.noRepeats) list = NameListBox->Content();
    NameBatch batch = GenerateNames(count.get(), surname.get(), MaleRadio->Checked(), options, list.get());
    if (batch.notice) {
        ShowMessage(TaggedText(batch.notice), 64, true, "提示", true);
        return;
    }
    NameListBox->AppendText(batch.names.c_str());
    if (batch.afterNotice.get()) ShowMessage(TaggedText(batch.afterNotice.c_str()), 64, true, "提示", true);
}

void ClearBinding() { NameListBox->Text(ClearNameList()); }

void CopyBinding()
{
    OwnedText list = NameListBox->Content();
    CopyNameList(list.get());
}
