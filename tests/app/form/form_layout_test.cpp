// The main form as the window grows: the list takes the room, the right column and the browser
// panel keep to their edges, nothing overlaps, and the minimum is today's 300 x 405.
#include "app/form/form_layout.h"

#include <windows.h>

#include <algorithm>

#include <gtest/gtest.h>

#include "app/form/form_objects.h"
#include "support/built_form.h"

namespace {

struct Place {
    const char* name;
    ControlObject* (*object)();
    RECT atSmallest;  // left, top, right, bottom in the client area at 300 x 405
    bool stretches;   // the list: it grows by the window's growth in both directions
    bool followsBottom;
};

#define OBJECT(variable) [] { return static_cast<ControlObject*>(variable); }
const Place places[] = {
    {"NameListBox", OBJECT(NameListBox), {5, 5, 220, 310}, true, false},
    {"SurnameLabel", OBJECT(SurnameLabel), {225, 8, 285, 28}, false, false},
    {"SurnameBox", OBJECT(SurnameBox), {225, 30, 285, 54}, false, false},
    {"MaleRadio", OBJECT(MaleRadio), {225, 65, 285, 89}, false, false},
    {"FemaleRadio", OBJECT(FemaleRadio), {225, 90, 285, 114}, false, false},
    {"CountLabel", OBJECT(CountLabel), {225, 125, 285, 145}, false, false},
    {"CountBox", OBJECT(CountBox), {225, 150, 285, 174}, false, false},
    {"ClearButton", OBJECT(ClearButton), {225, 199, 285, 223}, false, false},
    {"GenerateButton", OBJECT(GenerateButton), {225, 228, 285, 252}, false, false},
    {"CopyButton", OBJECT(CopyButton), {225, 257, 285, 281}, false, false},
    {"ExitButton", OBJECT(ExitButton), {225, 286, 285, 310}, false, false},
    {"BrowserPanel", OBJECT(BrowserPanel), {5, 315, 285, 370}, false, true},
};
#undef OBJECT

class FormLayoutTest : public BuiltForm {
protected:
    RECT PlaceOf(ControlObject* object) const
    {
        RECT r{};
        GetWindowRect(Of(object), &r);
        MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    SIZE OuterSize() const
    {
        RECT r{};
        GetWindowRect(Main(), &r);
        return {r.right - r.left, r.bottom - r.top};
    }
    void Resize(int width, int height) const
    {
        SetWindowPos(Main(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Every control where a window grown by growth puts it, and no two overlapping.
    void ExpectLaidOutFor(SIZE growth) const
    {
        for (const Place& place : places) {
            SCOPED_TRACE(place.name);
            RECT expected = place.atSmallest;
            if (place.stretches) {
                expected.right += growth.cx;
                expected.bottom += growth.cy;
            } else {
                OffsetRect(&expected, growth.cx, place.followsBottom ? growth.cy : 0);
            }
            const RECT actual = PlaceOf(place.object());
            EXPECT_EQ(actual.left, expected.left);
            EXPECT_EQ(actual.top, expected.top);
            EXPECT_EQ(actual.right, expected.right);
            EXPECT_EQ(actual.bottom, expected.bottom);
        }
        for (const Place& one : places) {
            for (const Place& other : places) {
                if (&one == &other) continue;
                RECT a = PlaceOf(one.object()), b = PlaceOf(other.object()), both{};
                EXPECT_FALSE(IntersectRect(&both, &a, &b)) << one.name << " overlaps " << other.name;
            }
        }
        RECT client{};
        GetClientRect(Main(), &client);
        EXPECT_EQ(client.right - PlaceOf(ExitButton).right, rightMargin_) << "the column keeps to the right edge";
        EXPECT_EQ(client.bottom - PlaceOf(BrowserPanel).bottom, bottomMargin_) << "the panel keeps to the bottom";
    }

    void SetUp() override
    {
        BuiltForm::SetUp();
        RECT client{};
        GetClientRect(Main(), &client);
        rightMargin_ = client.right - 285;
        bottomMargin_ = client.bottom - 370;
    }

    LONG rightMargin_ = 0;
    LONG bottomMargin_ = 0;
};

TEST_F(FormLayoutTest, TheControlsFollowTheWindowAsItGrowsAndComeBackToTheirPlaces)
{
    struct Case {
        int width, height;
    };
    const Case cases[] = {{300, 405}, {301, 406}, {640, 480}, {900, 700}, {420, 405}, {300, 600}, {300, 405}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Resize(c.width, c.height);
        ASSERT_EQ(OuterSize().cx, c.width);
        ASSERT_EQ(OuterSize().cy, c.height);
        ExpectLaidOutFor({c.width - 300, c.height - 405});
    }
}

TEST_F(FormLayoutTest, AMaximisedWindowGivesTheListAllItsRoomAndARestoredOneItsPlaceBack)
{
    ShowWindow(Main(), SW_MAXIMIZE);
    ASSERT_TRUE(IsZoomed(Main()));
    RECT client{};
    GetClientRect(Main(), &client);
    RECT clientAtSmallest{};
    ShowWindow(Main(), SW_RESTORE);
    GetClientRect(Main(), &clientAtSmallest);
    ShowWindow(Main(), SW_MAXIMIZE);
    ExpectLaidOutFor({client.right - clientAtSmallest.right, client.bottom - clientAtSmallest.bottom});
    ShowWindow(Main(), SW_MINIMIZE);
    ShowWindow(Main(), SW_RESTORE);
    ShowWindow(Main(), SW_RESTORE);
    ASSERT_FALSE(IsZoomed(Main()));
    EXPECT_EQ(OuterSize().cx, 300);
    ExpectLaidOutFor({0, 0});
}

// The answer to WM_GETMINMAXINFO, and sizing below it (the system asks before any sizing).
TEST_F(FormLayoutTest, TheWindowCannotBeMadeSmallerThan300By405)
{
    MINMAXINFO limits{};
    SendMessageW(Main(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 300);
    EXPECT_EQ(limits.ptMinTrackSize.y, 405);
    for (SIZE asked : {SIZE{100, 100}, SIZE{299, 600}, SIZE{500, 404}}) {
        SCOPED_TRACE(testing::Message() << asked.cx << " x " << asked.cy);
        Resize(asked.cx, asked.cy);
        EXPECT_EQ(OuterSize().cx, std::max<LONG>(asked.cx, 300));
        EXPECT_EQ(OuterSize().cy, std::max<LONG>(asked.cy, 405));
    }
    EXPECT_TRUE(GetWindowLongW(Main(), GWL_STYLE) & WS_THICKFRAME);
    EXPECT_TRUE(GetWindowLongW(Main(), GWL_STYLE) & WS_MAXIMIZEBOX);
}

}  // namespace
