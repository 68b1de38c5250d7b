// The prelude's check box and layout kinds, played natively into the
// recording: where each places itself and its children, how it answers the
// pointer, and what it draws. The browser suites (tests/web/test_widgets_*.py,
// test_layout_*.py) show the same widgets on real pages.
#include <map>
#include <string>
#include <unordered_map>

// The other kinds' definitions are prelude_widgets_test.cpp's: this suite
// takes their declarations only.
#define KELA_PRELUDE_PREBUILT
#include "prelude_page.h"
#undef KELA_PRELUDE_PREBUILT

// What the earlier sections hold in a web program: the program's variables
// and their validation messages, a failed handler's report, the window's
// text scale (none here), a
// text's line (as tall as its size, whatever its weight and font) and
// whether a box lies wholly outside the clip it is drawn in.
inline std::map<std::string, std::any> global_vars;
inline std::map<std::string, std::string> g_inputErrors;
inline std::vector<std::string> handlerFailures;
inline void ulvex_handler_failed(const char* what) { handlerFailures.push_back(what); }
inline float responsiveTextSize(float baseSize, float) { return baseSize; }
inline float ulvex_text_widget_height(float size, const char*, const char*) { return size; }
inline bool ulvex_outside_clip(float x, float y, float w, float h) {
    if (g_currentClipW < 0.0f || g_currentClipH < 0.0f) return false;
    return y > g_currentClipY + g_currentClipH || y + h < g_currentClipY || x > g_currentClipX + g_currentClipW ||
           x + w < g_currentClipX;
}
inline bool ulvex_outside_clip(float y, float h) { return ulvex_outside_clip(g_currentClipX, y, 0, h); }
inline bool ulvex_in_view(float y, float h, float top, float height) {
    return y + h + 100.0f >= top && y - 100.0f <= top + height;
}
inline float ulvex_align_x(float x, float parentW, float childW, float align) {
    return childW > parentW ? x : x + (parentW - childW) * (1.0f + align) / 2.0f;
}

// The scrolling views, which record what they are asked.
struct ScrollCall {
    char what;  // 'v' the view, 'b' its bar, 'p' the page's turn
    char axis;
    float x, y, w, h, content;
};
inline std::vector<ScrollCall> scrollCalls;
inline float ulvex_scroll_view(float& offset, char axis, float x, float y, float w, float h, float content) {
    scrollCalls.push_back({'v', axis, x, y, w, h, content});
    return content;
}
inline void ulvex_scroll_bar(float, char axis, float x, float y, float w, float h, float content) {
    scrollCalls.push_back({'b', axis, x, y, w, h, content});
}
inline void ulvex_page_scroll(float&, float x, float y, float w, float h, float content) {
    scrollCalls.push_back({'p', 'y', x, y, w, h, content});
}

#include "25_web_widgets_check_box.cpp"
#include "25_web_widgets_layout.cpp"

namespace {

class PreludeCheckBox : public PreludePage {
protected:
    PreludeCheckBox() {
        global_vars.clear();
        g_inputErrors.clear();
    }
};

TEST_F(PreludeCheckBox, SizedByTheProgramThenByItsParentWithItsLabelBeside) {
    const struct {
        const char* name;
        float forcedW, forcedH, w, h;
        float boxW, boxH;
    } cases[] = {
        {"24 square by default", -1, -1, 24, 24, 24, 24},
        {"the program's size", -1, -1, 30, 40, 30, 40},
        {"the parent's size wins", 50, 60, 30, 40, 50, 60},
    };
    for (const auto& c : cases) {
        newFrame();
        bool checked = false;
        const UlvexCheck cb = ulvex_check_box(UlvexCheckBoxStyle{}, checked, 10, 20, c.forcedW, c.forcedH, "", c.w, c.h);
        EXPECT_EQ(cb.w, c.boxW) << c.name;
        EXPECT_EQ(cb.h, c.boxH) << c.name;
        // Unchecked: its ring only.
        ASSERT_EQ(paths().size(), 1u) << c.name;
        EXPECT_TRUE(paths()[0].stroke) << c.name;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{10, 20, 10 + c.boxW, 20 + c.boxH})) << c.name;
        // A 16-pixel line centred on the box, 12 pixels to its right.
        EXPECT_EQ(cb.labelX, 10 + c.boxW + 12) << c.name;
        EXPECT_EQ(cb.labelY, 20 + (c.boxH - 16) / 2) << c.name;
    }
}

TEST_F(PreludeCheckBox, ALabelOfAnotherKindIsLeftToItsCode) {
    bool checked = false;
    UlvexCheck cb = ulvex_check_box(UlvexCheckBoxStyle{}, checked, 10, 20, -1, -1, nullptr);
    EXPECT_EQ(cb.labelX, 46.0f);
    EXPECT_EQ(cb.labelY, 0.0f);
}

TEST_F(PreludeCheckBox, TheLabelTakesTheClickAndABoundBoxWritesItsVariable) {
    // "abcd" at 16 pixels is 32 wide: the click reaches 24 + 15 + 32 pixels
    // from the box's left.
    const struct {
        const char* name;
        float x;
        bool flips;
    } cases[] = {
        {"on the box", 15, true},
        {"at the label's end", 81, true},
        {"past the label", 83, false},
    };
    UlvexCheckBoxStyle style;
    style.name = "ஏற்பு";
    for (const auto& c : cases) {
        newFrame();
        global_vars.clear();
        page::handCursors = 0;
        pointAt(c.x, 30, true);
        bool checked = false;
        ulvex_check_box(style, checked, 10, 20, -1, -1, "abcd");
        EXPECT_EQ(checked, c.flips) << c.name;
        EXPECT_EQ(page::handCursors, c.flips ? 1 : 0) << c.name;
        // The variable exists from the first frame, flipped or not.
        ASSERT_EQ(global_vars.count("ஏற்பு"), 1u) << c.name;
        EXPECT_EQ(std::any_cast<bool>(global_vars["ஏற்பு"]), c.flips) << c.name;
        // Checked: the filled box and its tick.
        EXPECT_EQ(paths().size(), c.flips ? 2u : 1u) << c.name;
    }
}

TEST_F(PreludeCheckBox, ABoundBoxReadsItsVariableBackEvenOutOfView) {
    UlvexCheckBoxStyle style;
    style.name = "ஏற்பு";
    const struct {
        const char* name;
        std::any value;
        bool checked;
    } cases[] = {
        {"true", std::any(true), true},
        {"false", std::any(false), false},
        {"no truth value", std::any(std::string("ஆம்")), false},
    };
    // A view that shows only what lies above y = 100.
    g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = 500, g_currentClipH = 100;
    for (const auto& c : cases) {
        newFrame();
        global_vars["ஏற்பு"] = c.value;
        bool checked = !c.checked;
        pointAt(15, 330, true);
        ulvex_check_box(style, checked, 10, 320, -1, -1, "");
        EXPECT_EQ(checked, c.checked) << c.name;
        EXPECT_TRUE(paths().empty()) << c.name;
    }
}

TEST_F(PreludeCheckBox, TheProgramsMessageIsRingedInRedBelowABoundBox) {
    UlvexCheckBoxStyle style;
    bool checked = false;
    const UlvexCheck cb = ulvex_check_box(style, checked, 10, 20, -1, -1, "");
    g_inputErrors["ஏற்பு"] = "தேவை";
    ulvex_check_box_message(style, cb);  // unbound: nothing of it
    EXPECT_EQ(paths().size(), 1u);
    style.name = "ஏற்பு";
    ulvex_check_box_message(style, cb);
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(boundsOf(paths()[1]), (std::array<float, 4>{8, 18, 36, 46}));
    EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{244, 67, 54, 255}));
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "தேவை");
    EXPECT_EQ(page::texts[0].y, 50.0f);
}

TEST(PreludeButtonRun, AFailingHandlerIsReportedAndTheFrameGoesOn) {
    handlerFailures.clear();
    int runs = 0;
    ulvex_button_run([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handlerFailures.empty());
    EXPECT_NO_THROW(ulvex_button_run([&] { throw std::runtime_error("x"); }));
    EXPECT_EQ(handlerFailures, std::vector<std::string>{"பொத்தான் செயல் பிழை"});
}

class PreludeLine : public PreludePage {
protected:
    PreludeLine() { scrollCalls.clear(); }
};

TEST_F(PreludeLine, AColumnIsSizedByItsChildrenItsParentItsOwnSizeOrTheWindow) {
    const float widths[] = {100, 300, -1};
    const float heights[] = {40, 60, -1};  // the last hidden: no room, no gap
    const struct {
        const char* name;
        UlvexColumnStyle style;
        float forcedW, forcedH;
        float w, h;
    } cases[] = {
        {"its widest child, its children stacked with a gap", {10}, -1, -1, 300, 110},
        {"its parent's size", {10}, 200, 500, 200, 500},
        {"its own size over its parent's", {10, 250, 90}, 200, 500, 250, 90},
        {"the window's at the page's corner", {10, NAN, NAN, true, true}, -1, -1, 1280, 800},
        {"its parent's over the window's", {10, NAN, NAN, true, true}, 200, 500, 200, 500},
        {"never wider than the window", {10, 3000}, -1, -1, 1280, 110},
    };
    for (const auto& c : cases) {
        const UlvexColumn col = ulvex_column(c.style, 5, 7, c.forcedW, c.forcedH, widths, heights, 3, nullptr);
        EXPECT_EQ(col.w, c.w) << c.name;
        EXPECT_EQ(col.h, c.h) << c.name;
        EXPECT_EQ(col.viewH, c.h) << c.name;
        EXPECT_EQ(col.first, 7.0f) << c.name;  // aligned at its top
    }
    EXPECT_TRUE(scrollCalls.empty());
}

TEST_F(PreludeLine, AColumnAlignsItsChildrenDownWhereTheyFit) {
    const float widths[] = {100};
    const float heights[] = {100};
    const struct {
        const char* name;
        float alignY, height;
        float first;
    } cases[] = {
        {"centred", 0, 300, 110},
        {"at the end", 1, 300, 210},
        {"too tall to fit: at the top", 1, 50, 10},
    };
    for (const auto& c : cases) {
        UlvexColumnStyle style;
        style.height = c.height;
        style.alignY = c.alignY;
        EXPECT_EQ(ulvex_column(style, 0, 10, -1, -1, widths, heights, 1, nullptr).first, c.first) << c.name;
    }
}

TEST_F(PreludeLine, AScrollingColumnIsAViewToTheWindowsEdgeClippingItsChildren) {
    const float widths[] = {100};
    const float heights[] = {2000};
    float offset = 30;
    UlvexColumnStyle view;
    view.scroll = 'v';
    const UlvexColumn col = ulvex_column(view, 10, 200, -1, -1, widths, heights, 1, &offset);
    // As tall as its children, but no further than the window's bottom.
    EXPECT_EQ(col.h, 2000.0f);
    EXPECT_EQ(col.viewH, 600.0f);
    EXPECT_EQ(col.first, 170.0f);  // its offset taken off
    ASSERT_EQ(scrollCalls.size(), 1u);
    EXPECT_EQ(scrollCalls[0].what, 'v');
    EXPECT_EQ(scrollCalls[0].axis, 'y');
    EXPECT_EQ(scrollCalls[0].h, 600.0f);
    EXPECT_EQ(scrollCalls[0].content, 2000.0f);
    EXPECT_EQ((std::array<float, 4>{g_currentClipX, g_currentClipY, g_currentClipW, g_currentClipH}),
              (std::array<float, 4>{10, 200, 100, 600}));
    ulvex_column_close(view, col, &offset, 900);
    // The clip it stood in comes back, then its bar.
    EXPECT_EQ(g_currentClipW, -1.0f);
    ASSERT_EQ(scrollCalls.size(), 2u);
    EXPECT_EQ(scrollCalls[1].what, 'b');

    // The page's own view: its wheel's turn over what its children took.
    scrollCalls.clear();
    UlvexColumnStyle page;
    page.scroll = 'p';
    const UlvexColumn root = ulvex_column(page, 0, 0, -1, -1, widths, heights, 1, &offset);
    EXPECT_TRUE(scrollCalls.empty());
    ulvex_column_close(page, root, &offset, 1000);
    ASSERT_EQ(scrollCalls.size(), 1u);
    EXPECT_EQ(scrollCalls[0].what, 'p');
    EXPECT_EQ(scrollCalls[0].content, 1030.0f);
}

// Where each child of a column goes along its line, and where the cursor
// stands after it.
TEST_F(PreludeLine, AColumnsLineGivesEachChildItsSpotAndPassesIt) {
    const float widths[] = {100, 300, 50, 80, 60};
    const float heights[] = {40, -1, 30, 20, 50};  // the second hidden: no room, no gap
    UlvexColumnStyle style;
    style.spacing = 10;
    style.height = 500;
    style.alignX = 0;
    style.flex = 3;
    style.roles = "..f..";
    const UlvexColumn col = ulvex_column(style, 0, 0, 400, -1, widths, heights, 5, nullptr);
    // 40, 20 and 50 with their spacing, and a gap of 25 written with its
    // own: 500 - 165 leaves 335 for three shares.
    UlvexLine line = ulvex_column_line(style, col, widths, heights, 5, 25);
    EXPECT_FLOAT_EQ(line.share, 335.0f / 3.0f);

    const UlvexSpot first = *line.take(0);
    EXPECT_EQ((std::array<float, 4>{first.x, first.y, first.w, first.h}), (std::array<float, 4>{150, 0, -1, -1}));
    EXPECT_EQ(line.cursor, 50.0f);
    line.take(1);
    EXPECT_EQ(line.cursor, 50.0f);  // hidden: passed without a gap
    const UlvexSpot share = *line.flex(2, 2);
    EXPECT_EQ(share.y, 50.0f);
    EXPECT_FLOAT_EQ(share.h, 670.0f / 3.0f);  // imposed: two shares
    EXPECT_EQ(share.w, -1.0f);
    EXPECT_FLOAT_EQ(line.cursor, 50.0f + 670.0f / 3.0f + 10.0f);
    line.skip(5);
    const float before = line.cursor;
    EXPECT_FLOAT_EQ(before, 50.0f + 670.0f / 3.0f + 25.0f);

    // A child that moves the cursor itself: the line follows the edge it
    // writes, with the spacing after; one that spans takes the whole width.
    UlvexSpot* mover = line.moves(3);
    EXPECT_EQ(mover->x, 160.0f);
    EXPECT_EQ(line.cursor, before);
    mover->y += 120;
    line.follow();
    EXPECT_FLOAT_EQ(line.cursor, before + 130.0f);
    const UlvexSpot tabs = *line.spans(4);
    EXPECT_EQ((std::array<float, 2>{tabs.x, tabs.w}), (std::array<float, 2>{0, 400}));
}

TEST_F(PreludeLine, AChildThatOnlyDrawsShowsOnlyNearTheClipOrTheView) {
    const float widths[] = {100};
    const float heights[] = {40};
    const struct {
        const char* name;
        float cursor;
        bool mayPass, list, shows;
    } cases[] = {
        {"in the clip", 300, true, false, true},
        {"within the margin below it", 790, true, false, true},
        {"far below it", 2000, true, false, false},
        {"far below, but it keeps state", 2000, false, false, true},
        {"far below a list view's view", 2000, true, true, false},
        {"in a list view's view", 300, true, true, true},
    };
    for (const auto& c : cases) {
        g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = 1280, g_currentClipH = 700;
        UlvexLine line{true, c.cursor, 0, 1280, -1, 0, 0, widths, heights};
        if (c.list) line.viewTop = 0, line.viewH = 700;
        EXPECT_EQ((c.mayPass ? line.seen(0) : line.take(0)) != nullptr, c.shows) << c.name;
        EXPECT_EQ(line.cursor, c.cursor + 40) << c.name;  // passed whether it shows or not
    }
}

TEST_F(PreludeLine, ARowsLineCentresEachChildDownAndImposesItsShares) {
    const float widths[] = {100, 0, -1};
    const float heights[] = {40, 20, 10};
    UlvexRowStyle style;
    style.spacing = 10;
    style.width = 500;
    style.height = 100;
    style.alignY = 0;
    style.flex = 2;
    style.roles = ".f.";
    const UlvexRow row = ulvex_row(style, 5, 0, -1, -1, widths, heights, 3, nullptr);
    UlvexLine line = ulvex_row_line(style, row, widths, heights, 0);
    const UlvexSpot first = *line.take(0);
    EXPECT_EQ((std::array<float, 2>{first.x, first.y}), (std::array<float, 2>{5, 30}));
    const UlvexSpot share = *line.flex(1, 2);
    EXPECT_EQ(share.x, 115.0f);
    EXPECT_EQ(share.y, 40.0f);
    EXPECT_EQ(share.w, row.share * 2);
    EXPECT_EQ(line.cursor, 115.0f + row.share * 2 + 10.0f);
    // A hidden child takes no room.
    const float before = line.cursor;
    line.take(2);
    EXPECT_EQ(line.cursor, before);
}

TEST_F(PreludeLine, TheWidthARowsGapsAreWrittenToTakeComesOffItsShares) {
    const float widths[] = {100, 0};
    const float heights[] = {10, 10};
    UlvexRowStyle style;
    style.width = 500;
    style.flex = 1;
    style.roles = ".f";
    const UlvexRow row = ulvex_row(style, 0, 0, -1, -1, widths, heights, 2, nullptr);
    EXPECT_EQ(ulvex_row_line(style, row, widths, heights, 0).share, 400.0f);
    EXPECT_EQ(ulvex_row_line(style, row, widths, heights, 150).share, 250.0f);
}

TEST(PreludeScroll, EachViewKeepsItsOffsetUnderItsIdFromFrameToFrame) {
    *ulvex_scroll_offset(7) = 120;
    *ulvex_scroll_offset(8) = 30;
    EXPECT_EQ(*ulvex_scroll_offset(7), 120.0f);
    EXPECT_EQ(*ulvex_scroll_offset(8), 30.0f);
    EXPECT_EQ(*ulvex_scroll_offset(9), 0.0f);  // a new view starts at its top
}

TEST_F(PreludeLine, AListViewsLineCentresEachChildByItsWidthInTheWindow) {
    const float heights[] = {50, 30};
    float offset = 0;
    const UlvexList list = ulvex_list(20, 10, heights, 2, &offset);
    UlvexLine line = ulvex_list_line(list, heights);
    // However wide: wider than the window, it starts left of the list.
    EXPECT_EQ(line.take(0, 200.0f)->x, 20.0f + 540.0f);
    EXPECT_EQ(line.take(1, 2000.0f)->x, 20.0f - 360.0f);
    EXPECT_EQ(line.cursor, 10.0f + 80.0f);  // no spacing in a list
}

TEST_F(PreludeLine, ARowSharesWhatIsLeftAndStartsByItsAlignment) {
    const float widths[] = {100, 50, -1, 999};
    const float heights[] = {40, 20, 10, 30};
    const struct {
        const char* name;
        UlvexRowStyle style;
        float first, share;
    } cases[] = {
        // 100 + 50 + 999 and two gaps of 10: 1169 of 1280, the hidden child
        // taking no room.
        {"at its start", {10, NAN, NAN, true, true}, 0, 0},
        {"at its end", {10, NAN, NAN, true, true, false, 1}, 111, 0},
        {"centred", {10, NAN, NAN, true, true, false, 0}, 55.5f, 0},
        // The last child takes a share instead: 100 + 50 and two gaps leave
        // 1110 for its three shares, and it fills the row.
        {"shares", {10, NAN, NAN, true, true, false, 1, -1, 3, "...f"}, 0, 370},
    };
    for (const auto& c : cases) {
        const UlvexRow row = ulvex_row(c.style, 0, 0, -1, -1, widths, heights, 4, nullptr);
        EXPECT_EQ(row.w, 1280.0f) << c.name;
        EXPECT_EQ(row.first, c.first) << c.name;
        EXPECT_EQ(row.share, c.share) << c.name;
    }
    // A gap's width is the one the program writes, not its measured one;
    // it moves the start again: 100 + 50 + 999 and two gaps of 10.
    UlvexRowStyle end{10, NAN, NAN, true, true, false, 1, -1, 0, "g..."};
    UlvexRow row = ulvex_row(end, 0, 0, -1, -1, widths, heights, 4, nullptr);
    EXPECT_EQ(row.first, 1280.0f - (50 + 999 + 2 * 10));
    ulvex_row_gaps(end, row, 100);
    EXPECT_EQ(row.first, 1280.0f - (100 + 50 + 999 + 2 * 10));
}

TEST_F(PreludeLine, ARowIsAsTallAsItsTallestChildAndPlacesEachByItsAlignment) {
    const float widths[] = {100, 50};
    const float heights[] = {40, 20};
    const struct {
        const char* name;
        float alignY;
        float top;  // of the 20-pixel child
    } cases[] = {
        {"top", -1, 5},
        {"centre", 0, 15},
        {"bottom", 1, 25},
    };
    for (const auto& c : cases) {
        UlvexRowStyle style;
        style.alignY = c.alignY;
        const UlvexRow row = ulvex_row(style, 0, 5, -1, -1, widths, heights, 2, nullptr);
        EXPECT_EQ(row.w, 150.0f) << c.name;
        EXPECT_EQ(row.h, 40.0f) << c.name;
        EXPECT_EQ(row.childY(20), c.top) << c.name;
    }
}

TEST_F(PreludeLine, AScrollingRowIsAViewToTheWindowsRightEdge) {
    const float widths[] = {3000};
    const float heights[] = {40};
    float offset = 25;
    UlvexRowStyle style;
    style.scrolls = true;
    const UlvexRow row = ulvex_row(style, 80, 10, -1, -1, widths, heights, 1, &offset);
    EXPECT_EQ(row.viewW, 1200.0f);
    EXPECT_EQ(row.first, 55.0f);
    ASSERT_EQ(scrollCalls.size(), 1u);
    EXPECT_EQ(scrollCalls[0].axis, 'x');
    EXPECT_EQ(scrollCalls[0].content, 3150.0f);  // room to scroll past its end
    EXPECT_EQ((std::array<float, 4>{g_currentClipX, g_currentClipY, g_currentClipW, g_currentClipH}),
              (std::array<float, 4>{80, 10, 1200, 40}));
    ulvex_row_close(row, &offset);
    EXPECT_EQ(g_currentClipW, -1.0f);
    ASSERT_EQ(scrollCalls.size(), 2u);
    EXPECT_EQ(scrollCalls[1].what, 'b');
}

TEST_F(PreludeLine, FieldsInARowTooNarrowShareItsRoomDownToTheLeastAndWhatStillOverflowsScrolls) {
    // Two fields of 320 and a button of 100, 8 apart: 756 wide.
    const float widths[] = {320, 320, 100};
    const float heights[] = {60, 60, 40};
    const UlvexRowStyle style{8, NAN, NAN, false, false, false, -1, -1, 0, "ss."};
    const struct {
        const char* name;
        float window, forcedW;
        float field;  // each field's width, -1 when it keeps its own
        float w;
        bool scrolls;
    } cases[] = {
        {"a wide window", 1280, -1, -1, 756, false},
        // 500 - 100 - 16 = 384 for the two fields.
        {"500 pixels", 500, -1, 192, 500, false},
        {"a phone", 390, -1, 137, 390, false},
        {"the width its parent imposes", 1280, 400, 142, 400, false},
        // Each field down to 120: 356, which the window shows 300 of.
        {"narrower than the least", 300, -1, 120, 356, true},
    };
    for (const auto& c : cases) {
        page::windowW = c.window;
        scrollCalls.clear();
        float offset = 25;
        const UlvexRow row = ulvex_row(style, 0, 0, c.forcedW, -1, widths, heights, 3, &offset);
        EXPECT_FLOAT_EQ(row.w, c.w) << c.name;
        EXPECT_EQ(row.scrolling, c.scrolls) << c.name;
        UlvexLine line = ulvex_row_line(style, row, widths, heights, 0);
        const float first = c.scrolls ? -25.0f : 0.0f;  // a view keeps its offset, else it has none
        const UlvexSpot one = *line.take(0), two = *line.take(1), button = *line.take(2);
        EXPECT_FLOAT_EQ(one.x, first) << c.name;
        EXPECT_FLOAT_EQ(one.w, c.field) << c.name;
        EXPECT_FLOAT_EQ(two.w, c.field) << c.name;
        const float field = c.field < 0 ? 320 : c.field;
        EXPECT_FLOAT_EQ(two.x, first + field + 8) << c.name;
        EXPECT_FLOAT_EQ(button.x, first + 2 * (field + 8)) << c.name;
        EXPECT_EQ(button.w, -1.0f) << c.name;
        ulvex_row_close(row, &offset);
        if (c.scrolls) {
            ASSERT_EQ(scrollCalls.size(), 2u) << c.name;
            EXPECT_EQ(scrollCalls[0].w, 300.0f) << c.name;
            EXPECT_EQ(scrollCalls[0].content, 356.0f) << c.name;
            EXPECT_EQ(scrollCalls[1].what, 'b') << c.name;
        } else {
            EXPECT_TRUE(scrollCalls.empty()) << c.name;
            EXPECT_EQ(offset, 0.0f) << c.name;
        }
    }
}

TEST(PreludeStack, EachChildIsPlacedInTheBoxByTheAlignmentAndItsOffsets) {
    const float widths[] = {100, 40};
    const float heights[] = {50, 20};
    const struct {
        const char* name;
        float alignX, alignY, dx, dy;
        float x, y;  // of the 40 by 20 child
    } cases[] = {
        {"top left", -1, -1, 0, 0, 10, 20},
        {"centred", 0, 0, 0, 0, 40, 35},
        {"bottom right, moved", 1, 1, 5, -3, 75, 47},
    };
    for (const auto& c : cases) {
        const UlvexStack stack = ulvex_stack(10, 20, widths, heights, 2, c.alignX, c.alignY);
        EXPECT_EQ(stack.w, 100.0f) << c.name;
        EXPECT_EQ(stack.h, 50.0f) << c.name;
        EXPECT_EQ(stack.childX(40, c.dx), c.x) << c.name;
        EXPECT_EQ(stack.childY(20, c.dy), c.y) << c.name;
    }
}

TEST_F(PreludeLine, AListViewIsAViewToTheWindowsEdgesThatAlwaysScrolls) {
    const float heights[] = {300, -1, 200};
    const struct {
        const char* name;
        float y, height;
        float viewH;
    } cases[] = {
        {"as tall as its children", 100, NAN, 500},
        {"no further than the window's bottom", 500, NAN, 300},
        {"as the program writes", 100, 120, 120},
        {"below the window: nothing shows", 900, NAN, 0},
    };
    for (const auto& c : cases) {
        scrollCalls.clear();
        float offset = 40;
        const UlvexList list = ulvex_list(30, c.y, heights, 3, &offset, c.height);
        EXPECT_EQ(list.viewW, 1250.0f) << c.name;
        EXPECT_EQ(list.viewH, c.viewH) << c.name;
        EXPECT_EQ(list.first, c.y - 40) << c.name;
        ASSERT_EQ(scrollCalls.size(), 1u) << c.name;
        EXPECT_EQ(scrollCalls[0].content, 500.0f) << c.name;
        EXPECT_EQ(g_currentClipH, c.viewH) << c.name;
        ulvex_list_close(list, &offset);
        EXPECT_EQ(g_currentClipH, -1.0f) << c.name;
        EXPECT_EQ(scrollCalls.back().what, 'b') << c.name;
    }
}

}  // namespace
