// The Save As dialog: comdlg32.dll loaded at its first use, the request made into OPENFILENAMEW.
#include "app/save/save_as.h"

#include <shlobj.h>

#include "app/form/command_state.h"
#include "app/form/notice.h"
#include "app/save/save_dialog_error.h"
#include "app/save/save_path_guard.h"
#include "runtime/system/system_library.h"

namespace {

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

std::wstring DocumentsFolder()
{
    using FolderPathCall = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);
    static const auto folderPath = SystemRoutine<FolderPathCall>("shell32.dll", "SHGetFolderPathW");
    wchar_t path[MAX_PATH] = {};
    if (!folderPath || FAILED(folderPath(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    return path;
}

}  // namespace

SaveDialogCall ShowSaveDialog = &SystemSaveDialog;
SaveDialogErrorCall SaveDialogError = &SystemSaveDialogError;

std::optional<std::wstring> AskForSavePath(SaveAsRequest& request)
{
    // Room for the longest path a Unicode call takes, the default name in it.
    std::wstring file(32768, L'\0');
    const std::wstring_view name = request.defaultName ? request.defaultName : L"";
    file.replace(0, name.size(), name);
    const std::wstring folder = request.folder.empty() ? DocumentsFolder() : request.folder;

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = request.owner;
    dialog.lpstrFilter = request.fileTypes;
    dialog.nFilterIndex = request.type;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = request.defaultExtension;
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
        return std::nullopt;
    }
    const std::wstring path = file.c_str();
    request.folder = path.substr(0, dialog.nFileOffset);
    if (dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= request.typeCount) request.type = dialog.nFilterIndex;
    return path;
}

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
