// The two-state controls' fixed sizes and default colours, the one copy that
// both sides read: the runtime's section that draws them
// (25_web_widgets_kinds.cpp) and their descriptions in the compiler
// (src/widgets/toggles.cpp), which writes a program's settings and leaves out
// those equal to these defaults. The section inlines this header into the
// prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_TOGGLES_H
#define KELA_RUNTIME_KIND_TOGGLES_H

// A disabled one ignores the pointer.
struct UlvexRadioStyle {
    int selected[3] = {33, 150, 243};
    int unselected[3] = {120, 120, 120};
    bool disabled = false;
};

struct UlvexSwitchStyle {
    int on[4] = {33, 150, 243, 255};
    int off[4] = {224, 224, 224, 255};
    bool disabled = false;
};

// The switch's track and its thumb, whatever the program writes.
constexpr float kUlvexSwitchWidth = 48, kUlvexSwitchHeight = 28, kUlvexSwitchThumb = 24;

#endif  // KELA_RUNTIME_KIND_TOGGLES_H
