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
#include "25_web_widgets_basic.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// ---------------------------------------------------------------- the card

// The card's and the avatar's settings and sizes.
#include "kind_boxes.h"  // kela-prelude: inline

// This frame's card, and where its children go: kUlvexCardInset inside its
// left edge, the first as far below its top.
struct UlvexCard {
    float x, y, w, h;
    float childX() const { return x + kUlvexCardInset; }
    float firstY() const { return y + kUlvexCardInset; }
    // Each child as wide as the inside, its height its own.
    float innerW() const { return w - 2 * kUlvexCardInset; }
};

// At the floor of (x, y); kUlvexCardWidth wide unless the program writes a
// width `w`, and never wider than the room its parent offers (the window's,
// without one); as tall as the program writes, else as its `n` children's
// `heights` stacked kUlvexCardGap apart with kUlvexCardInset above and
// below them, else kUlvexCardHeight; the height its parent imposes wins.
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

// ---------------------------------------------------------------- the container

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// A container's animation: what starts it (the pointer over the box, or
// "தானாக" once the box is in view), how long it runs and along which
// curve, and where it takes the box, each target not a number where it has
// none: its size, a move from its place, its corner and a scale about its
// centre; then the fills it fades to, one after another (the hover colour
// where the animation names no fill).
struct UlvexBoxMotion {
    const char* trigger = "";
    float duration = 0;  // milliseconds
    const char* curve = "linear";
    float w = NAN, h = NAN, dx = NAN, dy = NAN, radius = NAN, scale = NAN;
    int fills = 0;
    float fill[2][4] = {};
};

// The animation `id` this frame, the box taken `t` of the way to its
// targets in the order the fields stand, the scale last; under the pointer
// the hand cursor for an animation the pointer starts. Before the box is
// drawn.
void ulvex_box_animate(const UlvexBoxMotion& m, UlvexBox& box, unsigned long long id);

#ifdef __EMSCRIPTEN__
// A box that has nothing else to do in a frame (no animation, handler,
// picture or children): placed, sized `w` by `h` (a width that is not a
// number is the box's own), settled and drawn in one call.
inline void ulvex_box(const UlvexBoxStyle& s, float x, float y, float forcedW, float forcedH, float w = NAN,
                      float h = 100.0f) {
    UlvexBox b = ulvex_box_place(s, x, y);
    b.w = w;
    b.h = h;
    ulvex_box_settle(s, b, forcedW, forcedH);
    ulvex_box_draw(s, b);
}
#endif

// A child `size` wide (or high) placed along a box's side from `start`,
// `room` long, by its alignment (-1 start, 0 centre, 1 end); one larger than
// the box overhangs it on both sides alike when centred.
inline float ulvex_box_align(float start, float room, float size, float align) {
    return start + (room - size) * (1 + align) / 2;
}

// ---------------------------------------------------------------- the wrap

// A wrap this frame: its children flow from (x, y) left to right, `spacing`
// apart, in rows as wide as the room its parent offers (the window's,
// without one), each row as tall as its tallest child and `spacing` below
// the one before. `x` and `y` are where the next child goes.
struct UlvexWrap {
    float startX, startY;
    float room;
    float spacing;
    float x, y;
    float rowH;
    // Past a child `w` wide.
    void pass(float w) { x += w + spacing; }
    // Its bottom edge, below its last row.
    float bottom() const { return y + rowH; }
};
UlvexWrap ulvex_wrap(float x, float y, float forcedW, float spacing);

// Room for a child `w` by `h`: on this row if it fits or is the row's
// first, however wide, else at the start of the next.
void ulvex_wrap_place(UlvexWrap& wrap, float w, float h);

// ---------------------------------------------------------------- the circle avatar

// The avatar's diameter: kUlvexAvatarDiameter until the program writes one
// (`written`, not a number for none), which is kept within the room its
// parent offers either way; without one the size its parent imposes, its
// height last. Never wider than the window.
float ulvex_avatar_diameter(float forcedW, float forcedH, float written);

// At the floor of (x, y): its disc, filled with its picture once that has
// loaded (each loaded once for the whole run, a failure included) or its
// colour; its ring just outside the disc; and its initials on the disc.
void ulvex_avatar(const UlvexAvatarStyle& s, float x, float y, float forcedW, float forcedH, float written = NAN);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexCard ulvex_card_place(float x, float y, float forcedW, float forcedH, const float* heights, std::size_t n,
                           float w, float h) {
    UlvexCard c{};
    c.x = std::floor(x);
    c.y = std::floor(y);
    c.w = std::isnan(w) ? kUlvexCardWidth : w;
    const float offered = forcedW > 0.0f ? forcedW : ulvex_window_width();
    if (c.w > offered) c.w = offered;
    c.h = !std::isnan(h) ? h
          : n > 0        ? 2 * kUlvexCardInset + ulvex_stacked(heights, n, kUlvexCardGap)
                         : kUlvexCardHeight;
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

void ulvex_box_animate(const UlvexBoxMotion& m, UlvexBox& box, unsigned long long id) {
    const std::string trigger = m.trigger;
    bool active = trigger == "தானாக";
    if (trigger == "மவுஸ்_மேலே" || trigger == "hover" || trigger == "சுட்டி_மேல்") {
        active = box.hover;
        if (box.hover) ulvex_hand_cursor();
    }
    const float t =
        getCurveValue(m.curve, updateProgress(id, trigger, active, box.y, ulvex_window_height(), m.duration));
    if (!std::isnan(m.w)) box.w = lerp(box.w, m.w, t);
    if (!std::isnan(m.h)) box.h = lerp(box.h, m.h, t);
    if (!std::isnan(m.dx)) box.x = lerp(box.x, box.x + m.dx, t);
    if (!std::isnan(m.dy)) box.y = lerp(box.y, box.y + m.dy, t);
    if (!std::isnan(m.radius)) box.radius = lerp(box.radius, m.radius, t);
    if (!std::isnan(m.scale)) {
        const float scale = lerp(1.0f, m.scale, t);
        box.x -= (box.w * scale - box.w) / 2.0f;
        box.y -= (box.h * scale - box.h) / 2.0f;
        box.w *= scale;
        box.h *= scale;
    }
    for (int i = 0; i < m.fills && i < 2; ++i) {
        box.colour = lerpColor(box.colour, nvgRGBAf(m.fill[i][0], m.fill[i][1], m.fill[i][2], m.fill[i][3]), t);
    }
}

UlvexWrap ulvex_wrap(float x, float y, float forcedW, float spacing) {
    UlvexWrap wrap{};
    wrap.startX = wrap.x = x;
    wrap.startY = wrap.y = y;
    wrap.room = forcedW > 0.0f ? forcedW : ulvex_window_width();
    wrap.spacing = spacing;
    return wrap;
}

void ulvex_wrap_place(UlvexWrap& wrap, float w, float h) {
    if (wrap.x + w > wrap.startX + wrap.room && wrap.x != wrap.startX) {
        wrap.x = wrap.startX;
        wrap.y += wrap.rowH + wrap.spacing;
        wrap.rowH = 0.0f;
    }
    if (h > wrap.rowH) wrap.rowH = h;
}

float ulvex_avatar_diameter(float forcedW, float forcedH, float written) {
    float diameter = kUlvexAvatarDiameter;
    if (std::isnan(written)) {
        if (forcedW > 0.0f) diameter = forcedW;
        if (forcedH > 0.0f) diameter = forcedH;
    } else {
        // A written size stays a disc within the room offered.
        diameter = ulvex_within(ulvex_within(written, forcedW), forcedH);
    }
    return std::min(diameter, ulvex_window_width());
}

void ulvex_avatar(const UlvexAvatarStyle& s, float x, float y, float forcedW, float forcedH, float written) {
    x = std::floor(x);
    y = std::floor(y);
    const float diameter = ulvex_avatar_diameter(forcedW, forcedH, written);
    const float radius = diameter / 2.0f;
    const bool hasPicture = s.picture[0] != '\0';
    int image = 0;
    if (hasPicture) {
        static std::map<std::string, int> loaded;
        auto found = loaded.find(s.picture);
        if (found == loaded.end()) found = loaded.emplace(s.picture, nvgCreateImage(vg, s.picture, 0)).first;
        image = found->second;
    }
    nvgBeginPath(vg);
    nvgCircle(vg, x + radius, y + radius, radius);
    if (image > 0) nvgFillPaint(vg, nvgImagePattern(vg, x, y, diameter, diameter, 0, image, 1));
    else nvgFillColor(vg, nvgRGBAf(s.fill[0], s.fill[1], s.fill[2], s.fill[3]));
    nvgFill(vg);
    if (s.ring >= 0) {
        // Stroked on its middle line, the ring lies just outside the disc.
        nvgBeginPath(vg);
        nvgCircle(vg, x + radius, y + radius, radius + s.ring / 2.0f);
        nvgStrokeColor(vg, nvgRGBA(s.ringColour[0], s.ringColour[1], s.ringColour[2], s.ringColour[3]));
        nvgStrokeWidth(vg, s.ring);
        nvgStroke(vg);
    }
    // The text layer draws from the text's top: half the size above the
    // centre puts the initials on it.
    if (s.initials[0] != '\0' && !hasPicture) {
        drawFixedText(x + radius, y + radius - radius / 2.0f, s.initials, "#FFFFFF", radius, "center");
    }
}
#endif
