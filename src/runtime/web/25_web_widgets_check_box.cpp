// Web-only: the check box, as every check box does it: it answers the
// pointer, flips, keeps the program variable it is bound to and draws itself;
// its code in a program holds its settings (a constant struct settled while
// generating), the program's sizes and its label's code.
//
// The part without the browser's own calls also compiles natively, where
// KELA_PRELUDE_NATIVE_WIDGETS is defined: the unit tests place and draw it
// into the drawing layer's recording, the page played by the test.
// kela-prelude: standalone begin
#ifndef KELA_PRELUDE_NATIVE_WIDGETS
#include "25_web_widgets_boxes.cpp"
#endif
// The line of a text is 03_web_text_width.cpp's, a section off this chain.
float ulvex_text_widget_height(float size, const char* weight, const char* fontPath);
// kela-prelude: standalone end
#if defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)

// ---------------------------------------------------------------- the check box

// The box with its tick when checked, else its ring.
void ulvex_check_box_draw(float x, float y, float w, float h, bool checked, NVGcolor on, NVGcolor off);

// Its settings, its box and its label's gap.
#include "kind_check_box.h"  // kela-prelude: inline

// A check box's box this frame, and where its label goes: the label's gap
// to its right, its line centred on the box.
struct UlvexCheck {
    float x, y, w, h;
    float labelX, labelY;
};

// A check box at (x, y), `w` by `h` as the program sizes it, the size its
// parent imposes winning. Under the pointer (the label takes the click too,
// `label` the text of a text label, nullptr for none or a label of another
// kind, whose code centres it itself): the hand cursor, and a click flips it.
// A bound check box writes the program variable when it flips and reads it
// back in every frame once it exists; a value that is no truth value reads
// as unchecked rather than stopping the frame. Then drawn.
UlvexCheck ulvex_check_box(const UlvexCheckBoxStyle& s, bool& checked, float x, float y, float forcedW,
                           float forcedH, const char* label, float w = kUlvexCheckBoxSize,
                           float h = kUlvexCheckBoxSize);

// The message the program set for the bound name, with a red ring, below
// the box.
void ulvex_check_box_message(const char* name, float x, float y, float w, float h);
inline void ulvex_check_box_message(const UlvexCheckBoxStyle& s, const UlvexCheck& cb) {
    if (s.name[0] != '\0') ulvex_check_box_message(s.name, cb.x, cb.y, cb.w, cb.h);
}
#endif

#if (defined(__EMSCRIPTEN__) || defined(KELA_PRELUDE_NATIVE_WIDGETS)) && !defined(KELA_PRELUDE_PREBUILT)
void ulvex_check_box_draw(float x, float y, float w, float h, bool checked, NVGcolor on, NVGcolor off) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, x, y, w, h, 5);
    if (!checked) {
        nvgStrokeColor(vg, off);
        nvgStrokeWidth(vg, 2);
        nvgStroke(vg);
        return;
    }
    nvgFillColor(vg, on);
    nvgFill(vg);
    nvgSave(vg);
    nvgBeginPath(vg);
    nvgMoveTo(vg, x + 0.25f * w, y + 0.5f * h);
    nvgLineTo(vg, x + 0.42f * w, y + 0.68f * h);
    nvgLineTo(vg, x + 0.75f * w, y + 0.33f * h);
    nvgStrokeColor(vg, nvgRGBA(255, 255, 255, 255));
    nvgStrokeWidth(vg, 0.1f * w);
    nvgLineCap(vg, NVG_ROUND);
    nvgStroke(vg);
    nvgRestore(vg);
}

namespace {

// Under the pointer, flipped, bound and drawn, as ulvex_check_box says.
void ulvex_check_box_frame(const UlvexCheckBoxStyle& s, bool& checked, float x, float y, float w, float h,
                           const char* label) {
    const bool bound = s.name[0] != '\0';
    // Out of its view it takes no click and draws nothing; its binding holds.
    const bool shown = !ulvex_outside_clip(x, y, w, h);
    if (shown) {
        float labelW = 0.0f;
        if (label[0] != '\0') {
            labelW = ulvex_text_width(label, responsiveTextSize(s.labelSize, ulvex_window_width()), s.labelWeight,
                                      s.labelFont);
        }
        const bool hover = ulvex_pointer_in(x, y, w + 15 + labelW, h);
        if (hover) ulvex_hand_cursor();
        if (g_mouseClicked && hover) {
            checked = !checked;
            if (bound) {
                global_vars[s.name] = checked;
                g_inputErrors.erase(s.name);
            }
        }
    }
    if (bound) {
        auto value = global_vars.find(s.name);
        if (value == global_vars.end()) global_vars[s.name] = checked;
        else checked = value->second.type() == typeid(bool) && std::any_cast<bool>(value->second);
    }
    if (!shown) return;
    ulvex_check_box_draw(x, y, w, h, checked, nvgRGBA(s.on[0], s.on[1], s.on[2], 255),
                         nvgRGBA(s.off[0], s.off[1], s.off[2], 255));
}

}  // namespace

void ulvex_check_box_message(const char* name, float x, float y, float w, float h) {
    auto message = g_inputErrors.find(name);
    if (message == g_inputErrors.end() || message->second.empty()) return;
    nvgBeginPath(vg);
    nvgRoundedRect(vg, x - 2, y - 2, w + 4, h + 4, 5);
    nvgStrokeColor(vg, nvgRGBA(244, 67, 54, 255));
    nvgStrokeWidth(vg, 2);
    nvgStroke(vg);
    drawFixedText(x, y + h + 6, message->second.c_str(), "#F44336", 12.0f, "left");
}

UlvexCheck ulvex_check_box(const UlvexCheckBoxStyle& s, bool& checked, float x, float y, float forcedW,
                           float forcedH, const char* label, float w, float h) {
    UlvexCheck cb{x, y, forcedW > 0.0f ? forcedW : w, forcedH > 0.0f ? forcedH : h, 0, 0};
    ulvex_check_box_frame(s, checked, cb.x, cb.y, cb.w, cb.h, label != nullptr ? label : "");
    cb.labelX = cb.x + cb.w + kUlvexCheckBoxLabelGap;
    if (label != nullptr) {
        const float line = ulvex_text_widget_height(responsiveTextSize(s.labelSize, ulvex_window_width()),
                                                    s.labelWeight, s.labelFont);
        cb.labelY = cb.y + (cb.h - line) / 2;
    }
    return cb;
}
#endif
