// The click handlers of the clear, generate and copy buttons.
#include "app/main_form_bindings.h"

#include "app/form_objects.h"
#include "namegen/name_list_commands.h"
#include "runtime/owned_text.h"
#include "runtime/show_message.h"
#include "runtime/tagged_value.h"

void GenerateBinding()
{
    OwnedText count = CountBox->Content();
    OwnedText surname = SurnameBox->Content();
    NameBatch batch = GenerateNames(count.get(), surname.get(), MaleRadio->Checked());
    if (batch.notice) {
        ShowMessage(TaggedText(batch.notice), 64, true, "提示", true);
        return;
    }
    NameListBox->AppendText(batch.names.c_str());
}

void ClearBinding() { NameListBox->Text(ClearNameList()); }

void CopyBinding()
{
    OwnedText list = NameListBox->Content();
    CopyNameList(list.get());
}
