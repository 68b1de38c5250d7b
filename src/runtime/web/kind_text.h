// The text's default look, the one copy that both sides read: the runtime's
// section that draws it (25_web_widgets_basic.cpp) and its description in
// the compiler (src/widgets/text.cpp), which writes a program's settings and
// leaves out those equal to these defaults. The section inlines this header
// into the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_TEXT_H
#define KELA_RUNTIME_KIND_TEXT_H

// A text's settings. A text's code writes the fields up to the last that
// differs from these.
struct UlvexTextStyle {
    float size = 16;  // before the window's scale
    const char* colour = "rgba(0,0,0,1.000000)";
    const char* weight = "normal";
    bool centred = false;
    bool underline = false;
    const char* fontPath = "";  // "" for the page's Tamil font
    bool fades = false;         // an animation fades it in, sliding up
    bool counts = false;        // an animation counts its number up from 0
    float countTo = 0;
};

#endif  // KELA_RUNTIME_KIND_TEXT_H
