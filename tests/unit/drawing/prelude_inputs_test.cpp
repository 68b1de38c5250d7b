// The prelude's input and leaf kinds, drawn natively into the recording:
// where each places itself, how it answers the pointer, and what it asks the
// canvas and the text layer to draw. The browser suites
// (tests/web/test_widgets_slider.py, _inputs) show the same widgets on real
// pages.
#define KELA_PAGE_SECTION "25_web_widgets_inputs.cpp"
#include "prelude_page.h"

namespace {

class PreludeSlider : public PreludePage {
protected:
    UlvexSlider placed(const UlvexSliderStyle& style, float x = 0, float y = 0, float forcedW = -1) {
        UlvexSlider sl = ulvex_slider_place(x, y);
        ulvex_slider_settle(style, sl, forcedW);
        return sl;
    }
};

TEST_F(PreludeSlider, ItsWidthIsItsOwnOrItsParentsAndNeverWiderThanTheWindow) {
    const struct {
        const char* name;
        bool written;
        float w, forcedW, expected;
    } cases[] = {
        {"200 by default", false, 200, -1, 200},
        {"the room offered replaces an unwritten width", false, 200, 300, 300},
        {"a written width is kept", true, 120, 300, 120},
        {"but within the room offered", true, 500, 300, 300},
        {"never wider than the window", true, 5000, -1, 1280},
    };
    for (const auto& c : cases) {
        UlvexSliderStyle style;
        style.widthWritten = c.written;
        UlvexSlider sl = ulvex_slider_place(10.6f, 20.4f);
        sl.w = c.w;
        ulvex_slider_settle(style, sl, c.forcedW);
        EXPECT_EQ(sl.w, c.expected) << c.name;
        EXPECT_EQ(sl.x, 10.0f) << c.name;
        EXPECT_EQ(sl.y, 20.0f) << c.name;
    }
}

TEST_F(PreludeSlider, TheHeldButtonDragsTheValueAlongTheRangeHeldToItsEnds) {
    const UlvexSliderStyle style{10, 50, 20};
    const struct {
        const char* name;
        float x, y;
        bool held, menuHolds;
        float value;
        bool reported;
    } cases[] = {
        {"a quarter along", 150, 110, true, false, 20, true},
        {"past the right end, within the margin", 305, 110, true, false, 50, true},
        {"past the left end", 95, 110, true, false, 10, true},
        {"the pointer over it, the button up", 150, 110, false, false, 30, false},
        {"held below the margin", 150, 135, true, false, 30, false},
        {"held above the margin", 150, 93, true, false, 30, false},
        {"a press that went down on an open menu", 150, 110, true, true, 30, false},
    };
    for (const auto& c : cases) {
        float value = 30;
        pointAt(c.x, c.y, false);
        g_menuHoldsPress = c.menuHolds;
        UlvexSlider sl = placed(style, 100, 100);
        EXPECT_EQ(ulvex_slider_pointer(style, sl, value, c.held), c.reported) << c.name;
        EXPECT_EQ(sl.dragging, c.reported) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

TEST_F(PreludeSlider, TheFirstFrameStartsItAtItsValueAndADisabledOneNeverMoves) {
    float value = kUlvexSliderUnset;
    UlvexSlider sl = placed(UlvexSliderStyle{0, 100, 40});
    ulvex_slider_pointer(UlvexSliderStyle{0, 100, 40}, sl, value, false);
    EXPECT_EQ(value, 40.0f);

    UlvexSliderStyle disabled{0, 100, 40};
    disabled.disabled = true;
    pointAt(150, 10, false);
    sl = placed(disabled);
    EXPECT_FALSE(ulvex_slider_pointer(disabled, sl, value, true));
    EXPECT_EQ(value, 40.0f);
    EXPECT_EQ(page::handCursors, 0);
    // Held, it still shows the halo and its value.
    EXPECT_TRUE(sl.dragging);
}

TEST_F(PreludeSlider, ItDrawsTheTrackTheFilledPartAndTheThumbAtItsValue) {
    const struct {
        const char* name;
        UlvexSliderStyle style;
        float value;
        float thumbX;
    } cases[] = {
        {"a quarter", {0, 100}, 25, 150},
        {"beyond the range", {0, 100}, 500, 300},
        {"ends written the other way round", {100, 0}, 25, 250},
        {"equal ends: at the start", {5, 5}, 5, 100},
    };
    for (const auto& c : cases) {
        newFrame();
        UlvexSlider sl = placed(c.style, 100, 100);
        ulvex_slider_draw(c.style, sl, c.value);
        // Track, filled part, thumb's shadow, thumb.
        ASSERT_EQ(paths().size(), 4u) << c.name;
        EXPECT_EQ(boundsOf(paths()[0])[0], 100.0f) << c.name;
        EXPECT_EQ(boundsOf(paths()[0])[2], 300.0f) << c.name;
        EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{33, 150, 243, 255})) << c.name;
        const auto thumb = boundsOf(paths()[3]);
        EXPECT_NEAR((thumb[0] + thumb[2]) / 2, c.thumbX, 1e-3) << c.name;
        // The track's line is the middle of its 28 pixels.
        EXPECT_NEAR((thumb[1] + thumb[3]) / 2, 114.0f, 1e-3) << c.name;
        EXPECT_TRUE(page::texts.empty()) << c.name;
    }
}

TEST_F(PreludeSlider, WhileDraggedItShowsAHaloAndItsValueAboveTheThumb) {
    const UlvexSliderStyle style{0, 100};
    float value = 0;
    pointAt(150, 110, false);
    UlvexSlider sl = placed(style, 100, 100);
    ulvex_slider_pointer(style, sl, value, true);
    ulvex_slider_draw(style, sl, value);
    ASSERT_EQ(paths().size(), 5u);
    EXPECT_EQ(channelsOf(paths()[2].paint.inner), (std::array<int, 4>{33, 150, 243, 50}));
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "25");
    EXPECT_EQ(page::texts[0].align, "center");
    EXPECT_EQ(page::texts[0].x, 150.0f);
    EXPECT_EQ(page::texts[0].y, 114.0f - 25.0f);
    EXPECT_EQ(page::handCursors, 1);
}

}  // namespace
