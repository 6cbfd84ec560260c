// A second copy of the program's shortlist, for the tests: started with "keep NAME [VERSE]" or
// "remove NAME" (GBK given as hex, so that no code page stands between), it reads the file as the
// program does at its start, makes the one change, and ends. Exit code 0, or 1 when a notice
// came (it is recorded, never shown) or the arguments are wrong.
#include <windows.h>

#include <shellapi.h>

#include <string>

#include "app/shortlist/shortlist_store.h"
#include "runtime/fatal/system_seam.h"

namespace {

bool noticed = false;

int WINAPI RecordNotice(HWND, LPCWSTR, LPCWSTR, UINT)
{
    noticed = true;
    return IDOK;
}

std::string FromHex(const std::wstring& hex)
{
    std::string bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::wstring(hex.substr(at, 2)), nullptr, 16)));
    return bytes;
}

}  // namespace

int main()
{
    CurrentSystemSeam().messageBox = &RecordNotice;
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!arguments || count < 3) return 1;
    const std::wstring command = arguments[1];
    const std::string name = FromHex(arguments[2]);
    const std::string verse = count > 3 ? FromHex(arguments[3]) : std::string();
    LocalFree(arguments);
    LoadShortlist();
    if (command == L"keep") KeepNames({{name, verse}});
    else if (command == L"remove") RemoveNames({name});
    else return 1;
    return noticed ? 1 : 0;
}
