// The picture's box and its settings as a program leaves them, the one copy
// that both sides read: the runtime's section that places and draws it
// (25_web_widgets_inputs.cpp) and its description in the compiler
// (src/widgets/image.cpp), which writes a program's settings and leaves out
// those equal to these defaults. The section inlines this header into the
// prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_PICTURE_H
#define KELA_RUNTIME_KIND_PICTURE_H

enum UlvexPictureFormat { ULVEX_PICTURE_RASTER = 0, ULVEX_PICTURE_SVG = 1, ULVEX_PICTURE_GIF = 2 };

// A picture's file, how it is read, its corners' radius, and whether the
// program writes its width (kept within the room offered, not replaced by
// it).
struct UlvexPictureStyle {
    const char* path = "logo.png";
    int format = ULVEX_PICTURE_RASTER;
    float radius = 0;
    bool widthWritten = false;
};

// The picture's box, square, until the program sizes it or its parent
// imposes a size.
constexpr float kUlvexPictureSize = 100;

#endif  // KELA_RUNTIME_KIND_PICTURE_H
