// Web-only: the kinds that take the user's input or show a leaf of the page
// (the slider first). Each kind places itself, reads the pointer and draws
// here; its code in a program holds its settings (a constant struct settled
// while generating), the program's sizes, its state and its handler.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests draw these widgets
// into the drawing layer's recording, with the window, the pointer and the
// text layer played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// The hand cursor over the page, for this frame.
void ulvex_hand_cursor();

// ---------------------------------------------------------------- the slider

// The range and where the value starts: the ends as written, whichever is
// the larger.
struct UlvexSliderStyle {
    float low = 0;
    float high = 100;
    float start = 0;  // the written value, else the lower end
    bool disabled = false;
    bool widthWritten = false;  // kept within the room offered, not replaced by it
};

// The value a slider holds before its first frame settles it.
const float kUlvexSliderUnset = -99999.0f;

// This frame's slider: 200 wide until the program sizes it and 28 high (the
// room layouts give it) at the floor of its place, its track along the
// middle, where the line of a text of the page's size beside it has its
// middle too; and whether the held button drags it.
struct UlvexSlider {
    float x, y, w, h;
    float winW, winH;
    bool dragging;
};
UlvexSlider ulvex_slider_place(float x, float y);

// The room a parent offers replaces an unwritten width and bounds a written
// one; the track stays within the window.
void ulvex_slider_settle(const UlvexSliderStyle& s, UlvexSlider& sl, float forcedW);

// The value starts where the style says the first frame. The pointer within
// twenty pixels of the track's line (and ten of its ends), with the button
// held (unless that press went down on an open menu), drags it: the value
// follows the pointer, held to the track's ends. True in every frame of a drag of an enabled slider, whether
// or not the value moved.
bool ulvex_slider_pointer(const UlvexSliderStyle& s, UlvexSlider& sl, float& value, bool mouseDown);

// The track, its part up to the thumb, the thumb with its shadow, and while
// dragged a halo and the value as a whole number above the thumb.
void ulvex_slider_draw(const UlvexSliderStyle& s, const UlvexSlider& sl, float value);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
UlvexSlider ulvex_slider_place(float x, float y) {
    UlvexSlider sl{};
    sl.x = std::floor(x);
    sl.y = std::floor(y);
    sl.w = 200.0f;
    sl.h = 28.0f;
    sl.winW = ulvex_window_width();
    sl.winH = ulvex_window_height();
    return sl;
}

void ulvex_slider_settle(const UlvexSliderStyle& s, UlvexSlider& sl, float forcedW) {
    if (forcedW > 0.0f && (!s.widthWritten || sl.w > forcedW)) sl.w = forcedW;
    if (sl.w > sl.winW) sl.w = sl.winW;
}

bool ulvex_slider_pointer(const UlvexSliderStyle& s, UlvexSlider& sl, float& value, bool mouseDown) {
    if (value == kUlvexSliderUnset) value = s.start;
    const float mx = ulvex_pointer_x();
    const float my = ulvex_pointer_y();
    const float trackY = sl.y + sl.h / 2;
    const bool hover = mx >= sl.x - 10 && mx <= sl.x + sl.w + 10 && my >= trackY - 20 && my <= trackY + 20;
    sl.dragging = hover && mouseDown && !g_menuHoldsPress;
    if (s.disabled || !hover) return false;
    ulvex_hand_cursor();
    if (!sl.dragging) return false;
    // A track of no width has no place to point at: the lower end.
    const float along = sl.w > 0.0f ? std::min(1.0f, std::max(0.0f, (mx - sl.x) / sl.w)) : 0.0f;
    value = s.low + along * (s.high - s.low);
    return true;
}

void ulvex_slider_draw(const UlvexSliderStyle& s, const UlvexSlider& sl, float value) {
    // Held between the two ends whichever is written first; equal ends put
    // the thumb at the start instead of at a position divided by zero.
    const float val = std::min(std::max(value, std::min(s.low, s.high)), std::max(s.low, s.high));
    const float ratio = s.high != s.low ? (val - s.low) / (s.high - s.low) : 0.0f;
    const float thumbX = sl.x + ratio * sl.w;
    const float trackY = sl.y + sl.h / 2;
    nvgBeginPath(vg);
    nvgRoundedRect(vg, sl.x, trackY - 2, sl.w, 4, 2);
    nvgFillColor(vg, nvgRGBA(224, 224, 224, 255));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, sl.x, trackY - 2, thumbX - sl.x, 4, 2);
    nvgFillColor(vg, nvgRGBA(33, 150, 243, 255));
    nvgFill(vg);
    if (sl.dragging) {
        nvgBeginPath(vg);
        nvgCircle(vg, thumbX, trackY, 15);
        nvgFillColor(vg, nvgRGBA(33, 150, 243, 50));
        nvgFill(vg);
    }
    nvgBeginPath(vg);
    nvgCircle(vg, thumbX, trackY + 1, 10);
    nvgFillPaint(vg, nvgBoxGradient(vg, thumbX - 10, trackY - 10, 20, 20, 10, 4, nvgRGBA(0, 0, 0, 100),
                                    nvgRGBA(0, 0, 0, 0)));
    nvgFill(vg);
    nvgBeginPath(vg);
    nvgCircle(vg, thumbX, trackY, 10);
    nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgFill(vg);
    if (sl.dragging) {
        const std::string shown = std::to_string((int)val);
        drawFixedText(thumbX, trackY - 25, shown.c_str(), "#000000", 12.0f, "center");
    }
}
#endif
