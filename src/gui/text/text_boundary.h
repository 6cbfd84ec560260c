// The one room of the window layer where text crosses between the program's GBK and Windows'
// UTF-16: the window, control, menu and font calls that take or give text are made here, in their
// W form, and the text is converted with code page 936 (runtime/text/gbk_wide.h) whatever the system's
// code page is. (Message boxes are the runtime's, shown with the same conversion.)
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text/owned_text.h"

// A GBK text as Windows takes it (null is the empty text).
std::wstring WideText(const char* gbk);
std::wstring WideText(std::string_view gbk);

// CreateWindowExW with the class name and the caption in GBK.
HWND CreateWindowWithText(DWORD extendedStyle, const char* className, const char* caption, DWORD style, int left,
                          int top, int width, int height, HWND parent, HMENU menu, HINSTANCE instance);
// CreateWindowExW with a caption Windows gave the program in UTF-16 (a file's path, say).
HWND CreateWindowWithWideText(DWORD extendedStyle, const char* className, const std::wstring& caption, DWORD style,
                              int left, int top, int width, int height, HWND parent, HMENU menu, HINSTANCE instance);

// SetWindowTextW of the GBK text (null clears it).
void SetWindowGbkText(HWND window, const char* gbk);
// SetWindowTextW of a text Windows gave the program in UTF-16, or one made from it.
void SetWindowWideText(HWND window, const std::wstring& text);
// The window's text as Windows holds it.
std::wstring WindowWideText(HWND window);
// Its length in UTF-16 units (the unit the controls count in).
int32_t WindowTextUnits(HWND window);

// A text Windows gave, in GBK; a character without a GBK form is written "?", as Windows itself
// writes it for a program that reads GBK. Null for an empty text.
TextValue GbkText(std::wstring_view wide);
// GbkText of the window's text.
TextValue WindowGbkText(HWND window);

// A window's text that is to be used as GBK, or the character that keeps it from being used.
struct GbkReading {
    OwnedText text;         // the whole text (null when empty); null when refused
    std::wstring unmapped;  // the first character with no GBK form (one or two units), else empty
    bool Refused() const { return !unmapped.empty(); }
};
GbkReading ReadWindowAsGbk(HWND window);

// The window's text in GBK without the lines that hold a character with no GBK form (those lines
// can be no name the generator makes), each other line as it is. Null for an empty text.
TextValue WindowGbkLinesOnly(HWND window);

// EM_REPLACESEL (not undoable) of length bytes of GBK at the box's selection. The UTF-16 units
// the text has: the box's text grows by that much when it takes the whole text.
int32_t ReplaceSelectionWithGbk(HWND box, const char* gbk, int32_t length);

// AppendMenuW of a string item whose text is GBK.
bool AppendMenuItem(HMENU menu, UINT flags, UINT_PTR command, const char* text);

// The size of a GBK text in the font selected into dc.
SIZE TextExtent(HDC dc, const char* gbk);

// True when the system has a font of this GBK face name, in any character set.
bool HasFontFace(const char* face);
// CreateFontW of the GBK face name at a cell height.
HFONT CreateFontWithFace(int32_t height, BYTE charset, const char* face);
