// Dialog templates built in code, read back as DLGTEMPLATEEX lays them out, and modal dialogs run
// from them: the handler's messages, the program's font on the controls, an exception kept.
#include "gui/window/modal_dialog.h"

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "gui/core/control_font.h"
#include "gui/core/pending_exception.h"
#include "gui/window/message_loop.h"
#include "support/gbk.h"

namespace {

// Reads a template word by word, as the dialog manager walks it.
class TemplateReader {
public:
    explicit TemplateReader(const DLGTEMPLATE* dialog) : start_(reinterpret_cast<const uint8_t*>(dialog)) {}
    WORD Word()
    {
        WORD word;
        std::memcpy(&word, start_ + at_, sizeof word);
        at_ += sizeof word;
        return word;
    }
    DWORD Dword()
    {
        const WORD low = Word();
        return MAKELONG(low, Word());
    }
    std::wstring Text()
    {
        std::wstring text;
        for (WORD unit; (unit = Word()) != 0;) text.push_back(static_cast<wchar_t>(unit));
        return text;
    }
    void AlignToDword() { at_ = (at_ + 3) & ~size_t(3); }
    uintptr_t address() const { return reinterpret_cast<uintptr_t>(start_ + at_); }

private:
    const uint8_t* start_;
    size_t at_ = 0;
};

TEST(DialogTemplate, LaysOutAnExtendedTemplateWithItsTextsInUtf16)
{
    DialogTemplate dialog("标题", 200, 100, "宋体", 9);
    dialog.AddItem(DialogItemClass::Edit, 1001, "", WS_TABSTOP, 10, 20, 30, 14);
    dialog.AddItem(DialogItemClass::Button, IDOK, "确定", BS_DEFPUSHBUTTON, 40, 50, 50, 14);

    TemplateReader reader(dialog.get());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(dialog.get()) % 4, 0u) << "the template must be DWORD-aligned";
    EXPECT_EQ(reader.Word(), 1);       // dlgVer
    EXPECT_EQ(reader.Word(), 0xFFFF);  // signature
    EXPECT_EQ(reader.Dword(), 0u);     // helpID
    EXPECT_EQ(reader.Dword(), 0u);     // exStyle
    const DWORD style = reader.Dword();
    for (DWORD bit : {DWORD(WS_POPUP), DWORD(WS_CAPTION), DWORD(WS_SYSMENU), DWORD(DS_MODALFRAME), DWORD(DS_SETFONT)})
        EXPECT_EQ(style & bit, bit);
    EXPECT_EQ(reader.Word(), 2);  // cDlgItems
    reader.Word();
    reader.Word();
    EXPECT_EQ(reader.Word(), 200);
    EXPECT_EQ(reader.Word(), 100);
    EXPECT_EQ(reader.Word(), 0);  // no menu
    EXPECT_EQ(reader.Word(), 0);  // the dialog class
    EXPECT_EQ(reader.Text(), L"\u6807\u9898");
    EXPECT_EQ(reader.Word(), 9);  // pointsize
    EXPECT_EQ(reader.Word(), FW_NORMAL);
    EXPECT_EQ(reader.Word(), GB2312_CHARSET << 8);  // italic, charset
    EXPECT_EQ(reader.Text(), L"\u5B8B\u4F53");

    struct Item {
        WORD atom;
        DWORD id;
        const wchar_t* text;
        DWORD style;
        WORD left;
    };
    for (const Item& item : {Item{0x0081, 1001, L"", WS_TABSTOP, 10}, Item{0x0080, IDOK, L"\u786E\u5B9A", BS_DEFPUSHBUTTON, 40}}) {
        SCOPED_TRACE(item.id);
        reader.AlignToDword();
        EXPECT_EQ(reader.address() % 4, 0u);
        EXPECT_EQ(reader.Dword(), 0u);  // helpID
        EXPECT_EQ(reader.Dword(), 0u);  // exStyle
        EXPECT_EQ(reader.Dword(), item.style | WS_CHILD | WS_VISIBLE);
        EXPECT_EQ(reader.Word(), item.left);
        reader.Word();
        reader.Word();
        reader.Word();
        EXPECT_EQ(reader.Dword(), item.id);
        EXPECT_EQ(reader.Word(), 0xFFFF);
        EXPECT_EQ(reader.Word(), item.atom);
        EXPECT_EQ(reader.Text(), item.text);
        EXPECT_EQ(reader.Word(), 0);  // no creation data
    }
}

DialogTemplate OneEditDialog()
{
    DialogTemplate dialog("试验", 120, 60, ControlFontFace, 9);
    dialog.AddItem(DialogItemClass::Edit, 1001, "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 5, 5, 60, 14);
    dialog.AddItem(DialogItemClass::Button, IDOK, "确定", BS_DEFPUSHBUTTON | WS_TABSTOP, 5, 30, 50, 14);
    dialog.AddItem(DialogItemClass::Button, IDCANCEL, "取消", BS_PUSHBUTTON | WS_TABSTOP, 60, 30, 50, 14);
    return dialog;
}

// Posts Enter (or Esc) to the focus once the dialog's loop runs, as a keyboard would.
void CALLBACK PressReturn(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
}

class RecordingHandler : public DialogHandler {
public:
    bool OnInit(HWND dialog) override
    {
        initialised = dialog;
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(GetDlgItem(dialog, 1001), WM_GETFONT, 0, 0)), sizeof font, &font);
        editFont = font;
        return true;
    }
    void OnCommand(HWND dialog, int32_t id, int32_t) override
    {
        if (id != 1001) commands.push_back(id);  // the edit box's focus notices are not asked for
        if (throwOnCommand && id == IDOK) throw std::runtime_error("from the handler");
        if (id == IDOK || id == IDCANCEL) EndDialog(dialog, id);
    }
    HWND initialised = nullptr;
    LOGFONTW editFont{};
    std::vector<int32_t> commands;
    bool throwOnCommand = false;
};

HWND TestOwner()
{
    return CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
}

TEST(ModalDialog, EnterEndsItThroughTheDefaultButtonAndTheControlsHaveTheProgramsFont)
{
    HWND owner = TestOwner();
    RecordingHandler handler;
    SetTimer(nullptr, 0, 20, &PressReturn);
    EXPECT_EQ(RunModalDialog(owner, OneEditDialog(), handler), IDOK);
    EXPECT_NE(handler.initialised, nullptr);
    EXPECT_EQ(handler.commands, std::vector<int32_t>{IDOK});
    HFONT programFont = CreateControlFont(ControlFontFace, ControlFontHeight);
    LOGFONTW expected{};
    GetObjectW(programFont, sizeof expected, &expected);
    DeleteObject(programFont);
    EXPECT_EQ(std::wstring(handler.editFont.lfFaceName), std::wstring(expected.lfFaceName));
    EXPECT_EQ(handler.editFont.lfHeight, expected.lfHeight);
    EXPECT_EQ(handler.editFont.lfCharSet, expected.lfCharSet);
    DestroyWindow(owner);
}

TEST(ModalDialog, AnExceptionOfTheHandlerEndsTheDialogAndWaitsForItsCaller)
{
    HWND owner = TestOwner();
    RecordingHandler handler;
    handler.throwOnCommand = true;
    SetTimer(nullptr, 0, 20, &PressReturn);
    EXPECT_EQ(RunModalDialog(owner, OneEditDialog(), handler), IDCANCEL);
    EXPECT_THROW(RethrowPendingException(), std::runtime_error);
    DestroyWindow(owner);
}

}  // namespace
