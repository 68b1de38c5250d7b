// The sizes and default colours of the kinds that keep a browser text
// element over the canvas (the text field, the password field, the search
// bar), the one copy that both sides read: the runtime's section that places
// and draws them (25_web_widgets_inputs.cpp) and their descriptions in the
// compiler (src/widgets/text_field.cpp, password_field.cpp, search_bar.cpp),
// which write a program's settings and leave out those equal to these
// defaults. The section inlines this header into the prelude, so it holds
// plain C++ only.
#ifndef KELA_RUNTIME_KIND_FIELDS_H
#define KELA_RUNTIME_KIND_FIELDS_H

// A text field's settings: its size until its parent sizes it, its box and
// its element's text colour. Its code writes the fields up to the last that
// differs from these.
struct UlvexTextFieldStyle {
    float w = 320, h = 50, radius = 8;
    int fill[4] = {255, 255, 255, 255};
    int border[4] = {229, 231, 235, 255};
    float borderWidth = 1;
    const char* textColour = "#333333";
    bool multiLine = false;  // a text area, which keeps 20 pixels under it
};

// A password field's size, the fill of its box and its element's colours.
struct UlvexPasswordStyle {
    float w = 320, h = 60;
    int fill[4] = {255, 255, 255, 255};
    const char* background = "#FFFFFF";
    const char* textColour = "#000000";
};

// A search bar's corners and font, its fill, and the picture files that
// stand for its icons ("" for the drawn ones).
struct UlvexSearchStyle {
    float radius = 25, fontSize = 16;
    int fill[4] = {240, 244, 250, 255};
    const char* searchImage = "";
    const char* clearImage = "";
};

// The search bar's box until the program sizes it or its parent imposes a
// size.
constexpr float kUlvexSearchBarWidth = 350, kUlvexSearchBarHeight = 50;

#endif  // KELA_RUNTIME_KIND_FIELDS_H
