// Another program on the desktop: posts the deferred call's registered message to a window.
// message_poster WINDOW LPARAM (both decimal); exit code 0 once the message is posted.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) return 2;
    const auto window = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::wcstoul(argv[1], nullptr, 10)));
    const auto lParam = static_cast<LPARAM>(std::wcstoul(argv[2], nullptr, 10));
    const UINT message = RegisterWindowMessageW(L"Tovira deferred call");
    return message != 0 && PostMessageW(window, message, 0, lParam) ? 0 : 1;
}
