// The button's and the text button's default look, the one copy that both
// sides read: the runtime's sections that place and draw them
// (25_web_widgets_basic.cpp, 25_web_widgets_inputs.cpp) and their
// descriptions in the compiler (src/widgets/button.cpp, text_button.cpp),
// which write a program's settings and leave out those equal to these
// defaults. The sections inline this header into the prelude, so it holds
// plain C++ only.
#ifndef KELA_RUNTIME_KIND_BUTTONS_H
#define KELA_RUNTIME_KIND_BUTTONS_H

enum UlvexHoverShade { ULVEX_HOVER_DARKEN = 0, ULVEX_HOVER_COLOUR = 1, ULVEX_HOVER_NONE = 2 };

// A button's settings: its label and how it is drawn. A button's code writes
// the fields up to the last that differs from these.
struct UlvexButtonStyle {
    const char* label;
    float textSize = 16;           // before the window's scale
    const char* weight = "400";    // "400", "bold"
    const char* fontPath = "";     // "" for the page's Tamil font
    const char* face = "tamil_font";  // the nanovg face its label's height is measured in
    float radius = 8;
    float shadow = 0;  // the shadow's blur; 0 for none
    int fill[4] = {33, 150, 243, 255};
    int text[3] = {255, 255, 255};
    int hoverShade = ULVEX_HOVER_DARKEN;  // an animated button keeps its colour
    int hover[3] = {0, 0, 0};
    float borderWidth = -1;  // below 0 for no border
    float border[4] = {0, 0, 0, 0};
    bool widthWritten = false;  // the program's width, not the label's
};

// A text button's label's colours, as the text layer takes them, and its
// size at a window 1280 wide, scaled with the window as every text is.
struct UlvexTextButtonStyle {
    const char* colour;
    const char* hover;
    float size = 16;
};

// A text button's height, whatever its label.
constexpr float kUlvexTextButtonHeight = 40;

#endif  // KELA_RUNTIME_KIND_BUTTONS_H
