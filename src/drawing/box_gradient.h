// nanovg's box gradient, which a canvas has no gradient for: its colour at a
// point, and tiles of it rendered pixel by pixel for the canvas to draw.
#pragma once

#include <vector>

#include "canvas_backend.h"

namespace nvg {

// The colour of a box paint at a window point, straight alpha: inner and
// outer mixed (premultiplied, as nanovg's shader does) by
// clamp((distance to the rounded box + feather/2) / feather, 0, 1).
NVGcolor boxGradientColor(const DrawPaint& paint, float x, float y);

constexpr int kMaxBoxTileSide = 1024;

// Where a tile's pixels lie. Pixel (i, j) shows the paint-space point
// (x0 + (i + 0.5) * stepX, y0 + (j + 0.5) * stepY). The tile reaches half a
// feather (and a little more) past the box; beyond it the colour is outer.
//
// When the paint is only scaled evenly and moved, the tile is laid on the
// device pixel grid: one tile pixel per device pixel, its corner at device
// pixel (deviceX, deviceY), so the canvas copies it without resampling, which
// is much faster than filtering it. The box's position within a pixel is
// rounded to a quarter pixel (`fractionX/Y`), so tiles are shared between
// boxes of the same look. Otherwise the tile has `density` pixels per paint
// unit and is drawn through the paint's transform.
struct BoxTileGrid {
    bool aligned = false;
    int width = 0, height = 0;
    float x0 = 0, y0 = 0;
    float stepX = 1, stepY = 1;
    int deviceX = 0, deviceY = 0;
    float fractionX = 0, fractionY = 0;
    float density = 1;
};

BoxTileGrid placeBoxTile(const DrawPaint& paint, float pixelRatio);

// Straight RGBA pixels of the tile.
std::vector<unsigned char> renderBoxTile(const DrawPaint& paint, const BoxTileGrid& grid);

}  // namespace nvg
