// The save command: the dialog, the format, the safe write and the notices.
#include "app/save/save_list.h"

#include <new>
#include <optional>
#include <string>

#include "app/form/form_objects.h"
#include "app/form/notice.h"
#include "gui/menus/control_shortcuts.h"
#include "gui/menus/system_menu.h"
#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"
#include "app/save/list_file_formats.h"
#include "app/save/save_as.h"
#include "runtime/system/file_replacement.h"
#include "runtime/text/utf16.h"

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
    SaveAsRequest request;
    request.owner = AsWindow(MainWindow->Handle());
    request.fileTypes = FileTypes;
    request.defaultName = DefaultFileName;
    request.folder = lastFolder;
    request.type = lastType;
    request.typeCount = 3;
    request.defaultExtension = lastType == static_cast<DWORD>(SavedFormat::Csv) ? L"csv" : L"txt";
    const std::optional<std::wstring> chosen = AskForSavePath(request);
    if (!chosen) return;
    lastFolder = request.folder;
    lastType = request.type;
    const std::wstring& path = *chosen;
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
