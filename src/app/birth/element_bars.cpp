// Drawing the elements' bars, with the one brush each bar makes owned for its drawing.
#include "app/birth/element_bars.h"

#include <algorithm>

namespace {

// A brush made for one drawing, deleted when it is done; the system's colour brushes are not
// made here and never deleted.
class OwnedBrush {
public:
    explicit OwnedBrush(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~OwnedBrush()
    {
        if (brush_) DeleteObject(brush_);
    }
    OwnedBrush(const OwnedBrush&) = delete;
    OwnedBrush& operator=(const OwnedBrush&) = delete;

    HBRUSH get() const { return brush_; }

private:
    HBRUSH brush_;
};

}  // namespace

COLORREF ElementColour(Element element)
{
    switch (element) {
    case Metal:
        return RGB(0xD4, 0xA0, 0x17);
    case Wood:
        return RGB(0x2E, 0x8B, 0x3A);
    case Water:
        return RGB(0x1F, 0x5F, 0xC8);
    case Fire:
        return RGB(0xD8, 0x2B, 0x20);
    case Earth:
        return RGB(0x9C, 0x6B, 0x30);
    }
    return RGB(0, 0, 0);
}

void DrawElementBar(const DRAWITEMSTRUCT& item, Element element, int count)
{
    RECT inside = item.rcItem;
    FrameRect(item.hDC, &inside, GetSysColorBrush(COLOR_BTNSHADOW));
    InflateRect(&inside, -1, -1);
    const int width = inside.right - inside.left;
    RECT filled = inside;
    filled.right = inside.left + width * std::clamp(count, 0, MostElementCount) / MostElementCount;
    RECT rest = inside;
    rest.left = filled.right;
    FillRect(item.hDC, &rest, GetSysColorBrush(COLOR_BTNFACE));
    if (filled.right > filled.left) {
        const OwnedBrush colour(ElementColour(element));
        FillRect(item.hDC, &filled, colour.get());
    }
}
