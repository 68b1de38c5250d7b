// Web-only: the one-call forms of the text and the button, what an
// animation does to them, and how a handler runs, so that a text's or a
// button's code holds its settings (constant structs settled while
// generating), the program's sizes and values, and its handler.
//
// What an animation does to a button's box is plain arithmetic, which also
// compiles natively where KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit
// tests move boxes with it.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_basic.cpp"
#endif
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// ---------------------------------------------------------------- motion

// An animation's clock: its curve, what sets it going ("தானாக" once its
// widget is in view, a hover word while the pointer is over it) and how many
// milliseconds it takes.
struct UlvexMotion {
    const char* curve;
    const char* trigger;
    float duration;
};

// Whether a trigger is the pointer over the widget.
bool ulvex_motion_on_hover(const char* trigger);

// What an animation changes of a box, each to the value it names.
enum UlvexMotionTarget {
    ULVEX_MOTION_WIDTH = 0,
    ULVEX_MOTION_HEIGHT = 1,
    ULVEX_MOTION_RADIUS = 2,
    ULVEX_MOTION_SCALE = 3,  // grown about its centre
    ULVEX_MOTION_SHIFT_X = 4,
    ULVEX_MOTION_SHIFT_Y = 5,
};
struct UlvexMotionStep {
    int target;
    float value;
};

// A box an animation moves.
struct UlvexMotionBox {
    float x, y, w, h, radius;
};

// Each step, in order, `t` of the way from the box as it is to its target.
void ulvex_motion_move(const UlvexMotionStep* steps, std::size_t n, UlvexMotionBox& box, float t);
#endif

#ifdef __EMSCRIPTEN__
// ---------------------------------------------------------------- handlers

// A widget's handler, run on the user's change: a failure does not stop the
// frame, but the program's author sees, under `what`, why nothing happened.
void ulvex_run_handler(const char* what, UlvexLazy<void> handler);

// ---------------------------------------------------------------- the text

// A text with an animation: its progress this frame (its id keeps it from
// frame to frame; `y` and the window's height say whether it is in view),
// then faded, slid and counted as its style says, and drawn.
void ulvex_text_animated(const UlvexTextStyle& s, const UlvexMotion& m, std::string text, float x, float y,
                         float forcedW, unsigned long long id, float winHeight);

// ---------------------------------------------------------------- the button

// A button's animation: its clock, the steps that move its box, and the
// fills it mixes, each in turn, into its own.
struct UlvexButtonMotion {
    UlvexMotion clock;
    std::vector<UlvexMotionStep> steps;
    std::vector<NVGcolor> fills;
};

// A button placed and settled in one, `w` by `h` where the program sizes it
// (not a number where it does not).
UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, float forcedW, float forcedH,
                               const char* label, float w, float h);

// The animation's progress this frame (kept under `id`), then the box moved
// and its fill mixed along the curve.
void ulvex_button_animate(const UlvexButtonMotion& m, UlvexButton& b, unsigned long long id);

// The pointer, then the drawing: true when this frame's click is on it.
bool ulvex_button(const UlvexButtonStyle& s, UlvexButton& b);
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
bool ulvex_motion_on_hover(const char* trigger) {
    const std::string word = trigger;
    return word == "மவுஸ்_மேலே" || word == "hover" || word == "சுட்டி_மேல்";
}

void ulvex_motion_move(const UlvexMotionStep* steps, std::size_t n, UlvexMotionBox& box, float t) {
    for (std::size_t i = 0; i < n; ++i) {
        const float v = steps[i].value;
        switch (steps[i].target) {
            case ULVEX_MOTION_WIDTH: box.w = lerp(box.w, v, t); break;
            case ULVEX_MOTION_HEIGHT: box.h = lerp(box.h, v, t); break;
            case ULVEX_MOTION_RADIUS: box.radius = lerp(box.radius, v, t); break;
            case ULVEX_MOTION_SCALE: {
                const float scale = lerp(1.0f, v, t);
                box.x -= (box.w * scale - box.w) / 2.0f;
                box.y -= (box.h * scale - box.h) / 2.0f;
                box.w *= scale;
                box.h *= scale;
                break;
            }
            case ULVEX_MOTION_SHIFT_X: box.x = lerp(box.x, box.x + v, t); break;
            case ULVEX_MOTION_SHIFT_Y: box.y = lerp(box.y, box.y + v, t); break;
        }
    }
}
#endif

#if defined(__EMSCRIPTEN__) && !defined(KELA_PRELUDE_PREBUILT)
void ulvex_run_handler(const char* what, UlvexLazy<void> handler) {
    try {
        handler();
    } catch (...) {
        ulvex_handler_failed(what);
    }
}

void ulvex_text_animated(const UlvexTextStyle& s, const UlvexMotion& m, std::string text, float x, float y,
                         float forcedW, unsigned long long id, float winHeight) {
    const float p = updateProgress(id, m.trigger, false, y, winHeight, m.duration);
    const UlvexTextMotion motion = ulvex_text_animate(s, text, p, getCurveValue(m.curve, p));
    ulvex_text_draw(s, text, x, y, forcedW, motion);
}

UlvexButton ulvex_button_place(const UlvexButtonStyle& s, float x, float y, float forcedW, float forcedH,
                               const char* label, float w, float h) {
    UlvexButton b = ulvex_button_place(s, x, y, label);
    if (!std::isnan(w)) b.w = w;
    if (!std::isnan(h)) b.h = h;
    ulvex_button_settle(b, forcedW, forcedH);
    return b;
}

void ulvex_button_animate(const UlvexButtonMotion& m, UlvexButton& b, unsigned long long id) {
    const std::string trigger = m.clock.trigger;
    const bool active = ulvex_motion_on_hover(m.clock.trigger) ? b.hover : trigger == "தானாக";
    const float t =
        getCurveValue(m.clock.curve, updateProgress(id, trigger, active, b.y, b.winH, m.clock.duration));
    UlvexMotionBox box{b.x, b.y, b.w, b.h, b.radius};
    ulvex_motion_move(m.steps.data(), m.steps.size(), box, t);
    b.x = box.x, b.y = box.y, b.w = box.w, b.h = box.h, b.radius = box.radius;
    for (const NVGcolor& fill : m.fills) ulvex_button_mix(b, fill, t);
}

bool ulvex_button(const UlvexButtonStyle& s, UlvexButton& b) {
    const bool clicked = ulvex_button_pointer(s, b);
    ulvex_button_draw(s, b);
    return clicked;
}
#endif
