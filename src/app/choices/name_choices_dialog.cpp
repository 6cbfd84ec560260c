// The choices dialog: its template, its fields filled and read, and 确定 refused with a message.
#include "app/choices/name_choices_dialog.h"

#include <algorithm>
#include <string>

#include "app/choices/name_choices_check.h"
#include "gui/core/control_font.h"
#include "gui/window/modal_dialog.h"
#include "gui/text/text_boundary.h"
#include "runtime/text/utf16.h"

const char NameChoicesDialogTitle[] = "起名设置";

namespace {

// The template's font, which sets the dialog units: the program's face at 9 points (12 pixels at
// 96 dots an inch). The controls then get the program's font itself.
constexpr uint16_t DialogPointSize = 9;

DialogTemplate ChoicesTemplate()
{
    using C = DialogItemClass;
    constexpr DWORD Edit = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP;
    constexpr DWORD FirstRadio = BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP;
    constexpr DWORD Radio = BS_AUTORADIOBUTTON;
    DialogTemplate dialog(NameChoicesDialogTitle, 212, 176, ControlFontFace, DialogPointSize);
    dialog.AddItem(C::Static, -1, "字辈(&G)：", SS_LEFT | WS_GROUP, 10, 10, 44, 10);
    dialog.AddItem(C::Edit, GenerationCharBox, "", Edit, 56, 8, 28, 14);
    dialog.AddItem(C::Button, FirstPlaceRadio, "第一字", FirstRadio, 94, 9, 48, 12);
    dialog.AddItem(C::Button, SecondPlaceRadio, "第二字", Radio, 146, 9, 48, 12);
    dialog.AddItem(C::Static, -1, "名字长度：", SS_LEFT | WS_GROUP, 10, 32, 44, 10);
    dialog.AddItem(C::Button, TwoCharsRadio, "两字", FirstRadio, 56, 31, 36, 12);
    dialog.AddItem(C::Button, OneCharRadio, "一字", Radio, 94, 31, 36, 12);
    dialog.AddItem(C::Button, MixedLengthRadio, "一字或两字", Radio, 132, 31, 70, 12);
    dialog.AddItem(C::Static, -1, "避讳字(&A)：", SS_LEFT | WS_GROUP, 10, 54, 44, 10);
    dialog.AddItem(C::Edit, AvoidCharsBox, "", Edit, 56, 52, 146, 14);
    dialog.AddItem(C::Button, TraditionalCheck, "繁体字(&T)", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 56, 74, 80, 12);
    constexpr DWORD Check = BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
    dialog.AddItem(C::Button, AvoidHomophonesCheck, "避开谐音(&H)", Check, 56, 90, 70, 12);
    dialog.AddItem(C::Button, AvoidSameTonesCheck, "避开三字同调(&S)", Check, 130, 90, 76, 12);
    dialog.AddItem(C::Static, -1, "常用字(&L)：", SS_LEFT | WS_GROUP, 10, 110, 44, 10);
    dialog.AddItem(C::Button, AnyLevelRadio, "不限", FirstRadio, 56, 109, 36, 12);
    dialog.AddItem(C::Button, FirstLevelRadio, "一级字", Radio, 94, 109, 44, 12);
    dialog.AddItem(C::Button, SecondLevelRadio, "一、二级字", Radio, 140, 109, 66, 12);
    dialog.AddItem(C::Static, ChoicesMessage, "", SS_LEFT | WS_GROUP, 10, 130, 192, 20);
    dialog.AddItem(C::Button, IDOK, "确定", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 98, 154, 50, 14);
    dialog.AddItem(C::Button, IDCANCEL, "取消", BS_PUSHBUTTON | WS_TABSTOP, 152, 154, 50, 14);
    return dialog;
}

TypedText ReadField(HWND dialog, int id)
{
    GbkReading reading = ReadWindowAsGbk(GetDlgItem(dialog, id));
    return {reading.text.c_str(), CodePointAt(reading.unmapped, 0).codePoint};
}

class ChoicesDialog : public DialogHandler {
public:
    ChoicesDialog(const NameChoices& current, const ChoicesLeaveAsk& leaves) : current_(current), leaves_(leaves)
    {
    }

    bool OnInit(HWND dialog) override
    {
        SetWindowGbkText(GetDlgItem(dialog, GenerationCharBox), current_.generationChar.c_str());
        CheckRadioButton(dialog, FirstPlaceRadio, SecondPlaceRadio,
                         current_.generationPlace == 2 ? SecondPlaceRadio : FirstPlaceRadio);
        CheckRadioButton(dialog, TwoCharsRadio, MixedLengthRadio, LengthRadio(current_.length));
        SetWindowGbkText(GetDlgItem(dialog, AvoidCharsBox), current_.avoidChars.c_str());
        CheckDlgButton(dialog, TraditionalCheck, current_.traditional ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, AvoidHomophonesCheck, current_.avoidHomophones ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, AvoidSameTonesCheck, current_.avoidSameTones ? BST_CHECKED : BST_UNCHECKED);
        CheckRadioButton(dialog, AnyLevelRadio, SecondLevelRadio, AnyLevelRadio + std::min<int>(current_.commonCharsOnly, 2));
        EnableGeneration(dialog);
        return true;
    }

    void OnCommand(HWND dialog, int32_t id, int32_t code) override
    {
        if ((id == TwoCharsRadio || id == OneCharRadio || id == MixedLengthRadio) && code == BN_CLICKED)
            EnableGeneration(dialog);
        if (id == IDOK) Accept(dialog);
        if (id == IDCANCEL) EndDialog(dialog, IDCANCEL);
    }

    const std::optional<NameChoices>& chosen() const { return chosen_; }

private:
    static int LengthRadio(GivenNameLength length)
    {
        if (length == GivenNameLength::One) return OneCharRadio;
        return length == GivenNameLength::Mixed ? MixedLengthRadio : TwoCharsRadio;
    }

    static GivenNameLength CheckedLength(HWND dialog)
    {
        if (IsDlgButtonChecked(dialog, OneCharRadio) == BST_CHECKED) return GivenNameLength::One;
        if (IsDlgButtonChecked(dialog, MixedLengthRadio) == BST_CHECKED) return GivenNameLength::Mixed;
        return GivenNameLength::Two;
    }

    // A one-character name has no room for a generation character.
    static void EnableGeneration(HWND dialog)
    {
        const bool enabled = CheckedLength(dialog) != GivenNameLength::One;
        for (int id : {GenerationCharBox, FirstPlaceRadio, SecondPlaceRadio}) EnableWindow(GetDlgItem(dialog, id), enabled);
    }

    void Accept(HWND dialog)
    {
        ChoicesEntry entry;
        entry.generationChar = ReadField(dialog, GenerationCharBox);
        entry.generationPlace = IsDlgButtonChecked(dialog, SecondPlaceRadio) == BST_CHECKED ? 2 : 1;
        entry.length = CheckedLength(dialog);
        entry.avoidChars = ReadField(dialog, AvoidCharsBox);
        entry.traditional = IsDlgButtonChecked(dialog, TraditionalCheck) == BST_CHECKED;
        entry.avoidHomophones = IsDlgButtonChecked(dialog, AvoidHomophonesCheck) == BST_CHECKED;
        entry.avoidSameTones = IsDlgButtonChecked(dialog, AvoidSameTonesCheck) == BST_CHECKED;
        entry.commonCharsOnly = IsDlgButtonChecked(dialog, FirstLevelRadio) == BST_CHECKED    ? 1
                                : IsDlgButtonChecked(dialog, SecondLevelRadio) == BST_CHECKED ? 2
                                                                                              : 0;
        entry.favouredElements = current_.favouredElements;
        ChoicesCheck check = CheckChoices(entry, leaves_);
        if (check.choices) {
            chosen_ = std::move(check.choices);
            EndDialog(dialog, IDOK);
            return;
        }
        SetWindowGbkText(GetDlgItem(dialog, ChoicesMessage), check.message.c_str());
        // The field to put right gets the focus with its text selected, as Tab would give it.
        const int fieldId = check.field == ChoicesField::GenerationChar ? GenerationCharBox
                            : check.field == ChoicesField::Filters      ? AvoidHomophonesCheck
                                                                        : AvoidCharsBox;
        HWND field = GetDlgItem(dialog, fieldId);
        SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    }

    NameChoices current_;
    const ChoicesLeaveAsk& leaves_;
    std::optional<NameChoices> chosen_;
};

}  // namespace

std::optional<NameChoices> AskNameChoices(HWND owner, const NameChoices& current, const ChoicesLeaveAsk& leaves)
{
    ChoicesDialog handler(current, leaves);
    RunModalDialog(owner, ChoicesTemplate(), handler);
    return handler.chosen();
}
