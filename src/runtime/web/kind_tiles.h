// The list tile's default sizes and colours, the one copy that both sides
// read: the runtime's section that places and draws it
// (25_web_widgets_tiles.cpp) and its description in the compiler
// (src/widgets/list_tile.cpp), which writes a program's settings and leaves
// out those equal to these defaults. The section inlines this header into
// the prelude, so it holds plain C++ only.
#ifndef KELA_RUNTIME_KIND_TILES_H
#define KELA_RUNTIME_KIND_TILES_H

// A list tile's settings. Its code writes the fields up to the last that
// differs from these.
struct UlvexTileStyle {
    float w = 200;  // the program's whole number, else this; its parent's room is not the tile's
    float h = 56;   // the program's whole number, else the least it takes (more with a subtitle)
    bool grows = true;  // no height written: as tall as its lines need
    float radius = 8;
    int fill[4] = {255, 255, 255, 255};
    bool title = false;  // a title slot: a subtitle goes 4 pixels under it
    // The leading and the trailing widget's width and height as measured
    // while generating; a width below 0 for an empty slot.
    float lead[2] = {-1, 0};
    float trail[2] = {-1, 0};
};

// The least height of a tile with a subtitle, where UlvexTileStyle's `h` is
// that of one without.
constexpr float kUlvexTileSubtitledHeight = 72;

#endif  // KELA_RUNTIME_KIND_TILES_H
