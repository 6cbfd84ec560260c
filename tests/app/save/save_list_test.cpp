// The save command on the built form: the dialog it asks for (owner, flags, file types, name,
// folder), the bytes of each format in a real file, and the notices of a save that fails.
#include "app/save/save_list.h"

#include <windows.h>

#include <dlgs.h>
#include <shlobj.h>

#include <cderr.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "support/dialog_steps.h"
#include "support/built_form.h"
#include "app/save/list_file_formats.h"
#include "app/save/save_dialog_error.h"
#include "app/save/save_path_guard.h"
#include "gui/core/pending_exception.h"
#include "gui/menus/control_shortcuts.h"
#include "runtime/fatal/system_seam.h"
#include "runtime/text/gbk_wide.h"
#include "support/address_space_hog.h"
#include "support/gbk.h"
#include "support/holder_process.h"
#include "support/notice_check.h"
#include "support/scratch_folder.h"
#include "support/window_texts.h"

namespace {

// What the dialog was given, and what the person in front of it answers.
struct DialogSeen {
    int calls = 0;
    HWND owner = nullptr;
    DWORD structSize = 0;
    DWORD flags = 0;
    bool hooked = false;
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
DWORD answerError = 0;          // what CommDlgExtendedError says after a FALSE

DWORD WINAPI AnswerDialogError() { return answerError; }

BOOL WINAPI AnswerSaveDialog(OPENFILENAMEW* dialog)
{
    ++seen.calls;
    seen.owner = dialog->hwndOwner;
    seen.structSize = dialog->lStructSize;
    seen.flags = dialog->Flags;
    seen.hooked = dialog->lpfnHook != nullptr;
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

// A notice as recorded, with the window that owns it.
struct OwnedBox : RecordedBox {
    HWND owner;
};
std::vector<OwnedBox> boxes;
std::atomic<int> boxCount{0};  // read by the thread that drives a real dialog

int WINAPI RecordBox(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style)
{
    boxes.push_back({{GbkFromWideWithQuestionMarks(text), GbkFromWideWithQuestionMarks(caption), style, text, caption}, owner});
    ++boxCount;
    return IDOK;
}

std::wstring SystemWords(DWORD error)
{
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring words = text ? text : L"";
    LocalFree(text);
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
        answerError = 0;
        boxes.clear();
        boxCount = 0;
        realDialog_ = ShowSaveDialog;
        realError_ = SaveDialogError;
        ShowSaveDialog = &AnswerSaveDialog;
        SaveDialogError = &AnswerDialogError;
        CurrentSystemSeam().messageBox = &RecordBox;
        SetWindowTextW(Of(NameListBox), ListText);
    }
    void TearDown() override
    {
        ShowSaveDialog = realDialog_;
        SaveDialogError = realError_;
        UseRealSystemCalls();
        BuiltForm::TearDown();
    }
    std::wstring ListNow() const
    {
        return WideTextOf(Of(NameListBox));
    }
    void Choose(const std::wstring& path, SavedFormat type)
    {
        answerPath = path;
        answerType = static_cast<DWORD>(type);
    }

    ScratchFolder folder_;
    SaveDialogCall realDialog_ = nullptr;
    SaveDialogErrorCall realError_ = nullptr;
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
    // The hook that guards the path's length, and nothing of the dialog's own changed.
    EXPECT_EQ(seen.flags & OFN_ENABLEHOOK, static_cast<DWORD>(OFN_ENABLEHOOK));
    EXPECT_TRUE(seen.hooked);
    EXPECT_EQ(seen.flags & (OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_ALLOWMULTISELECT), 0u);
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
        EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING, testing::_));
        const std::wstring& text = boxes[0].wideText;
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
    EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING, testing::HasSubstr(SystemWords(ERROR_NOT_ENOUGH_MEMORY))));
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
    EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING, testing::HasSubstr(L"“\u30FB”（U+30FB，第 2 行第 2 个字）")));
    EXPECT_TRUE(folder_.Names().empty());
    // The same list as UTF-8 is saved whole.
    boxes.clear();
    Choose(folder_.In(L"名单.txt"), SavedFormat::Utf8);
    SaveNameList();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(FileBytes(folder_.In(L"名单.txt")), Utf8FileBytes(L"姓名列表如下：\r\n李\u30FB白\r\n"));
}

// The path the dialog builds in its MAX_PATH room: after the folder for a relative name, after a
// drive for "\\name", alone for "X:…"; and room for the extension it adds, unless the name ends
// in the chosen type's own.
TEST(SavePathGuard, CountsThePathTheDialogBuildsFromTheTypedName)
{
    struct Case {
        const wchar_t* folder;
        std::wstring typed;
        const wchar_t* chosen;  // the chosen type's extension
        size_t length;
    };
    const Case cases[] = {
        {L"C:\\users\\me", L"名单", L".txt", 11 + 1 + 2 + 4},
        {L"C:\\users\\me", L"a\\名单.txt", L".txt", 11 + 1 + 8},
        {L"C:\\users\\me", L"名单.TXT", L".txt", 11 + 1 + 6},
        {L"C:\\users\\me", L"名单.csv", L".csv", 11 + 1 + 6},
        {L"C:\\users\\me", L"名单.txt", L".csv", 11 + 1 + 6 + 4},  // another type's: counted as if one were added
        {L"C:\\users\\me", L"名单txt", L".txt", 11 + 1 + 5 + 4},
        {L"C:\\users\\me", L".txt", L".txt", 11 + 1 + 4},
        {L"C:\\users\\me", L"名单.txt", L"", 11 + 1 + 6 + 4},     // a type without an extension of its own
        {L"C:\\users\\me", L"D:\\名单", L".txt", 5 + 4},
        {L"C:\\users\\me", L"D:名单.txt", L".txt", 8},
        {L"C:\\users\\me", L"\\名单", L".txt", 2 + 3 + 4},
        {L"C:\\users\\me", L"", L".txt", 11 + 1 + 4},
        {L"", L"名单", L".txt", 1 + 2 + 4},
        {L"C:\\users\\me", std::wstring(243, L'a'), L".txt", 11 + 1 + 243 + 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed.size() << " typed in " << c.folder << ", type " << c.chosen);
        EXPECT_EQ(LongestPathFrom(c.folder, c.typed, c.chosen), c.length);
    }
    EXPECT_EQ(LongestDialogPath, 259u);
}

// The real dialog, driven from a second thread as a person would: the path typed into the name
// box, then 保存. Closes the dialog with 取消 if it is still open once a notice came.
class RealSaveDialog : public SaveListTest {
protected:
    void SetUp() override
    {
        SaveListTest::SetUp();
        ShowSaveDialog = realDialog_;
        SaveDialogError = realError_;
    }
    struct Search {
        HWND main;
        HWND found;
    };
    static BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM lParam)
    {
        auto* search = reinterpret_cast<Search*>(lParam);
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (wcscmp(name, L"#32770") || GetWindow(window, GW_OWNER) != search->main) return TRUE;
        search->found = window;
        return FALSE;
    }
    // The top-level dialog of this thread owned by the main window.
    static HWND OpenDialog(DWORD thread, HWND main)
    {
        Search search{main, nullptr};
        EnumThreadWindows(thread, &FindOwnedDialog, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    // The Explorer-style dialog's name box: the combo box cmb13, or edt1 of the older template.
    static HWND NameBox(HWND dialog)
    {
        HWND box = GetDlgItem(dialog, cmb13);
        return box ? box : GetDlgItem(dialog, edt1);
    }
    template <class Condition>
    static bool WaitFor(Condition condition)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }
    struct Driven {
        bool dialogSeen = false;
        HWND dialog = nullptr;
        std::wstring nameBoxText;  // read back after typing
        bool stayedOpen = false;   // still open after the notice
    };
    // typeIndex: the type the person picks first in the 保存类型 box (cmb1), counted from 0; -1
    // keeps the one the dialog starts with.
    Driven SaveThroughTheDialog(const std::wstring& typed, int typeIndex = -1)
    {
        Driven driven;
        const DWORD thread = GetCurrentThreadId();
        const HWND main = Main();
        std::thread person([&] {
            // Shown, with its name box: the dialog has set its own text in that box by then.
            HWND box = nullptr;
            if (!WaitFor([&] {
                    driven.dialog = OpenDialog(thread, main);
                    box = driven.dialog ? NameBox(driven.dialog) : nullptr;
                    return box && IsWindowVisible(driven.dialog);
                }))
                return;
            driven.dialogSeen = true;
            if (typeIndex >= 0) {
                // As a pick from the list does: the selection, then CBN_SELCHANGE and CBN_SELENDOK
                // to the dialog (the dialog under Wine answers the second).
                HWND types = GetDlgItem(driven.dialog, cmb1);
                SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(typeIndex), 0);
                for (WORD code : {WORD(CBN_SELCHANGE), WORD(CBN_SELENDOK)})
                    SendMessageW(driven.dialog, WM_COMMAND, MAKEWPARAM(cmb1, code), reinterpret_cast<LPARAM>(types));
            }
            SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
            std::wstring text(typed.size() + 2, L'\0');
            text.resize(SendMessageW(box, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
            driven.nameBoxText = text;
            PostMessageW(driven.dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(driven.dialog, IDOK)));
            WaitFor([&] { return boxCount > 0 || !IsWindow(driven.dialog); });
            if (IsWindow(driven.dialog)) {
                driven.stayedOpen = true;
                PostMessageW(driven.dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(driven.dialog, IDCANCEL)));
            }
        });
        SaveNameList();
        person.join();
        return driven;
    }
};

// A path longer than the dialog's room: a notice owned by the dialog, which stays open for
// another name; nothing written, the program still running.
TEST_F(RealSaveDialog, ATypedPathOf400CharactersGivesANoticeAndNoCrash)
{
    const std::wstring typed = folder_.In(std::wstring(100, L'a') + L"\\" + std::wstring(100, L'b') + L"\\" +
                                          std::wstring(100, L'c') + L"\\");
    const std::wstring path = typed + std::wstring(400 - typed.size(), L'd');
    ASSERT_EQ(path.size(), 400u);
    const Driven driven = SaveThroughTheDialog(path);
    ASSERT_TRUE(driven.dialogSeen);
    EXPECT_TRUE(driven.nameBoxText == path) << "the name box holds " << driven.nameBoxText.size() << " characters";
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].owner, driven.dialog);
    EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING, L"路径太长：连同文件夹和扩展名有 " + std::to_wstring(400 + AddedExtensionLength) +
                                 L" 个字符，保存对话框最多能用 259 个。请换一个短一些的文件名或文件夹。"));
    EXPECT_TRUE(driven.stayedOpen);
    EXPECT_TRUE(folder_.Names().empty());
    EXPECT_EQ(ListNow(), ListText);
}

// The guard lets a long path that fits through: the file is saved.
TEST_F(RealSaveDialog, ALongPathThatFitsIsSaved)
{
    const std::wstring path = folder_.In(std::wstring(LongestDialogPath - AddedExtensionLength - folder_.path().size() - 1, L'e'));
    ASSERT_EQ(path.size() + AddedExtensionLength, LongestDialogPath);
    const Driven driven = SaveThroughTheDialog(path);
    ASSERT_TRUE(driven.dialogSeen);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::wstring() : boxes[0].wideText);
    EXPECT_FALSE(driven.stayedOpen);
    EXPECT_EQ(FileBytes(path + L".txt"), Utf8FileBytes(ListText));
}

// A path of 257 characters that ends in the chosen type's extension fits: the dialog adds none.
TEST_F(RealSaveDialog, APathOf257CharactersEndingInTxtIsSaved)
{
    const std::wstring path = folder_.In(std::wstring(257 - folder_.path().size() - 1 - 4, L'f') + L".txt");
    ASSERT_EQ(path.size(), 257u);
    const Driven driven = SaveThroughTheDialog(path);
    ASSERT_TRUE(driven.dialogSeen);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::wstring() : boxes[0].wideText);
    EXPECT_FALSE(driven.stayedOpen);
    EXPECT_EQ(FileBytes(path), Utf8FileBytes(ListText));
    EXPECT_EQ(folder_.Names().size(), 1u) << "no second extension";
}

// The guard follows the type picked in the dialog: with CSV picked, a 257-character name ending
// in .csv gets no extension either, and is saved as CSV.
TEST_F(RealSaveDialog, APathOf257CharactersEndingInTheTypePickedInTheDialogIsSaved)
{
    const std::wstring path = folder_.In(std::wstring(257 - folder_.path().size() - 1 - 4, L'k') + L".csv");
    ASSERT_EQ(path.size(), 257u);
    const Driven driven = SaveThroughTheDialog(path, static_cast<int>(SavedFormat::Csv) - 1);
    ASSERT_TRUE(driven.dialogSeen);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? std::wstring() : boxes[0].wideText);
    EXPECT_FALSE(driven.stayedOpen);
    EXPECT_EQ(FileBytes(path), CsvFileBytes(ListText));
    EXPECT_EQ(folder_.Names().size(), 1u) << "no second extension";
}

// A path too long that ends in the chosen type's extension: the notice counts it as typed.
TEST_F(RealSaveDialog, TheNoticeCountsNoExtensionForANameThatHasIt)
{
    const std::wstring path = folder_.In(std::wstring(300 - folder_.path().size() - 1 - 4, L'h') + L".TXT");
    ASSERT_EQ(path.size(), 300u);
    const Driven driven = SaveThroughTheDialog(path);
    ASSERT_TRUE(driven.dialogSeen);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING,
                             std::wstring(L"路径太长：连同文件夹和扩展名有 300 个字符，保存对话框最多能用 259 个。"
                                          L"请换一个短一些的文件名或文件夹。")));
    EXPECT_TRUE(driven.stayedOpen);
    EXPECT_TRUE(folder_.Names().empty());
}

// An exception in the guard does not cross into the system's dialog: it ends the dialog as 取消
// does and reaches the code that opened it; nothing is written.
int WINAPI ThrowingBox(HWND, LPCWSTR, LPCWSTR, UINT) { throw std::runtime_error("the notice failed"); }

TEST_F(RealSaveDialog, AnExceptionInTheGuardEndsTheDialogAndIsKept)
{
    CurrentSystemSeam().messageBox = &ThrowingBox;
    const std::wstring path = folder_.In(std::wstring(300, L'g'));
    const Driven driven = SaveThroughTheDialog(path);
    ASSERT_TRUE(driven.dialogSeen);
    EXPECT_FALSE(driven.stayedOpen) << "the dialog stayed open";
    EXPECT_THROW(RethrowPendingException(), std::runtime_error);
    EXPECT_TRUE(folder_.Names().empty());
    EXPECT_EQ(ListNow(), ListText);
}

// A dialog the system could not show says why; one the person cancelled says nothing.
TEST_F(SaveListTest, ADialogThatCannotOpenSaysWhy)
{
    struct Case {
        DWORD error;
        const wchar_t* says;
    };
    const Case cases[] = {
        {CDERR_DIALOGFAILURE, L"系统没能创建对话框窗口，可能是窗口或内存不够用了（错误代码 CDERR_DIALOGFAILURE，0xFFFF）"},
        {CDERR_MEMALLOCFAILURE, L"内存不足（错误代码 CDERR_MEMALLOCFAILURE，0x0009）"},
        {FNERR_INVALIDFILENAME, L"对话框开始时的文件名无效（错误代码 FNERR_INVALIDFILENAME，0x3002）"},
        {FNERR_BUFFERTOOSMALL, L"文件名比程序留给它的地方还长（错误代码 FNERR_BUFFERTOOSMALL，0x3003）"},
        {0x4242, L"原因不明（错误代码 0x4242）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        boxes.clear();
        answerError = c.error;
        SaveNameList();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(IsWideNotice(boxes[0], MB_ICONWARNING,
                                 std::wstring(L"保存对话框没能打开：") + c.says + L"。名单没有保存，请再试一次。"));
        EXPECT_EQ(ListNow(), ListText);
    }
    boxes.clear();
    answerError = 0;
    SaveNameList();
    EXPECT_TRUE(boxes.empty()) << "a cancel is no failure";
}

// The real call, refused by the system: its own CommDlgExtendedError reaches the notice.
SaveDialogCall realSaveDialog = nullptr;
BOOL WINAPI SaveDialogWithoutItsSize(OPENFILENAMEW* dialog)
{
    OPENFILENAMEW damaged = *dialog;
    damaged.lStructSize = 0;
    return realSaveDialog(&damaged);
}

TEST_F(RealSaveDialog, TheSystemsOwnRefusalIsNamed)
{
    realSaveDialog = realDialog_;
    ShowSaveDialog = &SaveDialogWithoutItsSize;
    SaveNameList();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].wideText.find(L"（错误代码 CDERR_STRUCTSIZE，0x0001）"), std::wstring::npos);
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
    EXPECT_EQ(GetMenuItemID(menu, count - 3), SaveListCommand) << "before the two shortlist commands";
    EXPECT_TRUE(MenuItemText(menu, SaveListCommand, MF_BYCOMMAND) == L"保存名单(&A)…\tCtrl+S");
    SendMessageW(Main(), WM_SYSCOMMAND, SaveListCommand, 0);
    EXPECT_EQ(seen.calls, 1);
    CtrlHeld ctrl;
    for (const ControlObject* focus : {static_cast<const ControlObject*>(NameListBox),
                                       static_cast<const ControlObject*>(SurnameBox),
                                       static_cast<const ControlObject*>(GenerateButton)}) {
        MSG message{Of(focus), WM_KEYDOWN, 'S', 1, 0, {}};
        EXPECT_TRUE(RunControlShortcut(message));
    }
    ctrl.Release();
    EXPECT_EQ(seen.calls, 4);
}

}  // namespace
