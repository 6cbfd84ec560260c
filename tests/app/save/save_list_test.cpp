// The save command on the built form: the dialog it asks for (owner, flags, file types, name,
// folder), the bytes of each format in a real file, and the notices of a save that fails.
#include "app/save/save_list.h"

#include <windows.h>

#include <shlobj.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "support/built_form.h"
#include "app/save/list_file_formats.h"
#include "gui/menus/control_shortcuts.h"
#include "runtime/fatal/system_seam.h"
#include "support/address_space_hog.h"
#include "support/gbk.h"
#include "support/holder_process.h"
#include "support/scratch_folder.h"

namespace {

// What the dialog was given, and what the person in front of it answers.
struct DialogSeen {
    int calls = 0;
    HWND owner = nullptr;
    DWORD structSize = 0;
    DWORD flags = 0;
    DWORD filterIndex = 0;
    DWORD maxFile = 0;
    std::vector<std::wstring> filter;
    std::wstring file;
    std::wstring initialFolder;
    std::wstring defaultExtension;
};
DialogSeen seen;
std::wstring answerPath;  // empty: the person cancels
DWORD answerType = 1;
void (*whileOpen)() = nullptr;  // what else happens while the dialog is open

BOOL WINAPI AnswerSaveDialog(OPENFILENAMEW* dialog)
{
    ++seen.calls;
    seen.owner = dialog->hwndOwner;
    seen.structSize = dialog->lStructSize;
    seen.flags = dialog->Flags;
    seen.filterIndex = dialog->nFilterIndex;
    seen.maxFile = dialog->nMaxFile;
    seen.filter.clear();
    for (const wchar_t* at = dialog->lpstrFilter; at && *at; at += wcslen(at) + 1) seen.filter.emplace_back(at);
    seen.file = dialog->lpstrFile;
    seen.initialFolder = dialog->lpstrInitialDir ? dialog->lpstrInitialDir : L"";
    seen.defaultExtension = dialog->lpstrDefExt ? dialog->lpstrDefExt : L"";
    if (whileOpen) whileOpen();
    if (answerPath.empty() || answerPath.size() >= dialog->nMaxFile) return FALSE;
    answerPath.copy(dialog->lpstrFile, answerPath.size());
    dialog->lpstrFile[answerPath.size()] = L'\0';
    dialog->nFileOffset = static_cast<WORD>(answerPath.find_last_of(L'\\') + 1);
    dialog->nFileExtension = static_cast<WORD>(answerPath.find_last_of(L'.') + 1);
    dialog->nFilterIndex = answerType;
    return TRUE;
}

struct Box {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT style;
};
std::vector<Box> boxes;

int WINAPI RecordBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style)
{
    boxes.push_back({owner, text, caption, style});
    return IDOK;
}

std::wstring SystemWords(DWORD error)
{
    wchar_t text[512] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 512, nullptr);
    std::wstring words = text;
    while (!words.empty() && (words.back() == L'\r' || words.back() == L'\n' || words.back() == L' ')) words.pop_back();
    return words;
}

const wchar_t ListText[] =
    L"姓名列表如下：\r\n欧阳伟强\tōuyáng wěiqiáng\r\n"
    L"李明月\tlǐ míngyuè\t《静夜思》床前明月光, 疑是\"地上\"霜\r\n"
    L"我们喜欢的, 还要再想\r\n";

class SaveListTest : public BuiltForm {
protected:
    void SetUp() override
    {
        BuiltForm::SetUp();
        ASSERT_FALSE(folder_.path().empty());
        seen = {};
        answerPath.clear();
        answerType = 1;
        whileOpen = nullptr;
        boxes.clear();
        realDialog_ = ShowSaveDialog;
        ShowSaveDialog = &AnswerSaveDialog;
        CurrentSystemSeam().messageBox = &RecordBox;
        SetWindowTextW(Of(NameListBox), ListText);
    }
    void TearDown() override
    {
        ShowSaveDialog = realDialog_;
        UseRealSystemCalls();
        BuiltForm::TearDown();
    }
    std::wstring ListNow() const
    {
        wchar_t text[1024] = {};
        GetWindowTextW(Of(NameListBox), text, 1024);
        return text;
    }
    void Choose(const std::wstring& path, SavedFormat type)
    {
        answerPath = path;
        answerType = static_cast<DWORD>(type);
    }

    ScratchFolder folder_;
    SaveDialogCall realDialog_ = nullptr;
};

TEST_F(SaveListTest, TheDialogIsOwnedByTheMainWindowAsksBeforeReplacingAndOffersTheThreeTypes)
{
    SaveNameList();
    ASSERT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.structSize, sizeof(OPENFILENAMEW));
    EXPECT_EQ(seen.owner, Main());
    for (DWORD flag : {OFN_OVERWRITEPROMPT, OFN_EXPLORER, OFN_PATHMUSTEXIST, OFN_NOREADONLYRETURN, OFN_HIDEREADONLY,
                       OFN_NOCHANGEDIR}) {
        SCOPED_TRACE(flag);
        EXPECT_EQ(seen.flags & flag, flag);
    }
    // A hook or a template would give the dialog the old style on newer systems.
    EXPECT_EQ(seen.flags & (OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_ALLOWMULTISELECT), 0u);
    const std::vector<std::wstring> types = {L"文本文件 UTF-8 (*.txt)", L"*.txt", L"文本文件 GBK (*.txt)", L"*.txt",
                                             L"CSV (*.csv)", L"*.csv"};
    EXPECT_EQ(seen.filter, types);
    EXPECT_EQ(seen.filterIndex, 1u) << "UTF-8 first";
    EXPECT_EQ(seen.file, L"姓名列表") << "the dialog adds the chosen type's extension";
    EXPECT_GE(seen.maxFile, static_cast<DWORD>(MAX_PATH));
    EXPECT_EQ(seen.defaultExtension, L"txt");
    wchar_t documents[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents)));
    EXPECT_EQ(seen.initialFolder, documents);
    // Cancelled: nothing written, nothing said, the list as it was.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ListNow(), ListText);
}

TEST_F(SaveListTest, EachTypeWritesItsFormatsBytesAndTheListStaysAsItWas)
{
    struct Case {
        SavedFormat type;
        const wchar_t* name;
        std::string bytes;
    };
    const Case cases[] = {
        {SavedFormat::Utf8, L"名单.txt", Utf8FileBytes(ListText)},
        {SavedFormat::Gbk, L"名单 GBK.txt", Gbk(u8"姓名列表如下：\r\n欧阳伟强\tōuyáng wěiqiáng\r\n"
                                               u8"李明月\tlǐ míngyuè\t《静夜思》床前明月光, 疑是\"地上\"霜\r\n"
                                               u8"我们喜欢的, 还要再想\r\n")},
        {SavedFormat::Csv, L"名单.csv", CsvFileBytes(ListText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Choose(folder_.In(c.name), c.type);
        SaveNameList();
        EXPECT_EQ(FileBytes(folder_.In(c.name)), c.bytes);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(ListNow(), ListText);
    }
    EXPECT_EQ(folder_.Names(), (std::set<std::wstring>{L"名单.txt", L"名单 GBK.txt", L"名单.csv"}));
    EXPECT_EQ(CsvFileBytes(ListText).substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(SaveListTest, TheNextSaveStartsInTheLastFolderWithTheLastType)
{
    Choose(folder_.In(L"名单.csv"), SavedFormat::Csv);
    SaveNameList();
    answerPath.clear();
    SaveNameList();
    EXPECT_EQ(seen.initialFolder, folder_.path() + L"\\");
    EXPECT_EQ(seen.filterIndex, static_cast<DWORD>(SavedFormat::Csv));
    EXPECT_EQ(seen.file, L"姓名列表");
    EXPECT_EQ(seen.defaultExtension, L"csv");
}

// The notice names the file and gives the system's own words; the old file keeps its bytes.
TEST_F(SaveListTest, AFailedSaveSaysWhyAndLeavesTheOldFileWhole)
{
    const std::wstring held = folder_.In(L"打开着.txt");
    ASSERT_TRUE(WriteFileBytes(held, "old bytes"));
    struct Case {
        const char* what;
        std::wstring path;
        bool holdIt;
    };
    const Case cases[] = {
        {"a folder that is not there", folder_.In(L"没有\\名单.txt"), false},
        {"a file another process holds open", held, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.clear();
        Choose(c.path, SavedFormat::Utf8);
        {
            std::optional<HolderProcess> holder;
            if (c.holdIt) {
                holder.emplace(L"file_holder.exe", c.path);
                ASSERT_TRUE(holder->holding());
            }
            SaveNameList();
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, L"提示");
        EXPECT_EQ(boxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
        const std::wstring& text = boxes[0].text;
        EXPECT_NE(text.find(L"“" + c.path + L"”"), std::wstring::npos);
        const std::wstring reason = text.substr(text.find(L"\r\n") + 2);
        EXPECT_TRUE(reason == SystemWords(ERROR_PATH_NOT_FOUND) || reason == SystemWords(ERROR_SHARING_VIOLATION) ||
                    reason == SystemWords(ERROR_ACCESS_DENIED));
        EXPECT_EQ(ListNow(), ListText);
    }
    EXPECT_EQ(FileBytes(held), "old bytes");
    EXPECT_EQ(folder_.Names(), std::set<std::wstring>{L"打开着.txt"});
}

// A list whose text and bytes the process cannot hold at once is not saved, and the notice says so.
TEST_F(SaveListTest, ASaveWithoutTheMemoryItNeedsSaysSoAndWritesNothing)
{
    std::wstring longList = L"姓名列表如下：\r\n";
    for (int line = 0; line < 700000; ++line) longList += L"欧阳伟强\r\n";  // 4.2 million units
    SetWindowTextW(Of(NameListBox), longList.c_str());
    ASSERT_EQ(GetWindowTextLengthW(Of(NameListBox)), static_cast<int>(longList.size()));
    Choose(folder_.In(L"名单.txt"), SavedFormat::Utf8);
    {
        AddressSpaceHog hog(4 << 20);
        ASSERT_FALSE(AddressSpaceHog::CanReserve(4 << 20));
        SaveNameList();
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"提示");
    EXPECT_NE(boxes[0].text.find(SystemWords(ERROR_NOT_ENOUGH_MEMORY)), std::wstring::npos);
    EXPECT_TRUE(folder_.Names().empty());
    EXPECT_EQ(GetWindowTextLengthW(Of(NameListBox)), static_cast<int>(longList.size()));
}

// Never a '?' in place of a character: a list GBK cannot hold is not saved as GBK.
TEST_F(SaveListTest, AListWithACharacterOutsideGbkIsNotSavedAsGbkAndTheNoticeSaysWhichAndWhere)
{
    SetWindowTextW(Of(NameListBox), L"姓名列表如下：\r\n李\u30FB白\r\n");
    Choose(folder_.In(L"名单.txt"), SavedFormat::Gbk);
    SaveNameList();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, L"提示");
    EXPECT_EQ(boxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_NE(boxes[0].text.find(L"“\u30FB”（U+30FB，第 2 行第 2 个字）"), std::wstring::npos);
    EXPECT_TRUE(folder_.Names().empty());
    // The same list as UTF-8 is saved whole.
    boxes.clear();
    Choose(folder_.In(L"名单.txt"), SavedFormat::Utf8);
    SaveNameList();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FileBytes(folder_.In(L"名单.txt")), Utf8FileBytes(L"姓名列表如下：\r\n李\u30FB白\r\n"));
}

// The dialog is modal: a click that still reaches a button of the disabled window runs nothing.
TEST_F(SaveListTest, NoCommandRunsWhileTheDialogIsOpen)
{
    whileOpen = [] {
        for (const ControlObject* button : {static_cast<const ControlObject*>(GenerateButton),
                                            static_cast<const ControlObject*>(ClearButton)})
            SendMessageW(Of(button), BM_CLICK, 0, 0);
        SendMessageW(Of(MainWindow), WM_SYSCOMMAND, SaveListCommand, 0);
    };
    SaveNameList();
    EXPECT_EQ(seen.calls, 1) << "no second dialog from inside the first";
    EXPECT_EQ(ListNow(), ListText) << "no batch and no clearing while the dialog was open";
    whileOpen = nullptr;
    Click(GenerateButton);
    EXPECT_GT(ListNow().size(), std::wstring(ListText).size()) << "commands run again once it is closed";
}

TEST_F(SaveListTest, TheWindowMenuItemAndCtrlSRunTheCommand)
{
    HMENU menu = GetSystemMenu(Main(), FALSE);
    const int count = GetMenuItemCount(menu);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), SaveListCommand);
    wchar_t text[64] = {};
    GetMenuStringW(menu, SaveListCommand, text, 64, MF_BYCOMMAND);
    EXPECT_STREQ(text, L"保存名单(&A)…\tCtrl+S");
    SendMessageW(Main(), WM_SYSCOMMAND, SaveListCommand, 0);
    EXPECT_EQ(seen.calls, 1);
    BYTE keys[256] = {}, saved[256] = {};
    GetKeyboardState(saved);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    for (const ControlObject* focus : {static_cast<const ControlObject*>(NameListBox),
                                       static_cast<const ControlObject*>(SurnameBox),
                                       static_cast<const ControlObject*>(GenerateButton)}) {
        MSG message{Of(focus), WM_KEYDOWN, 'S', 1, 0, {}};
        EXPECT_TRUE(RunControlShortcut(message));
    }
    SetKeyboardState(saved);
    EXPECT_EQ(seen.calls, 4);
}

}  // namespace
