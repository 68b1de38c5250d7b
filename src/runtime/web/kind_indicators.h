// The indicators' default sizes and colours (the divider, the progress bar,
// the info bar, the spinner), the one copy that both sides read: the
// runtime's section that draws them (25_web_widgets_kinds.cpp) and their
// descriptions in the compiler (src/widgets/indicators.cpp, info_bar.cpp),
// which writes a program's settings and leaves out those equal to these
// defaults. The section inlines this header into the prelude, so it holds
// plain C++ only.
#ifndef KELA_RUNTIME_KIND_INDICATORS_H
#define KELA_RUNTIME_KIND_INDICATORS_H

struct UlvexDividerStyle {
    float thickness = 1;
    int colour[4] = {158, 158, 158, 255};
};

struct UlvexProgressStyle {
    int colour[4] = {33, 150, 243, 255};
    bool known = false;  // a fixed amount, else a bar that slides to and fro
    float amount = 0;    // 0 to 1, kept within when drawn
};

struct UlvexInfoBarStyle {
    float fill[4] = {50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 230.0f / 255.0f};  // its own alpha applies
};

// A spinner's square is its size.
struct UlvexSpinnerStyle {
    float size = 40;
    float thickness = 4;
    int colour[4] = {33, 150, 243, 255};
};

#endif  // KELA_RUNTIME_KIND_INDICATORS_H
