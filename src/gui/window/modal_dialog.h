// A modal dialog box from a template built in code (DLGTEMPLATEEX), with the program's font on
// its controls, and the object that answers its messages.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// The predefined classes a dialog item can name by their atom.
enum class DialogItemClass : WORD { Button = 0x0080, Edit = 0x0081, Static = 0x0082, ComboBox = 0x0085 };

// An extended dialog template in memory. Positions and sizes are dialog units of the template's
// font; texts are GBK and go into the template in UTF-16.
class DialogTemplate {
public:
    // A dialog with a caption and a system menu (so a close box), a modal frame, the font face
    // at pointSize (DS_SETFONT), centred in the work area of its owner's monitor (DS_CENTER).
    DialogTemplate(const char* title, int16_t width, int16_t height, const char* fontFace, uint16_t pointSize);

    // WS_CHILD and WS_VISIBLE are added to style.
    void AddItem(DialogItemClass itemClass, int32_t id, const char* text, DWORD style, int16_t left, int16_t top,
                 int16_t width, int16_t height);
    // An item of a class named in the template (a common control's, registered before the dialog
    // is made), with an extended style.
    void AddNamedClassItem(const char* className, int32_t id, DWORD style, DWORD extendedStyle, int16_t left,
                           int16_t top, int16_t width, int16_t height);

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void AddItemHeader(int32_t id, DWORD style, DWORD extendedStyle, int16_t left, int16_t top, int16_t width,
                       int16_t height);
    void AddWord(WORD word) { words_.push_back(word); }
    void AddDword(DWORD value);
    void AddText(const char* gbk);  // UTF-16 with its NUL
    void AlignToDword();

    // WORDs from the allocator, which aligns far beyond the DWORD the template needs.
    std::vector<WORD> words_;
    size_t itemCountAt_;
};

// What a modal dialog does with its messages. Nothing may throw out of these: the dialog
// procedure keeps an exception for the code that sent the message and ends the dialog.
class DialogHandler {
public:
    virtual ~DialogHandler() = default;
    // WM_INITDIALOG, after every control has the program's font. True to let the system put
    // the focus on the first control that takes it; false when the handler set the focus.
    virtual bool OnInit(HWND dialog) = 0;
    // WM_COMMAND from control id (IDOK for Enter, IDCANCEL for Esc and the close box).
    virtual void OnCommand(HWND dialog, int32_t id, int32_t code) = 0;
    // WM_NOTIFY from a control: true when handled, with the result the control is to get
    // (DWLP_MSGRESULT). The dialogs without common controls need none.
    virtual bool OnNotify(HWND /*dialog*/, const NMHDR& /*header*/, LRESULT& /*result*/) { return false; }
    // WM_DRAWITEM of an owner-drawn control; true when the handler drew it.
    virtual bool OnDrawItem(HWND /*dialog*/, const DRAWITEMSTRUCT& /*item*/) { return false; }
};

// Runs the dialog modal to owner (DialogBoxIndirectParamW) until the handler ends it with
// EndDialog; its result, or -1 when the dialog could not be made.
INT_PTR RunModalDialog(HWND owner, const DialogTemplate& dialogTemplate, DialogHandler& handler);
