// The export: AskForSavePath, the format's bytes, ReplaceFileContents and the notice of a failure.
#include "app/shortlist/shortlist_export.h"

#include <new>
#include <optional>

#include "app/form/notice.h"
#include "app/save/save_as.h"
#include "app/settings/settings_in_force.h"
#include "app/shortlist/export_formats.h"
#include "runtime/system/file_replacement.h"
#include "runtime/text/gbk_wide.h"

namespace {

constexpr wchar_t FileTypes[] = L"CSV (*.csv)\0*.csv\0"
                                L"网页 (*.htm)\0*.htm\0";
constexpr wchar_t DefaultFileName[] = L"候选名单";

std::wstring lastFolder;
DWORD lastType = static_cast<DWORD>(ExportFormat::Csv);

}  // namespace

std::string ExportShortlist(HWND owner, ShortlistTable& table, const std::vector<KeptName>& names)
{
    SaveAsRequest request;
    request.owner = owner;
    request.fileTypes = FileTypes;
    request.defaultName = DefaultFileName;
    request.folder = lastFolder;
    request.type = lastType;
    request.typeCount = 2;
    request.defaultExtension = lastType == static_cast<DWORD>(ExportFormat::Page) ? L"htm" : L"csv";
    const std::optional<std::wstring> chosen = AskForSavePath(request);
    if (!chosen) return {};
    lastFolder = request.folder;
    lastType = request.type;
    DWORD error = ERROR_SUCCESS;
    try {
        const std::optional<BirthMoment> birth = CurrentBirth();
        const std::string bytes = lastType == static_cast<DWORD>(ExportFormat::Page)
                                      ? ShortlistPageBytes(names, birth ? &*birth : nullptr)
                                      : ShortlistCsvBytes(table);
        error = ReplaceFileContents(*chosen, bytes);
    } catch (const std::bad_alloc&) {
        error = ERROR_NOT_ENOUGH_MEMORY;
    }
    if (error) {
        ShowWideNotice(L"候选名单没有导出到“" + *chosen + L"”：\r\n" + SystemReason(error), MB_ICONWARNING);
        return "导出失败。";
    }
    return "已导出 " + std::to_string(names.size()) + " 个名字到“" + GbkFromWideWithQuestionMarks(*chosen) + "”。";
}

void ForgetLastExport()
{
    lastFolder.clear();
    lastType = static_cast<DWORD>(ExportFormat::Csv);
}
