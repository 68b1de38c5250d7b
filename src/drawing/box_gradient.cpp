// The box gradient's colour function, and the placing and rendering of its
// tiles.
#include "box_gradient.h"

#include <algorithm>
#include <cmath>

namespace {

// Signed distance from a point to the edge of a rounded box centred on the origin, negative
// inside. With half sizes 10 and radius 2, the point (13, 0) gives dx 5 and dy -8, so 0 + 5 - 2 =
// 3; the centre gives -10.
float roundedBoxDistance(float px, float py, float ex, float ey, float r) {
    float dx = std::fabs(px) - (ex - r), dy = std::fabs(py) - (ey - r);
    float ox = std::max(dx, 0.0f), oy = std::max(dy, 0.0f);
    return std::min(std::max(dx, dy), 0.0f) + std::sqrt(ox * ox + oy * oy) - r;
}

// Mixes colours weighted by alpha, then divides the alpha out again. Halfway from opaque red to
// transparent black stays full red at alpha 0.5 instead of darkening. A result with zero alpha
// gets black, which avoids dividing by zero.
NVGcolor mixPremultiplied(const NVGcolor& inner, const NVGcolor& outer, float t) {
    NVGcolor c;
    c.a = inner.a * (1 - t) + outer.a * t;
    for (int i = 0; i < 3; ++i) {
        float premultiplied = inner.rgba[i] * inner.a * (1 - t) + outer.rgba[i] * outer.a * t;
        c.rgba[i] = c.a > 0 ? std::min(1.0f, premultiplied / c.a) : 0.0f;
    }
    return c;
}

// The colour at a point of paint space.
NVGcolor localBoxColor(const nvg::DrawPaint& paint, float lx, float ly) {
    float d = roundedBoxDistance(lx, ly, paint.extent[0], paint.extent[1], paint.radius);
    // The floor keeps the division below defined for a hard edge.
    float feather = std::max(paint.feather, 1e-3f);
    // The blend is centred on the edge: with feather 4, distances -2, 0 and 2 give 0, 0.5 and 1.
    float t = std::min(1.0f, std::max(0.0f, (d + feather * 0.5f) / feather));
    return mixPremultiplied(paint.inner, paint.outer, t);
}

unsigned char toByte(float v) {
    return static_cast<unsigned char>(std::lround(std::min(1.0f, std::max(0.0f, v)) * 255.0f));
}

// Accepts a positive, equal scale on both axes plus any move; rotation, skew and mirroring fail.
// Tolerances are relative to the scale.
bool isEvenScaleAndMove(const float* t) {
    return t[0] > 0 && std::fabs(t[1]) <= 1e-6f * t[0] && std::fabs(t[2]) <= 1e-6f * t[0] &&
           std::fabs(t[3] - t[0]) <= 1e-6f * t[0];
}

// One axis of an aligned tile: the box centre at device coordinate `centre`,
// the tile reaching `reach` device pixels either side of it.
void alignAxis(float centre, float reach, float pixelsPerUnit, int& device, int& size, float& start, float& fraction) {
    // Snapping to quarter pixels limits the distinct tiles. Centre 10.3 with reach 5 and 2 pixels
    // per unit snaps to 10.25: device 5, size 11, start -2.625. A centre of 10.9 rounds up to
    // fraction 1.
    float whole = std::floor(centre);
    fraction = std::round((centre - whole) * 4.0f) / 4.0f;
    float snapped = whole + fraction;
    float first = std::floor(snapped - reach);
    device = static_cast<int>(first);
    size = static_cast<int>(std::ceil(snapped + reach) - first);
    start = (first - snapped) / pixelsPerUnit;
}

// Writes to grid only once every test has passed, so placeScaled starts from an untouched grid
// after a false return.
bool placeAligned(const nvg::DrawPaint& paint, float pixelRatio, nvg::BoxTileGrid& grid) {
    const float* t = paint.xform;
    if (!isEvenScaleAndMove(t)) return false;
    float pixelsPerUnit = pixelRatio * t[0];
    float reachX = (std::fabs(paint.extent[0]) + paint.feather * 0.5f) * pixelsPerUnit + 1.0f;
    float reachY = (std::fabs(paint.extent[1]) + paint.feather * 0.5f) * pixelsPerUnit + 1.0f;
    // Rounding outwards in alignAxis adds less than 2 pixels to twice the reach, so this bound
    // keeps the tile within the limit.
    if (2 * reachX + 2 > nvg::kMaxBoxTileSide || 2 * reachY + 2 > nvg::kMaxBoxTileSide) return false;
    float cx = pixelRatio * t[4], cy = pixelRatio * t[5];
    // Floats hold every whole number exactly up to 16777216, so pixel positions below this limit
    // stay exact and fit an int.
    if (std::fabs(cx) > 1e7f || std::fabs(cy) > 1e7f) return false;
    grid.aligned = true;
    alignAxis(cx, reachX, pixelsPerUnit, grid.deviceX, grid.width, grid.x0, grid.fractionX);
    alignAxis(cy, reachY, pixelsPerUnit, grid.deviceY, grid.height, grid.y0, grid.fractionY);
    grid.stepX = grid.stepY = 1.0f / pixelsPerUnit;
    grid.density = pixelsPerUnit;
    return true;
}

// Density in quarter steps, so that small changes of scale reuse a tile.
void placeScaled(const nvg::DrawPaint& paint, float pixelRatio, nvg::BoxTileGrid& grid) {
    const float* t = paint.xform;
    float scale = (std::sqrt(t[0] * t[0] + t[2] * t[2]) + std::sqrt(t[1] * t[1] + t[3] * t[3])) * 0.5f;
    // Rounded up: a scale of 1.1 at pixel ratio 1 gives 1.25. The minimum of 0.25 also keeps 2 /
    // density finite.
    float density = std::max(0.25f, std::ceil(pixelRatio * scale * 4.0f) / 4.0f);
    if (!std::isfinite(density)) density = 1.0f;
    float margin = paint.feather * 0.5f + 2.0f / density;
    float halfWidth = std::fabs(paint.extent[0]) + margin, halfHeight = std::fabs(paint.extent[1]) + margin;
    // Clamps before converting, so a huge box cannot overflow the int.
    auto side = [density](float half) {
        return static_cast<int>(std::min(float(nvg::kMaxBoxTileSide), std::max(1.0f, std::ceil(2 * half * density))));
    };
    grid.width = side(halfWidth);
    grid.height = side(halfHeight);
    grid.x0 = -halfWidth, grid.y0 = -halfHeight;
    // Steps come from the final size, so the tile spans the full width even when its side was
    // rounded or capped; a half width of 10 at density 1.25 gives 25 pixels of 0.8 units.
    grid.stepX = 2 * halfWidth / grid.width;
    grid.stepY = 2 * halfHeight / grid.height;
    grid.density = density;
}

}  // namespace

namespace nvg {

// Takes the point back into paint space and uses the same colour function as the tiles, so both
// follow one formula.
NVGcolor boxGradientColor(const DrawPaint& paint, float x, float y) {
    float inverse[6], lx = 0, ly = 0;
    nvgTransformInverse(inverse, paint.xform);
    nvgTransformPoint(&lx, &ly, inverse, x, y);
    return localBoxColor(paint, lx, ly);
}

BoxTileGrid placeBoxTile(const DrawPaint& paint, float pixelRatio) {
    BoxTileGrid grid;
    if (!placeAligned(paint, pixelRatio, grid)) placeScaled(paint, pixelRatio, grid);
    return grid;
}

std::vector<unsigned char> renderBoxTile(const DrawPaint& paint, const BoxTileGrid& grid) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(grid.width) * grid.height * 4);
    unsigned char* out = rgba.data();
    for (int j = 0; j < grid.height; ++j) {
        // Samples at pixel centres, hence the half step. Rows follow one another without padding,
        // four bytes a pixel, with alpha not multiplied into the colour.
        float ly = grid.y0 + (j + 0.5f) * grid.stepY;
        for (int i = 0; i < grid.width; ++i, out += 4) {
            NVGcolor c = localBoxColor(paint, grid.x0 + (i + 0.5f) * grid.stepX, ly);
            for (int k = 0; k < 4; ++k) out[k] = toByte(c.rgba[k]);
        }
    }
    return rgba;
}

}  // namespace nvg
