// Web-only: the indicators (divider, spinner, progress bar, info bar) and
// the two-state controls (radio button, switch); the kinds drawn over the
// page are 25_web_widgets_kinds_overlays.cpp's. Each kind places itself,
// reads the pointer and draws here; its code in a program holds its settings
// (a constant struct settled while generating), the program's sizes and its
// handler.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw these widgets
// into the drawing layer's recording, with the window, the pointer, the
// clock and the text layer played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_basic.cpp"
#endif
// The window's text scale is 25_web_widgets.cpp's, a text's line
// 03_web_text_width.cpp's: sections off this chain natively.
float responsiveTextSize(float baseSize, float winWidth);
float ulvex_text_widget_height(float size, const char* weight, const char* fontPath);
float ulvex_text_baseline(float size, const char* weight, const char* fontPath);
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// ---------------------------------------------------------------- strips

// A strip (the divider, the progress bar, the info bar) at the floor of its
// position, its size its default until the program sizes it. The window is
// read once, for the program's sizes and for the width's bound.
struct UlvexStrip {
    float x, y, w, h;
    float winW, winH;
};
UlvexStrip ulvex_strip_place(float x, float y, float w, float h);

// The size its parent imposes wins; the width stays within the window.
void ulvex_strip_settle(UlvexStrip& strip, float forcedW, float forcedH);
// Placed and settled in one: `w` by `h` is its kind's box or the program's
// size.
UlvexStrip ulvex_strip(float x, float y, float w, float h, float forcedW, float forcedH);

// Their settings.
#include "kind_indicators.h"  // kela-prelude: inline

// A line across the middle of its strip.
void ulvex_divider_draw(const UlvexDividerStyle& s, const UlvexStrip& strip);

// A grey track and the amount on it, rounded at both ends. The sliding bar,
// a third of the track, swings from end to end and back every 2π/3 seconds
// of the browser's clock, so every such bar moves in step.
void ulvex_progress_draw(const UlvexProgressStyle& s, const UlvexStrip& strip);

// A pill with a soft shadow and the message white and centred on it.
void ulvex_info_bar_draw(const UlvexInfoBarStyle& s, const UlvexStrip& strip, const char* message);

// Three quarters of a circle turning six radians a second by the browser's
// clock, inside a square of its size at the floor of (x, y).
void ulvex_spinner_draw(const UlvexSpinnerStyle& s, float x, float y);

// ---------------------------------------------------------------- the radio button and the switch

// Their settings and the switch's size.
#include "kind_toggles.h"  // kela-prelude: inline

// This frame's radio button: a 20-pixel ring at the floor of its position,
// its label (18 pixels at a window 1280 wide, scaled with the window as
// every text is), and whether it is chosen as the frame began.
struct UlvexRadio {
    float x, y, size;
    const char* label;
    float labelSize;
    bool selected;
    bool hover;
};

// The label is measured as it is drawn, so that the whole of it takes the
// click; `label` lives until the radio button is drawn.
UlvexRadio ulvex_radio_place(float x, float y, const char* label, bool selected);
// Under the pointer: the hand cursor. True when this frame's click is on it.
bool ulvex_radio_pointer(const UlvexRadioStyle& s, const UlvexRadio& r);
// The ring, the dot inside it when chosen, and the label beside it, its
// line centred on the ring.
void ulvex_radio_draw(const UlvexRadioStyle& s, const UlvexRadio& r);
// Placed, under the pointer and drawn in one, the ring as `selected` says:
// true when this frame's click is on it.
bool ulvex_radio(const UlvexRadioStyle& s, float x, float y, const char* label, bool selected);
// One of no group keeps its own state: a click flips it, shown from the
// next frame on.
void ulvex_radio_own(const UlvexRadioStyle& s, float x, float y, const char* label, bool& state);

// The track, kUlvexSwitchWidth by kUlvexSwitchHeight at the floor of
// (x, y), which takes the pointer five pixels around it: the hand cursor,
// and a click flips `on`. True when it flipped.
bool ulvex_switch_pointer(const UlvexSwitchStyle& s, bool& on, float x, float y);
// The track, filled in the on colour, or outlined and filled in the off
// colour; the thumb with its shadow at the end that `on` says.
void ulvex_switch_draw(const UlvexSwitchStyle& s, bool on, float x, float y);
// The pointer, then the drawing, in one: true when it flipped.
bool ulvex_switch(const UlvexSwitchStyle& s, bool& on, float x, float y);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexStrip ulvex_strip_place(float x, float y, float w, float h) {
    UlvexStrip strip{};
    strip.x = std::floor(x);
    strip.y = std::floor(y);
    strip.winW = ulvex_window_width();
    strip.winH = ulvex_window_height();
    strip.w = w;
    strip.h = h;
    return strip;
}

void ulvex_strip_settle(UlvexStrip& strip, float forcedW, float forcedH) {
    if (forcedW > 0.0f) strip.w = forcedW;
    if (forcedH > 0.0f) strip.h = forcedH;
    if (strip.w > strip.winW) strip.w = strip.winW;
}

UlvexStrip ulvex_strip(float x, float y, float w, float h, float forcedW, float forcedH) {
    UlvexStrip strip = ulvex_strip_place(x, y, w, h);
    ulvex_strip_settle(strip, forcedW, forcedH);
    return strip;
}

void ulvex_divider_draw(const UlvexDividerStyle& s, const UlvexStrip& strip) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, strip.x, strip.y + strip.h / 2);
    nvgLineTo(vg, strip.x + strip.w, strip.y + strip.h / 2);
    nvgStrokeColor(vg, nvgRGBA(s.colour[0], s.colour[1], s.colour[2], s.colour[3]));
    nvgStrokeWidth(vg, s.thickness);
    nvgStroke(vg);
}

void ulvex_progress_draw(const UlvexProgressStyle& s, const UlvexStrip& strip) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, strip.x, strip.y, strip.w, strip.h, strip.h / 2);
    nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
    nvgFill(vg);
    nvgBeginPath(vg);
    const float amount = std::min(1.0f, std::max(0.0f, s.amount));
    if (!s.known) {
        const double t = emscripten_get_now() / 1000.0;
        const float swing = (float)((std::sin(3.0 * t) + 1.0) / 2.0);
        const float slideW = strip.w * 0.3f;
        nvgRoundedRect(vg, strip.x + swing * (strip.w - slideW), strip.y, slideW, strip.h, strip.h / 2);
    } else if (amount > 0.01f) {
        nvgRoundedRect(vg, strip.x, strip.y, strip.w * amount, strip.h, strip.h / 2);
    }
    nvgFillColor(vg, nvgRGBA(s.colour[0], s.colour[1], s.colour[2], s.colour[3]));
    nvgFill(vg);
}

void ulvex_info_bar_draw(const UlvexInfoBarStyle& s, const UlvexStrip& strip, const char* message) {
    const float x = strip.x, y = strip.y, w = strip.w, h = strip.h;
    NVGpaint shadow = nvgBoxGradient(vg, x, y + 2, w, h, h / 2, 4, nvgRGBA(0, 0, 0, 60), nvgRGBA(0, 0, 0, 0));
    nvgBeginPath(vg);
    nvgRect(vg, x - 5, y - 5, w + 10, h + 10);
    nvgRoundedRect(vg, x, y, w, h, h / 2);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFillPaint(vg, shadow);
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, y, w, h, h / 2);
    nvgFillColor(vg, nvgRGBAf(s.fill[0], s.fill[1], s.fill[2], s.fill[3]));
    nvgFill(vg);
    // The text layer places the top of the text at y: a 16-pixel line is
    // centred 8 pixels above the middle.
    drawFixedText(x + w / 2, y + h / 2 - 8, message, "#FFFFFF", 16.0f, "center");
}

void ulvex_spinner_draw(const UlvexSpinnerStyle& s, float x, float y) {
    x = std::floor(x);
    y = std::floor(y);
    const double t = emscripten_get_now() / 1000.0;
    nvgSave(vg);
    nvgTranslate(vg, x + s.size / 2, y + s.size / 2);
    nvgRotate(vg, (float)(t * 6.0));
    nvgBeginPath(vg);
    // Four pixels of the square are kept for the stroke.
    nvgArc(vg, 0, 0, s.size / 2 - 4, 0, NVG_PI * 1.5f, NVG_CW);
    nvgStrokeColor(vg, nvgRGBA(s.colour[0], s.colour[1], s.colour[2], s.colour[3]));
    nvgStrokeWidth(vg, s.thickness);
    nvgLineCap(vg, NVG_ROUND);
    nvgStroke(vg);
    nvgRestore(vg);
}

UlvexRadio ulvex_radio_place(float x, float y, const char* label, bool selected) {
    UlvexRadio r{};
    r.x = std::floor(x);
    r.y = std::floor(y);
    r.size = 20;
    r.label = label;
    r.selected = selected;
    r.labelSize = responsiveTextSize(18.0f, ulvex_window_width());
    const float labelW = ulvex_text_width(label, r.labelSize, "400", "");
    r.hover = ulvex_pointer_in(r.x, r.y, r.size + 15 + labelW, r.size);
    return r;
}

bool ulvex_radio_pointer(const UlvexRadioStyle& s, const UlvexRadio& r) {
    if (s.disabled || !r.hover) return false;
    ulvex_hand_cursor();
    return g_mouseClicked;
}

void ulvex_radio_draw(const UlvexRadioStyle& s, const UlvexRadio& r) {
    const int* ring = r.selected ? s.selected : s.unselected;
    const NVGcolor colour = nvgRGBA(ring[0], ring[1], ring[2], 255);
    const float cx = r.x + r.size / 2, cy = r.y + r.size / 2;
    nvgBeginPath(vg);
    nvgCircle(vg, cx, cy, r.size / 2);
    nvgStrokeColor(vg, colour);
    nvgStrokeWidth(vg, 2);
    nvgStroke(vg);
    if (r.selected) {
        nvgBeginPath(vg);
        nvgCircle(vg, cx, cy, r.size / 2 - 5);
        nvgFillColor(vg, colour);
        nvgFill(vg);
    }
    // The label's line centred on the ring; the text layer is given the
    // line's baseline, not its top.
    const float line = ulvex_text_widget_height(r.labelSize, "400", "");
    const float baseline = cy - line / 2 + ulvex_text_baseline(r.labelSize, "400", "");
    drawFixedText(std::floor(r.x + r.size + 10), std::floor(baseline), r.label, "#000000", r.labelSize, "left");
}

bool ulvex_radio(const UlvexRadioStyle& s, float x, float y, const char* label, bool selected) {
    const UlvexRadio r = ulvex_radio_place(x, y, label, selected);
    const bool clicked = ulvex_radio_pointer(s, r);
    ulvex_radio_draw(s, r);
    return clicked;
}

void ulvex_radio_own(const UlvexRadioStyle& s, float x, float y, const char* label, bool& state) {
    if (ulvex_radio(s, x, y, label, state)) state = !state;
}

bool ulvex_switch_pointer(const UlvexSwitchStyle& s, bool& on, float x, float y) {
    x = std::floor(x);
    y = std::floor(y);
    if (s.disabled || !ulvex_pointer_in(x - 5, y - 5, kUlvexSwitchWidth + 10, kUlvexSwitchHeight + 10)) return false;
    ulvex_hand_cursor();
    if (!g_mouseClicked) return false;
    on = !on;
    return true;
}

void ulvex_switch_draw(const UlvexSwitchStyle& s, bool on, float x, float y) {
    x = std::floor(x);
    y = std::floor(y);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, y, kUlvexSwitchWidth, kUlvexSwitchHeight, kUlvexSwitchHeight / 2);
    if (on) {
        nvgFillColor(vg, nvgRGBA(s.on[0], s.on[1], s.on[2], s.on[3]));
    } else {
        nvgStrokeColor(vg, nvgRGBA(180, 180, 180, 255));
        nvgStrokeWidth(vg, 1);
        nvgStroke(vg);
        nvgFillColor(vg, nvgRGBA(s.off[0], s.off[1], s.off[2], s.off[3]));
    }
    nvgFill(vg);
    const float inset = (kUlvexSwitchHeight - kUlvexSwitchThumb) / 2;
    const float thumbX = on ? x + kUlvexSwitchWidth - kUlvexSwitchThumb - inset : x + inset;
    const float thumbY = y + inset;
    nvgBeginPath(vg);
    nvgRect(vg, thumbX - 5, thumbY - 5, kUlvexSwitchThumb + 10, kUlvexSwitchThumb + 10);
    nvgFillPaint(vg, nvgBoxGradient(vg, thumbX, thumbY + 2, kUlvexSwitchThumb, kUlvexSwitchThumb,
                                    kUlvexSwitchThumb / 2, 4, nvgRGBA(0, 0, 0, 60), nvgRGBA(0, 0, 0, 0)));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgCircle(vg, thumbX + kUlvexSwitchThumb / 2, thumbY + kUlvexSwitchThumb / 2, kUlvexSwitchThumb / 2);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
}

bool ulvex_switch(const UlvexSwitchStyle& s, bool& on, float x, float y) {
    const bool flipped = ulvex_switch_pointer(s, on, x, y);
    ulvex_switch_draw(s, on, x, y);
    return flipped;
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
void ulvex_hand_cursor() { EM_ASM(document.body.style.cursor = 'pointer'); }
#endif
