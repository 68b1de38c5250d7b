// Web-only: the kinds that hold other widgets in a box of their own or lay
// them out without drawing (the card, the container's animation and its
// children's places, the wrap) and the circle avatar. Each places itself and
// draws here; its code in a program holds its settings (a constant struct
// settled while generating), the program's sizes and its children's code.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests place and draw
// these widgets into the drawing layer's recording, the page played by the
// test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// ---------------------------------------------------------------- the card

// A card's settings. Its code writes the fields up to the last that differs
// from these.
struct UlvexCardStyle {
    float radius = 12;
    float elevation = 4;  // its shadow's reach; 0 for none
    int fill[3] = {255, 255, 255};  // always opaque
};

// This frame's card, and where its children go: 15 pixels inside its
// left edge, the first 15 below its top.
struct UlvexCard {
    float x, y, w, h;
    float childX() const { return x + 15.0f; }
    float firstY() const { return y + 15.0f; }
    // Each child as wide as the inside, its height its own.
    float innerW() const { return w - 30.0f; }
};

// At the floor of (x, y); 350 wide unless the program writes a width `w`,
// and never wider than the room its parent offers (the window's, without
// one); as tall as the program writes, else as its `n` children's `heights`
// stacked 10 apart with 15 above and below them, else 200; the height its
// parent imposes wins.
UlvexCard ulvex_card_place(float x, float y, float forcedW, float forcedH, const float* heights, std::size_t n,
                           float w = NAN, float h = NAN);

// Its shadow below it, then its body; then its children are clipped to it
// until `clip` ends.
void ulvex_card_draw(const UlvexCardStyle& s, const UlvexCard& c);

// The card's children: clipped to it, and the size imposed on them the
// card's inside. Its parent's size and clip come back at the end.
struct UlvexCardInside : UlvexKeptLayout {
    UlvexCardInside(float& forcedW, float& forcedH, const UlvexCard& c) : UlvexKeptLayout(forcedW, forcedH) {
        nvgSave(vg);
        nvgIntersectScissor(vg, c.x, c.y, c.w, c.h);
        ulvex_clip_within(c.x, c.y, c.w, c.h);
        forcedW = c.innerW();
        forcedH = -1.0f;
    }
    ~UlvexCardInside() { nvgRestore(vg); }
};
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexCard ulvex_card_place(float x, float y, float forcedW, float forcedH, const float* heights, std::size_t n,
                           float w, float h) {
    UlvexCard c{};
    c.x = std::floor(x);
    c.y = std::floor(y);
    c.w = std::isnan(w) ? 350.0f : w;
    const float offered = forcedW > 0.0f ? forcedW : ulvex_window_width();
    if (c.w > offered) c.w = offered;
    c.h = !std::isnan(h) ? h : n > 0 ? 30.0f + ulvex_stacked(heights, n, 10.0f) : 200.0f;
    if (forcedH > 0.0f) c.h = forcedH;
    return c;
}

void ulvex_card_draw(const UlvexCardStyle& s, const UlvexCard& c) {
    if (s.elevation > 0) {
        const float blur = s.elevation * 3.0f;
        NVGpaint shadow = nvgBoxGradient(vg, c.x, c.y + s.elevation * 1.5f, c.w, c.h, s.radius, blur,
                                         nvgRGBA(0, 0, 0, 80), nvgRGBA(0, 0, 0, 0));
        nvgBeginPath(vg);
        nvgRect(vg, c.x - blur - 5, c.y - blur - 5, c.w + 2 * blur + 10, c.h + 2 * blur + 10);
        nvgRoundedRect(vg, c.x, c.y, c.w, c.h, s.radius);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, shadow);
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgRoundedRect(vg, c.x, c.y, c.w, c.h, s.radius);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], 255));
    nvgFill(vg);
}
#endif
