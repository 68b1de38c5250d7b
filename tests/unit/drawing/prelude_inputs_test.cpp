// The prelude's input and leaf kinds, drawn natively into the recording:
// where each places itself, how it answers the pointer, and what it asks the
// canvas and the text layer to draw. The browser suites
// (tests/web/test_widgets_slider.py, _inputs) show the same widgets on real
// pages.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "nanovg.h"

// The page's HTML elements, played here: where each input element is
// placed, and the messages the program set under the fields' keys.
enum UlvexInputKind { ULVEX_INPUT_TEXT = 0, ULVEX_INPUT_TEXTAREA = 1, ULVEX_INPUT_PASSWORD = 2, ULVEX_INPUT_SEARCH = 3 };
// Passed by value as one aggregate in the order left, top, width, height, font size, which lets
// the tables below write an expected box as {25, 20, 290, 50, 16}.
struct UlvexInputBox {
    float x, y, width, height, fontSize;
};
// The strings are copies of the pointers handed to ulvex_place_input, so a record can be checked
// after the drawing call's own buffers are gone.
struct PlacedInput {
    int kind;
    std::string id, hint, colour, background;
    UlvexInputBox box;
};
// These lists and maps are globals that outlive a test. The fixtures' constructors empty them,
// since gtest builds a new fixture for each test but leaves globals as the last one left them.
inline std::vector<PlacedInput> g_placedInputs;
inline std::map<std::string, std::string> g_inputErrors;
inline std::map<std::string, std::string> g_inputValues;
inline std::vector<std::string> g_clearedInputs;
// Records the id and leaves g_inputValues alone. When the search test finds the stored value empty
// after a click, it was therefore the drawing code that emptied it.
inline void ulvex_clear_input(const char* id) { g_clearedInputs.push_back(id); }
// A picture rasterised from an SVG file: its path, to see which loader ran.
inline std::vector<std::string> g_svgLoads;
// Fails every time with -1 and ignores the size. The number of entries in g_svgLoads then tells
// whether a caller tries a failed file again or gives it up.
inline int loadSVGImage(NVGcontext*, const char* path, float, float) {
    g_svgLoads.push_back(path);
    return -1;
}
inline void ulvex_place_input(int kind, const char* id, const char* hint, const char* colour, const char* background,
                              UlvexInputBox box) {
    g_placedInputs.push_back({kind, id, hint, colour, background, box});
}

// A GIF's element over the canvas: where it stands and whether it restarts.
struct PlacedGif {
    std::string id, path;
    float x, y, w, h, radius;
    bool near;
};
inline std::vector<PlacedGif> g_placedGifs;
// Nothing is drawn here, so a GIF shows up in g_placedGifs and leaves the canvas recording empty.
inline void ulvex_gif_place(const char* id, const char* path, float x, float y, float w, float h, float radius,
                            bool near) {
    g_placedGifs.push_back({id, path, x, y, w, h, radius, near});
}

// A text button's label, measured on the text layer: the page's stand-in
// rule, plus its margins.
inline float ulvex_text_button_width(const std::string& label, float size) {
    // "abcd" at 20 pixels gives 0.5 * 20 * 4 + 16 = 56. The size counts bytes, so a Tamil label
    // would come out wider than its letters suggest.
    return 0.5f * size * (float)label.size() + 16.0f;
}

// The window's text scale: none here.
inline float responsiveTextSize(float baseSize, float) { return baseSize; }
// Set before the include so that the header can see it. The recorders above also come first,
// because inline code can call just what is declared before it.
#define KELA_PAGE_SECTION "25_web_widgets_inputs.cpp"
#include "prelude_page.h"

namespace {

class PreludeSlider : public PreludePage {
protected:
    // Places a 200 by 28 slider, then settles its width. The order matters, since settling adjusts
    // the width that placing has put in the box. A forcedW of -1 means that the parent imposes
    // nothing.
    UlvexSlider placed(const UlvexSliderStyle& style, float x = 0, float y = 0, float forcedW = -1) {
        UlvexSlider sl = ulvex_slider_place(x, y, 200, 28);
        ulvex_slider_settle(style, sl, forcedW);
        return sl;
    }
};

// An unwritten width gives way to the room offered (200 becomes 300), while a written one is just
// cut down to it (500 becomes 300, 120 stays). The window's 1280 pixels bound the result even
// where no parent speaks.
TEST_F(PreludeSlider, ItsWidthIsItsOwnOrItsParentsAndNeverWiderThanTheWindow) {
    const struct {
        const char* name;
        bool written;
        float w, forcedW, expected;
    } cases[] = {
        {"its box", false, 200, -1, 200},
        {"the room offered replaces an unwritten width", false, 200, 300, 300},
        {"a written width is kept", true, 120, 300, 120},
        {"but within the room offered", true, 500, 300, 300},
        {"never wider than the window", true, 5000, -1, 1280},
    };
    for (const auto& c : cases) {
        UlvexSliderStyle style;
        style.widthWritten = c.written;
        // The fractions lie on either side of a half, so the expected 10 and 20 show that a
        // position is cut down to a whole pixel: rounding would turn 10.6 into 11.
        UlvexSlider sl = ulvex_slider_place(10.6f, 20.4f, 200, 28);
        // Written after placing and before settling, because settling reads the width from the
        // box; the style says just whether the program wrote it.
        sl.w = c.w;
        ulvex_slider_settle(style, sl, c.forcedW);
        EXPECT_EQ(sl.w, c.expected) << c.name;
        EXPECT_EQ(sl.x, 10.0f) << c.name;
        EXPECT_EQ(sl.y, 20.0f) << c.name;
    }
}

// The track runs from x = 100 to 300 over values 10 to 50, so x = 150 gives 10 + 0.25 * 40 = 20.
// Going past an end holds the value there. The box spans y = 100 to 128, and presses at 93 and 135
// are both too far off to take hold.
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
        // Starts from 30, a value that no reported drag in the table yields, so an untouched value
        // can be told from one written again. The style's own starting value of 20 must not
        // replace it either.
        float value = 30;
        // The click flag stays false throughout: a drag goes by the held state passed to
        // ulvex_slider_pointer, not by a click in this frame.
        pointAt(c.x, c.y, false);
        // Written in every pass, so that a case does not depend on what the one before it left in
        // this global.
        g_menuHoldsPress = c.menuHolds;
        UlvexSlider sl = placed(style, 100, 100);
        EXPECT_EQ(ulvex_slider_pointer(style, sl, value, c.held), c.reported) << c.name;
        EXPECT_EQ(sl.dragging, c.reported) << c.name;
        EXPECT_FLOAT_EQ(value, c.value) << c.name;
    }
}

TEST_F(PreludeSlider, TheFirstFrameStartsItAtItsValueAndADisabledOneNeverMoves) {
    // This marker stands for a value that was not set yet. The first pointer call replaces it with
    // the style's third number, 40, even with the button up.
    float value = kUlvexSliderUnset;
    UlvexSlider sl = placed(UlvexSliderStyle{0, 100, 40});
    ulvex_slider_pointer(UlvexSliderStyle{0, 100, 40}, sl, value, false);
    EXPECT_EQ(value, 40.0f);

    UlvexSliderStyle disabled{0, 100, 40};
    disabled.disabled = true;
    // On this slider, 200 wide from x = 0, a pointer at 150 would mean 75 if it were enabled.
    // Keeping 40 shows that the disabled flag stops the write.
    pointAt(150, 10, false);
    // Placed anew so that the dragging flag checked below comes from the disabled call and not
    // from the earlier one.
    sl = placed(disabled);
    EXPECT_FALSE(ulvex_slider_pointer(disabled, sl, value, true));
    EXPECT_EQ(value, 40.0f);
    EXPECT_EQ(page::handCursors, 0);
    // Held, it still shows the halo and its value.
    EXPECT_TRUE(sl.dragging);
}

// The thumb stands at 100 + 200 * (value - start) / (end - start), with the share held between 0
// and 1. Reversed ends work by the same rule: (25 - 100) / (0 - 100) = 0.75 gives 250. Equal ends
// would divide by zero, so they count as a share of 0.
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
        // Starts the recording over; without it the second case would count the first one's four
        // paths too.
        newFrame();
        UlvexSlider sl = placed(c.style, 100, 100);
        ulvex_slider_draw(c.style, sl, c.value);
        // Track, filled part, thumb's shadow, thumb.
        ASSERT_EQ(paths().size(), 4u) << c.name;
        // Bounds are left, top, right, bottom, so indices 0 and 2 are the track's two ends.
        EXPECT_EQ(boundsOf(paths()[0])[0], 100.0f) << c.name;
        EXPECT_EQ(boundsOf(paths()[0])[2], 300.0f) << c.name;
        EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{33, 150, 243, 255})) << c.name;
        // The centre is compared rather than the edges, which keeps the check independent of the
        // thumb's size.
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
    // Must run before the draw: it marks the slider as dragged and moves the value to 100 * (150 -
    // 100) / 200 = 25, and the drawing shows both.
    ulvex_slider_pointer(style, sl, value, true);
    ulvex_slider_draw(style, sl, value);
    ASSERT_EQ(paths().size(), 5u);
    // The halo comes third, over the filled part and under the thumb and its shadow, in the fill's
    // own blue at an alpha of 50.
    EXPECT_EQ(channelsOf(paths()[2].paint.inner), (std::array<int, 4>{33, 150, 243, 50}));
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "25");
    EXPECT_EQ(page::texts[0].align, "center");
    EXPECT_EQ(page::texts[0].x, 150.0f);
    // The text sits 25 pixels above the track's middle, which is 100 + 28 / 2 = 114.
    EXPECT_EQ(page::texts[0].y, 114.0f - 25.0f);
    EXPECT_EQ(page::handCursors, 1);
}

class PreludeTextField : public PreludePage {
protected:
    // Messages stay in the map under their field's key, so one left by another test would add a
    // red border and a text here.
    PreludeTextField() {
        g_placedInputs.clear();
        g_inputErrors.clear();
    }
};

// The width is the smaller of the written one and the window less 40: with 1000 written in an
// 800-pixel window it is 760. A forced width replaces that result.
TEST_F(PreludeTextField, ItsWidthIsItsOwnWithinTheWindowUnlessItsParentImposesOne) {
    const struct {
        const char* name;
        float written, windowW, forcedW, expected;
    } cases[] = {
        {"its own", 320, 1280, -1, 320},
        {"40 pixels narrower than the window at most", 1000, 800, -1, 760},
        {"the parent's width wins", 320, 1280, 500, 500},
    };
    for (const auto& c : cases) {
        // Set before placing, because that is when the field reads the window's width.
        page::windowW = c.windowW;
        UlvexTextFieldStyle style;
        style.w = c.written;
        const UlvexTextField f = ulvex_text_field_place(style, 10.5f, 20.7f, c.forcedW);
        EXPECT_EQ(f.w, c.expected) << c.name;
        EXPECT_EQ(f.x, 10.0f) << c.name;
        EXPECT_EQ(f.y, 20.0f) << c.name;
        EXPECT_EQ(f.h, 50.0f) << c.name;
    }
}

TEST_F(PreludeTextField, ItsBoxIsFilledAndBorderedAndAMessageShowsUnderIt) {
    UlvexTextFieldStyle style;
    style.borderWidth = 3;
    // Changes just the red channel; the 231 and 235 expected below are the style's defaults for
    // green and blue.
    style.border[0] = 255;
    const UlvexTextField f = ulvex_text_field_place(style, 10, 20, -1);
    // The first pass stores an empty message, which must count as none: a key present in the map
    // is not enough to show an error.
    for (const char* message : {"", "பெயர் வேண்டும்"}) {
        newFrame();
        g_inputErrors["பெயர்"] = message;
        ulvex_text_field_draw(style, f, "பெயர்");
        const bool shown = *message != '\0';
        // Filled, stroked, and stroked red under a message.
        ASSERT_EQ(paths().size(), shown ? 3u : 2u) << message;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{10, 20, 330, 70}));
        EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{255, 255, 255, 255}));
        EXPECT_TRUE(paths()[1].stroke);
        EXPECT_EQ(paths()[1].strokeWidth, 3.0f);
        EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{255, 231, 235, 255}));
        ASSERT_EQ(page::texts.size(), shown ? 1u : 0u);
        if (!shown) continue;
        EXPECT_EQ(channelsOf(paths()[2].paint.inner), (std::array<int, 4>{244, 67, 54, 255}));
        EXPECT_EQ(page::texts[0].text, message);
        EXPECT_EQ(page::texts[0].x, 10.0f);
        // Four pixels under the box, whose bottom is 20 + 50 = 70.
        EXPECT_EQ(page::texts[0].y, 74.0f);
        EXPECT_EQ(page::texts[0].colour, "#F44336");
    }
    // Another field's message is not this one's.
    newFrame();
    // The loop's last message is still stored under the first key, so an empty result proves that
    // the look-up goes by the key given.
    ulvex_text_field_draw(style, f, "வேறு");
    EXPECT_TRUE(page::texts.empty());
}

// The element keeps 15 pixels clear on either side: 10 + 15 = 25 and 320 - 30 = 290. A lead of 36
// moves its left edge to 61 and takes the same 36 off the width, leaving 254, so the right edge
// stays at 315.
TEST_F(PreludeTextField, ItsElementStandsInsideTheBoxPastTheLeadingWidget) {
    const struct {
        const char* name;
        bool multiLine;
        float lead;
        int kind;
        UlvexInputBox box;
    } cases[] = {
        {"one line", false, 0, ULVEX_INPUT_TEXT, {25, 20, 290, 50, 16}},
        {"past a leading widget", false, 36, ULVEX_INPUT_TEXT, {61, 20, 254, 50, 16}},
        {"a text area keeps 20 pixels under it", true, 0, ULVEX_INPUT_TEXTAREA, {25, 20, 290, 30, 16}},
    };
    for (const auto& c : cases) {
        g_placedInputs.clear();
        UlvexTextFieldStyle style;
        style.multiLine = c.multiLine;
        UlvexTextField f = ulvex_text_field_place(style, 10, 20, -1);
        // The lead is set between placing and making the element, as it depends on a widget that
        // the field's own style does not describe.
        f.lead = c.lead;
        ulvex_text_field_input(style, f, "பெயர்", "உன் பெயர்");
        ASSERT_EQ(g_placedInputs.size(), 1u) << c.name;
        const PlacedInput& placed = g_placedInputs[0];
        EXPECT_EQ(placed.kind, c.kind) << c.name;
        EXPECT_EQ(placed.id, "பெயர்") << c.name;
        EXPECT_EQ(placed.hint, "உன் பெயர்") << c.name;
        EXPECT_EQ(placed.colour, "#333333") << c.name;
        EXPECT_EQ(placed.box.x, c.box.x) << c.name;
        EXPECT_EQ(placed.box.y, c.box.y) << c.name;
        EXPECT_EQ(placed.box.width, c.box.width) << c.name;
        EXPECT_EQ(placed.box.height, c.box.height) << c.name;
        EXPECT_EQ(placed.box.fontSize, c.box.fontSize) << c.name;
    }
}

using PreludePassword = PreludeTextField;

TEST_F(PreludePassword, ItsBoxAndElementShareItsPlaceWithinTheWindow) {
    const struct {
        const char* name;
        float windowW;
        UlvexInputBox box;
    } cases[] = {
        {"its own size", 1280, {10, 20, 320, 60, 16}},
        {"40 pixels narrower than the window at most", 300, {10, 20, 260, 60, 16}},
    };
    for (const auto& c : cases) {
        newFrame();
        g_placedInputs.clear();
        page::windowW = c.windowW;
        // The same colour is given twice, as channels for the canvas fill and as text for the HTML
        // element lying over it. Both must agree, or the element would show as a patch on its box.
        const UlvexPasswordStyle style{320, 60, {1, 2, 3, 255}, "#010203", "#FF0000"};
        // The returned box serves both the canvas fill and the element, so they cannot drift
        // apart. In a 300-pixel window its width is 300 - 40 = 260.
        const UlvexInputBox box = ulvex_password_place(style, 10.5f, 20.5f);
        ulvex_password_draw(style, box, "கடவு", "கடவுச்சொல்");
        ASSERT_EQ(paths().size(), 1u) << c.name;
        // The recording gives edges while the table gives sizes, so the right and bottom are
        // worked out here.
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{c.box.x, c.box.y, c.box.x + c.box.width,
                                                              c.box.y + c.box.height}))
            << c.name;
        EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{1, 2, 3, 255})) << c.name;
        ASSERT_EQ(g_placedInputs.size(), 1u) << c.name;
        const PlacedInput& placed = g_placedInputs[0];
        EXPECT_EQ(placed.kind, ULVEX_INPUT_PASSWORD) << c.name;
        EXPECT_EQ(placed.hint, "கடவுச்சொல்") << c.name;
        EXPECT_EQ(placed.colour, "#FF0000") << c.name;
        EXPECT_EQ(placed.background, "#010203") << c.name;
        EXPECT_EQ(placed.box.width, c.box.width) << c.name;
        EXPECT_EQ(placed.box.height, c.box.height) << c.name;
    }
}

class PreludeSearch : public PreludeTextField {
protected:
    // The base constructor has already emptied the placed inputs and messages; these three are
    // what a search bar adds.
    PreludeSearch() {
        g_inputValues.clear();
        g_clearedInputs.clear();
        g_svgLoads.clear();
    }
};

// The bar is 350 by 50 from (0, 10). Its element runs from 45 to 315, which leaves the last 35
// pixels for the clear button. A click at (335, 35) hits it and one at x = 351 misses. The cross
// is still drawn in the frame that clears the text, hence three paths there.
TEST_F(PreludeSearch, ItsElementStandsBetweenItsIconsAndTheClearButtonEmptiesIt) {
    const struct {
        const char* name;
        const char* stored;
        float x, y;
        bool click;
        std::size_t paths;  // bar, icon, and the clear button's cross while it holds text
        bool cleared;
    } cases[] = {
        {"empty: no clear button", "", 0, 0, false, 2, false},
        {"holding text", "அ", 0, 0, false, 3, false},
        {"a click on the clear button", "அ", 335, 35, true, 3, true},
        {"a click 16 pixels off it", "அ", 351, 35, true, 3, false},
    };
    for (const auto& c : cases) {
        newFrame();
        g_placedInputs.clear();
        // Stored again in every pass, since the case that clears the field leaves this value
        // empty.
        g_inputValues["தேடு"] = c.stored;
        pointAt(c.x, c.y, c.click);
        UlvexSearchBar bar = ulvex_search_place(0.5f, 10.5f);
        ulvex_search_settle(bar, -1, -1);
        UlvexSearchIcons icons;
        ulvex_search_draw(UlvexSearchStyle{}, bar, icons, "தேடு", "தேடுக");
        ASSERT_EQ(paths().size(), c.paths) << c.name;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{0, 10, 350, 60})) << c.name;
        ASSERT_EQ(g_placedInputs.size(), 1u) << c.name;
        EXPECT_EQ(g_placedInputs[0].kind, ULVEX_INPUT_SEARCH) << c.name;
        EXPECT_EQ(g_placedInputs[0].hint, "தேடுக") << c.name;
        EXPECT_EQ(g_placedInputs[0].box.x, 45.0f) << c.name;
        EXPECT_EQ(g_placedInputs[0].box.width, 270.0f) << c.name;
        // Empty is right in two cases: the click cleared it, or it held nothing to begin with.
        EXPECT_EQ(g_inputValues["தேடு"].empty(), c.cleared || !*c.stored) << c.name;
        EXPECT_EQ(g_clearedInputs.size(), c.cleared ? 1u : 0u) << c.name;
        // Emptied by hand because the fixture's constructor runs once for the whole table, and the
        // next case expects no cleared input.
        g_clearedInputs.clear();
    }
}

TEST_F(PreludeSearch, TheParentsSizeWinsWithinTheWindowAndAnSvgIconIsRasterisedOnce) {
    UlvexSearchBar bar = ulvex_search_place(0, 0);
    ulvex_search_settle(bar, 500, 70);
    EXPECT_EQ(bar.w, 500.0f);
    EXPECT_EQ(bar.h, 70.0f);
    // A width already in the bar is still checked when no parent imposes one, so settling cuts
    // 5000 to the window's 1280.
    bar.w = 5000;
    ulvex_search_settle(bar, -1, -1);
    EXPECT_EQ(bar.w, 1280.0f);

    UlvexSearchStyle style;
    // The capital letters show that the file's ending is matched whatever its case; otherwise the
    // SVG loader would not have run.
    style.searchImage = "icons/find.SVG";
    UlvexSearchIcons icons;
    // Both frames share one icons object. The first load fails, yet the second frame does not try
    // again, so a handle of -1 alone does not mean that the icon is still to be loaded. A picture
    // behaves the other way.
    for (int frame = 0; frame < 2; ++frame) ulvex_search_draw(style, bar, icons, "தேடு", "");
    EXPECT_EQ(g_svgLoads, std::vector<std::string>{"icons/find.SVG"});
    EXPECT_EQ(icons.search, -1);
}

using PreludeTextButton = PreludePage;

// The label's box runs from x = 100 to 156 with its right edge included: 156 is a click and 157 is
// not. Hovering alone changes the colour and the cursor without reporting a click.
TEST_F(PreludeTextButton, ItsLabelTakesTheClickAndChangesColourUnderThePointer) {
    // "abcd" at 20 pixels: 40 wide here, plus 16.
    const UlvexTextButtonStyle style{"white", "green", 20};
    const struct {
        const char* name;
        float x, y;
        bool click;
        bool clicked;
        const char* colour;
    } cases[] = {
        {"away", 300, 300, true, false, "white"},
        {"over it", 150, 120, false, false, "green"},
        {"a click at its right end", 156, 139, true, true, "green"},
        {"a click just past it", 157, 120, true, false, "white"},
    };
    for (const auto& c : cases) {
        newFrame();
        // Zeroed for each case so that the count below covers this case's request alone.
        page::handCursors = 0;
        pointAt(c.x, c.y, c.click);
        const UlvexTextButton b = ulvex_text_button_place(style, 100, 100, "abcd");
        EXPECT_EQ(b.w, 56.0f) << c.name;
        EXPECT_EQ(ulvex_text_button_pointer(b), c.clicked) << c.name;
        ulvex_text_button_draw(style, b);
        ASSERT_EQ(page::texts.size(), 1u) << c.name;
        EXPECT_EQ(page::texts[0].colour, c.colour) << c.name;
        // The text is anchored at its centre: 100 + 56 / 2 = 128.
        EXPECT_EQ(page::texts[0].x, 128.0f) << c.name;
        EXPECT_EQ(page::texts[0].y, 112.0f) << c.name;  // 20 down, less half the size, and 2
        EXPECT_EQ(page::texts[0].align, "center") << c.name;
        EXPECT_EQ(page::texts[0].size, 20.0f) << c.name;
        // The hand cursor follows the hover colour, not the click, so the case that merely points
        // at the label expects it too.
        EXPECT_EQ(page::handCursors, std::string(c.colour) == "green" ? 1 : 0) << c.name;
    }
}

class PreludePicture : public PreludeSearch {
protected:
    // The base fixtures have emptied the SVG loads and inputs by now, so just the GIF list is
    // left.
    PreludePicture() { g_placedGifs.clear(); }
};

// Width follows the slider's rule: written 500 in a room of 300 gives 300, written 50 stays.
// Height has no such choice: a forced 40 replaces the default 100 outright.
TEST_F(PreludePicture, ItsWidthIsItsOwnOrItsParentsWithinTheWindowAndItsParentsHeightWins) {
    const struct {
        const char* name;
        bool written;
        float w, forcedW, forcedH;
        float expectedW, expectedH;
    } cases[] = {
        {"100 by 100", false, 100, -1, -1, 100, 100},
        {"the parent's size replaces an unwritten width", false, 100, 300, 40, 300, 40},
        {"a written width is kept within the room", true, 500, 300, -1, 300, 100},
        {"a written width narrower than the room stays", true, 50, 300, -1, 50, 100},
        {"never wider than the window", true, 5000, -1, -1, 1280, 100},
    };
    for (const auto& c : cases) {
        UlvexPictureStyle style;
        style.widthWritten = c.written;
        UlvexPicture p = ulvex_picture_place(10.9f, 20.1f);
        // Goes in before settling, which takes the picture's current width as the one to fit.
        p.w = c.w;
        ulvex_picture_settle(style, p, c.forcedW, c.forcedH);
        EXPECT_EQ(p.x, 10.0f) << c.name;
        EXPECT_EQ(p.y, 20.0f) << c.name;
        EXPECT_EQ(p.w, c.expectedW) << c.name;
        EXPECT_EQ(p.h, c.expectedH) << c.name;
    }
}

TEST_F(PreludePicture, ASvgFileIsRasterisedAtTheBoxSizeAndTriedAgainWhileItCannotBeRead) {
    const UlvexPictureStyle style{"a.svg", ULVEX_PICTURE_SVG, 8};
    UlvexPicture p = ulvex_picture_place(0, 0);
    ulvex_picture_settle(style, p, -1, -1);
    // The caller keeps the handle between frames. It stays at -1 after a failed load, and that is
    // what makes the next draw ask the loader again, giving two loads for two frames.
    int handle = -1;
    for (int frame = 0; frame < 2; ++frame) ulvex_picture_draw(style, p, handle, "gif_1");
    // The stand-in loader fails (-1) every time: nothing is drawn.
    EXPECT_EQ(g_svgLoads, (std::vector<std::string>{"a.svg", "a.svg"}));
    EXPECT_TRUE(paths().empty());
    EXPECT_TRUE(g_placedGifs.empty());
}

// The picture covers 0 to 200 across, so a pointer at 210 is exactly ten pixels off and still
// near, while 212 is not. The flag is worked out when drawing, so the pointer has to be set first.
TEST_F(PreludePicture, AGifIsAnElementOverTheCanvasThatRestartsNearThePointer) {
    const UlvexPictureStyle style{"a.gif", ULVEX_PICTURE_GIF, 6};
    const struct {
        const char* name;
        float x, y;
        bool near;
    } cases[] = {
        {"on it", 50, 50, true},
        {"within ten pixels", 210, 50, true},
        {"further", 212, 50, false},
    };
    for (const auto& c : cases) {
        g_placedGifs.clear();
        pointAt(c.x, c.y, false);
        UlvexPicture p = ulvex_picture_place(0, 0);
        p.w = 200;
        ulvex_picture_settle(style, p, -1, -1);
        int handle = -1;
        ulvex_picture_draw(style, p, handle, "gif_7");
        ASSERT_EQ(g_placedGifs.size(), 1u) << c.name;
        EXPECT_EQ(g_placedGifs[0].id, "gif_7") << c.name;
        EXPECT_EQ(g_placedGifs[0].path, "a.gif") << c.name;
        EXPECT_EQ(g_placedGifs[0].w, 200.0f) << c.name;
        EXPECT_EQ(g_placedGifs[0].radius, 6.0f) << c.name;
        EXPECT_EQ(g_placedGifs[0].near, c.near) << c.name;
        // A GIF goes through its element and not through an image handle, so the handle must come
        // back as it went in.
        EXPECT_EQ(handle, -1) << c.name;
        EXPECT_TRUE(paths().empty()) << c.name;
    }
}

}  // namespace
