// The path readers: each asks again with more room until the whole path fits.
#include "support/system_paths.h"

std::wstring ModulePath(HMODULE module)
{
    // GetModuleFileNameW gives no length when it truncates: the buffer is full then.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring ProgramFolder()
{
    const std::wstring path = ModulePath(nullptr);
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

namespace {

// For the calls that give the length they need (with its terminating zero) when the room is short.
template <typename Call>
std::wstring Sized(Call call)
{
    std::wstring text;
    DWORD length = call(0, nullptr);
    while (length > text.size()) {
        text.resize(length);
        length = call(static_cast<DWORD>(text.size()), text.data());
        if (length == 0) return {};
    }
    text.resize(length);
    return text;
}

}  // namespace

std::wstring TempFolder()
{
    return Sized([](DWORD room, wchar_t* into) { return GetTempPathW(room, into); });
}

std::wstring SystemFolder()
{
    return Sized([](DWORD room, wchar_t* into) { return GetSystemDirectoryW(into, room); });
}
