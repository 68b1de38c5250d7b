// The prelude's bottom navigation and tab bar, drawn natively into the
// recording: where each stands, which item a click falls on, and what each
// asks the canvas and the text layer to draw. The browser suite
// (tests/web/test_widgets_navigation.py) shows the same bars on real pages.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

// The page header compiles the section named here in place of its default sections, so the name
// has to be defined before the header is included.
#define KELA_PAGE_SECTION "25_web_widgets_navigation.cpp"
#include "prelude_page_within.h"

namespace {

// The tests first place a bar, which measures it and settles the click, then hand the result to
// the matching draw function and search the recorded paths and texts. The helpers here do that
// searching.
class PreludeBars : public PreludePage {
protected:
    // The base fixture does not reset these two globals, so without this a test that sets them
    // would change how clicks count in the tests after it.
    PreludeBars() { g_block_background_clicks = g_inside_overlay = false; }

    // Gives the first match, so after several frames it is the earliest frame's text. The pointer
    // goes into page::texts and must not be kept across further drawing, which may move the
    // elements.
    const page::Text* textOf(const std::string& text) const {
        for (const page::Text& t : page::texts) {
            if (t.text == text) return &t;
        }
        return nullptr;
    }

    // The filled path whose bounds are these, or null.
    const nvg::RecordedPath* rectAt(float left, float top, float right, float bottom) const {
        for (const auto& path : paths()) {
            // The comparison is exact, with no tolerance, so the tests choose sizes whose edges
            // fall on whole numbers.
            if (boundsOf(path) == std::array<float, 4>{left, top, right, bottom}) return &path;
        }
        return nullptr;
    }

    int circles() const {
        int count = 0;
        // A plain rectangle has four points, while a circle built from four curves has more than
        // eight once its control points are counted. Other curved shapes would be counted too.
        for (const auto& path : paths()) count += pointsOf(path).size() > 8;
        return count;
    }
};

// The third tab has no label but still takes up a share, so the fourth keeps index 3.
const UlvexBarItem kTabs[] = {{"ஒன்று"}, {"இரண்டு"}, {}, {"நான்கு"}};

TEST_F(PreludeBars, ATabBarSpansItsParentOrToTheWindowsEdgeAndAClickSelectsTheTabUnderIt) {
    const struct {
        const char* name;
        float forcedW;
        float px, py;
        bool click;
        bool pressed;
        // A clicked of -1 means no item. Each case starts with tab 1 selected, so a selected of 1
        // shows that the selection was left alone.
        int clicked, selected;
    } cases[] = {
        {"to the window's edge, the third tab", -1, 100 + 600 + 10, 210, true, true, 2, 2},
        {"the first tab, at the bar's top edge", -1, 101, 200, true, true, 0, 0},
        {"its parent's width: the last tab", 400, 100 + 399, 249, true, true, 3, 3},
        {"the pointer over it without a click", -1, 150, 210, false, false, -1, 1},
        {"a click under the bar", -1, 150, 251, true, false, -1, 1},
        {"a click beside a bar of its parent's width", 400, 501, 210, true, false, -1, 1},
    };
    for (const auto& c : cases) {
        // Placing the bar writes a clicked tab into this variable, so each case needs a fresh one.
        int selected = 1;
        pointAt(c.px, c.py, c.click);
        // The item is the pointer's distance from the bar's left divided by one share. To the
        // window's edge a share is 1180 / 4 = 295, so x = 710 gives 610 / 295, which falls in tab
        // 2.
        const UlvexBar bar = ulvex_tab_bar_place(100, 200, c.forcedW, 4, selected);
        EXPECT_EQ(bar.w, c.forcedW > 0 ? c.forcedW : 1180.0f) << c.name;
        EXPECT_EQ(bar.h, 50.0f) << c.name;
        EXPECT_EQ(bar.pressed, c.pressed) << c.name;
        EXPECT_EQ(bar.clicked, c.clicked) << c.name;
        EXPECT_EQ(selected, c.selected) << c.name;
    }
}

TEST_F(PreludeBars, AClickOnPartOfABarOutsideItsViewOrBehindAnAlertIsNotTheBars) {
    int selected = 0;
    pointAt(300, 230, true);
    // The bar covers y 200 to 250 but the view ends at 220, so the click at 230 is on the bar and
    // yet outside what can be seen.
    g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = 1280, g_currentClipH = 220;
    EXPECT_FALSE(ulvex_tab_bar_place(0, 200, -1, 2, selected).pressed);
    EXPECT_EQ(ulvex_tab_bar_place(0, 200, -1, 2, selected).clicked, -1);
    // The view is the whole window again, so that only the blocking flag can turn the next click
    // away.
    g_currentClipH = 800;
    pointAt(1000, 780, true);
    g_block_background_clicks = true;
    EXPECT_FALSE(ulvex_bottom_bar_place(2).pressed);
    EXPECT_EQ(ulvex_bottom_bar_place(2).clicked, -1);
    g_inside_overlay = true;
    // The same click counts once the bar itself is drawn inside the overlay. With two items a
    // share is 640, so x = 1000 falls in item 1.
    EXPECT_EQ(ulvex_bottom_bar_place(2).clicked, 1);
    EXPECT_EQ(selected, 0);
}

TEST_F(PreludeBars, ATabBarDrawsItsFillALineUnderTheSelectedTabAndEveryLabelInItsShare) {
    int selected = 1;
    UlvexTabBarStyle style;
    style.fill[0] = 16, style.fill[1] = 32, style.fill[2] = 48;
    // The pointer is still off the page, so placing the bar leaves tab 1 selected and the drawing
    // has no ripple.
    const UlvexBar bar = ulvex_tab_bar_place(100, 200, 400, 4, selected);
    ulvex_tab_bar_draw(style, bar, selected, kTabs);

    const nvg::RecordedPath* fill = rectAt(100, 200, 500, 250);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(channelsOf(fill->paint.inner), (std::array<int, 4>{16, 32, 48, 255}));
    ASSERT_NE(rectAt(100, 250, 500, 256), nullptr);  // the shadow under it
    EXPECT_EQ(rectAt(100, 250, 500, 256)->paint.kind, nvg::PaintKind::Box);
    // A share is 400 / 4 = 100, so tab 1 spans x 200 to 300, and the line takes the bar's lowest 3
    // pixels.
    const nvg::RecordedPath* line = rectAt(200, 247, 300, 250);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(channelsOf(line->paint.inner), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(circles(), 0);

    // The tab without a label draws none.
    ASSERT_EQ(page::texts.size(), 3u);
    const struct {
        const char* text;
        // Each x is the middle of a share, such as 100 + 3.5 * 100 = 450 for the last tab. The
        // selected label is also one size larger.
        float x, size;
        const char* colour;
    } labels[] = {{"ஒன்று", 150, 14, "#E0E0E0"}, {"இரண்டு", 250, 15, "#FFFFFF"}, {"நான்கு", 450, 14, "#E0E0E0"}};
    for (const auto& label : labels) {
        const page::Text* text = textOf(label.text);
        ASSERT_NE(text, nullptr) << label.text;
        EXPECT_EQ(text->x, label.x) << label.text;
        EXPECT_EQ(text->y, 225.0f) << label.text;
        EXPECT_EQ(text->size, label.size) << label.text;
        EXPECT_EQ(text->colour, label.colour) << label.text;
        EXPECT_EQ(text->align, "center") << label.text;
    }
}

TEST_F(PreludeBars, APressedBarRipplesUnderThePointersItemAndTheNewTabIsDrawnSelectedAtOnce) {
    int selected = 0;
    pointAt(420, 230, true);
    const UlvexBar bar = ulvex_tab_bar_place(100, 200, 400, 4, selected);
    // Placing has already changed selected from 0 to 3, so drawing after it shows the new tab in
    // the same frame as the click.
    ulvex_tab_bar_draw(UlvexTabBarStyle{}, bar, selected, kTabs);
    EXPECT_EQ(selected, 3);
    ASSERT_EQ(circles(), 1);
    EXPECT_NE(rectAt(400, 247, 500, 250), nullptr);
    EXPECT_EQ(textOf("நான்கு")->colour, "#FFFFFF");
    for (const auto& path : paths()) {
        // The same limit as in circles(), which leaves just the ripple to measure.
        if (pointsOf(path).size() <= 8) continue;
        const std::array<float, 4> b = boundsOf(path);
        EXPECT_FLOAT_EQ((b[0] + b[2]) / 2, 450);  // the fourth share's middle
        EXPECT_FLOAT_EQ((b[1] + b[3]) / 2, 225);
        // A circle's control points stay within its bounding square, so these bounds give the true
        // diameter.
        EXPECT_FLOAT_EQ(b[2] - b[0], 40);
    }
}

TEST_F(PreludeBars, TheBottomNavigationIsPinnedAcrossTheWindowsBottomAndAClickAboveItIsNotItsOwn) {
    // Three items then get a whole 300 pixels each.
    page::windowW = 900;
    const struct {
        const char* name;
        float px, py;
        bool pressed;
        int clicked;
    } cases[] = {
        {"the first item", 10, 800 - 64, true, 0},
        {"the last item", 899, 799, true, 2},
        {"above the bar", 899, 800 - 65, false, -1},
    };
    for (const auto& c : cases) {
        pointAt(c.px, c.py, true);
        const UlvexBar bar = ulvex_bottom_bar_place(3);
        EXPECT_EQ(bar.y, 736.0f) << c.name;
        EXPECT_EQ(bar.w, 900.0f) << c.name;
        EXPECT_EQ(bar.itemW, 300.0f) << c.name;
        EXPECT_EQ(bar.pressed, c.pressed) << c.name;
        EXPECT_EQ(bar.clicked, c.clicked) << c.name;
    }
    // A bar of no items ripples where it is pressed, and no item is clicked.
    pointAt(10, 790, true);
    // No items means no share to divide the pointer's distance by, yet the press itself must still
    // be reported.
    const UlvexBar empty = ulvex_bottom_bar_place(0);
    EXPECT_TRUE(empty.pressed);
    EXPECT_EQ(empty.clicked, -1);
    ulvex_bottom_bar_draw(UlvexBottomBarStyle{}, empty, nullptr, nullptr);
    EXPECT_EQ(circles(), 1);
}

TEST_F(PreludeBars, TheBottomNavigationDrawsItsSelectionInBlueAndEachIconOnceLoadedFadedUnlessSelected) {
    const std::string icon = ::testing::TempDir() + "bar_icon.png";
    // The length of 8 is given explicitly, and the temporary stream closes at the end of the
    // statement, so the whole file is on disk before the first frame loads it.
    std::ofstream(icon, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << std::string(32, '\0');
    const UlvexBarItem items[] = {{"முகப்பு", icon.c_str()}, {"தேடல்", icon.c_str()}, {nullptr, "missing.png"}};
    // Zero marks an icon not yet tried. Drawing stores the image's handle here, or -1 after a
    // failed load, so the array must outlive the frames.
    int icons[3] = {};
    page::windowW = 1200;
    UlvexBottomBarStyle style;
    style.selected = 1;
    // Two frames into one recording.
    for (int frame = 0; frame < 2; ++frame) ulvex_bottom_bar_draw(style, ulvex_bottom_bar_place(3), items, icons);
    std::remove(icon.c_str());
    // Made once each, in the first frame; the missing file is not tried again.
    EXPECT_EQ(nvg::recordingOf(vg)->images.size(), 2u);
    EXPECT_GT(icons[0], 0);
    EXPECT_GT(icons[1], icons[0]);
    EXPECT_EQ(icons[2], -1);
    std::vector<float> alphas;
    for (const auto& path : paths()) {
        if (path.paint.kind != nvg::PaintKind::Image) continue;
        alphas.push_back(path.paint.inner.a);
        // The handle tells which item a picture belongs to. Shares are 1200 / 3 = 400 wide, so the
        // first two middles are 200 and 600.
        const float middle = path.paint.image == icons[0] ? 200 : 600;
        EXPECT_EQ(boundsOf(path), (std::array<float, 4>{middle - 12, 742, middle + 12, 766}));
    }
    // Item 0 is faded and the selected item 1 is opaque, in that order, once for each of the two
    // frames.
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f}));

    const nvg::RecordedPath* bar = rectAt(0, 736, 1200, 800);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(channelsOf(bar->paint.inner), (std::array<int, 4>{255, 255, 255, 255}));
    ASSERT_NE(rectAt(0, 732, 1200, 736), nullptr);  // the shadow along its top
    // Two labels in each of two frames; the item with a null label adds none.
    ASSERT_EQ(page::texts.size(), 4u);
    EXPECT_EQ(textOf("முகப்பு")->colour, "#757575");
    EXPECT_EQ(textOf("தேடல்")->colour, "#2196F3");
    EXPECT_EQ(textOf("தேடல்")->y, 780.0f);
    EXPECT_EQ(textOf("தேடல்")->size, 11.0f);
}

}  // namespace
