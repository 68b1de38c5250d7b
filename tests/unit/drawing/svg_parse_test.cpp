// The SVG parser: document size, geometry of every shape and path command,
// transforms, inherited presentation attributes and paints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "svg_support.h"

namespace fs = std::filesystem;

namespace {

using Bounds = std::array<float, 4>;

// Feeds small SVG texts to the parser and checks the image that comes back: its size, its list of
// shapes, and each shape's paths, bounds, paints and flags. Most tests are tables: a fragment is
// wrapped into a document by parseBody, parsed, and its shape fetched with onlyShape or shapesOf
// and compared here edge by edge as left, top, right, bottom. Whole documents go through parseSvg,
// and files on disk through nsvgParseFromFile. Shapes and paths are borrowed from the image, so
// the image has to stay alive while they are examined.
void expectBounds(const float* actual, const Bounds& expected, float tolerance = 0.01f) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "bounds[" << i << "]";
}

// The one shape a body is expected to produce.
const NSVGshape* onlyShape(const Image& image) {
    // The count is checked without stopping, so a wrong number is reported and the caller still
    // gets the first shape, or null when there is none. Callers that go on to read several fields
    // assert on null first.
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    EXPECT_EQ(shapes.size(), 1u);
    return shapes.empty() ? nullptr : shapes.front();
}

// Units resolve at 96 dots an inch: 72pt, 6pc, 25.4mm and 2.54cm are each one inch, so 96, and an
// em is 16. When one side is given, the viewBox supplies the other by its proportions: 60 wide
// with 30 by 20 gives 40 high. Percentages fall back to the viewBox's own size.
TEST(SvgDocument, SizeComesFromWidthHeightInAnyUnitOrFromTheViewBox) {
    struct Case {
        const char* attributes;
        float width, height;
    } cases[] = {
        {"width='100' height='50'", 100, 50},
        {"width='100px' height='50px'", 100, 50},
        {"width='1in' height='72pt'", 96, 96},
        {"width='6pc' height='25.4mm'", 96, 96},
        {"width='2.54cm' height='2em'", 96, 32},
        {"width=' 1.5e2 ' height='.5E2'", 150, 50},
        {"viewBox='0 0 30 20'", 30, 20},
        {"viewBox='-5,-5,30,20'", 30, 20},
        {"width='60' viewBox='0 0 30 20'", 60, 40},
        {"height='10' viewBox='0 0 30 20'", 15, 10},
        {"width='100%' height='100%' viewBox='0 0 30 20'", 30, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Image image = parseBody("", c.attributes);
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->width, c.width);
        EXPECT_FLOAT_EQ(image->height, c.height);
    }
}

// The size reaches from the origin to the drawing's far edges, 10 + 20 = 30 and 5 + 40 = 45, not
// merely across the rectangle's own 20 by 40.
TEST(SvgDocument, WithoutSizeOrViewBoxTheDrawingSetsTheSize) {
    Image image = parseBody("<rect x='10' y='5' width='20' height='40'/>", "");
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->width, 30);
    EXPECT_FLOAT_EQ(image->height, 45);
}

// At 96 dots an inch, 96 pixels become 1 inch, and the rectangle from 48 to 96 lands at 0.5 to 1.
// Geometry has to be scaled along with the size, or the shape would lie far outside its image.
TEST(SvgDocument, RequestedUnitsScaleSizeAndGeometry) {
    Image image = parseSvg("<svg width='96' height='48'><rect x='48' width='48' height='24'/></svg>", "in", 96);
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->width, 1);
    EXPECT_FLOAT_EQ(image->height, 0.5f);
    expectBounds(onlyShape(image)->bounds, {0.5f, 0, 1, 0.25f});

    // The last argument sets how many pixels an inch holds, so the same inch is 300 pixels here.
    Image dense = parseSvg("<svg width='1in' height='1in'/>", "px", 300);
    EXPECT_FLOAT_EQ(dense->width, 300);
}

// For a 10 by 10 viewBox in 200 by 100, the scale is the smaller of 20 and 10, so the square is
// 100 wide and the spare 100 is split into 50 on each side. With slice the larger scale, 20, is
// used and the square overflows to 200 by 200. With none each axis scales alone. A viewBox origin
// of 5 moves the left edge to (0 - 5) * 10 = -50.
TEST(SvgDocument, ViewBoxMapsOntoTheViewportKeepingAspectUnlessTold) {
    struct Case {
        const char* attributes;
        Bounds rect;  // where <rect width=10 height=10> lands
    } cases[] = {
        {"width='100' height='100' viewBox='0 0 10 10'", {0, 0, 100, 100}},
        {"width='100' height='100' viewBox='5 5 10 10'", {-50, -50, 50, 50}},
        {"width='200' height='100' viewBox='0 0 10 10'", {50, 0, 150, 100}},
        {"width='200' height='100' viewBox='0 0 10 10' preserveAspectRatio='xMinYMin'", {0, 0, 100, 100}},
        {"width='200' height='100' viewBox='0 0 10 10' preserveAspectRatio='xMaxYMid meet'", {100, 0, 200, 100}},
        {"width='200' height='100' viewBox='0 0 10 10' preserveAspectRatio='none'", {0, 0, 200, 100}},
        {"width='200' height='100' viewBox='0 0 10 10' preserveAspectRatio='xMidYMin slice'", {0, 0, 200, 200}},
        {"width='100' height='100' viewBox='0 0 0 10'", {0, 0, 10, 10}},  // unusable viewBox: ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Image image = parseBody("<rect width='10' height='10'/>", c.attributes);
        ASSERT_NE(image, nullptr);
        expectBounds(onlyShape(image)->bounds, c.rect);
    }
}

TEST(SvgDocument, TextWhoseFirstElementIsNotSvgIsRejected) {
    // These are std::string rather than plain literals so that the entry starting with a NUL keeps
    // its 7 bytes; built from the pointer alone it would be the same as the empty entry.
    const std::string rejected[] = {
        "",
        "hello",
        "<html><svg/></html>",
        "<?xml version='1.0'?><foo/>",
        "<!-- <svg> --><g/>",
        "<svgx/>",
        "< svg/>",
        std::string("\0<svg/>", 7),  // parsing stops at the terminator
        "\x89PNG\r\n\x1a\n",
    };
    for (const std::string& text : rejected) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseSvg(text), nullptr);
    }
    // What may stand before or around the root: a namespace prefix, a byte order mark, an XML
    // declaration, a comment with a tag in it, and a doctype whose entity contains a '>' that must
    // not end it early.
    const char* accepted[] = {
        "<svg/>",
        "<svg:svg xmlns:svg='http://www.w3.org/2000/svg'/>",
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!DOCTYPE svg [ <!ENTITY a '>'> ]><!-- <g> --><svg></svg>",
        "<svg width='10'",  // cut short: still an SVG, with nothing in it
    };
    for (const char* text : accepted) {
        SCOPED_TRACE(text);
        Image image = parseSvg(text);
        ASSERT_NE(image, nullptr);
        // Accepted means an image exists, even an empty one; null is kept for text that is no SVG
        // at all.
        EXPECT_EQ(image->shapes, nullptr);
    }
}

class SvgFile : public testing::Test {
protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder, which TearDown deletes with everything in it.
    fs::path folder = fs::temp_directory_path() / ("svg-parse-" + std::to_string(getpid()));
    void SetUp() override { fs::create_directories(folder); }
    void TearDown() override { fs::remove_all(folder); }
    // The stream is a temporary, so the file is flushed and closed at the end of that statement,
    // before the path is handed to a parser. Binary mode keeps the bytes as given, including a
    // NUL.
    std::string write(const std::string& name, const std::string& bytes) {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
};

TEST_F(SvgFile, ReadsAnSvgFileAndRejectsMissingOrForeignOnes) {
    // A NUL inside the file must not cut the document short.
    const char raw[] = "<svg width='20' height='10'><!-- \0 --><circle r='2'/></svg>";
    // The explicit length carries the embedded NUL along and drops just the literal's own
    // terminator. Built from the pointer alone, the string would end inside the comment and the
    // circle would be missing.
    std::string svg(raw, sizeof raw - 1);
    Image image(nsvgParseFromFile(write("ok.svg", svg).c_str(), "px", 96));
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->width, 20);
    EXPECT_EQ(shapesOf(image.get()).size(), 1u);

    EXPECT_EQ(nsvgParseFromFile((folder / "missing.svg").c_str(), "px", 96), nullptr);
    EXPECT_EQ(nsvgParseFromFile(write("page.html", "<html></html>").c_str(), "px", 96), nullptr);
    EXPECT_EQ(nsvgParseFromFile(write("empty.svg", "").c_str(), "px", 96), nullptr);
    // A directory exists but has no bytes to read as a document, so it must give null like a
    // missing file.
    EXPECT_EQ(nsvgParseFromFile(folder.c_str(), "px", 96), nullptr);
}

// A path of n cubic segments stores 3n + 1 points, as neighbours share an end. A plain rectangle
// has 4 segments and 13 points; rounded corners add 4 more and make 25. Radii of 50 clamp to 15
// and 20, half of each side, which leaves no straight sides, so four corner curves make 13 again.
// The percentages come out as 10, 20, 30 and 40 because the viewport is 100 by 100.
TEST(SvgShapes, EachBasicShapeBecomesCubicPaths) {
    struct Case {
        const char* element;
        Bounds bounds;
        int npts;
        bool closed;
    } cases[] = {
        {"<rect x='10' y='20' width='30' height='40'/>", {10, 20, 40, 60}, 13, true},
        {"<rect x='10' y='20' width='30' height='40' rx='5'/>", {10, 20, 40, 60}, 25, true},
        {"<rect x='10' y='20' width='30' height='40' ry='5'/>", {10, 20, 40, 60}, 25, true},
        {"<rect x='10' y='20' width='30' height='40' rx='50'/>", {10, 20, 40, 60}, 13, true},  // radii clamp
        {"<rect x='10%' y='20%' width='30%' height='40%'/>", {10, 20, 40, 60}, 13, true},
        {"<circle cx='50' cy='50' r='10'/>", {40, 40, 60, 60}, 13, true},
        {"<ellipse cx='50' cy='50' rx='20' ry='10'/>", {30, 40, 70, 60}, 13, true},
        {"<line x1='1' y1='2' x2='30' y2='40'/>", {1, 2, 30, 40}, 4, false},
        {"<polyline points='0,0 10,5 20,0'/>", {0, 0, 20, 5}, 7, false},
        {"<polygon points='0 0,10 5 20 0 7'/>", {0, 0, 20, 5}, 10, true},  // odd number left over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Image image = parseBody(c.element);
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        ASSERT_EQ(pathsOf(shape).size(), 1u);
        expectBounds(shape->bounds, c.bounds);
        // With a single path in the shape, the bounds of both must agree.
        expectBounds(shape->paths->bounds, c.bounds);
        EXPECT_EQ(shape->paths->npts, c.npts);
        EXPECT_EQ(shape->paths->closed != 0, c.closed);
    }
}

// An element is dropped when it has no area or too few points, such as a rectangle without a
// height or a polygon of one point, and also when its kind is not turned into a shape, such as
// text or image. The document itself must still parse, giving an image with an empty list.
TEST(SvgShapes, ShapesWithNothingToDrawAreLeftOut) {
    const char* elements[] = {
        "<rect width='0' height='10'/>", "<rect width='10'/>",    "<rect width='-5' height='10'/>",
        "<circle r='0'/>",               "<circle r='-1'/>",      "<ellipse rx='1'/>",
        "<polygon points='5,5'/>",       "<polyline points=''/>", "<path/>",
        "<use href='#a'/>",              "<text>hi</text>",       "<image width='5' height='5'/>",
    };
    for (const char* element : elements) {
        SCOPED_TRACE(element);
        Image image = parseBody(element);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->shapes, nullptr);
    }
}

// Bounds follow the curve itself, not its control points: the cubic with controls at y 10 peaks at
// 0.75 * 10 = 7.5, and the quadratic with its control at y 20 peaks at 10. S and T mirror the
// previous control point, which is why the second half swings to -7.5 or -10. Without a curve
// before it, T has its control at the start and becomes a straight line. Sweep flag 1 takes the
// arc from 0 to 20 through y -10, flag 0 through y 10.
TEST(SvgPath, EveryCommandAbsoluteAndRelative) {
    struct Case {
        const char* d;
        Bounds bounds;
    } cases[] = {
        {"M10 20 L30 40", {10, 20, 30, 40}},
        {"m10 20 l20 20", {10, 20, 30, 40}},
        {"M10 20 H30 V40", {10, 20, 30, 40}},
        {"m10 20 h20 v20", {10, 20, 30, 40}},
        {"M0 0 C0 10 10 10 10 0", {0, 0, 10, 7.5f}},
        {"m0 0 c0 10 10 10 10 0", {0, 0, 10, 7.5f}},
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", {0, -7.5f, 20, 7.5f}},
        {"m0 0 c0 10 10 10 10 0 s10 -10 10 0", {0, -7.5f, 20, 7.5f}},
        {"M0 0 S10 10 20 0", {0, 0, 20, 40.0f / 9}},  // no cubic before: the first control is the start
        {"M0 0 Q10 20 20 0", {0, 0, 20, 10}},
        {"m0 0 q10 20 20 0", {0, 0, 20, 10}},
        {"M0 0 Q10 20 20 0 T40 0", {0, -10, 40, 10}},
        {"m0 0 q10 20 20 0 t20 0", {0, -10, 40, 10}},
        {"M0 0 T20 0", {0, 0, 20, 0}},
        {"M0 0 A10 10 0 0 1 20 0", {0, -10, 20, 0}},
        {"m0 0 a10 10 0 0 0 20 0", {0, 0, 20, 10}},
        {"M0 0 A5 5 0 0 1 20 0", {0, -10, 20, 0}},  // radii too small grow to fit
        {"M10 0 A10 10 0 1 1 0 10", {0, 0, 20, 20}},
        {"M0 0 A20 10 90 0 1 0 40", {0, 0, 10, 40}},  // rotated ellipse: a half with rx along y
        {"M0 0 A0 10 0 0 1 20 0", {0, 0, 20, 0}},     // zero radius: a straight line
        {"M0 0 L10 0 L10 10 Z", {0, 0, 10, 10}},
        {"M0 0 L10 0 L10 10 z", {0, 0, 10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Image image = parseBody(std::string("<path d='") + c.d + "'/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        expectBounds(shape->bounds, c.bounds);
    }
}

// A number ends where the next character cannot continue it: in 1.5.5 the second dot starts .5,
// and in -1-2 the second minus starts -2. An arc flag is a single digit, so 0120 reads as flag 0,
// flag 1 and then the number 20.
TEST(SvgPath, NumberSyntaxAndImplicitRepeats) {
    struct Case {
        const char* d;
        Bounds bounds;
    } cases[] = {
        {"M1.5.5L-1-2", {-1, -2, 1.5f, 0.5f}},
        {"M1e1 2E1 L3e-1,4", {0.3f, 4, 10, 20}},
        {"M+1,+2,L-.5e+1-0.", {-5, 0, 1, 2}},
        {"M0 0 10 0 10 10", {0, 0, 10, 10}},          // pairs after M are lines
        {"m0 0 10 0 0 10", {0, 0, 10, 10}},           // ... relative after m
        {"M0 0 L5 5 10 0 H15 20 V5 10", {0, 0, 20, 10}},
        {"M0 0a10 10 0 0120 0", {0, -10, 20, 0}},     // arc flags packed against the numbers
        {"M0,0\tL\n10,\r10", {0, 0, 10, 10}},
        {"M0 0 L1e999 -1e999", {0, -1e30f, 1e30f, 0}},  // saturates, never infinite
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Image image = parseBody(std::string("<path d='") + c.d + "'/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        expectBounds(shape->bounds, c.bounds, std::fabs(c.bounds[3]) > 1e20f ? 1e24f : 0.01f);
    }
}

// A quadratic becomes a cubic by moving two thirds of the way from each end to its control: from
// 0,0 and 6,0 towards 3,6 gives 2,4 and 4,4. S reflects the last control, 3,4 about 5,6, into 7,8.
// Each T reflects the control the previous one implied, so a chain alternates: 3,6 then 9,-6 then
// 15,6.
TEST(SvgPath, SegmentsAreStoredAsCubicPoints) {
    struct Case {
        const char* d;
        std::vector<float> pts;
    } cases[] = {
        {"M10 20 L40 50", {10, 20, 20, 30, 30, 40, 40, 50}},  // lines pass through their thirds
        {"M0 0 C1 2 3 4 5 6 S9 10 11 12", {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"M0 0 Q3 6 6 0", {0, 0, 2, 4, 4, 4, 6, 0}},
        {"M0 0 Q3 6 6 0 T12 0 T18 0", {0, 0, 2, 4, 4, 4, 6, 0, 8, -4, 10, -4, 12, 0, 14, 4, 16, 4, 18, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Image image = parseBody(std::string("<path d='") + c.d + "'/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        // npts counts points of two floats each. This has to stop the test on a mismatch, because
        // the loop below reads pts by the expected length.
        ASSERT_EQ(size_t(shape->paths->npts) * 2, c.pts.size());
        for (size_t i = 0; i < c.pts.size(); ++i) EXPECT_NEAR(shape->paths->pts[i], c.pts[i], 1e-5) << i;
    }
}

// Closing puts the current point back at the subpath's start: after H10 Z, a line to 0,10 begins
// at 0,0, and m5 5 lands at 5,5 rather than 15,5. A move followed directly by another move leaves
// no subpath, so M20 0 adds nothing.
TEST(SvgPath, SubpathsSplitAtMoveAndClose) {
    struct Case {
        const char* d;
        std::vector<bool> closed;
        std::vector<Bounds> bounds;
    } cases[] = {
        {"M0 0 H10 V10 Z M20 20 H30 V30 z", {true, true}, {{0, 0, 10, 10}, {20, 20, 30, 30}}},
        {"M0 0 H10 Z L0 10", {true, false}, {{0, 0, 10, 0}, {0, 0, 0, 10}}},  // drawing on from the start
        {"M0 0 H10 z m5 5 h5", {true, false}, {{0, 0, 10, 0}, {5, 5, 10, 5}}},  // relative to the start
        {"M0 0 H10 M20 0 M30 0 H40", {false, false}, {{0, 0, 10, 0}, {30, 0, 40, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Image image = parseBody(std::string("<path d='") + c.d + "'/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        std::vector<const NSVGpath*> paths = pathsOf(shape);
        // The loop indexes the expected lists by the paths found, so the counts must match before
        // it runs.
        ASSERT_EQ(paths.size(), c.closed.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            EXPECT_EQ(paths[i]->closed != 0, c.closed[i]) << i;
            expectBounds(paths[i]->bounds, c.bounds[i]);
        }
    }
}

// Segments completed before the error stay: in L20 20 30 the full pair is drawn and the lone 30
// dropped. If nothing was completed, the path yields no shape at all.
TEST(SvgPath, DrawingStopsAtTheFirstError) {
    struct Case {
        const char* d;
        int shapes;
        Bounds bounds;
    } cases[] = {
        {"L10 10", 0, {}},                          // must begin with a move
        {"M10 10", 0, {}},                          // a move draws nothing
        {"M0 0 L10", 0, {}},                        // the only segment is cut short
        {"M0 0 L10 0 X L20 20", 1, {0, 0, 10, 0}},  // unknown command
        {"M0 0 L10 0 L20 20 30", 1, {0, 0, 20, 20}},
        {"M0 0 L10 0 Z 5 5", 1, {0, 0, 10, 0}},     // numbers after Z
        {"M0 0 A10 10 0 2 1 20 0", 0, {}},          // a flag must be 0 or 1
        {"M0 0 L10 0 #", 1, {0, 0, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        Image image = parseBody(std::string("<path d='") + c.d + "'/>");
        std::vector<const NSVGshape*> shapes = shapesOf(image.get());
        ASSERT_EQ(int(shapes.size()), c.shapes);
        // Rows that expect no shape have no bounds to compare, and there is no first shape to
        // read.
        if (c.shapes) expectBounds(shapes[0]->bounds, c.bounds);
    }
}

// In a list the transform written last acts on the shape first. With translate(10,0) scale(2) the
// right edge goes 10, 20, 30; with scale(2) translate(10,0) it goes 10, 20, 40. A positive angle
// turns x towards y, so rotate(90) puts the square at x -10 to 0. One bad entry voids the whole
// list, so the scale(2) in front of wobble is not applied either.
TEST(SvgTransform, EachKindAndListsApplyRightToLeft) {
    struct Case {
        const char* transform;
        Bounds bounds;  // of <rect width=10 height=10>
    } cases[] = {
        {"translate(5,6)", {5, 6, 15, 16}},
        {"translate(5)", {5, 0, 15, 10}},
        {"scale(2)", {0, 0, 20, 20}},
        {"scale(2 3)", {0, 0, 20, 30}},
        {"rotate(90)", {-10, 0, 0, 10}},
        {"rotate(90 5 5)", {0, 0, 10, 10}},
        {"rotate(45)", {-7.071f, 0, 7.071f, 14.142f}},
        {"skewX(45)", {0, 0, 20, 10}},
        {"skewY(45)", {0, 0, 10, 20}},
        {"matrix(1 0 0 1 3 4)", {3, 4, 13, 14}},
        {"matrix(0,1,-1,0,0,0)", {-10, 0, 0, 10}},
        {"translate(10,0) scale(2)", {10, 0, 30, 20}},
        {"scale(2) translate(10,0)", {20, 0, 40, 20}},
        {" translate(10 0) , rotate(90) ", {0, 0, 10, 10}},
        {"translate(5", {0, 0, 10, 10}},          // malformed: ignored as a whole
        {"scale(2) wobble(3)", {0, 0, 10, 10}},
        {"rotate(1 2)", {0, 0, 10, 10}},          // wrong number of arguments
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        Image image = parseBody(std::string("<rect width='10' height='10' transform='") + c.transform + "'/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        expectBounds(shape->bounds, c.bounds);
    }
}

// The inner scale acts before the outer move: 0 to 10 becomes 0 to 20, then 10 to 30. Stroke width
// and dash lengths are stored already scaled, so 2 is expected as 4 for both.
TEST(SvgTransform, NestedGroupsComposeAndScaleStrokeWidth) {
    Image image = parseBody(
        "<g transform='translate(10,0)'><g transform='scale(2)'>"
        "<rect width='10' height='10' stroke='red' stroke-width='2' stroke-dasharray='1 2'/>"
        "</g></g><rect width='1' height='1'/>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 2u);
    expectBounds(shapes[0]->bounds, {10, 0, 30, 20});
    EXPECT_FLOAT_EQ(shapes[0]->strokeWidth, 4);
    ASSERT_EQ(shapes[0]->strokeDashCount, 2);
    EXPECT_FLOAT_EQ(shapes[0]->strokeDashArray[1], 4);
    expectBounds(shapes[1]->bounds, {0, 0, 1, 1});  // the groups' transforms ended with them
}

TEST(SvgStyle, GroupsPassTheirAttributesDown) {
    Image image = parseBody(
        "<g fill='red' stroke='blue' stroke-width='3' opacity='0.5' fill-rule='evenodd' "
        "stroke-linejoin='round' stroke-linecap='square' stroke-miterlimit='7'>"
        "  <rect id='plain' width='1' height='1'/>"
        "  <rect id='own' width='1' height='1' fill='lime' stroke='none' opacity='0.5' fill-rule='nonzero'/>"
        "</g>"
        "<rect id='outside' width='1' height='1'/>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 3u);
    const NSVGshape& plain = *shapes[0];
    EXPECT_STREQ(plain.id, "plain");
    // Colours are packed as alpha, blue, green, red from the top byte down, so red is 0xFF0000FF
    // and blue 0xFFFF0000.
    EXPECT_EQ(plain.fill.color, 0xFF0000FFu);
    EXPECT_EQ(plain.stroke.type, NSVG_PAINT_COLOR);
    EXPECT_EQ(plain.stroke.color, 0xFFFF0000u);
    EXPECT_FLOAT_EQ(plain.strokeWidth, 3);
    EXPECT_FLOAT_EQ(plain.opacity, 0.5f);
    EXPECT_EQ(plain.fillRule, NSVG_FILLRULE_EVENODD);
    EXPECT_EQ(plain.strokeLineJoin, NSVG_JOIN_ROUND);
    EXPECT_EQ(plain.strokeLineCap, NSVG_CAP_SQUARE);
    EXPECT_FLOAT_EQ(plain.miterLimit, 7);

    const NSVGshape& own = *shapes[1];
    EXPECT_EQ(own.fill.color, 0xFF00FF00u);
    EXPECT_EQ(own.stroke.type, NSVG_PAINT_NONE);
    // Unlike the other attributes, opacity is not replaced by the child's value: the group's 0.5
    // times its own 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(own.opacity, 0.25f);  // group opacity multiplies
    EXPECT_EQ(own.fillRule, NSVG_FILLRULE_NONZERO);

    const NSVGshape& outside = *shapes[2];
    EXPECT_EQ(outside.fill.color, 0xFF000000u);  // the defaults: black fill, no stroke
    EXPECT_EQ(outside.stroke.type, NSVG_PAINT_NONE);
    EXPECT_FLOAT_EQ(outside.opacity, 1);
    EXPECT_FLOAT_EQ(outside.strokeWidth, 1);
}

// On one element the style attribute beats the plain attribute, but a group's style is merely
// inherited and loses to a child's own fill. The last style also holds an !important mark, an
// empty entry, a word without a value and an empty opacity; none of them may spoil the
// declarations around them.
TEST(SvgStyle, StyleAttributeOverridesPresentationAttributes) {
    Image image = parseBody(
        "<g style='fill:#00f; stroke : red'>"
        "<rect id='inherits' width='1' height='1'/>"
        "<rect id='attribute' width='1' height='1' fill='lime'/>"
        "<rect id='both' width='1' height='1' fill='lime' "
        "style='fill:yellow;stroke-width:4;fill-opacity:50%!important;;bogus;opacity:'/></g>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0]->fill.color, 0xFFFF0000u);
    EXPECT_EQ(shapes[0]->stroke.color, 0xFF0000FFu);
    EXPECT_EQ(shapes[1]->fill.color, 0xFF00FF00u);  // its own attribute beats what the group set
    // Yellow is 00FFFF in this byte order, and 50% of 255 rounds to an alpha of 0x80.
    EXPECT_EQ(shapes[2]->fill.color, 0x8000FFFFu);
    EXPECT_FLOAT_EQ(shapes[2]->strokeWidth, 4);
    EXPECT_FLOAT_EQ(shapes[2]->opacity, 1);
}

// A gradient fill is reduced to one colour, the average of its stops: red and blue give 0x80 of
// each. Stops weigh in by their opacity, so the clear blue leaves the red pure and just halves the
// alpha. Alpha from the colour and from fill-opacity multiply, 0.5 * 0.5 = 0.25 or 0x40, and
// values out of range are clamped: 300 to 255, -5 to 0, an opacity of 7 to 1.
TEST(SvgStyle, PaintValues) {
    struct Case {
        const char* attributes;
        signed char type;
        unsigned color;
    } cases[] = {
        {"fill='red'", NSVG_PAINT_COLOR, 0xFF0000FF},
        {"fill='#0f0'", NSVG_PAINT_COLOR, 0xFF00FF00},
        {"fill='#0000ff'", NSVG_PAINT_COLOR, 0xFFFF0000},
        {"fill='#ABCDEF'", NSVG_PAINT_COLOR, 0xFFEFCDAB},
        {"fill='#ff000080'", NSVG_PAINT_COLOR, 0x800000FF},
        {"fill='rgb(255,128,0)'", NSVG_PAINT_COLOR, 0xFF0080FF},
        {"fill='rgb( 100% , 50%, 0% )'", NSVG_PAINT_COLOR, 0xFF0080FF},
        {"fill='rgb(300 -5 0)'", NSVG_PAINT_COLOR, 0xFF0000FF},
        {"fill='rgba(0,0,255,0.5)'", NSVG_PAINT_COLOR, 0x80FF0000},
        {"fill='orange'", NSVG_PAINT_COLOR, 0xFF00A5FF},
        {"fill='grey'", NSVG_PAINT_COLOR, 0xFF808080},
        {"fill='gray'", NSVG_PAINT_COLOR, 0xFF808080},
        {"fill=' Navy '", NSVG_PAINT_COLOR, 0xFF800000},
        {"fill='transparent'", NSVG_PAINT_COLOR, 0x00000000},
        {"fill='none'", NSVG_PAINT_NONE, 0},
        {"fill='currentColor'", NSVG_PAINT_COLOR, 0xFF000000},
        {"fill='currentColor' color='teal'", NSVG_PAINT_COLOR, 0xFF808000},
        {"fill='url(#missing)'", NSVG_PAINT_NONE, 0},
        {"fill='url(#missing) blue'", NSVG_PAINT_COLOR, 0xFFFF0000},
        {"fill='url(#redBlue)'", NSVG_PAINT_COLOR, 0xFF800080},
        {"fill='url(\"#redBlue\")' fill-opacity='0.5'", NSVG_PAINT_COLOR, 0x80800080},
        {"fill='url(#inherits)'", NSVG_PAINT_COLOR, 0xFF800080},   // stops through xlink:href
        {"fill='url(#halfClear)'", NSVG_PAINT_COLOR, 0x800000FF},  // a clear stop adds no tint
        {"fill='url(#empty)'", NSVG_PAINT_NONE, 0},
        {"fill='bogus'", NSVG_PAINT_COLOR, 0xFF000000},  // unknown: the inherited black stays
        {"fill='#12'", NSVG_PAINT_COLOR, 0xFF000000},
        {"fill='rgb(1,2)'", NSVG_PAINT_COLOR, 0xFF000000},
        {"fill='red' fill-opacity='0.5'", NSVG_PAINT_COLOR, 0x800000FF},
        {"fill='red' fill-opacity='7'", NSVG_PAINT_COLOR, 0xFF0000FF},
        {"fill='rgba(255,0,0,0.5)' fill-opacity='0.5'", NSVG_PAINT_COLOR, 0x400000FF},
    };
    // The gradients are put in front of every row's rectangle, so a row can refer to them by id.
    // One takes its stops from another through a link, and one has no stops and so paints nothing.
    const std::string gradients =
        "<defs>"
        "<linearGradient id='redBlue'><stop offset='0' stop-color='red'/>"
        "<stop offset='1' style='stop-color:#0000ff'/></linearGradient>"
        "<radialGradient id='inherits' xlink:href='#redBlue' r='5'/>"
        "<linearGradient id='halfClear'><stop stop-color='red'/>"
        "<stop stop-color='blue' stop-opacity='0'/></linearGradient>"
        "<linearGradient id='empty'/>"
        "</defs>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Image image = parseBody(gradients + "<rect width='1' height='1' " + c.attributes + "/>");
        const NSVGshape* shape = onlyShape(image);
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->fill.type, c.type);
        // Without a colour paint the type alone matters, so the colour is not compared.
        if (c.type == NSVG_PAINT_COLOR) {
            EXPECT_EQ(shape->fill.color, c.color) << std::hex << shape->fill.color;
        }
    }
}

// 2mm is 2 * 96 / 25.4, about 7.56 pixels. A dash list of odd length is stored as written, 3
// entries, not doubled. An opacity of 0.25 gives 63.75, rounded to 0x40.
TEST(SvgStyle, StrokePaintOpacityAndDashes) {
    Image image = parseBody(
        "<line x2='10' stroke='#f00' stroke-opacity='0.25' stroke-width='2mm' "
        "stroke-dasharray='1, 2 3' stroke-dashoffset='1.5'/>"
        "<line x2='10' stroke='red' stroke-dasharray='1 -2'/>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->stroke.color, 0x400000FFu);
    EXPECT_NEAR(shapes[0]->strokeWidth, 96 / 25.4f * 2, 1e-4);
    ASSERT_EQ(shapes[0]->strokeDashCount, 3);
    EXPECT_FLOAT_EQ(shapes[0]->strokeDashArray[2], 3);
    EXPECT_FLOAT_EQ(shapes[0]->strokeDashOffset, 1.5f);
    EXPECT_EQ(shapes[1]->strokeDashCount, 0);  // a negative dash voids the list
}

// display and visibility inherit differently: a child cannot undo its group's display none, so b
// stays hidden, but it can set visibility back to visible, as d does. Hidden shapes keep their
// place in the list and just lack the visible flag.
TEST(SvgStyle, DisplayNoneAndHiddenShapesAreKeptButNotVisible) {
    Image image = parseBody(
        "<rect id='a' width='1' height='1' display='none'/>"
        "<g display='none'><rect id='b' width='1' height='1' display='inline'/></g>"
        "<g visibility='hidden'><rect id='c' width='1' height='1'/>"
        "<rect id='d' width='1' height='1' visibility='visible'/></g>"
        "<rect id='e' width='1' height='1' style='display:none'/>"
        "<rect id='f' width='1' height='1'/>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 6u);
    const char* visible = "df";
    for (const NSVGshape* s : shapes) {
        // The first letter of the id is looked up among the visible ones. A rectangle added here
        // needs an id of its own, as strchr also finds the terminator and an empty id would count
        // as visible.
        bool expected = std::strchr(visible, s->id[0]) != nullptr;
        EXPECT_EQ((s->flags & NSVG_FLAGS_VISIBLE) != 0, expected) << s->id;
    }
}

// Three shapes are left: the path with a rectangle inside it, which is drawn without that child,
// then the two named ones. Content of definitions, clips, masks, markers and unknown elements is
// dropped, while links, groups, switches and nested svg elements are entered. The '<' in the style
// and script text must not be taken for the start of a tag.
TEST(SvgStructure, OnlyRenderedContentBecomesShapes) {
    Image image = parseBody(
        "<defs><rect width='1' height='1'/></defs>"
        "<clipPath><circle r='1'/></clipPath><symbol><circle r='1'/></symbol>"
        "<mask><rect width='1' height='1'/></mask><marker><path d='M0 0 H1'/></marker>"
        "<unknown><rect width='1' height='1'/></unknown><path d='M0 0 H1'><rect width='1' height='1'/></path>"
        "<style>rect < circle { fill: red }</style><script>if (a<b) x();</script>"
        "<a href='#'><g><switch><rect id='deep' width='1' height='1'/></switch></g></a>"
        "<svg x='5' y='6'><rect id='nested' width='1' height='1'/></svg>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_STREQ(shapes[1]->id, "deep");
    EXPECT_STREQ(shapes[2]->id, "nested");
    // A nested svg shifts its content by its own x and y, so the unit square starts at 5,6.
    expectBounds(shapes[2]->bounds, {5, 6, 6, 7});
}

// The rectangle at depth 20000 is given up, but the closing tags must still be matched with their
// groups. If the count slipped, the last rectangle would be lost too, or would inherit red instead
// of the default black.
TEST(SvgStructure, DeepNestingIsCutOffWithoutLosingTheRest) {
    std::string open, close;
    for (int i = 0; i < 20000; ++i) {
        open += "<g fill='red'>";
        close += "</g>";
    }
    Image image = parseBody(open + "<rect id='deep' width='1' height='1'/>" + close +
                            "<rect id='after' width='1' height='1'/>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_STREQ(shapes[0]->id, "after");
    EXPECT_EQ(shapes[0]->fill.color, 0xFF000000u);
}

// Attribute values may be bare, in either kind of quotes, or have spaces around the equals sign.
// The rectangles in the CDATA section, the comment and the processing instruction are text, not
// elements, so three shapes remain.
TEST(SvgStructure, MarkupQuirks) {
    Image image = parseBody(
        "<rect id=unquoted width=2 height=3 />"
        "<rect id='a-very-long-identifier-that-does-not-fit-into-the-sixty-four-bytes-of-the-id-field' "
        "width='1' height='1'/>"
        "<rect id=\"mixed\" width=\"1\" height='1' fill = 'red' />"
        "<![CDATA[ <rect width='9' height='9'/> ]]>"
        "<!-- <rect width='9' height='9'/> -->"
        "<?pi <rect width='9' height='9'/> ?>");
    std::vector<const NSVGshape*> shapes = shapesOf(image.get());
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_STREQ(shapes[0]->id, "unquoted");
    expectBounds(shapes[0]->bounds, {0, 0, 2, 3});
    // The id field has 64 bytes, so a longer id is cut to 63 characters and its terminator.
    EXPECT_EQ(std::strlen(shapes[1]->id), 63u);
    EXPECT_EQ(shapes[2]->fill.color, 0xFF0000FFu);
}

// The copy must have its own point buffer, or changing or freeing one path would harm the other.
// It stands alone, with no next path, whatever list the original belongs to.
TEST(SvgStructure, DuplicatedPathIsIndependent) {
    Image image = parseBody("<path d='M0 0 L10 10'/>");
    const NSVGshape* shape = onlyShape(image);
    ASSERT_NE(shape, nullptr);
    NSVGpath* copy = nsvgDuplicatePath(shape->paths);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->pts, shape->paths->pts);
    EXPECT_EQ(copy->npts, shape->paths->npts);
    EXPECT_EQ(copy->next, nullptr);
    // The line is stored as four points of two floats, so index 6 is the x of its end.
    EXPECT_FLOAT_EQ(copy->pts[6], 10);
    // The caller owns both blocks of the copy. The points go first, since their address is kept in
    // the path; the original's are released with the image.
    std::free(copy->pts);
    std::free(copy);
}

}  // namespace
