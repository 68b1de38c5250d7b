// Web-only: the two bars of equal items. The bottom navigation is pinned
// across the bottom of the window, an icon and a label per item, its
// selection fixed by the program; the tab bar stands at its place in the
// layout and keeps the tab last clicked. Each bar places itself, reads the
// click and draws here; its code in a program holds its settings (a constant
// struct settled while generating), its items, its selection and its handler.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw these bars into
// the drawing layer's recording, with the window, the pointer and the text
// layer played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_kinds.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// An item of a bar: its label (nullptr for none) and, in the bottom
// navigation, the picture file of its icon ("" for none).
struct UlvexBarItem {
    const char* label = nullptr;
    const char* icon = "";
};

// A bar this frame: where it stands, the width of each of its `count`
// items, and this frame's click: `pressed` when it fell on the bar,
// `clicked` the item it fell on (-1 for none).
struct UlvexBar {
    float x, y, w, h;
    float itemW;
    int count;
    bool pressed;
    int clicked;
    // The middle of item `i` across the bar.
    float itemX(int i) const { return x + i * itemW + itemW / 2; }
};

// ---------------------------------------------------------------- the bottom navigation

// The bars' settings and the tab bar's height.
#include "kind_navigation.h"  // kela-prelude: inline

// 64 high across the bottom of the window, whatever its parent.
UlvexBar ulvex_bottom_bar_place(int count);

// A shadow along its top edge, the bar, a ripple where it was pressed, and
// each item: its icon (made the first frame it is drawn, its handle kept in
// `icons`, one per item; faded unless selected) and its label under it.
void ulvex_bottom_bar_draw(const UlvexBottomBarStyle& s, const UlvexBar& bar, const UlvexBarItem* items, int* icons);

// ---------------------------------------------------------------- the tab bar

// kUlvexTabBarHeight high at (x, y), as wide as its parent imposes, else to
// the window's right edge. A click on a tab selects it.
UlvexBar ulvex_tab_bar_place(float x, float y, float forcedW, int count, int& selected);

// The bar, a shadow under it, a ripple where it was pressed, a line under
// the selected tab and the labels, the selected one larger and white.
void ulvex_tab_bar_draw(const UlvexTabBarStyle& s, const UlvexBar& bar, int selected, const UlvexBarItem* items);

#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
namespace {

// The click of this frame on a bar already placed. An item's share is
// measured from the bar's left edge; a bar of no items is one share wide.
UlvexBar ulvex_bar_click(UlvexBar bar) {
    bar.itemW = bar.w / (bar.count > 0 ? bar.count : 1);
    bar.pressed = g_mouseClicked && ulvex_pointer_within(bar.x, bar.y, bar.w, bar.h);
    bar.clicked = -1;
    if (!bar.pressed) return bar;
    const int item = (int)((ulvex_pointer_x() - bar.x) / bar.itemW);
    if (item >= 0 && item < bar.count) bar.clicked = item;
    return bar;
}

void ulvex_bar_rect(float x, float y, float w, float h, NVGcolor colour) {
    nvgBeginPath(vg);
    nvgRect(vg, x, y, w, h);
    nvgFillColor(vg, colour);
    nvgFill(vg);
}

// A soft edge `h` high at `y`, from a box gradient whose box starts at `boxY`.
void ulvex_bar_shadow(const UlvexBar& bar, float y, float h, float boxY, float boxH, float feather) {
    const NVGpaint shade =
        nvgBoxGradient(vg, bar.x, boxY, bar.w, boxH, 0, feather, nvgRGBA(0, 0, 0, 30), nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, bar.x, y, bar.w, h);
    nvgFillPaint(vg, shade);
    nvgFill(vg);
}

// A circle of 20 where the bar was pressed, on the pressed item's middle
// (on no item at all past the last).
void ulvex_bar_ripple(const UlvexBar& bar, NVGcolor colour) {
    if (!bar.pressed) return;
    const int item = (int)((ulvex_pointer_x() - bar.x) / bar.itemW);
    nvgBeginPath(vg);
    nvgCircle(vg, bar.itemX(item), bar.y + bar.h / 2, 20);
    nvgFillColor(vg, colour);
    nvgFill(vg);
}

NVGcolor ulvex_bar_fill(const int* fill) { return nvgRGBA(fill[0], fill[1], fill[2], fill[3]); }

}  // namespace

UlvexBar ulvex_bottom_bar_place(int count) {
    const float winH = ulvex_window_height();
    return ulvex_bar_click(UlvexBar{0, winH - 64, ulvex_window_width(), 64, 0, count, false, -1});
}

void ulvex_bottom_bar_draw(const UlvexBottomBarStyle& s, const UlvexBar& bar, const UlvexBarItem* items, int* icons) {
    ulvex_bar_shadow(bar, bar.y - 4, 4, bar.y - 2, bar.h, 4);
    ulvex_bar_rect(bar.x, bar.y, bar.w, bar.h, ulvex_bar_fill(s.fill));
    ulvex_bar_ripple(bar, nvgRGBA(0, 0, 0, 20));
    for (int i = 0; i < bar.count; ++i) {
        const bool selected = i == s.selected;
        const float middle = bar.itemX(i);
        if (items[i].icon[0] != '\0') {
            // A file that cannot be read is tried once.
            if (icons[i] == 0) {
                const int made = nvgCreateImage(vg, items[i].icon, 0);
                icons[i] = made > 0 ? made : -1;
            }
            if (icons[i] > 0) {
                const NVGpaint icon =
                    nvgImagePattern(vg, middle - 12, bar.y + 6, 24, 24, 0, icons[i], selected ? 1.0f : 0.5f);
                nvgBeginPath(vg);
                nvgRect(vg, middle - 12, bar.y + 6, 24, 24);
                nvgFillPaint(vg, icon);
                nvgFill(vg);
            }
        }
        if (items[i].label == nullptr) continue;
        drawFixedText(middle, bar.y + 44, items[i].label, selected ? "#2196F3" : "#757575", 11, "center");
    }
}

UlvexBar ulvex_tab_bar_place(float x, float y, float forcedW, int count, int& selected) {
    const float w = forcedW > 0.0f ? forcedW : ulvex_window_width() - x;
    const UlvexBar bar = ulvex_bar_click(UlvexBar{x, y, w, kUlvexTabBarHeight, 0, count, false, -1});
    if (bar.clicked >= 0) selected = bar.clicked;
    return bar;
}

void ulvex_tab_bar_draw(const UlvexTabBarStyle& s, const UlvexBar& bar, int selected, const UlvexBarItem* items) {
    ulvex_bar_rect(bar.x, bar.y, bar.w, bar.h, ulvex_bar_fill(s.fill));
    ulvex_bar_shadow(bar, bar.y + kUlvexTabBarHeight, 6, bar.y + kUlvexTabBarHeight - 2, 6, 6);
    ulvex_bar_ripple(bar, nvgRGBA(255, 255, 255, 30));
    ulvex_bar_rect(bar.x + selected * bar.itemW, bar.y + 47, bar.itemW, 3, nvgRGBA(255, 255, 255, 255));
    for (int i = 0; i < bar.count; ++i) {
        if (items[i].label == nullptr) continue;
        const bool chosen = i == selected;
        drawFixedText(bar.itemX(i), bar.y + 25, items[i].label, chosen ? "#FFFFFF" : "#E0E0E0", chosen ? 15 : 14,
                      "center");
    }
}
#endif
