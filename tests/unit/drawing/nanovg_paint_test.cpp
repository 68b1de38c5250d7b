/*
 * Fills or strokes shapes with gradients, image patterns and plain colours, then inspects the
 * paint that was recorded for the canvas. Most tests go through filledWith, which sets a paint
 * under the current transform and returns the recorded result. Box gradients get the closest look:
 * boxGradientColor gives the expected colour at a point, and placeBoxTile followed by
 * renderBoxTile gives the pixels to compare with it. The last test needs no context and checks the
 * colour constructors alone.
 */
#include <cmath>

#include "box_gradient.h"
#include "nanovg_support.h"

namespace {

using NanovgPaint = NanovgTest;

// Alpha alone tells these two apart, so in the gradients below the alpha at a point is the share
// of the inner colour there.
const NVGcolor kBlack = {{{0, 0, 0, 1}}};
const NVGcolor kClear = {{{0, 0, 0, 0}}};

// The paint of a rectangle filled with `paint` as the canvas gets it.
nvg::DrawPaint filledWith(NanovgTest& t, NVGcontext* vg, const NVGpaint& paint) {
    // The paint takes on the transform in force here, so callers set theirs first.
    nvgFillPaint(vg, paint);
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 640, 480);
    nvgFill(vg);
    // Needs a fill that recorded something. A paint that draws nothing would yield the previous
    // path's paint, or read an empty list.
    return nvg::recordingOf(vg)->paths.back().paint;
}

struct ColourAt {
    const char* where;
    float x, y;
    float alpha;  // inner is opaque black, outer clear
};

// Box 100..300 x 100..200, corner radius 10, feather 20.
TEST_F(NanovgPaint, BoxGradientIsHalfWayOnTheEdgeAndRampsAcrossTheFeather) {
    // The ramp is centred on the edge and is 20 wide, so alpha is 0.5 - d / 20 at a distance d
    // outside, held between 0 and 1. At x 95, d is 5 and alpha 0.25; at x 111, d is -11 and alpha
    // stays at 1.
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 100, 100, 200, 100, 10, 20, kBlack, kClear));
    ASSERT_EQ(paint.kind, nvg::PaintKind::Box);
    // The corner circle is centred at (110, 110), and the point at 100 + 2.93 on both axes is
    // exactly 10 away from it. At (101, 101) the distance is 9 * sqrt(2) = 12.73, so d is 2.73 and
    // alpha about 0.36.
    const float diagonal = 10 - 10 / std::sqrt(2.0f);  // the rounded corner's edge, along the diagonal
    const ColourAt cases[] = {
        {"left edge", 100, 150, 0.5f},
        {"top edge", 200, 100, 0.5f},
        {"rounded corner's edge", 100 + diagonal, 100 + diagonal, 0.5f},
        {"quarter feather outside", 95, 150, 0.25f},
        {"quarter feather inside", 105, 150, 0.75f},
        {"well inside", 200, 150, 1.0f},
        {"just past half a feather inside", 111, 150, 1.0f},
        {"beyond half a feather", 89, 150, 0.0f},
        {"far away", 600, 400, 0.0f},
        {"near the corner, outside its round edge", 101, 101, 0.5f - (9 * std::sqrt(2.0f) - 10) / 20},
    };
    for (const ColourAt& c : cases) EXPECT_NEAR(nvg::boxGradientColor(paint, c.x, c.y).a, c.alpha, 2e-3) << c.where;
}

TEST_F(NanovgPaint, BoxGradientFollowsTheTransformAtTheTimeThePaintIsSet) {
    // The scale applies first, then the move, so the box's 0..100 in x lands on 50..250 and its
    // feather of 10 becomes 20 pixels wide.
    nvgTranslate(vg, 50, 0);
    nvgScale(vg, 2, 2);
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 0, 0, 100, 100, 0, 10, kBlack, kClear));
    EXPECT_NEAR(nvg::boxGradientColor(paint, 50, 100).a, 0.5f, 1e-4);   // left edge, now at x 50
    EXPECT_NEAR(nvg::boxGradientColor(paint, 40, 100).a, 0.0f, 1e-4);   // 5 units out, 10 pixels
    EXPECT_NEAR(nvg::boxGradientColor(paint, 250, 100).a, 0.5f, 1e-4);  // right edge
}

// Halfway, the premultiplied mix is red 0.5 and green 0 at alpha 0.5, which divides back to pure
// red. Mixing the plain colours would have given green 0.5, a pink edge.
TEST_F(NanovgPaint, BoxGradientMixesColoursPremultiplied) {
    NVGcolor red = nvgRGBAf(1, 0, 0, 1), clearWhite = nvgRGBAf(1, 1, 1, 0);
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 0, 0, 100, 100, 0, 10, red, clearWhite));
    NVGcolor edge = nvg::boxGradientColor(paint, 0, 50);
    EXPECT_NEAR(edge.r, 1, 1e-5);  // a clear colour adds no tint
    EXPECT_NEAR(edge.g, 0, 1e-5);
    EXPECT_NEAR(edge.a, 0.5f, 1e-5);
}

int alphaAt(const std::vector<unsigned char>& rgba, const nvg::BoxTileGrid& grid, int i, int j) {
    // Rows follow one another from the top with four bytes a pixel, alpha last. The result is an
    // int so that callers can subtract two alphas without wrapping round.
    return rgba[(static_cast<std::size_t>(j) * grid.width + i) * 4 + 3];
}

// The tile's border pixels show the outer colour: the whole ramp is inside.
void expectOuterAllAround(const std::vector<unsigned char>& rgba, const nvg::BoxTileGrid& grid) {
    // Looking for alpha 0 works only when the gradient's outer colour is clear, as it is in the
    // callers.
    for (int i = 0; i < grid.width; ++i) {
        EXPECT_EQ(alphaAt(rgba, grid, i, 0), 0) << i;
        EXPECT_EQ(alphaAt(rgba, grid, i, grid.height - 1), 0) << i;
    }
    for (int j = 0; j < grid.height; ++j) {
        EXPECT_EQ(alphaAt(rgba, grid, 0, j), 0) << j;
        EXPECT_EQ(alphaAt(rgba, grid, grid.width - 1, j), 0) << j;
    }
}

// A box that is only moved lands on the device pixel grid: each tile pixel
// is the colour at the device pixel it is copied to, give or take the
// eighth of a pixel its position is rounded by.
TEST_F(NanovgPaint, AnUnturnedBoxTileLiesOnTheDevicePixels) {
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 10.3f, 20.6f, 40, 20, 4, 8, kBlack, kClear));
    const float ratio = 2;
    nvg::BoxTileGrid grid = nvg::placeBoxTile(paint, ratio);
    ASSERT_TRUE(grid.aligned);
    std::vector<unsigned char> rgba = nvg::renderBoxTile(paint, grid);
    int worst = 0;
    for (int j = 0; j < grid.height; ++j)
        for (int i = 0; i < grid.width; ++i) {
            // Half a pixel is added to sample at the pixel's centre, and dividing by the ratio
            // turns device pixels into the units boxGradientColor takes.
            float x = (grid.deviceX + i + 0.5f) / ratio, y = (grid.deviceY + j + 0.5f) / ratio;
            int expected = static_cast<int>(std::lround(nvg::boxGradientColor(paint, x, y).a * 255));
            worst = std::max(worst, std::abs(alphaAt(rgba, grid, i, j) - expected));
        }
    EXPECT_LE(worst, 5);  // an eighth of a device pixel is 1/16 unit: 1/128 of the ramp
    // The middle is 10 units from the nearest edge, well beyond the half feather of 4, so it is
    // fully opaque.
    EXPECT_EQ(alphaAt(rgba, grid, grid.width / 2, grid.height / 2), 255);
    expectOuterAllAround(rgba, grid);
}

TEST_F(NanovgPaint, ATurnedBoxTileCoversTheBoxAndItsFeather) {
    nvgRotate(vg, 0.3f);
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 0, 0, 40, 20, 4, 8, kBlack, kClear));
    nvg::BoxTileGrid grid = nvg::placeBoxTile(paint, 2);
    ASSERT_FALSE(grid.aligned);
    EXPECT_NEAR(grid.x0, -(20 + 4 + 1), 1e-4);  // half a feather and two pixels past the box
    // 50 units across at two pixels a unit give 100, and (10 + 4 + 1) * 2 = 30 units down give 60.
    // The grid is measured from the box's centre, hence the negative x0.
    EXPECT_EQ(grid.width, 100);
    EXPECT_EQ(grid.height, 60);
    std::vector<unsigned char> rgba = nvg::renderBoxTile(paint, grid);
    EXPECT_EQ(alphaAt(rgba, grid, 50, 30), 255);
    expectOuterAllAround(rgba, grid);
    // Column 9's centre is a quarter unit outside the left edge and column
    // 10's a quarter inside: the alpha crosses one half between them.
    EXPECT_LT(alphaAt(rgba, grid, 9, 30), 128);
    // Column 10's centre is at -25 + 10.5 * 0.5 = -19.75, a quarter unit inside the edge at -20:
    // alpha 0.5 + 0.25 / 8 = 0.53, or about 135.
    EXPECT_GT(alphaAt(rgba, grid, 10, 30), 127);
}

// At two pixels a unit this box would need (2500 + 4 + 1) * 2 * 2 = 10020 columns. The cap makes
// each pixel cover more instead, so the tile no longer matches device pixels even though the box
// is not turned.
TEST_F(NanovgPaint, AHugeBoxTileIsCappedInSize) {
    nvg::DrawPaint paint = filledWith(*this, vg, nvgBoxGradient(vg, 0, 0, 5000, 30, 4, 8, kBlack, kClear));
    nvg::BoxTileGrid grid = nvg::placeBoxTile(paint, 2);
    EXPECT_FALSE(grid.aligned);
    EXPECT_EQ(grid.width, nvg::kMaxBoxTileSide);
    EXPECT_NEAR(grid.x0 + grid.width * grid.stepX, -grid.x0, 1e-2);  // still the whole box
}

TEST_F(NanovgPaint, EachPaintIsClassifiedForTheCanvas) {
    // The temporary vector lives only until the end of this statement, which is enough because the
    // pixels are copied during the call.
    int image = nvgCreateImageRGBA(vg, 1, 1, NVG_IMAGE_NEAREST, std::vector<unsigned char>(4, 255).data());
    struct Case {
        NVGpaint paint;
        nvg::PaintKind kind;
    } cases[] = {
        {nvgLinearGradient(vg, 0, 0, 10, 0, kBlack, kClear), nvg::PaintKind::Linear},
        {nvgRadialGradient(vg, 5, 5, 1, 9, kBlack, kClear), nvg::PaintKind::Radial},
        {nvgBoxGradient(vg, 0, 0, 10, 20, 2, 4, kBlack, kClear), nvg::PaintKind::Box},
        {nvgBoxGradient(vg, 0, 0, 10, 10, 2, 4, kBlack, kBlack), nvg::PaintKind::Solid},  // one colour
        {nvgImagePattern(vg, 0, 0, 10, 10, 0, image, 1), nvg::PaintKind::Image},
    };
    // The image has to exist for its case, since an unknown one records no path for filledWith to
    // return.
    for (const Case& c : cases) EXPECT_EQ(filledWith(*this, vg, c.paint).kind, c.kind) << int(c.kind);
    // Index 4 is the image pattern; keep the two in step when adding cases.
    EXPECT_EQ(filledWith(*this, vg, cases[4].paint).imageFlags, NVG_IMAGE_NEAREST);
}

TEST_F(NanovgPaint, LinearGradientRampRunsFromStartToEnd) {
    nvg::DrawPaint paint = filledWith(*this, vg, nvgLinearGradient(vg, 10, 20, 10, 120, kBlack, kClear));
    ASSERT_EQ(paint.kind, nvg::PaintKind::Linear);
    float x, y;
    // In the paint's own space the ramp runs along y, centred on the origin, so half a feather
    // either way must map to the two ends given above.
    nvgTransformPoint(&x, &y, paint.xform, 0, -paint.feather / 2);
    EXPECT_NEAR(x, 10, 1e-2);
    EXPECT_NEAR(y, 20, 1e-2);
    nvgTransformPoint(&x, &y, paint.xform, 0, paint.feather / 2);
    EXPECT_NEAR(x, 10, 1e-2);
    EXPECT_NEAR(y, 120, 1e-2);
}

TEST_F(NanovgPaint, RadialGradientRunsBetweenItsRadii) {
    nvgTranslate(vg, 5, 0);
    nvg::DrawPaint paint = filledWith(*this, vg, nvgRadialGradient(vg, 50, 60, 10, 30, kBlack, kClear));
    ASSERT_EQ(paint.kind, nvg::PaintKind::Radial);
    // For a radial paint the extents hold the inner and outer radius, and the last two transform
    // entries hold the centre, moved here from x 50 to 55.
    EXPECT_FLOAT_EQ(paint.extent[0], 10);
    EXPECT_FLOAT_EQ(paint.extent[1], 30);
    EXPECT_FLOAT_EQ(paint.xform[4], 55);
    EXPECT_FLOAT_EQ(paint.xform[5], 60);
}

TEST_F(NanovgPaint, GlobalAlphaMultipliesEveryPaint) {
    nvgGlobalAlpha(vg, 0.5f);
    nvgFillColor(vg, nvgRGBAf(1, 1, 1, 0.8f));
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 1, 1);
    nvgFill(vg);
    EXPECT_FLOAT_EQ(lastPath().paint.inner.a, 0.4f);

    int image = nvgCreateImageRGBA(vg, 1, 1, 0, std::vector<unsigned char>(4, 255).data());
    // An image has no colour of its own to scale, so its opacity travels in the inner colour's
    // alpha: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(filledWith(*this, vg, nvgImagePattern(vg, 0, 0, 1, 1, 0, image, 0.5f)).inner.a, 0.25f);

    nvgStrokeColor(vg, nvgRGBAf(0, 0, 0, 1));
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgLineTo(vg, 5, 5);
    nvgStroke(vg);
    EXPECT_FLOAT_EQ(lastPath().paint.inner.a, 0.5f);
}

TEST_F(NanovgPaint, ImagePatternCoversItsRectangle) {
    int image = nvgCreateImageRGBA(vg, 2, 2, 0, std::vector<unsigned char>(16, 255).data());
    nvg::DrawPaint paint = filledWith(*this, vg, nvgImagePattern(vg, 30, 40, 100, 50, NVG_PI / 2, image, 1));
    EXPECT_EQ(paint.image, image);
    EXPECT_FLOAT_EQ(paint.extent[0], 100);
    EXPECT_FLOAT_EQ(paint.extent[1], 50);
    float x, y;
    // A quarter turn takes (100, 0) to (0, 100), and adding the pattern's origin of (30, 40) gives
    // (30, 140).
    nvgTransformPoint(&x, &y, paint.xform, 100, 0);  // the image's top right corner, turned a quarter
    EXPECT_NEAR(x, 30, 1e-4);
    EXPECT_NEAR(y, 140, 1e-4);
}

TEST_F(NanovgPaint, DrawingWithAnUnknownImageDrawsNothing) {
    nvgFillPaint(vg, nvgImagePattern(vg, 0, 0, 1, 1, 0, 42, 1));
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 5, 5);
    nvgFill(vg);
    EXPECT_TRUE(recording().paths.empty());
}

TEST(NanovgColour, ConstructorsAndBlends) {
    // Byte channels are divided by 255, so 51 is 0.2 and 102 is 0.4. Hue is counted in whole
    // turns: -1/3 wraps to 2/3, which is blue. The alpha given to nvgHSLA is a byte, unlike its
    // other arguments.
    struct Case {
        const char* name;
        NVGcolor colour;
        float r, g, b, a;
    } cases[] = {
        {"bytes", nvgRGBA(255, 0, 51, 102), 1, 0, 0.2f, 0.4f},
        {"bytes are clamped", nvgRGBA(300, -5, 0, 999), 1, 0, 0, 1},
        {"rgb is opaque", nvgRGB(0, 255, 0), 0, 1, 0, 1},
        {"floats", nvgRGBAf(0.1f, 0.2f, 0.3f, 0.4f), 0.1f, 0.2f, 0.3f, 0.4f},
        {"lerp", nvgLerpRGBA(nvgRGBf(0, 0, 0), nvgRGBf(1, 1, 1), 0.25f), 0.25f, 0.25f, 0.25f, 1},
        {"lerp clamps", nvgLerpRGBA(nvgRGBf(0, 0, 0), nvgRGBf(1, 1, 1), 3), 1, 1, 1, 1},
        {"trans", nvgTransRGBA(nvgRGBf(1, 1, 1), 0), 1, 1, 1, 0},
        {"hsl red", nvgHSL(0, 1, 0.5f), 1, 0, 0, 1},
        {"hsl blue", nvgHSL(2.0f / 3.0f, 1, 0.5f), 0, 0, 1, 1},
        {"hsl wraps the hue", nvgHSL(-1.0f / 3.0f, 1, 0.5f), 0, 0, 1, 1},
        {"hsl grey", nvgHSLA(0.3f, 0, 0.5f, 128), 0.5f, 0.5f, 0.5f, 128 / 255.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.colour.r, c.r, 1e-5) << c.name;
        EXPECT_NEAR(c.colour.g, c.g, 1e-5) << c.name;
        EXPECT_NEAR(c.colour.b, c.b, 1e-5) << c.name;
        // Alpha is read through the array to check that it shows the same colour as the named
        // channels.
        EXPECT_NEAR(c.colour.rgba[3], c.a, 1e-5) << c.name;
    }
}

}  // namespace
