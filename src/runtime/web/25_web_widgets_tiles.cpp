// Web-only: the list tile and the grid view. The tile is one clickable row
// with up to four widgets in fixed slots; the grid flows its children into
// rows of columns. Each places itself (and the tile its slots, the grid its
// cells), reads the pointer and draws here; its code in a program holds its
// settings (a constant struct settled while generating), its children's
// measured heights, its handler and its children's code.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests place and draw these
// widgets into the drawing layer's recording, with the window and the pointer
// played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_kinds.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// ---------------------------------------------------------------- the list tile

// A list tile's title and subtitle, `title` and `subtitle` high (0 for a
// slot left empty), one under the other with 4 pixels between them.
inline float ulvex_tile_lines(float title, float subtitle) {
    return title + subtitle + (title > 0.0f && subtitle > 0.0f ? 4.0f : 0.0f);
}

// A list tile `byDefault` high, or taller to leave 12 pixels above and
// below its lines.
inline float ulvex_tile_height(float byDefault, float lines) { return std::max(byDefault, lines + 24.0f); }

// Its settings and sizes.
#include "kind_tiles.h"  // kela-prelude: inline

// This frame's tile: its box, the pointer, and where each slot's widget
// goes (each a place of its own, which a widget that moves the cursor it is
// given may move).
struct UlvexTile {
    float x, y, w, h;
    bool hover, clicked;
    float leadX, leadY;
    float textX, titleY, subtitleY;
    float trailX, trailY;
};

// At the floor of its place, never wider than the window, its title
// `titleH` and its subtitle `subtitleH` high as drawn this frame. The
// leading widget is 16 pixels in and the lines 12 past it, the trailing
// widget 16 pixels from the right end, each centred on the tile's height
// (the lines together). Under the pointer: the hand cursor, and this
// frame's click is the tile's.
UlvexTile ulvex_tile_place(const UlvexTileStyle& s, float x, float y, float titleH = 0, float subtitleH = 0);

// The rounded box in its fill, 10 darker under the pointer.
void ulvex_tile_draw(const UlvexTileStyle& s, const UlvexTile& t);

// ---------------------------------------------------------------- the grid view

// A grid's count of columns in a window `winWidth` wide: the count it is
// given, fewer on narrow windows.
inline int ulvex_grid_columns(int cols, float winWidth) {
    if (cols > 1) {
        if (winWidth <= 768.0f && cols >= 3) cols = 2;
        if (winWidth <= 480.0f) cols = 1;
    }
    return cols;
}

// The rows a grid draws: its children taking room, `cols` to a row, each row
// as tall as its tallest, `gap` between each two rows.
inline float ulvex_grid_height(const float* heights, std::size_t count, int cols, float gap) {
    float total = 0.0f, rowH = 0.0f;
    int inRow = 0, rows = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (heights[i] < 0.0f) continue;
        rowH = std::max(rowH, heights[i]);
        if (++inRow < cols) continue;
        total += rowH + (rows++ > 0 ? gap : 0.0f);
        inRow = 0;
        rowH = 0.0f;
    }
    if (inRow > 0) total += rowH + (rows > 0 ? gap : 0.0f);
    return total;
}
inline float ulvex_grid_height(std::initializer_list<float> heights, int cols, float gap) {
    return ulvex_grid_height(heights.begin(), heights.size(), cols, gap);
}

// A grid's children as its code places them, each at its cell's left edge
// and its row's top, given its cell's width. A child that takes no room this
// frame (its height below 0) takes no cell.
struct UlvexGrid {
    float x, w;
    int cols;
    float gapH, gapV;
    float cellW;
    const float* heights;
    int column;
    float rowY, rowH;
    float cellX, cellY;  // the next cell's; a child that moves the cursor it is given moves only this
    bool takes(std::size_t i) const { return heights[i] >= 0.0f; }
    // Past child `i`: the next column, or the next row below the tallest
    // child of this one.
    void pass(std::size_t i) {
        rowH = std::max(rowH, heights[i]);
        cellX += cellW + gapH;
        if (++column >= cols) {
            column = 0;
            cellX = x;
            rowY += rowH + gapV;
            rowH = 0.0f;
        }
        cellY = rowY;
    }
};

// A grid at (x, y), `w` wide, of `cols` columns (fewer on a narrow window)
// `gapH` apart and rows `gapV` apart, over its children's `heights`.
UlvexGrid ulvex_grid(float x, float y, float w, int cols, float gapH, float gapV, const float* heights);

#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexTile ulvex_tile_place(const UlvexTileStyle& s, float x, float y, float titleH, float subtitleH) {
    UlvexTile t{};
    t.x = std::floor(x);
    t.y = std::floor(y);
    t.w = std::min(s.w, ulvex_window_width());
    const float lines = ulvex_tile_lines(titleH, subtitleH);
    t.h = s.grows ? ulvex_tile_height(s.h, lines) : s.h;
    t.hover = ulvex_pointer_within(t.x, t.y, t.w, t.h);
    if (t.hover) ulvex_hand_cursor();
    t.clicked = t.hover && g_mouseClicked;
    t.leadX = t.x + 16.0f;
    t.leadY = t.y + std::floor((t.h - s.lead[1]) / 2.0f);
    t.textX = t.leadX + (s.lead[0] >= 0.0f ? s.lead[0] + 12.0f : 0.0f);
    t.titleY = t.y + (t.h - lines) / 2.0f;
    t.subtitleY = t.titleY + titleH + (s.title ? 4.0f : 0.0f);
    t.trailX = t.x + t.w - s.trail[0] - 16.0f;
    t.trailY = t.y + std::floor((t.h - s.trail[1]) / 2.0f);
    return t;
}

void ulvex_tile_draw(const UlvexTileStyle& s, const UlvexTile& t) {
    const int shade = t.hover ? 10 : 0;
    nvgBeginPath(vg);
    nvgRoundedRect(vg, t.x, t.y, t.w, t.h, s.radius);
    nvgFillColor(vg, nvgRGBA(std::max(0, s.fill[0] - shade), std::max(0, s.fill[1] - shade),
                             std::max(0, s.fill[2] - shade), s.fill[3]));
    nvgFill(vg);
}

UlvexGrid ulvex_grid(float x, float y, float w, int cols, float gapH, float gapV, const float* heights) {
    UlvexGrid grid{};
    grid.x = x;
    grid.w = w;
    grid.cols = ulvex_grid_columns(cols, ulvex_window_width());
    grid.gapH = gapH;
    grid.gapV = gapV;
    grid.cellW = (w - (grid.cols - 1) * gapH) / grid.cols;
    grid.heights = heights;
    grid.rowY = grid.cellY = y;
    grid.cellX = x;
    return grid;
}
#endif
