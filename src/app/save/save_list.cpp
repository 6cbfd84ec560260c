// The save command: the dialog, the format, the safe write and the notices.
#include "app/save/save_list.h"

#include <shlobj.h>

#include <new>
#include <optional>
#include <string>

#include "app/form/command_state.h"
#include "app/form/form_objects.h"
#include "app/form/notice.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/menus/system_menu.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "app/save/list_file_formats.h"
#include "app/save/save_dialog_error.h"
#include "app/save/save_path_guard.h"
#include "runtime/system/file_replacement.h"
#include "runtime/system/system_library.h"
#include "runtime/text/utf16.h"

namespace {

// The routine name of a system DLL, loaded from the system folder at its first use: the dialog's
// library and the shell's would otherwise be loaded with the program, and with the DLLs they pull
// in they would cost start-up time (docs/performance.md) for a command that may never be used.
template <class Routine>
Routine SystemRoutine(const char* library, const char* name)
{
    HMODULE module = LoadSystemLibrary(library);
    return module ? reinterpret_cast<Routine>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

BOOL WINAPI SystemSaveDialog(OPENFILENAMEW* dialog)
{
    static const auto call = SystemRoutine<SaveDialogCall>("comdlg32.dll", "GetSaveFileNameW");
    return call ? call(dialog) : FALSE;
}

DWORD WINAPI SystemSaveDialogError()
{
    static const auto call = SystemRoutine<SaveDialogErrorCall>("comdlg32.dll", "CommDlgExtendedError");
    return call ? call() : 0;
}

}  // namespace

SaveDialogCall ShowSaveDialog = &SystemSaveDialog;
SaveDialogErrorCall SaveDialogError = &SystemSaveDialogError;

namespace {

// Each pair: the name the dialog shows, then its pattern; the list ends with an empty name.
constexpr wchar_t FileTypes[] = L"文本文件 UTF-8 (*.txt)\0*.txt\0"
                                L"文本文件 GBK (*.txt)\0*.txt\0"
                                L"CSV (*.csv)\0*.csv\0";
// Without an extension: the dialog gives the name the extension of the type chosen in it
// (lpstrDefExt), so that a CSV kept under the name offered is 姓名列表.csv.
constexpr wchar_t DefaultFileName[] = L"姓名列表";

std::wstring lastFolder;
DWORD lastType = static_cast<DWORD>(SavedFormat::Utf8);

std::wstring DocumentsFolder()
{
    using FolderPathCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const auto folderPath = SystemRoutine<FolderPathCall>("shell32.dll", "SHGetFolderPathW");
    wchar_t path[MAX_PATH] = {};
    if (!folderPath || FAILED(folderPath(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

// The system's own words for an error code, without the line end it closes them with.
std::wstring SystemReason(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring reason = length ? std::wstring(buffer, length) : L"错误代码 " + std::to_wstring(error);
    if (buffer) LocalFree(buffer);
    while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
        reason.pop_back();
    return reason;
}

// Where a character stands, as a reader counts: line and character from 1.
std::wstring PlaceOf(std::wstring_view text, size_t index)
{
    size_t line = 1;
    size_t lineStart = 0;
    for (size_t at = text.find(L"\r\n"); at != std::wstring_view::npos && at < index; at = text.find(L"\r\n", at + 2)) {
        ++line;
        lineStart = at + 2;
    }
    return L"第 " + std::to_wstring(line) + L" 行第 " + std::to_wstring(index - lineStart + 1) + L" 个字";
}

std::optional<std::string> BytesFor(SavedFormat format, const std::wstring& list)
{
    switch (format) {
    case SavedFormat::Gbk: {
        size_t unmapped = 0;
        if (std::optional<std::string> bytes = GbkFileBytes(list, &unmapped)) return bytes;
        ShowWideNotice(L"名单里的“" + std::wstring(CharacterAt(list, unmapped)) + L"”（" +
                           CodePointLabel(CodePointAt(list, unmapped).codePoint) + L"，" +
                           PlaceOf(list, unmapped) + L"）在 GBK 里没有，名单没有保存。请改选“文本文件 UTF-8”或“CSV”再保存。",
                       MB_ICONWARNING);
        return std::nullopt;
    }
    case SavedFormat::Csv:
        return CsvFileBytes(list);
    case SavedFormat::Utf8:
        break;
    }
    return Utf8FileBytes(list);
}

}  // namespace

void AddSaveListCommand(HWND window)
{
    // Without the item, Ctrl+S still saves.
    AddSystemMenuItem(window, SaveListCommand, "保存名单(&A)…\tCtrl+S", &SaveNameList);
    SetControlShortcut('S', &SaveNameList);
}

void SaveNameList()
{
    HWND main = AsWindow(MainWindow->Handle());
    // Room for the longest path a Unicode call takes, the default name in it.
    std::wstring file(32768, L'\0');
    file.replace(0, std::size(DefaultFileName) - 1, DefaultFileName);
    const std::wstring folder = lastFolder.empty() ? DocumentsFolder() : lastFolder;

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = main;
    dialog.lpstrFilter = FileTypes;
    dialog.nFilterIndex = lastType;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    // The documented part: the extension added to a name typed without one. Under Wine the dialog
    // takes the extension of the type chosen in it instead; this is that of the type it starts with.
    dialog.lpstrDefExt = lastType == static_cast<DWORD>(SavedFormat::Csv) ? L"csv" : L"txt";
    // Explorer style; ask before replacing a file; no read-only file or folder comes back; the
    // process's current folder stays where it was. The hook guards 保存 against a path longer
    // than the dialog's own room; with it Windows shows the Explorer-style dialog, not the newer one.
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR | OFN_ENABLESIZING | OFN_ENABLEHOOK;
    dialog.lpfnHook = &GuardSavePathLength;
    const bool chosen = [&dialog] {
        ModalDialogOpen open;
        return ShowSaveDialog(&dialog) != FALSE;
    }();
    if (!chosen) {
        // Cancelled (no error): nothing to say. Not shown at all: why.
        if (const DWORD error = SaveDialogError()) ShowWideNotice(SaveDialogFailedNotice(error), MB_ICONWARNING);
        return;
    }

    const std::wstring path = file.c_str();
    lastFolder = path.substr(0, dialog.nFileOffset);
    if (dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= 3) lastType = dialog.nFilterIndex;
    DWORD error = ERROR_SUCCESS;
    // A long list needs its text and the file's bytes at once, beside the list box's own copy.
    try {
        const std::wstring list = WindowWideText(AsWindow(NameListBox->Handle()));
        const std::optional<std::string> bytes = BytesFor(static_cast<SavedFormat>(lastType), list);
        if (!bytes) return;
        error = ReplaceFileContents(path, *bytes);
    } catch (const std::bad_alloc&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    if (error) ShowWideNotice(L"姓名列表没有保存到“" + path + L"”：\r\n" + SystemReason(error), MB_ICONWARNING);
}

void ForgetLastSave()
{
    lastFolder.clear();
    lastType = static_cast<DWORD>(SavedFormat::Utf8);
}
