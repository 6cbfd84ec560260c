// The W calls that take or give text, and the conversion of their text to and from GBK.
#include "gui/text/text_boundary.h"

#include "runtime/text/gbk_wide.h"
#include "runtime/text/text.h"
#include "runtime/text/utf16.h"

namespace {

TextValue OwnedCopy(const std::string& gbk)
{
    return gbk.empty() ? nullptr : CopyBytes(gbk.data(), static_cast<int32_t>(gbk.size()));
}

// Where the line that holds text[at] ends, its line feed included.
size_t LineEnd(std::wstring_view text, size_t at)
{
    const size_t lineFeed = text.find(L'\n', at);
    return lineFeed == std::wstring_view::npos ? text.size() : lineFeed + 1;
}

// A stretch ends after a whole line, and a line that holds a character without a GBK form is left
// out whole (the stretches start at a line's start, so its start is in the stretch).
size_t AfterWholeLine(std::wstring_view text, size_t at) { return LineEnd(text, at - 1); }
PastUnmapped LineLeftOut(std::wstring_view text, size_t, size_t unmapped)
{
    const size_t lineFeed = text.rfind(L'\n', unmapped);
    return {lineFeed == std::wstring_view::npos ? 0 : lineFeed + 1, "", LineEnd(text, unmapped)};
}
constexpr StretchRule UsableLines{AfterWholeLine, LineLeftOut};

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

void SetWindowWideText(HWND window, const std::wstring& text) { SetWindowTextW(window, text.c_str()); }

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

TextValue WindowGbkLinesOnly(HWND window)
{
    return OwnedCopy(GbkFromWideInStretches(WindowWideText(window), UsableLines));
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
