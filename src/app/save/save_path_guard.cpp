// The length guard on the Save As dialog's 保存: the typed name, the folder and the chosen type
// read from the dialog, a notice owned by it when the path cannot fit, and the press withheld.
#include "app/save/save_path_guard.h"

#include <dlgs.h>

#include <commdlg.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/core/pending_exception.h"
#include "runtime/fatal/system_seam.h"

namespace {

constexpr wchar_t GuardProperty[] = L"Tovira.SavePathGuard";

// What the guard keeps for one dialog: the procedure it stands in front of, each type's
// extension, and the type chosen in the dialog now.
struct Guard {
    WNDPROC previous;
    std::vector<std::wstring> extensions;  // by type, from 1: ".txt", or empty where the pattern names none
    DWORD chosenType;
};

Guard* GuardOf(HWND dialog) { return static_cast<Guard*>(GetPropW(dialog, GuardProperty)); }

// Each type's extension, from the first pattern of each pair of the filter ("*.txt" gives ".txt").
std::vector<std::wstring> ExtensionsOf(const wchar_t* filter)
{
    std::vector<std::wstring> extensions;
    for (const wchar_t* name = filter; name && *name;) {
        const wchar_t* patterns = name + wcslen(name) + 1;
        std::wstring_view pattern(patterns);
        pattern = pattern.substr(0, pattern.find(L';'));
        const size_t star = pattern.rfind(L'*');
        const std::wstring_view extension = star == std::wstring_view::npos ? pattern : pattern.substr(star + 1);
        const bool plain = extension.size() > 1 && extension[0] == L'.' && extension.find_first_of(L"*?.", 1) == std::wstring_view::npos;
        extensions.emplace_back(plain ? extension : std::wstring_view());
        name = patterns + wcslen(patterns) + 1;
    }
    return extensions;
}

std::wstring_view ChosenExtension(const Guard& guard)
{
    const DWORD type = guard.chosenType;
    return type >= 1 && type <= guard.extensions.size() ? std::wstring_view(guard.extensions[type - 1]) : std::wstring_view();
}

bool StartsWithDrive(std::wstring_view path) { return path.size() >= 2 && path[1] == L':'; }

// ASCII letters alike in either case: the extensions are ASCII.
bool EndsWithFolded(std::wstring_view text, std::wstring_view end)
{
    if (end.empty() || text.size() < end.size()) return false;
    auto fold = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    for (size_t i = 0; i < end.size(); ++i)
        if (fold(text[text.size() - end.size() + i]) != fold(end[i])) return false;
    return true;
}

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

// As the house's dialog procedures do when a handler throws: the exception is kept for the
// code that opened the dialog, and the dialog ends as 取消 ends it.
void KeepExceptionAndCancel(HWND dialog)
{
    KeepPendingException(std::current_exception());
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

// Whether 保存 is withheld from the dialog: the path cannot fit (and the notice said so), or
// judging it failed.
bool WithholdsSave(HWND dialog, const Guard& guard)
{
    try {
        const size_t length = LongestPathFrom(FolderShown(dialog), TypedName(dialog), ChosenExtension(guard));
        if (length <= LongestDialogPath) return false;
        ShowTooLongNotice(dialog, length);
    } catch (...) {
        KeepExceptionAndCancel(dialog);
    }
    return true;
}

// 保存 arrives as IDOK, from the button, Enter or its access key; a path that cannot fit never
// reaches the dialog's own procedure.
LRESULT CALLBACK SaveDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    Guard* guard = GuardOf(dialog);
    const WNDPROC previous = guard->previous;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && WithholdsSave(dialog, *guard)) return 0;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropW(dialog, GuardProperty);
        delete guard;
    }
    return CallWindowProcW(previous, dialog, message, wParam, lParam);
}

void PutGuardOn(HWND dialog, const OPENFILENAMEW& options)
{
    const LONG_PTR previous = GetWindowLongPtrW(dialog, GWLP_WNDPROC);
    if (!previous) return;
    auto guard = std::make_unique<Guard>(
        Guard{reinterpret_cast<WNDPROC>(previous), ExtensionsOf(options.lpstrFilter), options.nFilterIndex});
    if (!SetPropW(dialog, GuardProperty, guard.get())) return;
    SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SaveDialogProcedure));
    guard.release();
}

}  // namespace

size_t LongestPathFrom(std::wstring_view folder, std::wstring_view typed, std::wstring_view chosenExtension)
{
    const bool fromRoot = !typed.empty() && typed[0] == L'\\';
    const size_t before = StartsWithDrive(typed) ? 0 : fromRoot ? 2 : folder.size() + 1;
    const size_t added = EndsWithFolded(typed, chosenExtension) ? 0 : AddedExtensionLength;
    return before + typed.size() + added;
}

UINT_PTR CALLBACK GuardSavePathLength(HWND child, UINT message, WPARAM, LPARAM lParam)
{
    HWND dialog = GetParent(child);
    try {
        if (message == WM_INITDIALOG) PutGuardOn(dialog, *reinterpret_cast<const OPENFILENAMEW*>(lParam));
        // CDN_TYPECHANGE: the structure's nFilterIndex is the type now chosen.
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_TYPECHANGE)
            if (Guard* guard = GuardOf(dialog)) guard->chosenType = reinterpret_cast<const OFNOTIFYW*>(lParam)->lpOFN->nFilterIndex;
    } catch (...) {
        KeepExceptionAndCancel(dialog);
    }
    // The child has no control of its own to give the focus to: the dialog keeps its choice.
    return 0;
}
