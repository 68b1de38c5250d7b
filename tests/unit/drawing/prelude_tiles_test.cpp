// The prelude's list tile and grid view, played natively into the
// recording: where the tile stands and places its slots, how it answers the
// pointer and what it draws, and the cells the grid gives its children. The
// browser suites (tests/web/test_widgets_pictures.py, test_widgets_lists.py,
// test_layout_drawn_heights.py) show the same widgets on real pages.
#include <string>
#include <vector>

// Places list tiles and grid cells by direct calls and compares the results with positions worked
// out by hand. Tile tests go from a style through ulvex_tile_place to a placed tile that already
// carries its hover and click answers; ulvex_tile_draw then turns that into recorded paths. Grid
// tests walk the children one by one and collect the cell each receives. Window width, pointer,
// clip and alert flags are globals, so a test sets the ones it depends on before it places
// anything.
#define KELA_PAGE_SECTION "25_web_widgets_tiles.cpp"
#include "prelude_page_within.h"

namespace {

class PreludeTile : public PreludePage {
protected:
    // The flags are globals that outlive a test, so each test starts with no alert up; a flag left
    // on would make the tile ignore the pointer.
    PreludeTile() { g_block_background_clicks = g_inside_overlay = false; }
};

// The tile grows to title + 4 + subtitle + 24 when that exceeds its height: 30 + 4 + 20 + 24 = 78
// beats 56, while 20 + 4 + 20 + 24 = 68 leaves 72 alone.
TEST_F(PreludeTile, ItsHeightIsWrittenOrGrowsToHoldItsLinesAndItsWidthStaysInTheWindow) {
    const struct {
        const char* name;
        float w, h;
        bool grows;
        float titleH, subtitleH, windowW;
        float expectedW, expectedH;
    } cases[] = {
        {"56 by default", 200, 56, true, 0, 0, 1280, 200, 56},
        {"lines that fit keep it", 200, 72, true, 20, 20, 1280, 200, 72},
        {"taller lines grow it, 12 above and below", 200, 56, true, 30, 20, 1280, 200, 30 + 4 + 20 + 24},
        {"a written height does not grow", 200, 40, false, 30, 20, 1280, 200, 40},
        {"never wider than the window", 900, 56, true, 0, 0, 600, 600, 56},
    };
    for (const auto& c : cases) {
        page::windowW = c.windowW;
        UlvexTileStyle style;
        style.w = c.w, style.h = c.h, style.grows = c.grows;
        // The fractions in the place are there to show that the tile stands at the floor of it, 10
        // and 20.
        const UlvexTile t = ulvex_tile_place(style, 10.7f, 20.2f, c.titleH, c.subtitleH);
        EXPECT_EQ(t.x, 10.0f) << c.name;
        EXPECT_EQ(t.y, 20.0f) << c.name;
        EXPECT_EQ(t.w, c.expectedW) << c.name;
        EXPECT_EQ(t.h, c.expectedH) << c.name;
    }
}

TEST_F(PreludeTile, ItsSlotsStandInTheirPlacesAndItsLinesTogetherInItsMiddle) {
    UlvexTileStyle style;
    style.w = 300, style.h = 100, style.grows = false;
    style.title = true;
    style.lead[0] = 40, style.lead[1] = 31;
    style.trail[0] = 24, style.trail[1] = 20;
    // The leading widget's top is 100 + floor((100 - 31) / 2) = 134. The lines make a block of 20
    // + 4 + 16 = 40, so the title starts at 130 and the subtitle at 154.
    const UlvexTile t = ulvex_tile_place(style, 0, 100, 20, 16);
    EXPECT_EQ(t.leadX, 16.0f);
    EXPECT_EQ(t.leadY, 100 + 34.0f);  // floored
    EXPECT_EQ(t.textX, 16 + 40 + 12.0f);
    EXPECT_EQ(t.titleY, 100 + (100 - 40) / 2.0f);
    EXPECT_EQ(t.subtitleY, t.titleY + 20 + 4);
    EXPECT_EQ(t.trailX, 300 - 24 - 16.0f);
    EXPECT_EQ(t.trailY, 100 + 40.0f);

    // Without a leading widget the lines start 16 in; a subtitle alone
    // stands in the middle, with no gap above it.
    UlvexTileStyle bare;
    // Were the gap of 4 still counted, the subtitle would start at 22 instead of (56 - 16) / 2 =
    // 20.
    const UlvexTile alone = ulvex_tile_place(bare, 0, 0, 0, 16);
    EXPECT_EQ(alone.textX, 16.0f);
    EXPECT_EQ(alone.subtitleY, (56 - 16) / 2.0f);
}

// Hovering takes 10 off red, green and blue and leaves alpha alone; the red of 5 shows that the
// result stops at 0.
TEST_F(PreludeTile, UnderThePointerItDarkensTakesTheClickAndShowsTheHand) {
    UlvexTileStyle style;
    style.fill[0] = 5, style.fill[1] = 100, style.fill[2] = 200, style.fill[3] = 128;
    const struct {
        const char* name;
        float x, y;
        bool click, blocked;
        float clipH;
        bool hover, clicked;
        std::array<int, 4> fill;
    } cases[] = {
        {"away", 300, 30, true, false, -1, false, false, {5, 100, 200, 128}},
        {"over it", 100, 30, false, false, -1, true, false, {0, 90, 190, 128}},
        {"clicked", 100, 30, true, false, -1, true, true, {0, 90, 190, 128}},
        {"behind an alert", 100, 30, true, true, -1, false, false, {5, 100, 200, 128}},
        {"on its part outside its view", 100, 30, true, false, 20, false, false, {5, 100, 200, 128}},
    };
    for (const auto& c : cases) {
        newFrame();
        page::handCursors = 0;
        pointAt(c.x, c.y, c.click);
        g_block_background_clicks = c.blocked;
        // A negative clip size means no clip. With a clip 20 high, the pointer at y 30 is over the
        // tile but outside the view, so the tile must not answer.
        g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = c.clipH < 0 ? -1 : 1280, g_currentClipH = c.clipH;
        const UlvexTile t = ulvex_tile_place(style, 0, 0);
        ulvex_tile_draw(style, t);
        EXPECT_EQ(t.hover, c.hover) << c.name;
        EXPECT_EQ(t.clicked, c.clicked) << c.name;
        EXPECT_EQ(page::handCursors, c.hover ? 1 : 0) << c.name;
        ASSERT_EQ(paths().size(), 1u) << c.name;
        EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{0, 0, 200, 56})) << c.name;
        EXPECT_EQ(channelsOf(paths()[0].paint.inner), c.fill) << c.name;
    }
}

class PreludeGrid : public PreludePage {};

// Each child's cell, in order: where it stands.
std::vector<std::array<float, 2>> cellsOf(UlvexGrid grid, std::size_t n) {
    std::vector<std::array<float, 2>> cells;
    for (std::size_t i = 0; i < n; ++i) {
        // A hidden child is skipped without a call to pass, so it neither uses a column nor adds
        // to a row's height.
        if (!grid.takes(i)) continue;
        cells.push_back({grid.cellX, grid.cellY});
        // The next cell has to come from the grid's own record of the row, not from the cursor the
        // child left behind.
        grid.cellY += 500;  // a child that moves the cursor it is given
        grid.pass(i);
    }
    return cells;
}

// The third child is hidden, so the fourth takes the third column and the fifth opens row two at
// 100 + 50 + 6 = 156. Cells are (320 - 2 * 10) / 3 = 100 wide.
TEST_F(PreludeGrid, ChildrenFillRowsOfItsColumnsEachRowAsTallAsItsTallestAndHiddenOnesTakeNoCell) {
    const float heights[] = {30, 50, -1, 20, 40};
    const UlvexGrid grid = ulvex_grid(10, 100, 320, 3, 10, 6, heights);
    EXPECT_EQ(grid.cols, 3);
    EXPECT_EQ(grid.cellW, 100.0f);
    const std::vector<std::array<float, 2>> expected = {{10, 100}, {120, 100}, {230, 100}, {10, 156}};
    EXPECT_EQ(cellsOf(grid, 5), expected);
    EXPECT_EQ(ulvex_grid_height(heights, 5, 3, 6), 50 + 6 + 40.0f);
}

// At 768 four columns become two, and at 480 three become one; the widths 768 and 480 themselves
// already count as narrow. The cells share what the gaps leave: four columns get (400 - 60) / 4 =
// 85 each, two get 190.
TEST_F(PreludeGrid, ANarrowWindowTakesColumnsAwayAndTheCellsWidenToFill) {
    const struct {
        float windowW;
        int cols, expected;
    } cases[] = {{1280, 4, 4}, {768, 4, 2}, {768, 2, 2}, {480, 3, 1}, {480, 1, 1}};
    const float heights[] = {10, 10, 10};
    for (const auto& c : cases) {
        page::windowW = c.windowW;
        const UlvexGrid grid = ulvex_grid(0, 0, 400, c.cols, 20, 10, heights);
        EXPECT_EQ(grid.cols, c.expected) << c.windowW << " " << c.cols;
        EXPECT_EQ(grid.cellW, (400 - (c.expected - 1) * 20.0f) / c.expected) << c.windowW << " " << c.cols;
    }
}

}  // namespace
