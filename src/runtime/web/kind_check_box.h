// The check box's box, its label's place and its default colours, the one
// copy that both sides read: the runtime's section that draws it
// (25_web_widgets_check_box.cpp) and its description in the compiler
// (src/widgets/check_box.cpp), which writes a program's settings and leaves
// out those equal to these defaults. The section inlines this header into
// the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_CHECK_BOX_H
#define KELA_RUNTIME_KIND_CHECK_BOX_H

// A check box's settings. Its code writes the fields up to the last that
// differs from these.
struct UlvexCheckBoxStyle {
    const char* name = "";  // the program variable it is bound to; "" for none
    int on[3] = {33, 150, 243};
    int off[3] = {117, 117, 117};
    float labelSize = 16;  // a text label's, before the window's scale
    const char* labelWeight = "normal";
    const char* labelFont = "";
};

// The box, square, until the program sizes it or its parent imposes a size.
constexpr float kUlvexCheckBoxSize = 24;
// Between the box's right edge and its label.
constexpr float kUlvexCheckBoxLabelGap = 12;

#endif  // KELA_RUNTIME_KIND_CHECK_BOX_H
