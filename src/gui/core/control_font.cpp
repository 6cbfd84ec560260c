// SetControlFont: every control gets a font object of its own.
#include "gui/core/control_font.h"

#include <windows.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "gui/text/text_boundary.h"
#include "gui/core/window_handle.h"

const char* const ControlFontFace = "宋体";

namespace {

// The system's message font at the given height, for a system without the face asked for.
HFONT MessageFont(int32_t height)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return nullptr;
    metrics.lfMessageFont.lfHeight = height;
    metrics.lfMessageFont.lfWidth = 0;
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// Looked up once a face: every control asks for the same one.
bool FaceAvailable(const char* face)
{
    static std::string lastFace;
    static bool lastAnswer = false;
    if (face != lastFace) {
        lastFace = face;
        lastAnswer = HasFontFace(face);
    }
    return lastAnswer;
}

// Every tone-marked letter a reading is spelt with: GBK's own, A8A1 to A8BA.
constexpr wchar_t PinyinLetters[] = L"\u0101\u00E1\u01CE\u00E0\u0113\u00E9\u011B\u00E8\u012B\u00ED\u01D0\u00EC"
                                    L"\u014D\u00F3\u01D2\u00F2\u016B\u00FA\u01D4\u00F9\u01D6\u01D8\u01DA\u01DC\u00FC";
constexpr int PinyinLetterCount = static_cast<int>(std::size(PinyinLetters)) - 1;

// True when font has a glyph for every pinyin letter and each has an outline to draw. A font may
// map a letter to a glyph with an empty outline, which draws as a gap (WenQuanYi Micro Hei
// 0.2.0-beta, the Chinese font Wine answers with for every request, does so for the third tone's
// letters among others); a bitmap font has no outline to ask for and counts by its glyphs alone.
bool DrawsPinyinLetters(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    WORD glyphs[PinyinLetterCount] = {};
    bool draws = GetGlyphIndicesW(screen, PinyinLetters, PinyinLetterCount, glyphs, GGI_MARK_NONEXISTING_GLYPHS) ==
                 static_cast<DWORD>(PinyinLetterCount);
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (int i = 0; draws && i < PinyinLetterCount; ++i) {
        GLYPHMETRICS metrics{};
        draws = glyphs[i] != 0xFFFF &&
                GetGlyphOutlineW(screen, PinyinLetters[i], GGO_NATIVE, &metrics, 0, nullptr, &identity) != 0;
    }
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return draws;
}

int CALLBACK NoteChineseFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces)
{
    // A vertical form ("@...") lays text on its side; a raster font cannot be sized.
    if (font->lfFaceName[0] != L'@' && (type & TRUETYPE_FONTTYPE))
        reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
    return 1;
}

// The first face with the GB2312 character set that draws every pinyin letter, looked up once.
const std::optional<std::wstring>& ChineseFaceDrawingPinyin()
{
    static const std::optional<std::wstring> found = [] () -> std::optional<std::wstring> {
        LOGFONTW wanted{};
        wanted.lfCharSet = GB2312_CHARSET;
        std::vector<std::wstring> faces;
        HDC screen = GetDC(nullptr);
        EnumFontFamiliesExW(screen, &wanted, &NoteChineseFace, reinterpret_cast<LPARAM>(&faces), 0);
        ReleaseDC(nullptr, screen);
        for (const std::wstring& face : faces) {
            HFONT font = CreateFontW(ControlFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH | FF_DONTCARE, face.c_str());
            const bool draws = font && DrawsPinyinLetters(font);
            DeleteObject(font);
            if (draws) return face;
        }
        return std::nullopt;
    }();
    return found;
}

// Looked up once a face: does the font the face gives draw every pinyin letter?
bool PreferredDrawsPinyin(const char* face, HFONT font)
{
    static std::string lastFace;
    static bool lastAnswer = true;
    if (face != lastFace) {
        lastFace = face;
        lastAnswer = DrawsPinyinLetters(font);
    }
    return lastAnswer;
}

}  // namespace

HFONT CreateControlFont(const char* face, int32_t height)
{
    const char* name = face ? face : "";
    HFONT preferred = FaceAvailable(name) ? CreateFontWithFace(height, GB2312_CHARSET, name) : MessageFont(height);
    if (!preferred || PreferredDrawsPinyin(name, preferred)) return preferred;
    const std::optional<std::wstring>& other = ChineseFaceDrawingPinyin();
    if (!other) return preferred;
    DeleteObject(preferred);
    return CreateFontW(height, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, other->c_str());
}

void SetControlFont(int32_t window, const char* face, Optional<int32_t> height)
{
    HWND target = AsWindow(window);
    auto previous = reinterpret_cast<HGDIOBJ>(SendMessageW(target, WM_GETFONT, 0, 0));
    HFONT font = CreateControlFont(face, height.Or(20));
    SendMessageW(target, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // The window's previous font is its own (an earlier SetControlFont) or none; stock fonts
    // ignore DeleteObject, and for none the call fails harmlessly.
    DeleteObject(previous);
}
