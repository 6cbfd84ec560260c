// The W calls that take or give text, and the conversion of their text to and from GBK.
#include "gui/text/text_boundary.h"

#include <algorithm>

#include "runtime/text/gbk_wide.h"
#include "runtime/text/text.h"

namespace {

TextValue OwnedCopy(const std::string& gbk)
{
    return gbk.empty() ? nullptr : CopyBytes(gbk.data(), static_cast<int32_t>(gbk.size()));
}

std::wstring_view CharacterAt(std::wstring_view wide, size_t at)
{
    const bool pair = at + 1 < wide.size() && wide[at] >= 0xD800 && wide[at] <= 0xDBFF && wide[at + 1] >= 0xDC00 &&
                      wide[at + 1] <= 0xDFFF;
    return wide.substr(at, pair ? 2 : 1);
}

int CALLBACK NoteFontFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found)
{
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

}  // namespace

std::wstring WideText(const char* gbk) { return gbk ? WideFromGbk(gbk) : std::wstring(); }
std::wstring WideText(std::string_view gbk) { return WideFromGbk(gbk); }

HWND CreateWindowWithText(DWORD extendedStyle, const char* className, const char* caption, DWORD style, int left,
                          int top, int width, int height, HWND parent, HMENU menu, HINSTANCE instance)
{
    return CreateWindowWithWideText(extendedStyle, className, WideText(caption), style, left, top, width, height,
                                    parent, menu, instance);
}

HWND CreateWindowWithWideText(DWORD extendedStyle, const char* className, const std::wstring& caption, DWORD style,
                              int left, int top, int width, int height, HWND parent, HMENU menu, HINSTANCE instance)
{
    const std::wstring windowClass = WideText(className);
    return CreateWindowExW(extendedStyle, windowClass.c_str(), caption.c_str(), style, left, top, width, height, parent,
                           menu, instance, nullptr);
}

void SetWindowGbkText(HWND window, const char* gbk) { SetWindowTextW(window, WideText(gbk).c_str()); }

std::wstring WindowWideText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    // Length plus the NUL; the text may have shrunk in between, so it ends where the copy ends.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

int32_t WindowTextUnits(HWND window) { return GetWindowTextLengthW(window); }

TextValue GbkText(std::wstring_view wide) { return OwnedCopy(GbkFromWideWithQuestionMarks(wide)); }

TextValue WindowGbkText(HWND window) { return GbkText(WindowWideText(window)); }

GbkReading ReadWindowAsGbk(HWND window)
{
    const std::wstring wide = WindowWideText(window);
    size_t unmapped = 0;
    std::optional<std::string> gbk = GbkFromWide(wide, &unmapped);
    if (!gbk) return {OwnedText(), std::wstring(CharacterAt(wide, unmapped))};
    return {OwnedText(OwnedCopy(*gbk)), std::wstring()};
}

// Converted a stretch of lines at a time, so that each line that cannot be used costs no more
// than its stretch, however long the text.
TextValue WindowGbkLinesOnly(HWND window)
{
    constexpr size_t StretchUnits = 1 << 16;
    const std::wstring whole = WindowWideText(window);
    const std::wstring_view wide(whole);
    auto lineEnd = [&](size_t at) {
        const size_t lineFeed = wide.find(L'\n', at);
        return lineFeed == std::wstring_view::npos ? wide.size() : lineFeed + 1;
    };
    std::string gbk;
    size_t start = 0;
    while (start < wide.size()) {
        const size_t end = lineEnd(std::min(start + StretchUnits, wide.size()) - 1);
        const std::wstring_view stretch = wide.substr(start, end - start);
        size_t unmapped = 0;
        if (std::optional<std::string> lines = GbkFromWide(stretch, &unmapped)) {
            gbk += *lines;
            start = end;
            continue;
        }
        // Everything before the first character that cannot be used converts; its line is left out.
        const size_t lineFeed = stretch.rfind(L'\n', unmapped);
        const size_t lineStart = lineFeed == std::wstring_view::npos ? 0 : lineFeed + 1;
        gbk += *GbkFromWide(stretch.substr(0, lineStart));
        start = lineEnd(start + unmapped);
    }
    return OwnedCopy(gbk);
}

int32_t ReplaceSelectionWithGbk(HWND box, const char* gbk, int32_t length)
{
    const std::wstring wide = WideFromGbk(std::string_view(gbk, static_cast<size_t>(length)));
    SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(wide.c_str()));
    return static_cast<int32_t>(wide.size());
}

bool AppendMenuItem(HMENU menu, UINT flags, UINT_PTR command, const char* text)
{
    return AppendMenuW(menu, flags | MF_STRING, command, WideText(text).c_str()) != 0;
}

SIZE TextExtent(HDC dc, const char* gbk)
{
    const std::wstring text = WideText(gbk);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

bool HasFontFace(const char* face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    const std::wstring name = WideText(face);
    if (name.empty() || name.size() >= LF_FACESIZE) return false;
    name.copy(wanted.lfFaceName, name.size());
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, &NoteFontFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT CreateFontWithFace(int32_t height, BYTE charset, const char* face)
{
    return CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, WideText(face).c_str());
}
