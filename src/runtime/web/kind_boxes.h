// The card's and the circle avatar's sizes and default colours, the one copy
// that both sides read: the runtime's section that places and draws them
// (25_web_widgets_boxes.cpp) and their descriptions in the compiler
// (src/widgets/card.cpp, image.cpp), which writes a program's settings and
// leaves out those equal to these defaults. The section inlines this header
// into the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_BOXES_H
#define KELA_RUNTIME_KIND_BOXES_H

// A card's settings. Its code writes the fields up to the last that differs
// from these.
struct UlvexCardStyle {
    float radius = 12;
    float elevation = 4;  // its shadow's reach; 0 for none
    int fill[3] = {255, 255, 255};  // always opaque
};

// A card's box until the program sizes it or, for the height, its children
// give it one.
constexpr float kUlvexCardWidth = 350, kUlvexCardHeight = 200;
// Its children stand this far inside each edge, and this far apart.
constexpr float kUlvexCardInset = 15, kUlvexCardGap = 10;

// A circle avatar's settings. Its code writes the fields up to the last
// that differs from these.
struct UlvexAvatarStyle {
    float fill[4] = {0.784f, 0.784f, 0.784f, 1.0f};  // the disc, where no picture shows
    float ring = -1;  // the ring's width; below 0 for none
    int ringColour[4] = {0, 0, 0, 255};
    const char* picture = "";   // a file it is filled with, "" for none
    const char* initials = "";  // white on the disc, where it has no picture
};

// The avatar's diameter until the program writes one or its parent imposes
// a size.
constexpr float kUlvexAvatarDiameter = 48;

#endif  // KELA_RUNTIME_KIND_BOXES_H
