// The rasteriser: placement and scale, anti-aliased coverage, fill rules,
// strokes, straight-alpha compositing; and that no input, however broken,
// crashes the parser or the rasteriser. This file compiles both
// implementations for the test program.
#define NANOSVG_IMPLEMENTATION
#include "nanosvg.h"
#define NANOSVGRAST_IMPLEMENTATION
#include "nanosvgrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <string>

#include "svg_support.h"

namespace {

const double kPi = 3.14159265358979323846;

struct Rgba {
    int r, g, b, a;
};

// Reads four bytes at the pixel in the order red, green, blue, alpha. The checks are non-fatal, so
// one call can report several wrong channels. The default tolerance of 1 absorbs rounding to a
// byte; a caller passes 0 where the colour must be exact.
void expectPixel(const Pixels& p, int x, int y, Rgba expected, int tolerance = 1) {
    const unsigned char* px = p.at(x, y);
    EXPECT_NEAR(px[0], expected.r, tolerance) << "r at " << x << "," << y;
    EXPECT_NEAR(px[1], expected.g, tolerance) << "g at " << x << "," << y;
    EXPECT_NEAR(px[2], expected.b, tolerance) << "b at " << x << "," << y;
    EXPECT_NEAR(px[3], expected.a, tolerance) << "a at " << x << "," << y;
}

TEST(SvgRaster, WideImageFillsTheTopOfASquareTarget) {
    Image image = parseSvg("<svg width='100' height='50'><rect width='100' height='50' fill='red'/></svg>");
    ASSERT_NE(image, nullptr);
    // The smaller ratio keeps the whole image inside the square: min(40/100, 40/50) = 0.4, so the
    // drawing is 40 by 20 pixels and rows 20 to 39 must stay empty.
    float scale = std::min(40 / image->width, 40 / image->height);
    Pixels p = rasterize(image.get(), 40, 40, scale);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (y < 20) expectPixel(p, x, y, {255, 0, 0, 255}, 0);
            else ASSERT_EQ(p.alpha(x, y), 0) << x << "," << y;
        }
    }
}

TEST(SvgRaster, EdgePixelsGetTheShareTheyAreCovered) {
    struct Case {
        const char* element;
        float tx;
        // The expected alpha is the covered share of the pixel times 255: a half gives 127.5, so
        // 128, and a quarter gives 63.75, so 64. In the last row the lower edge is y = x/20, so
        // pixel column 10 is covered to a mean height of 10.5/20 = 0.525, which gives 134.
        int x, y, alpha;
    } cases[] = {
        {"<rect width='10.5' height='10'/>", 0, 9, 5, 255},
        {"<rect width='10.5' height='10'/>", 0, 10, 5, 128},
        {"<rect width='10.5' height='10'/>", 0, 11, 5, 0},
        {"<rect width='10' height='10.25'/>", 0, 5, 10, 64},
        {"<rect width='10.5' height='10.5'/>", 0, 10, 10, 64},
        {"<rect width='10' height='10'/>", 0.5f, 0, 5, 128},   // moved half a pixel
        {"<rect width='10' height='10'/>", 0.5f, 10, 5, 128},
        {"<polygon points='0,0 10,0 0,10'/>", 0, 3, 6, 128},   // the diagonal halves this pixel
        {"<polygon points='0,0 10,0 0,10'/>", 0, 2, 6, 255},
        {"<polygon points='0,0 10,0 0,10'/>", 0, 4, 6, 0},
        {"<polygon points='0,0 20,0 20,1'/>", 0, 10, 0, 134},  // a shallow slope spans many cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Image image = parseBody(c.element);
        Pixels p = rasterize(image.get(), 24, 24, 1, c.tx);
        EXPECT_NEAR(p.alpha(c.x, c.y), c.alpha, 1);
    }
}

TEST(SvgRaster, CircleCoverageIsSymmetricWithTheRightArea) {
    Image image = parseBody("<circle cx='16' cy='16' r='10'/>");
    Pixels p = rasterize(image.get(), 32, 32);
    // The area is summed from partial coverage, so it can come close to the true 314.16 pixels;
    // the margin of half a percent is about 1.6 pixels.
    EXPECT_NEAR(p.coveredArea(), kPi * 100, kPi * 100 * 0.005);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            int a = p.alpha(x, y);
            // The centre (16, 16) is the boundary between pixels 15 and 16, so column x mirrors
            // onto 31 - x and not 32 - x. Swapping x and y as well catches a rasteriser that
            // treats horizontal and vertical coverage differently.
            ASSERT_NEAR(a, p.alpha(31 - x, y), 2) << x << "," << y;
            ASSERT_NEAR(a, p.alpha(x, 31 - y), 2) << x << "," << y;
            ASSERT_NEAR(a, p.alpha(y, x), 2) << x << "," << y;
        }
    }
    EXPECT_EQ(p.alpha(16, 16), 255);
    EXPECT_EQ(p.alpha(5, 5), 0);
}

// The inner square's edges halve pixels, where the mean winding lies between
// one and two: even-odd must treat that as half a hole, not as covered.
TEST(SvgRaster, FillRulesDecideWhetherAnInnerSquareIsAHole) {
    // Both paths draw a 20 by 20 square with a 9 by 9 square inside. Here the two run in the same
    // direction, so the winding number inside is 2; in the other path the inner one runs backwards
    // and the windings cancel to 0.
    const char* sameWay = "M0 0 H20 V20 H0 Z M5.5 5.5 H14.5 V14.5 H5.5 Z";
    const char* otherWay = "M0 0 H20 V20 H0 Z M5.5 5.5 V14.5 H14.5 V5.5 Z";
    struct Case {
        const char* d;
        const char* rule;
        // The alpha at the centre of the inner square, and in columns 5 and 14, which its edges at
        // 5.5 and 14.5 cut in half.
        int inner, rim;
    } cases[] = {
        {sameWay, "nonzero", 255, 255},
        {sameWay, "evenodd", 0, 128},
        {otherWay, "nonzero", 0, 128},
        {otherWay, "evenodd", 0, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.d) + " " + c.rule);
        Image image = parseBody(std::string("<path d='") + c.d + "' fill-rule='" + c.rule + "'/>");
        Pixels p = rasterize(image.get(), 24, 24);
        EXPECT_EQ(p.alpha(10, 10), c.inner);
        EXPECT_NEAR(p.alpha(5, 10), c.rim, 1);
        EXPECT_NEAR(p.alpha(14, 10), c.rim, 1);
        EXPECT_EQ(p.alpha(2, 2), 255);
        EXPECT_EQ(p.alpha(21, 10), 0);
        // A filled inner square leaves the full 20 * 20 = 400 pixels; a hole takes away 9 * 9 =
        // 81, leaving 319.
        EXPECT_NEAR(p.coveredArea(), c.inner ? 400 : 400 - 81, 0.5);
    }
}

TEST(SvgRaster, RotatedSquareBecomesADiamond) {
    // Turning the square about its own centre puts its corners 10 * sqrt(2) = 14.14 from (20, 20)
    // along the axes. A point is inside when its horizontal and vertical distances add up to less
    // than that: the far corner of pixel (32, 19) gives 13 + 1 = 14, while the nearest corner of
    // (28, 28) gives 8 + 8 = 16.
    Image image = parseBody("<rect x='10' y='10' width='20' height='20' transform='rotate(45 20 20)'/>");
    Pixels p = rasterize(image.get(), 40, 40);
    EXPECT_EQ(p.alpha(19, 19), 255);
    EXPECT_EQ(p.alpha(32, 19), 255);  // beyond the unrotated square, inside the diamond
    EXPECT_EQ(p.alpha(28, 28), 0);    // a corner of the unrotated square
    EXPECT_EQ(p.alpha(11, 11), 0);
    EXPECT_NEAR(p.coveredArea(), 400, 2);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_NEAR(p.alpha(x, y), p.alpha(39 - x, y), 2) << x << "," << y;
}

TEST(SvgRaster, ViewBoxScalesTheDrawing) {
    // Ten viewBox units span 40 pixels, so the scale is 4 and the rectangle lands on columns 20 to
    // 39 and rows 0 to 19. The pixels checked below lie at or next to those limits.
    Image image = parseSvg(
        "<svg width='40' height='40' viewBox='0 0 10 10'><rect x='5' width='5' height='5' fill='blue'/></svg>");
    Pixels p = rasterize(image.get(), 40, 40);
    expectPixel(p, 20, 0, {0, 0, 255, 255}, 0);
    expectPixel(p, 39, 19, {0, 0, 255, 255}, 0);
    EXPECT_EQ(p.alpha(19, 5), 0);
    EXPECT_EQ(p.alpha(30, 20), 0);
    EXPECT_NEAR(p.coveredArea(), 400, 0.5);
}

TEST(SvgRaster, StrokeWidthAndCapsSetTheStrokedArea) {
    struct Case {
        const char* body;
        float scale;
        // For the first case the butt caps end the line at x = 10 and x = 90, and half the width
        // on each side of y = 20 gives 15 to 25, hence columns 10 to 89 and rows 15 to 24. Square
        // caps add half the width, 5 pixels, at each end. The two cases at half size must give the
        // same box, whether the doubling comes from the transform or from the raster scale.
        int left, right, top, bottom;  // covered pixels, inclusive
    } cases[] = {
        {"<line x1='10' y1='20' x2='90' y2='20' stroke='red' stroke-width='10'/>", 1, 10, 89, 15, 24},
        {"<line x1='10' y1='20' x2='90' y2='20' stroke='red' stroke-width='10' stroke-linecap='square'/>", 1, 5,
         94, 15, 24},
        {"<g transform='scale(2)'><line x1='5' y1='10' x2='45' y2='10' stroke='red' stroke-width='5'/></g>", 1, 10,
         89, 15, 24},
        {"<line x1='5' y1='10' x2='45' y2='10' stroke='red' stroke-width='5'/>", 2, 10, 89, 15, 24},
        {"<path d='M10 20 H90' stroke='red' stroke-width='2' fill='none'/>", 1, 10, 89, 19, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Image image = parseBody(c.body);
        Pixels p = rasterize(image.get(), 100, 40, c.scale);
        int middle = (c.top + c.bottom) / 2;
        EXPECT_EQ(p.alpha(c.left, middle), 255);
        EXPECT_EQ(p.alpha(c.right, middle), 255);
        EXPECT_EQ(p.alpha(c.left - 1, middle), 0);
        EXPECT_EQ(p.alpha(c.right + 1, middle), 0);
        EXPECT_EQ(p.alpha(50, c.top), 255);
        EXPECT_EQ(p.alpha(50, c.bottom), 255);
        EXPECT_EQ(p.alpha(50, c.top - 1), 0);
        EXPECT_EQ(p.alpha(50, c.bottom + 1), 0);
        // The limits are inclusive, so each side needs the + 1: the first case covers 80 * 10 =
        // 800 pixels.
        EXPECT_NEAR(p.coveredArea(), (c.right - c.left + 1) * (c.bottom - c.top + 1), 1);
    }
}

TEST(SvgRaster, JoinsShapeTheOuterCorner) {
    struct Case {
        const char* join;
        // A range, because the round join covers just part of this pixel, about a third. The path
        // turns at (30, 10) with a half width of 2, so the miter reaches (32, 8) and fills pixel
        // (31, 8), while the bevel from (30, 8) to (32, 10) merely touches that pixel's corner.
        int low, high;  // alpha of the pixel at the corner's outer tip
    } cases[] = {
        {"miter", 255, 255},
        {"bevel", 0, 0},
        {"round", 20, 200},
        {"miter' stroke-miterlimit='1", 0, 0},  // the limit turns the miter into a bevel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.join);
        // The join is pasted between single quotes, which is how the last case can close the
        // attribute early and add a miter limit of its own. A right angle has a miter ratio of
        // about 1.41, which is over that limit of 1.
        Image image = parseBody(std::string("<path d='M10 10 H30 V30' fill='none' stroke='black' stroke-width='4' "
                                            "stroke-linejoin='") + c.join + "'/>");
        Pixels p = rasterize(image.get(), 40, 40);
        EXPECT_GE(p.alpha(31, 8), c.low);
        EXPECT_LE(p.alpha(31, 8), c.high);
        EXPECT_EQ(p.alpha(29, 9), 255);  // the inside of the corner is always covered
    }
}

TEST(SvgRaster, ClosedOutlinesAreJoinedWhereTheyStarted) {
    struct Case {
        const char* body;
        int startCorner;  // alpha just outside the corner at (10, 10)
    } cases[] = {
        {"<rect x='10' y='10' width='20' height='20'", 255},
        {"<path d='M10 10 H30 V30 H10 Z'", 255},
        {"<path d='M10 10 H30 V30 H10 V10'", 0},  // open: two butt ends meet there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        Image image = parseBody(std::string(c.body) + " fill='none' stroke='black' stroke-width='4'/>");
        Pixels p = rasterize(image.get(), 40, 40);
        // Pixel (8, 8) is the outermost one of a mitered corner at (10, 10) with a half width of
        // 2. It is filled when the outline is joined there and empty when two butt ends stop at
        // the corner.
        EXPECT_EQ(p.alpha(8, 8), c.startCorner);
        EXPECT_EQ(p.alpha(31, 31), 255);
        // The stroke is a 24 by 24 square with a 16 by 16 opening, 576 - 256 = 320 pixels. An open
        // start leaves out the 2 by 2 block outside the corner, so 316.
        EXPECT_NEAR(p.coveredArea(), 24 * 24 - 16 * 16 - (c.startCorner ? 0 : 4), 1);
    }
}

TEST(SvgRaster, DashesAlternateAlongTheStroke) {
    struct Case {
        const char* dashes;
        // With an offset of 5 the line starts halfway through a dash: on for 0 to 5, off to 15, on
        // to 25, off to 35. The sampled columns keep clear of partly covered pixels.
        std::vector<int> on, off;  // columns on row 10
    } cases[] = {
        {"stroke-dasharray='10 10'", {1, 8, 21, 28, 61}, {11, 18, 31, 38}},
        {"stroke-dasharray='10 10' stroke-dashoffset='5'", {1, 3, 16, 23}, {6, 13, 26}},
        {"stroke-dasharray='10'", {1, 8, 21}, {11, 18}},                   // odd lists repeat
        {"stroke-dasharray='10 5 0 5'", {1, 8, 21}, {11, 13, 17, 19}},   // a zero dash with butt caps is nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dashes);
        Image image = parseBody(std::string("<path d='M0 10 H80' stroke='red' stroke-width='4' ") + c.dashes + "/>");
        Pixels p = rasterize(image.get(), 80, 20);
        for (int x : c.on) EXPECT_EQ(p.alpha(x, 10), 255) << x;
        for (int x : c.off) EXPECT_EQ(p.alpha(x, 10), 0) << x;
    }
}

// Colour channels keep their full value however low the alpha is: half-opaque red is 255, 0, 0,
// 128, where premultiplied output would have 128 for red. In the stroke case the width of 20
// exceeds the 8-pixel square, so the sides overlap at (5, 5), yet the opacity must count once,
// giving 64.
TEST(SvgRaster, OutputIsStraightAlpha) {
    struct Case {
        const char* attributes;
        Rgba expected;
    } cases[] = {
        {"fill='red' opacity='0.5'", {255, 0, 0, 128}},
        {"fill='red' fill-opacity='0.5'", {255, 0, 0, 128}},
        {"fill='rgba(255,0,0,0.5)'", {255, 0, 0, 128}},
        {"fill='#808080'", {128, 128, 128, 255}},
        {"fill='none' stroke='red' stroke-width='20' stroke-opacity='0.25'", {255, 0, 0, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Image image = parseBody(std::string("<rect x='2' y='2' width='8' height='8' ") + c.attributes + "/>");
        Pixels p = rasterize(image.get(), 12, 12);
        expectPixel(p, 5, 5, c.expected);
    }
}

TEST(SvgRaster, CompositesSourceOverWhatIsAlreadyThere) {
    Image image = parseBody(
        "<rect width='10' height='10' fill='red' opacity='0.5'/>"
        "<rect width='5' height='10' fill='blue' opacity='0.5'/>");
    Pixels drawn = rasterize(image.get(), 10, 10);
    // Alpha is 0.5 + 0.5 * 0.5 = 0.75, so 191. Blue contributes 0.5 and red 0.25 of that, and
    // dividing by 0.75 for straight alpha gives 170 and 85.
    expectPixel(drawn, 2, 5, {85, 0, 170, 191});  // blue half over red half
    expectPixel(drawn, 7, 5, {255, 0, 0, 128});

    // The rasteriser is called directly here because the target needs contents of its own. The
    // expected pink shows that drawing blends with the bytes already present and does not clear
    // them first.
    std::vector<unsigned char> white(10 * 10 * 4, 255);
    NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
    nsvgRasterize(rasterizer, image.get(), 0, 0, 1, white.data(), 10, 10, 40);
    nsvgDeleteRasterizer(rasterizer);
    const unsigned char* px = &white[(5 * 10 + 7) * 4];
    EXPECT_EQ(px[0], 255);
    EXPECT_NEAR(px[1], 128, 1);
    EXPECT_NEAR(px[2], 128, 1);
    EXPECT_EQ(px[3], 255);
}

TEST(SvgRaster, HiddenOrUnpaintedShapesDrawNothing) {
    // The shapes share one image and one place, so a single one that painted anything would make
    // the area non-zero.
    Image image = parseBody(
        "<rect width='10' height='10' display='none'/>"
        "<g visibility='hidden'><rect width='10' height='10' stroke='red'/></g>"
        "<rect width='10' height='10' fill='none'/>"
        "<rect width='10' height='10' fill='transparent' stroke='red' stroke-width='0'/>"
        "<rect width='10' height='10' fill='url(#nowhere)'/>"
        "<rect width='10' height='10' opacity='0'/>");
    EXPECT_EQ(rasterize(image.get(), 12, 12).coveredArea(), 0);
}

// Rows padded past the width and a guard row after the last: drawing far
// outside the target must leave both untouched.
TEST(SvgRaster, NeverWritesOutsideTheTarget) {
    Image image = parseBody("<circle cx='50' cy='50' r='45' stroke='blue' stroke-width='8'/>");
    struct Case {
        // The offset applies after scaling. The first and last cases centre the circle on the
        // target's origin, so it covers the target completely and writes up to the end of each
        // row; the others put it far outside or shrink it to almost nothing.
        float tx, ty, scale;
    } cases[] = {{-50, -50, 1}, {30, 30, 1}, {0, 0, 1000}, {-1e9f, 0, 1}, {0, 0, 1e-9f}, {-5e3f, -5e3f, 100}};
    // Each row is 80 bytes of pixels and 12 of padding, 92 in total.
    const int w = 20, h = 15, stride = w * 4 + 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tx) + " " + std::to_string(c.ty) + " " + std::to_string(c.scale));
        std::vector<unsigned char> buffer(size_t(stride) * (h + 1), 0xAB);
        // Clears just the pixel bytes, so the padding and the extra row keep the 0xAB marker that
        // is checked after drawing.
        for (int y = 0; y < h; ++y) std::fill_n(&buffer[size_t(y) * stride], w * 4, 0);
        NSVGrasterizer* rasterizer = nsvgCreateRasterizer();
        nsvgRasterize(rasterizer, image.get(), c.tx, c.ty, c.scale, buffer.data(), w, h, stride);
        nsvgDeleteRasterizer(rasterizer);
        // In pixel rows the check starts after byte 79; the guard row, y == h, is checked from its
        // first byte.
        for (int y = 0; y <= h; ++y)
            for (int x = (y < h ? w * 4 : 0); x < stride; ++x) ASSERT_EQ(buffer[size_t(y) * stride + x], 0xAB);
    }
}

// ------------------------------------------------------------- robustness

// Whether the text was taken for an SVG document.
bool parseAndDraw(const std::string& text) {
    Image image = parseSvg(text);
    if (!image) return false;
    float scale = std::min(16 / image->width, 16 / image->height);
    // A zero width or height makes the division infinite. Falling back to 1 sends such an image
    // through the rasteriser instead of skipping it.
    if (!std::isfinite(scale) || scale <= 0) scale = 1;
    rasterize(image.get(), 16, 16, scale);
    return true;
}

TEST(SvgRobustness, HostileValuesAreHarmless) {
    const char* bodies[] = {
        "<path d='M0 0 L1e30 1e30 L-1e30 1e30 Z' stroke='red' stroke-width='1e30' stroke-linejoin='round'/>",
        "<path d='M nan nan L inf 5 L 1e38 1e38e38'/>",
        "<rect width='10' height='10' transform='scale(1e30) rotate(1e30)' stroke='red'/>",
        "<rect width='10' height='10' transform='matrix(1e30 1e30 1e30 1e30 1e30 1e30)' stroke='red'/>",
        "<rect width='10' height='10' transform='scale(0)' stroke='red' stroke-linecap='round'/>",
        "<path d='M0 0 A1e30 1e-30 1e30 1 1 10 10 a0 0 0 0 0 0 0 A5 5 0 1 1 0 0' stroke='red'/>",
        "<line x2='10' stroke='red' stroke-dasharray='0 0'/>",
        "<line x2='1e6' stroke='red' stroke-dasharray='1e-4'/>",
        "<line x2='10' stroke='red' stroke-dasharray='1e-30 1' stroke-dashoffset='-1e30'/>",
        "<line x2='10' stroke='red' stroke-width='1e-30'/>",
        "<circle r='1e30' stroke='red' stroke-dasharray='3'/>",
        "<polyline points='5 5 5 5 5 5' stroke='red' stroke-linecap='round'/>",
        "<polyline points='0 0 10 0 0 0 10 0' stroke='red' stroke-width='5'/>",
        "<path d='M0 0 C100 100 -100 100 0 0 Z' stroke='red'/>",
    };
    // Nothing is asserted about the result, since a body may be refused or drawn in part; the test
    // passes by getting through the list.
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        parseAndDraw(std::string("<svg width='16' height='16'>") + body + "</svg>");
    }
    // Each of the 20000 subpaths is a closed triangle over the same few pixels, so fill and stroke
    // both have to handle tens of thousands of overlapping edges.
    std::string many = "<svg width='16' height='16'><path d='";
    for (int i = 0; i < 20000; ++i) many += "M1 1 l3 3 1 -2z";
    parseAndDraw(many + "' stroke='red'/></svg>");
}

// Mutations start from this text, so the features it uses decide which parser and stroker code
// they can reach. A new feature needs an example here to be exercised.
const char* const kSeedDocument =
    "<?xml version='1.0'?><svg xmlns='http://www.w3.org/2000/svg' width='64' height='32' viewBox='0 0 64 32'>"
    "<defs><linearGradient id='g'><stop offset='0' stop-color='#f00'/></linearGradient></defs>"
    "<g transform='translate(2,3) rotate(10 4 4) skewX(5)' style='fill:url(#g);stroke:blue;stroke-width:2'>"
    "<path d='M1 2 C3 4 5 6 7 8 S9 10 11 12 Q13 14 15 16 T17 18 A5 6 7 1 0 20 21 H5 V6 z m1 1 l2 2'/>"
    "<rect x='1' y='1' width='10' height='5' rx='2'/><circle cx='30' cy='10' r='5' stroke-dasharray='1 2'/>"
    "<ellipse cx='40' cy='20' rx='5' ry='3' opacity='.5'/><polygon points='50,1 60,10 55,20' fill-rule='evenodd'/>"
    "<polyline points='1,30 10,25 20,30' stroke-linejoin='round' stroke-linecap='round'/>"
    "<line x1='0' y1='0' x2='64' y2='32' stroke-linejoin='bevel' stroke-linecap='square'/></g></svg>";

const char* const kFragments[] = {
    "<", ">", "/>", "</g>", "<g>", "<svg", "'", "\"", "=", "#", "-", ".", "e", "e9", "1e38", "-1e-38", "0", "9",
    ",", " ", "(", ")", "%", ";", ":", "url(#", "z", "M", "a", "nan", "<!--", "]]>", "<![CDATA[", "\xff",
};

// Works on its own copy of the text but advances the caller's generator, so successive calls give
// different results.
std::string mutate(std::string text, std::mt19937& random) {
    // Returns an index from 0 to n - 1. The zero case is handled apart because n - 1 would wrap
    // round to the largest size_t.
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    int operations = 1 + int(pick(4));
    for (int i = 0; i < operations; ++i) {
        // The position may equal the length, which insert, erase and substr accept as the end of
        // the text. Overwriting a byte does not, hence the check in the last case.
        size_t at = pick(text.size() + 1);
        switch (pick(4)) {
            case 0: text.insert(at, kFragments[pick(std::size(kFragments))]); break;
            case 1: text.erase(at, pick(16)); break;
            // Copies up to 31 characters from one place to another, which yields repeated
            // attributes and nested or unbalanced tags.
            case 2: text.insert(at, text.substr(pick(text.size() + 1), pick(32))); break;
            default:
                if (at < text.size()) text[at] = char(pick(256));
        }
    }
    return text;
}

TEST(SvgRobustness, MutatedDocumentsAndRandomBytesNeverCrash) {
    // The fixed seed makes runs repeatable. Each document depends on the generator state left by
    // those before it, so a failing round has to be reached by running the loop from its start.
    std::mt19937 random(20240611);
    int parsed = 0;
    for (int i = 0; i < 3000; ++i) {
        parsed += parseAndDraw(mutate(kSeedDocument, random));
    }
    // Without this floor the test could pass while nearly every document was refused early and the
    // rasteriser hardly ran.
    EXPECT_GT(parsed, 1000);  // the mutations mostly keep an SVG to draw
    std::uniform_int_distribution<int> byte(0, 255), size(0, 96);
    for (int i = 0; i < 2000; ++i) {
        // Odd rounds put the noise inside a root element, so it is met as content; even rounds
        // begin with the noise itself. A size of 0 also tries the empty string and a bare opening
        // tag.
        std::string text = i % 2 ? "<svg>" : "";
        for (int n = size(random); n > 0; --n) text += char(byte(random));
        parseAndDraw(text);
    }
}

}  // namespace
