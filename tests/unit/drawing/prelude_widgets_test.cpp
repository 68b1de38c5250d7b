// The prelude's indicators, toggles, drop-down and alert, drawn natively into
// the recording: where each places itself, how it answers the pointer, and
// what it asks the canvas and the text layer to draw. The browser suites
// (tests/web/test_widgets_boxes.py, _toggles, _slider, _alert) show the same
// widgets on real pages.
// The window's text scale (none here) and a text's line, as tall as its
// size: the sections that hold them are not played.
inline float responsiveTextSize(float baseSize, float) { return baseSize; }
inline float ulvex_text_widget_height(float size, const char*, const char*) { return size; }

#include "prelude_page.h"

namespace {

using PreludeStrip = PreludePage;

TEST_F(PreludeStrip, PlacedOnWholePixelsSizedByItsParentAndKeptWithinTheWindow) {
    const struct {
        const char* name;
        float forcedW, forcedH, written;
        float w, h;
    } cases[] = {
        {"its own size", -1, -1, 300, 300, 20},
        {"the parent's size wins", 120, 8, 300, 120, 8},
        {"never wider than the window", -1, -1, 5000, 1280, 20},
        {"nor an imposed width", 3000, -1, 300, 1280, 20},
    };
    for (const auto& c : cases) {
        const UlvexStrip strip = ulvex_strip(10.7f, 20.2f, c.written, 20, c.forcedW, c.forcedH);
        EXPECT_EQ(strip.x, 10.0f) << c.name;
        EXPECT_EQ(strip.y, 20.0f) << c.name;
        EXPECT_EQ(strip.w, c.w) << c.name;
        EXPECT_EQ(strip.h, c.h) << c.name;
    }
}

TEST_F(PreludeStrip, TheDividerIsALineAcrossTheMiddle) {
    UlvexStrip strip = ulvex_strip_place(10, 20, 300, 20);
    ulvex_strip_settle(strip, -1, -1);
    ulvex_divider_draw(UlvexDividerStyle{3, {255, 0, 0, 128}}, strip);
    ASSERT_EQ(paths().size(), 1u);
    const nvg::RecordedPath& line = paths()[0];
    EXPECT_TRUE(line.stroke);
    EXPECT_EQ(line.strokeWidth, 3.0f);
    EXPECT_EQ(channelsOf(line.paint.inner), (std::array<int, 4>{255, 0, 0, 128}));
    EXPECT_EQ(boundsOf(line), (std::array<float, 4>{10, 30, 310, 30}));
}

TEST_F(PreludeStrip, TheProgressBarFillsItsAmountOfTheTrack) {
    const struct {
        const char* name;
        UlvexProgressStyle style;
        double now;
        float left, right;  // of the filled part; right < left for none
    } cases[] = {
        {"half", {{0, 255, 0, 255}, true, 0.5f}, 0, 0, 100},
        {"more than all is all", {{0, 255, 0, 255}, true, 1.5f}, 0, 0, 200},
        {"a trace is nothing", {{0, 255, 0, 255}, true, 0.005f}, 0, 1, 0},
        // sin(0) = 0: half way along the swing, a third of the track wide.
        {"not known: at the middle of its swing", {{0, 255, 0, 255}}, 0, 70, 130},
        // sin(3 * π/6) = 1: at the far end.
        {"not known: at the far end", {{0, 255, 0, 255}}, 1000.0 * M_PI / 6.0, 140, 200},
    };
    for (const auto& c : cases) {
        newFrame();
        page::now = c.now;
        UlvexStrip strip = ulvex_strip_place(0, 0, 200, 6);
        ulvex_strip_settle(strip, -1, -1);
        ulvex_progress_draw(c.style, strip);
        // The track, then the filled part: an empty path draws nothing.
        ASSERT_EQ(paths().size(), c.right < c.left ? 1u : 2u) << c.name;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{0, 0, 200, 6})) << c.name;
        EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{224, 224, 224, 255})) << c.name;
        if (c.right < c.left) continue;
        const nvg::RecordedPath& filled = paths()[1];
        EXPECT_EQ(channelsOf(filled.paint.inner), (std::array<int, 4>{0, 255, 0, 255})) << c.name;
        EXPECT_NEAR(boundsOf(filled)[0], c.left, 1e-3) << c.name;
        EXPECT_NEAR(boundsOf(filled)[2], c.right, 1e-3) << c.name;
    }
}

TEST_F(PreludeStrip, TheInfoBarIsAShadowedPillWithItsMessageCentred) {
    UlvexStrip strip = ulvex_strip_place(0, 100, 300, 40);
    ulvex_strip_settle(strip, -1, -1);
    ulvex_info_bar_draw(UlvexInfoBarStyle{{1, 0, 0, 0.5f}}, strip, "தகவல்");
    ASSERT_EQ(paths().size(), 2u);
    // The shadow has the pill as a hole: a see-through bar shows no shadow.
    EXPECT_EQ(paths()[0].paint.kind, nvg::PaintKind::Box);
    EXPECT_EQ(nvg::subpathsOf(paths()[0].path).size(), 2u);
    EXPECT_EQ(boundsOf(paths()[1]), (std::array<float, 4>{0, 100, 300, 140}));
    EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{255, 0, 0, 128}));
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "தகவல்");
    EXPECT_EQ(page::texts[0].align, "center");
    EXPECT_EQ(page::texts[0].colour, "#FFFFFF");
    EXPECT_EQ(page::texts[0].x, 150.0f);
    EXPECT_EQ(page::texts[0].y, 112.0f);  // the 16-pixel line's top, 8 above the middle
}

TEST_F(PreludeStrip, TheSpinnerTurnsWithTheClockInsideItsSquare) {
    const UlvexSpinnerStyle style{60, 6, {255, 0, 0, 255}};
    for (double now : {0.0, 250.0}) {
        newFrame();
        page::now = now;
        ulvex_spinner_draw(style, 100.5f, 200.5f);
        ASSERT_EQ(paths().size(), 1u);
        const nvg::RecordedPath& arc = paths()[0];
        EXPECT_TRUE(arc.stroke);
        EXPECT_EQ(arc.strokeWidth, 6.0f);
        EXPECT_EQ(arc.lineCap, NVG_ROUND);
        // It starts at angle 0 turned by six radians a second, 26 from the
        // centre of the square at the floor of its place.
        const auto start = pointsOf(arc).front();
        const float angle = (float)(now / 1000.0 * 6.0);
        EXPECT_NEAR(start[0], 130 + 26 * std::cos(angle), 1e-3) << now;
        EXPECT_NEAR(start[1], 230 + 26 * std::sin(angle), 1e-3) << now;
    }
}

using PreludeToggle = PreludePage;

TEST_F(PreludeToggle, TheRadioButtonsLabelTakesTheClickUnlessItIsDisabled) {
    // The label "abcd" at 18 pixels is 36 wide here: the click reaches from
    // the ring's left to 20 + 15 + 36 pixels on.
    const struct {
        const char* name;
        float x;
        bool disabled;
        bool clicked;
    } cases[] = {
        {"on the ring", 105, false, true},
        {"on the label's end", 170, false, true},
        {"past the label", 172, false, false},
        {"disabled", 105, true, false},
    };
    for (const auto& c : cases) {
        page::handCursors = 0;
        pointAt(c.x, 210, true);
        UlvexRadioStyle style;
        style.disabled = c.disabled;
        const UlvexRadio radio = ulvex_radio_place(100.9f, 200, "abcd", false);
        EXPECT_EQ(ulvex_radio_pointer(style, radio), c.clicked) << c.name;
        EXPECT_EQ(page::handCursors, c.clicked ? 1 : 0) << c.name;
    }
}

TEST_F(PreludeToggle, TheRadioButtonDrawsItsRingItsDotWhenChosenAndItsLabel) {
    const UlvexRadioStyle style{{255, 0, 0}, {0, 0, 255}};
    for (bool selected : {false, true}) {
        newFrame();
        ulvex_radio_draw(style, ulvex_radio_place(100, 200, "அ", selected));
        ASSERT_EQ(paths().size(), selected ? 2u : 1u);
        EXPECT_TRUE(paths()[0].stroke);
        EXPECT_EQ(boundsOf(paths()[0])[0], 100.0f);
        EXPECT_EQ(boundsOf(paths()[0])[2], 120.0f);
        EXPECT_EQ(channelsOf(paths()[0].paint.inner),
                  selected ? (std::array<int, 4>{255, 0, 0, 255}) : (std::array<int, 4>{0, 0, 255, 255}));
        if (selected) {
            EXPECT_FALSE(paths()[1].stroke);
            EXPECT_EQ(boundsOf(paths()[1]), (std::array<float, 4>{105, 205, 115, 215}));
        }
        ASSERT_EQ(page::texts.size(), 1u);
        EXPECT_EQ(page::texts[0].x, 130.0f);
        // The label's line (18 high here) centred on the ring's middle, 210:
        // the text layer is given its baseline, at the line's foot here.
        EXPECT_EQ(page::texts[0].y, 219.0f);
        EXPECT_EQ(page::texts[0].size, 18.0f);
    }
}

TEST_F(PreludeToggle, TheSwitchFlipsOnAClickNearItUnlessItIsDisabled) {
    const struct {
        const char* name;
        float x, y;
        bool click, disabled;
        bool flipped;
    } cases[] = {
        {"on the track", 120, 110, true, false, true},
        {"five pixels off its corner", 95, 95, true, false, true},
        {"six pixels off", 94, 110, true, false, false},
        {"no click", 120, 110, false, false, false},
        {"disabled", 120, 110, true, true, false},
    };
    for (const auto& c : cases) {
        pointAt(c.x, c.y, c.click);
        UlvexSwitchStyle style;
        style.disabled = c.disabled;
        bool on = false;
        EXPECT_EQ(ulvex_switch_pointer(style, on, 100.5f, 100.5f), c.flipped) << c.name;
        EXPECT_EQ(on, c.flipped) << c.name;
    }
}

TEST_F(PreludeToggle, ARadioButtonOfNoGroupFlipsItsOwnStateShownFromTheNextFrame) {
    const UlvexRadioStyle style;
    bool state = false;
    pointAt(105, 210, true);
    ulvex_radio_own(style, 100, 200, "அ", state);
    EXPECT_TRUE(state);
    EXPECT_EQ(paths().size(), 1u);  // the ring alone: it showed the state the frame began with

    newFrame();
    pointAt(-100, -100, false);
    ulvex_radio_own(style, 100, 200, "அ", state);
    EXPECT_TRUE(state);
    EXPECT_EQ(paths().size(), 2u);  // the ring and its dot
}

TEST_F(PreludeToggle, InAGroupTheClickIsAnsweredAndTheRingShowsWhatTheGroupSays) {
    const struct {
        const char* name;
        bool click, selected;
        std::size_t paths;
    } cases[] = {
        {"clicked, not chosen", true, false, 1},
        {"chosen, not clicked", false, true, 2},
    };
    for (const auto& c : cases) {
        newFrame();
        pointAt(105, 210, c.click);
        EXPECT_EQ(ulvex_radio(UlvexRadioStyle{}, 100, 200, "அ", c.selected), c.click) << c.name;
        EXPECT_EQ(paths().size(), c.paths) << c.name;
    }
}

TEST_F(PreludeToggle, TheSwitchIsDrawnAsItsClickLeftIt) {
    bool on = false;
    pointAt(120, 110, true);
    EXPECT_TRUE(ulvex_switch(UlvexSwitchStyle{}, on, 100, 100));
    EXPECT_TRUE(on);
    // On: the track filled, no outline, and the thumb at the right end.
    ASSERT_EQ(paths().size(), 3u);
    EXPECT_EQ(boundsOf(paths().back())[0], 122.0f);
}

TEST_F(PreludeToggle, TheSwitchsThumbStandsAtTheEndItsStateSays) {
    const UlvexSwitchStyle style{{255, 0, 0, 255}, {0, 0, 255, 255}};
    const struct {
        bool on;
        float thumbLeft;
        std::array<int, 4> track;
        bool outlined;
    } cases[] = {{false, 102, {0, 0, 255, 255}, true}, {true, 122, {255, 0, 0, 255}, false}};
    for (const auto& c : cases) {
        newFrame();
        ulvex_switch_draw(style, c.on, 100, 100);
        const std::vector<nvg::RecordedPath>& drawn = paths();
        ASSERT_EQ(drawn.size(), c.outlined ? 4u : 3u) << c.on;
        const nvg::RecordedPath& track = drawn[c.outlined ? 1 : 0];
        EXPECT_EQ(boundsOf(track), (std::array<float, 4>{100, 100, 148, 128})) << c.on;
        EXPECT_EQ(channelsOf(track.paint.inner), c.track) << c.on;
        if (c.outlined) {
            EXPECT_TRUE(drawn[0].stroke);
        }
        const nvg::RecordedPath& thumb = drawn.back();
        EXPECT_EQ(boundsOf(thumb)[0], c.thumbLeft) << c.on;
        EXPECT_EQ(boundsOf(thumb)[1], 102.0f) << c.on;
        EXPECT_EQ(channelsOf(thumb.paint.inner), (std::array<int, 4>{255, 255, 255, 255})) << c.on;
    }
}

using PreludeDropdown = PreludePage;

// A drop-down at the window's corner as this frame's pointer finds it.
UlvexDropdown cornerBox() {
    UlvexDropdown d = ulvex_dropdown_place(0, 0, 200, 40);
    ulvex_dropdown_settle(d, -1, -1);
    return d;
}

TEST_F(PreludeDropdown, ItsBoxIsItsOwnSizeUnlessItsParentImposesOneAndOpensOnAClick) {
    const struct {
        const char* name;
        float forcedW, forcedH;
        float w, h;
    } cases[] = {
        {"its own", -1, -1, 150, 30},
        {"its parent's", 90, 50, 90, 50},
        {"never wider than the window", 5000, -1, 1280, 30},
    };
    for (const auto& c : cases) {
        newFrame();
        UlvexDropdownState state;
        pointAt(20, 20, true);
        const UlvexDropdown d = ulvex_dropdown(UlvexDropdownStyle{{"அ"}}, state, 10.5f, 10.5f, 150, 30, c.forcedW,
                                               c.forcedH);
        EXPECT_EQ(d.w, c.w) << c.name;
        EXPECT_EQ(d.h, c.h) << c.name;
        EXPECT_TRUE(state.open) << c.name;
        // The box filled and outlined, then its chevron.
        ASSERT_EQ(paths().size(), 3u) << c.name;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{10, 10, 10 + c.w, 10 + c.h})) << c.name;
    }
}

TEST_F(PreludeDropdown, AClickOnTheBoxOpensItsMenuAndAClickOnAnItemChoosesIt) {
    const UlvexDropdownStyle style{{"அ", "ஆ", "இ"}};
    UlvexDropdownState state;
    pointAt(50, 20, true);
    UlvexDropdown d = cornerBox();
    ulvex_dropdown_box(style, state, d);
    EXPECT_TRUE(state.open);
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "தேர்ந்தெடு...");

    // The next frame's click lands on the second item, 40 pixels a row from
    // 44 down: the menu takes it.
    page::texts.clear();
    pointAt(50, 100, false);
    g_menuClicked = true;
    d = cornerBox();
    ulvex_dropdown_box(style, state, d);
    EXPECT_TRUE(ulvex_dropdown_menu(style, state, d));
    EXPECT_FALSE(state.open);
    EXPECT_EQ(state.selected, 1);
    ASSERT_EQ(page::menus.size(), 1u);
    EXPECT_EQ(page::menus[0].y, 44.0f);
    EXPECT_EQ(page::menus[0].h, 120.0f);
    ASSERT_EQ(page::clearedText.size(), 1u);
    // The box's text, then the items, the chosen one in blue.
    ASSERT_EQ(page::texts.size(), 4u);
    EXPECT_EQ(page::texts[2].text, "ஆ");
    EXPECT_EQ(page::texts[2].colour, "#2196F3");
    EXPECT_EQ(page::texts[3].colour, "#333333");

    page::texts.clear();
    pointAt(-100, -100, false);
    d = cornerBox();
    ulvex_dropdown_box(style, state, d);
    EXPECT_EQ(page::texts[0].text, "ஆ");
}

TEST_F(PreludeDropdown, AClickOutsideTheBoxAndTheMenuClosesIt) {
    const UlvexDropdownStyle style{{"அ", "ஆ"}};
    const struct {
        const char* name;
        float x, y;
        bool open;
    } cases[] = {
        {"elsewhere", 500, 500, false},
        {"in the menu between its items' clicks", 50, 60, true},
    };
    for (const auto& c : cases) {
        UlvexDropdownState state;
        state.open = true;
        pointAt(c.x, c.y, true);
        const UlvexDropdown d = cornerBox();
        EXPECT_FALSE(ulvex_dropdown_menu(style, state, d)) << c.name;
        EXPECT_EQ(state.open, c.open) << c.name;
    }
}

TEST_F(PreludeDropdown, ADisabledBoxStaysShut) {
    UlvexDropdownStyle style{{"அ"}, true};
    UlvexDropdownState state;
    pointAt(50, 20, true);
    UlvexDropdown d = cornerBox();
    ulvex_dropdown_box(style, state, d);
    EXPECT_FALSE(state.open);
    EXPECT_EQ(page::handCursors, 0);
}

using PreludeAlert = PreludePage;

TEST_F(PreludeAlert, CentredWithinTheWindowAndItsChildrenClippedToIt) {
    page::windowW = 300;
    g_currentClipX = 1, g_currentClipY = 2, g_currentClipW = 3, g_currentClipH = 4;
    const UlvexAlert alert = ulvex_alert(UlvexAlertStyle{10, 0, {255, 0, 0}}, 400, 280, 300, 800);
    // 400 wide does not fit: 40 pixels narrower than the window.
    EXPECT_EQ(alert.w, 260.0f);
    EXPECT_EQ(alert.x, 20.0f);
    EXPECT_EQ(alert.y, 260.0f);
    EXPECT_EQ(g_currentClipX, 20.0f);
    EXPECT_EQ(g_currentClipW, 260.0f);
    ASSERT_EQ(page::dimmed.size(), 1u);
    EXPECT_EQ(page::dimmed[0].w, 260.0f);
    ASSERT_EQ(page::shadedElements.size(), 1u);
    // No shadow: the box alone, opaque.
    ASSERT_EQ(paths().size(), 1u);
    EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{20, 260, 280, 540}));
    EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{255, 0, 0, 255}));

    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 1000, 1000);
    nvgFill(vg);
    EXPECT_TRUE(paths().back().scissor.active());
    ulvex_alert_close(alert);
    EXPECT_EQ(g_currentClipX, 1.0f);
    EXPECT_EQ(g_currentClipH, 4.0f);
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 1000, 1000);
    nvgFill(vg);
    EXPECT_FALSE(paths().back().scissor.active());
}

TEST_F(PreludeAlert, ItsShadowFallsBelowItAroundAHoleAtTheBox) {
    const UlvexAlert alert = ulvex_alert(UlvexAlertStyle{}, 400, 280, 1280, 800);
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(paths()[0].paint.kind, nvg::PaintKind::Box);
    EXPECT_EQ(nvg::subpathsOf(paths()[0].path).size(), 2u);
    const auto shadow = boundsOf(paths()[0]);
    // 8 of shadow: 50 pixels out on three sides, 66 below.
    EXPECT_EQ(shadow, (std::array<float, 4>{440 - 50, 260 - 50, 840 + 50, 540 + 66}));
    ulvex_alert_close(alert);
}

}  // namespace
