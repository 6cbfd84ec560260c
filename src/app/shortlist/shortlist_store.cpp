// The shortlist in memory and its changes through the file, with the notices of a file gone bad
// and of a folder that cannot be written.
#include "app/shortlist/shortlist_store.h"

#include <windows.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "app/form/notice.h"
#include "app/save/save_as.h"
#include "app/shortlist/shortlist_file.h"
#include "runtime/text/gbk_wide.h"

namespace {

std::vector<KeptName> kept;
// The file may not be written: it could not be read and stays where it is.
bool fileRefused = false;
// The last write failed: until one succeeds, what is in memory is the shortlist.
bool writeFailed = false;
bool toldMemoryOnly = false;

// Says what happened to a file that could not be read: moved aside, or left and not written.
void SetBadFileAside(const std::wstring& path, const std::string& problem)
{
    DWORD error = ERROR_SUCCESS;
    const std::wstring aside = MoveShortlistAside(path, error);
    const std::wstring why = L"候选名单文件“" + path + L"”无法读取（" + WideFromGbk(problem) + L"）";
    if (!aside.empty()) {
        ShowWideNotice(why + L"，已改名为“" + aside + L"”留下，没有改动。候选名单从空的开始。", MB_ICONWARNING);
        return;
    }
    fileRefused = true;
    toldMemoryOnly = true;
    ShowWideNotice(why + L"，也没能改名留下（" + SystemReason(error) +
                       L"）。程序不会改动这个文件；这次加入的名字只保存在内存里，退出程序后就没有了。",
                   MB_ICONWARNING);
}

bool MayUseFile() { return !fileRefused && !writeFailed; }

// The names the change starts from: the file's as it is now, where it can be had.
std::vector<KeptName> CurrentNames(const std::wstring& path)
{
    if (!MayUseFile()) return kept;
    ShortlistFileState state = ReadShortlistFile(path);
    switch (state.kind) {
    case ShortlistFileState::Kind::Read:
        return std::move(state.names);
    case ShortlistFileState::Kind::Missing:
        return {};
    case ShortlistFileState::Kind::Bad:
        // Made bad by another hand since it was read: kept aside, and ours go on.
        SetBadFileAside(path, state.problem);
        return kept;
    case ShortlistFileState::Kind::Unreadable:
        break;
    }
    return kept;
}

void Change(const std::function<void(std::vector<KeptName>&)>& change)
{
    const std::wstring path = ShortlistPath();
    std::vector<KeptName> names = CurrentNames(path);
    change(names);
    kept = std::move(names);
    if (fileRefused) return;
    const DWORD error = WriteShortlistFile(path, kept);
    writeFailed = error != ERROR_SUCCESS;
    if (!writeFailed || toldMemoryOnly) return;
    toldMemoryOnly = true;
    ShowWideNotice(L"候选名单没能保存到“" + path + L"”：" + SystemReason(error) +
                       L"\r\n这次加入的名字保存在内存里，程序退出前都不会丢失。",
                   MB_ICONWARNING);
}

}  // namespace

void LoadShortlist()
{
    kept.clear();
    fileRefused = writeFailed = toldMemoryOnly = false;
    const std::wstring path = ShortlistPath();
    ShortlistFileState state = ReadShortlistFile(path);
    if (state.kind == ShortlistFileState::Kind::Read) kept = std::move(state.names);
    if (state.kind == ShortlistFileState::Kind::Bad) SetBadFileAside(path, state.problem);
}

const std::vector<KeptName>& KeptNames() { return kept; }

KeepOutcome KeepNames(const std::vector<KeptName>& names)
{
    KeepOutcome outcome;
    Change([&](std::vector<KeptName>& list) {
        outcome = {};
        std::unordered_set<std::string> present;
        for (const KeptName& name : list) present.insert(name.name);
        for (const KeptName& name : names) {
            if (present.insert(name.name).second) {
                list.push_back(name);
                ++outcome.kept;
            } else {
                ++outcome.already;
            }
        }
    });
    return outcome;
}

std::vector<RemovedName> RemoveNames(const std::vector<std::string>& names)
{
    std::vector<RemovedName> removed;
    const std::unordered_set<std::string> taken(names.begin(), names.end());
    Change([&](std::vector<KeptName>& list) {
        removed.clear();
        std::vector<KeptName> left;
        for (size_t at = 0; at < list.size(); ++at) {
            if (taken.count(list[at].name)) removed.push_back({list[at], at});
            else left.push_back(list[at]);
        }
        list = std::move(left);
    });
    return removed;
}

void RestoreNames(const std::vector<RemovedName>& removed)
{
    Change([&](std::vector<KeptName>& list) {
        std::unordered_set<std::string> present;
        for (const KeptName& name : list) present.insert(name.name);
        // In the order they stood: each goes back at its place, or at the end of a shorter list.
        for (const RemovedName& name : removed) {
            if (!present.insert(name.name.name).second) continue;
            list.insert(list.begin() + static_cast<ptrdiff_t>(std::min(name.at, list.size())), name.name);
        }
    });
}

bool ShortlistInMemoryOnly() { return fileRefused || writeFailed; }
