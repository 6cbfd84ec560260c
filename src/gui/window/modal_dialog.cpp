// Dialog templates built in code, and the procedure that hands a modal dialog's messages on.
#include "gui/window/modal_dialog.h"

#include <exception>
#include <string>

#include "gui/core/control_font.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "gui/text/text_boundary.h"

DialogTemplate::DialogTemplate(const char* title, int16_t width, int16_t height, const char* fontFace,
                               uint16_t pointSize)
{
    AddWord(1);       // dlgVer
    AddWord(0xFFFF);  // signature: an extended template
    AddDword(0);      // helpID
    AddDword(0);      // exStyle
    AddDword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER);
    itemCountAt_ = words_.size();
    AddWord(0);  // cDlgItems, counted by AddItem
    AddWord(0);  // x and y: DS_CENTER places it
    AddWord(0);
    AddWord(static_cast<WORD>(width));
    AddWord(static_cast<WORD>(height));
    AddWord(0);  // no menu
    AddWord(0);  // the predefined dialog class
    AddText(title);
    AddWord(pointSize);
    AddWord(FW_NORMAL);
    AddWord(GB2312_CHARSET << 8);  // italic 0, then the character set
    AddText(fontFace);
}

void DialogTemplate::AddDword(DWORD value)
{
    AddWord(LOWORD(value));
    AddWord(HIWORD(value));
}

void DialogTemplate::AddText(const char* gbk)
{
    for (wchar_t unit : WideText(gbk)) AddWord(unit);
    AddWord(0);
}

void DialogTemplate::AlignToDword()
{
    if (words_.size() % 2 != 0) AddWord(0);
}

void DialogTemplate::AddItemHeader(int32_t id, DWORD style, DWORD extendedStyle, int16_t left, int16_t top,
                                   int16_t width, int16_t height)
{
    AlignToDword();
    AddDword(0);  // helpID
    AddDword(extendedStyle);
    AddDword(style | WS_CHILD | WS_VISIBLE);
    AddWord(static_cast<WORD>(left));
    AddWord(static_cast<WORD>(top));
    AddWord(static_cast<WORD>(width));
    AddWord(static_cast<WORD>(height));
    AddDword(static_cast<DWORD>(id));
    ++words_[itemCountAt_];
}

void DialogTemplate::AddItem(DialogItemClass itemClass, int32_t id, const char* text, DWORD style, int16_t left,
                             int16_t top, int16_t width, int16_t height)
{
    AddItemHeader(id, style, 0, left, top, width, height);
    AddWord(0xFFFF);  // the class by its atom
    AddWord(static_cast<WORD>(itemClass));
    AddText(text);
    AddWord(0);  // no creation data
}

void DialogTemplate::AddNamedClassItem(const char* className, int32_t id, DWORD style, DWORD extendedStyle,
                                       int16_t left, int16_t top, int16_t width, int16_t height)
{
    AddItemHeader(id, style, extendedStyle, left, top, width, height);
    AddText(className);
    AddText("");
    AddWord(0);  // no creation data
}

namespace {

struct DialogRun {
    DialogHandler& handler;
    HFONT font;
};

BOOL CALLBACK GiveFont(HWND child, LPARAM font)
{
    SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), FALSE);
    return TRUE;
}

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        if (message == WM_INITDIALOG) {
            auto* run = reinterpret_cast<DialogRun*>(lParam);
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            if (run->font) EnumChildWindows(dialog, &GiveFont, reinterpret_cast<LPARAM>(run->font));
            return run->handler.OnInit(dialog) ? TRUE : FALSE;
        }
        auto* run = reinterpret_cast<DialogRun*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (message == WM_COMMAND && run) {
            run->handler.OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        }
        if (message == WM_NOTIFY && run) {
            LRESULT result = 0;
            if (!run->handler.OnNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam), result)) return FALSE;
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
            return TRUE;
        }
        // A dialog procedure gives a message's own result through DWLP_MSGRESULT: TRUE, drawn.
        if (message == WM_DRAWITEM && run && run->handler.OnDrawItem(dialog, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
            SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
    } catch (...) {
        KeepPendingException(std::current_exception());
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

}  // namespace

INT_PTR RunModalDialog(HWND owner, const DialogTemplate& dialogTemplate, DialogHandler& handler)
{
    // One font for every control, the one the program's other controls have; the dialog's
    // windows are gone when DialogBoxIndirectParamW returns, so it is deleted then.
    DialogRun run{handler, CreateControlFont(ControlFontFace, ControlFontHeight)};
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialogTemplate.get(), owner,
                                                   &DialogProcedure, reinterpret_cast<LPARAM>(&run));
    if (run.font) DeleteObject(run.font);
    return result;
}
