// The length guard on the Save As dialog's 保存: the typed name and the folder read from the
// dialog, a notice owned by it when the path cannot fit, and the press withheld.
#include "app/save/save_path_guard.h"

#include <dlgs.h>

#include <commdlg.h>

#include <string>

#include "runtime/fatal/system_seam.h"

namespace {

constexpr wchar_t PreviousProcedure[] = L"Tovira.SaveDialogProcedure";

bool StartsWithDrive(std::wstring_view path) { return path.size() >= 2 && path[1] == L':'; }

std::wstring TextOf(HWND control)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The name box of the Explorer-style dialog: the combo box cmb13, or the edit box edt1 of the
// older template.
std::wstring TypedName(HWND dialog)
{
    HWND box = GetDlgItem(dialog, cmb13);
    if (!box) box = GetDlgItem(dialog, edt1);
    return box ? TextOf(box) : std::wstring();
}

// CDM_GETFOLDERPATH gives the size it needs when asked with no room (Windows counts the closing
// null, Wine does not: one more is room for either).
std::wstring FolderShown(HWND dialog)
{
    const LRESULT needed = SendMessageW(dialog, CDM_GETFOLDERPATH, 0, 0);
    if (needed <= 0) return {};
    std::wstring folder(static_cast<size_t>(needed) + 1, L'\0');
    SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(), reinterpret_cast<LPARAM>(folder.data()));
    folder.resize(folder.find(L'\0'));
    return folder;
}

void ShowTooLongNotice(HWND dialog, size_t length)
{
    const std::wstring text = L"路径太长：连同文件夹和扩展名有 " + std::to_wstring(length) +
                              L" 个字符，保存对话框最多能用 " + std::to_wstring(LongestDialogPath) +
                              L" 个。请换一个短一些的文件名或文件夹。";
    // Owned by the dialog, which stays open behind it for another name.
    CurrentSystemSeam().messageBox(dialog, text.c_str(), L"提示", MB_ICONWARNING);
}

// 保存 arrives as IDOK, from the button, Enter or its access key; a path that cannot fit never
// reaches the dialog's own procedure.
LRESULT CALLBACK SaveDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto previous = reinterpret_cast<WNDPROC>(GetPropW(dialog, PreviousProcedure));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const size_t length = LongestPathFrom(FolderShown(dialog), TypedName(dialog));
        if (length > LongestDialogPath) {
            ShowTooLongNotice(dialog, length);
            return 0;
        }
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(dialog, PreviousProcedure);
    }
    return CallWindowProcW(previous, dialog, message, wParam, lParam);
}

}  // namespace

size_t LongestPathFrom(std::wstring_view folder, std::wstring_view typed)
{
    const bool fromRoot = !typed.empty() && typed[0] == L'\\';
    const size_t before = StartsWithDrive(typed) ? 0 : fromRoot ? 2 : folder.size() + 1;
    return before + typed.size() + AddedExtensionLength;
}

UINT_PTR CALLBACK GuardSavePathLength(HWND child, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG) return 0;
    HWND dialog = GetParent(child);
    const LONG_PTR previous = GetWindowLongPtrW(dialog, GWLP_WNDPROC);
    if (previous && SetPropW(dialog, PreviousProcedure, reinterpret_cast<HANDLE>(previous)))
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SaveDialogProcedure));
    // The child has no control of its own to give the focus to: the dialog keeps its choice.
    return 0;
}
