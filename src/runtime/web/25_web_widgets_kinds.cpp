// Web-only: the indicators (divider, spinner, progress bar, info bar), the
// two-state controls (radio button, switch), the drop-down and the alert.
// Each kind places itself, reads the pointer and draws here; its code in a
// program holds its settings (a constant struct settled while generating),
// the program's sizes and its handler.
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

// ---------------------------------------------------------------- the drop-down

struct UlvexDropdownStyle {
    std::vector<std::string> items;
    bool disabled = false;  // the box does not open
};

// Whether its menu is open and which item is chosen (-1 for none): kept
// from frame to frame by the widget.
struct UlvexDropdownState {
    bool open = false;
    int selected = -1;
};

// This frame's box, `w` by `h` (its kind's box or the program's size), and
// the pointer as the box read it: the menu, drawn later in the frame,
// answers that pointer.
struct UlvexDropdown {
    float x, y, w, h;
    float winW, winH;
    float mx, my;
    bool clicked;
    bool hover;
};
UlvexDropdown ulvex_dropdown_place(float x, float y, float w, float h);

// The size its parent imposes wins; the width stays within the window; then
// the pointer is read.
void ulvex_dropdown_settle(UlvexDropdown& d, float forcedW, float forcedH);

// A click on the box opens or closes the menu (not a disabled one's); the
// box is drawn with the chosen item, else "தேர்ந்தெடு...", and a chevron.
void ulvex_dropdown_box(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d);
// Placed, settled and its box drawn in one.
UlvexDropdown ulvex_dropdown(const UlvexDropdownStyle& s, UlvexDropdownState& state, float x, float y, float w,
                             float h, float forcedW, float forcedH);

// The open menu, in the overlay pass: it clears the texts of the widgets
// under it from the text layer and records where it stands, so that the
// next frame's click on it reaches it alone. An item under the pointer is
// shaded, and a click on it chooses it and closes the menu: then true. A
// click elsewhere than the box and the menu closes it.
bool ulvex_dropdown_menu(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d);

// Empties the text layer over the rectangle.
void ulvex_text_layer_clear(float x, float y, float w, float h);

// ---------------------------------------------------------------- the alert

// Its settings.
#include "kind_alert.h"  // kela-prelude: inline

// This frame's box, `w` by `h` (its kind's box or the program's size), and
// the clip it found, given back when it closes.
struct UlvexAlert {
    float x, y, w, h;
    float clipX, clipY, clipW, clipH;
};
UlvexAlert ulvex_alert_place(float w, float h);

// Drawn in the overlay pass, above the whole page: its width kept 40 pixels
// within the window, it is centred, the page and its texts are dimmed but
// where the box stands, the page's own elements are shaded, and the box is
// drawn with its shadow. Its children are then clipped to it.
void ulvex_alert_open(const UlvexAlertStyle& s, UlvexAlert& a, float winWidth, float winHeight);
// Placed and opened in one.
UlvexAlert ulvex_alert(const UlvexAlertStyle& s, float w, float h, float winWidth, float winHeight);
// The clip it found comes back.
void ulvex_alert_close(const UlvexAlert& a);

// The text layer is dimmed all over and emptied where the box stands, so the
// box below it shows undimmed and no page text shows through it; the alert's
// own texts are drawn afterwards, above the dimming.
void ulvex_alert_dim_text_layer(float x, float y, float w, float h, float radius);
// The page's own HTML elements (inputs, animated pictures) were placed
// earlier in this frame: their mark says so. The browser, not the frame's hit
// tests, hands them clicks and keys, so the alert takes their focus, hides
// those that would stand above the dimming or show through the box, and lays
// a pane with a hole at the box over the rest. The pane is an element of the
// swept class, so the first frame without an alert hides it; the hidden
// elements come back when their widgets place them again.
void ulvex_alert_shade_page_elements(float x, float y, float w, float h);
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

UlvexDropdown ulvex_dropdown_place(float x, float y, float w, float h) {
    UlvexDropdown d{};
    d.x = std::floor(x);
    d.y = std::floor(y);
    d.winW = ulvex_window_width();
    d.winH = ulvex_window_height();
    d.w = w;
    d.h = h;
    return d;
}

void ulvex_dropdown_settle(UlvexDropdown& d, float forcedW, float forcedH) {
    if (forcedW > 0.0f) d.w = forcedW;
    if (forcedH > 0.0f) d.h = forcedH;
    if (d.w > d.winW) d.w = d.winW;
    d.mx = ulvex_pointer_x();
    d.my = ulvex_pointer_y();
    d.hover = d.mx >= d.x && d.mx <= d.x + d.w && d.my >= d.y && d.my <= d.y + d.h;
    d.clicked = g_mouseClicked;
}

namespace {

// A white panel with a rounded border: the box and the menu.
void ulvex_dropdown_panel(const UlvexDropdown& d, float y, float h, NVGcolor border, float borderWidth) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, d.x, y, d.w, h, 6);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
    nvgStrokeColor(vg, border);
    nvgStrokeWidth(vg, borderWidth);
    nvgStroke(vg);
}

}  // namespace

void ulvex_dropdown_box(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d) {
    if (d.hover && !s.disabled) {
        ulvex_hand_cursor();
        if (d.clicked) state.open = !state.open;
    }
    ulvex_dropdown_panel(d, d.y, d.h, state.open ? nvgRGBA(33, 150, 243, 255) : nvgRGBA(200, 200, 200, 255),
                         state.open ? 2.0f : 1.5f);
    const bool chosen = state.selected >= 0 && state.selected < (int)s.items.size();
    const char* shown = chosen ? s.items[state.selected].c_str() : "தேர்ந்தெடு...";
    drawFixedText(d.x + 15, d.y + d.h / 2 - 8, shown, "#333333", 16.0f, "left");
    const float arrowX = d.x + d.w - 20;
    const float arrowY = d.y + d.h / 2;
    nvgBeginPath(vg);
    nvgMoveTo(vg, arrowX - 5, arrowY - 3);
    nvgLineTo(vg, arrowX, arrowY + 3);
    nvgLineTo(vg, arrowX + 5, arrowY - 3);
    nvgStrokeColor(vg, nvgRGBA(150, 150, 150, 255));
    nvgStrokeWidth(vg, 2);
    nvgLineCap(vg, NVG_ROUND);
    nvgStroke(vg);
}

UlvexDropdown ulvex_dropdown(const UlvexDropdownStyle& s, UlvexDropdownState& state, float x, float y, float w,
                             float h, float forcedW, float forcedH) {
    UlvexDropdown d = ulvex_dropdown_place(x, y, w, h);
    ulvex_dropdown_settle(d, forcedW, forcedH);
    ulvex_dropdown_box(s, state, d);
    return d;
}

bool ulvex_dropdown_menu(const UlvexDropdownStyle& s, UlvexDropdownState& state, const UlvexDropdown& d) {
    const float itemH = 40.0f;
    const float menuH = (float)s.items.size() * itemH;
    const float menuY = d.y + d.h + 4;
    ulvex_record_menu(d.x, menuY, d.w, menuH);
    ulvex_text_layer_clear(d.x, menuY, d.w, menuH);
    ulvex_dropdown_panel(d, menuY, menuH, nvgRGBA(220, 220, 220, 255), 1);
    bool chose = false;
    for (int i = 0; i < (int)s.items.size(); ++i) {
        const float itemY = menuY + i * itemH;
        if (d.mx >= d.x && d.mx <= d.x + d.w && d.my >= itemY && d.my <= itemY + itemH) {
            nvgBeginPath(vg);
            nvgRect(vg, d.x, itemY, d.w, itemH);
            nvgFillColor(vg, nvgRGBA(240, 240, 240, 255));
            nvgFill(vg);
            ulvex_hand_cursor();
            if (g_menuClicked) {
                state.selected = i;
                state.open = false;
                chose = true;
            }
        }
        const bool chosen = i == state.selected;
        drawFixedText(d.x + 15, itemY + itemH / 2 - 8, s.items[i].c_str(), chosen ? "#2196F3" : "#333333", 16.0f,
                      "left");
    }
    const bool inMenu = d.mx >= d.x && d.mx <= d.x + d.w && d.my >= menuY && d.my <= menuY + menuH;
    if (d.clicked && !d.hover && !inMenu) state.open = false;
    return chose;
}

UlvexAlert ulvex_alert_place(float w, float h) {
    UlvexAlert a{};
    a.w = w;
    a.h = h;
    return a;
}

UlvexAlert ulvex_alert(const UlvexAlertStyle& s, float w, float h, float winWidth, float winHeight) {
    UlvexAlert a = ulvex_alert_place(w, h);
    ulvex_alert_open(s, a, winWidth, winHeight);
    return a;
}

void ulvex_alert_open(const UlvexAlertStyle& s, UlvexAlert& a, float winWidth, float winHeight) {
    nvgResetScissor(vg);
    if (a.w > winWidth - 40.0f) a.w = winWidth - 40.0f;
    a.x = (winWidth - a.w) / 2;
    a.y = (winHeight - a.h) / 2;
    ulvex_alert_dim_text_layer(a.x, a.y, a.w, a.h, s.radius);
    ulvex_alert_shade_page_elements(a.x, a.y, a.w, a.h);
    const float S = s.shadow;
    if (S > 0) {
        NVGpaint shadow =
            nvgBoxGradient(vg, a.x, a.y + 1.5f * S, a.w, a.h, s.radius, 4 * S, nvgRGBA(0, 0, 0, 80), nvgRGBA(0, 0, 0, 0));
        nvgBeginPath(vg);
        nvgRect(vg, a.x - 5 * S - 10, a.y - 5 * S - 10, a.w + 10 * S + 20, a.h + 12 * S + 20);
        nvgRoundedRect(vg, a.x, a.y, a.w, a.h, s.radius);
        nvgPathWinding(vg, NVG_HOLE);
        nvgFillPaint(vg, shadow);
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgRoundedRect(vg, a.x, a.y, a.w, a.h, s.radius);
    nvgFillColor(vg, nvgRGBA(s.fill[0], s.fill[1], s.fill[2], 255));
    nvgFill(vg);
    nvgSave(vg);
    nvgScissor(vg, a.x, a.y, a.w, a.h);
    a.clipX = g_currentClipX;
    a.clipY = g_currentClipY;
    a.clipW = g_currentClipW;
    a.clipH = g_currentClipH;
    g_currentClipX = a.x;
    g_currentClipY = a.y;
    g_currentClipW = a.w;
    g_currentClipH = a.h;
}

void ulvex_alert_close(const UlvexAlert& a) {
    g_currentClipX = a.clipX;
    g_currentClipY = a.clipY;
    g_currentClipW = a.clipW;
    g_currentClipH = a.clipH;
    nvgRestore(vg);
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
void ulvex_hand_cursor() { EM_ASM(document.body.style.cursor = 'pointer'); }

void ulvex_text_layer_clear(float x, float y, float w, float h) {
    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (layer) layer.getContext('2d').clearRect($0 - 1, $1 - 1, $2 + 2, $3 + 2);
    }, x, y, w, h);
}

// EM_ASM is a macro: the scripts keep every comma inside parentheses.
void ulvex_alert_dim_text_layer(float x, float y, float w, float h, float radius) {
    EM_ASM({
        var layer = document.getElementById('textCanvas');
        if (!layer) return;
        var ctx = layer.getContext('2d');
        var x = $0;
        var y = $1;
        var w = $2;
        var h = $3;
        var r = $4;
        ctx.save();
        ctx.fillStyle = 'rgba(0,0,0,0.63)';
        ctx.fillRect(-100, -100, window.innerWidth + 200, window.innerHeight + 200);
        ctx.globalCompositeOperation = 'destination-out';
        ctx.fillStyle = 'rgba(0,0,0,1)';
        ctx.beginPath();
        ctx.moveTo(x + r, y);
        ctx.lineTo(x + w - r, y);
        ctx.quadraticCurveTo(x + w, y, x + w, y + r);
        ctx.lineTo(x + w, y + h - r);
        ctx.quadraticCurveTo(x + w, y + h, x + w - r, y + h);
        ctx.lineTo(x + r, y + h);
        ctx.quadraticCurveTo(x, y + h, x, y + h - r);
        ctx.lineTo(x, y + r);
        ctx.quadraticCurveTo(x, y, x + r, y);
        ctx.closePath();
        ctx.fill();
        ctx.restore();
    }, x, y, w, h, radius);
}

void ulvex_alert_shade_page_elements(float x, float y, float w, float h) {
    EM_ASM({
        var canvas = document.getElementById('canvas');
        var origin = canvas ? canvas.getBoundingClientRect() : ({ left: 0, top: 0 });
        var left = origin.left + $0;
        var top = origin.top + $1;
        var right = left + $2;
        var bottom = top + $3;
        var layer = document.getElementById('textCanvas');
        var layerZ = layer ? (Number(layer.style.zIndex) || 1000) : 1000;
        var elements = document.getElementsByClassName('ulvex-input');
        for (var i = 0; i < elements.length; i++) {
            var element = elements[i];
            if (element.id === 'ulvexAlertPane' || element.dataset.touched !== '1') continue;
            if (document.activeElement === element) element.blur();
            var place = element.getBoundingClientRect();
            var overBox = place.right > left && place.left < right && place.bottom > top && place.top < bottom;
            if (overBox || (Number(element.style.zIndex) || 0) >= layerZ) element.style.display = 'none';
        }
        var pane = document.getElementById('ulvexAlertPane');
        if (!pane) {
            pane = document.createElement('div');
            pane.id = 'ulvexAlertPane';
            pane.className = 'ulvex-input';
            pane.style.position = 'fixed';
            pane.style.left = '0px';
            pane.style.top = '0px';
            pane.style.width = '100vw';
            pane.style.height = '100vh';
            pane.style.background = 'transparent';
            pane.style.zIndex = String(layerZ - 1);
            document.body.appendChild(pane);
        }
        pane.style.clipPath = 'polygon(evenodd, 0px 0px, 100vw 0px, 100vw 100vh, 0px 100vh, 0px 0px, ' +
            left + 'px ' + top + 'px, ' + left + 'px ' + bottom + 'px, ' + right + 'px ' + bottom + 'px, ' +
            right + 'px ' + top + 'px, ' + left + 'px ' + top + 'px)';
        pane.style.display = 'block';
        pane.dataset.touched = '1';
    }, x, y, w, h);
}
#endif
