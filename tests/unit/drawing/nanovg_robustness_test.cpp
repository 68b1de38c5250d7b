/*
 * Feeds the nanovg calls a null context, NaN, infinity, extreme sizes and very long command lists,
 * and checks that they return a plain fallback, drop the input or clamp it. Many calls have no
 * assertion of their own and pass by returning normally. Where something can be observed, the
 * tests count the recorded paths and texts or read the outputs back.
 */
#include <cmath>
#include <limits>

#define NANOVG_GLES2_IMPLEMENTATION
#include "nanovg_gl.h"
#include "nanovg_support.h"

namespace {

using NanovgRobustness = NanovgTest;

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Calls that create something return their failure value: 0 for images, -1 for fonts. Calls with
// output arguments still fill them in, so the caller does not read stale values.
TEST(NanovgNullContext, EveryCallIsHarmless) {
    NVGcontext* vg = nullptr;
    unsigned char byte = 0;
    // The bounds start with values unlike the expected ones, so the check further down shows that
    // they were overwritten.
    float values[6] = {}, bounds[4] = {1, 2, 3, 4};
    nvgBeginFrame(vg, 1, 1, 1);
    nvgSave(vg), nvgRestore(vg), nvgReset(vg);
    nvgShapeAntiAlias(vg, 1), nvgStrokeWidth(vg, 1), nvgMiterLimit(vg, 1), nvgLineCap(vg, 1), nvgLineJoin(vg, 1);
    nvgGlobalAlpha(vg, 1), nvgFillColor(vg, nvgRGB(1, 2, 3)), nvgStrokeColor(vg, nvgRGB(1, 2, 3));
    // Paints are built without using a context's state, so a real paint can be passed on to the
    // setters here.
    NVGpaint paint = nvgLinearGradient(vg, 0, 0, 1, 1, nvgRGB(0, 0, 0), nvgRGB(1, 1, 1));
    nvgFillPaint(vg, paint), nvgStrokePaint(vg, nvgBoxGradient(vg, 0, 0, 1, 1, 0, 1, nvgRGB(0, 0, 0), nvgRGB(1, 1, 1)));
    nvgFillPaint(vg, nvgRadialGradient(vg, 0, 0, 1, 2, nvgRGB(0, 0, 0), nvgRGB(1, 1, 1)));
    nvgFillPaint(vg, nvgImagePattern(vg, 0, 0, 1, 1, 0, 1, 1));
    nvgResetTransform(vg), nvgTransform(vg, 1, 0, 0, 1, 0, 0), nvgTranslate(vg, 1, 1), nvgRotate(vg, 1);
    nvgSkewX(vg, 1), nvgSkewY(vg, 1), nvgScale(vg, 1, 1), nvgCurrentTransform(vg, values);
    EXPECT_EQ(nvgCreateImage(vg, "x.png", 0), 0);
    EXPECT_EQ(nvgCreateImageMem(vg, 0, &byte, 1), 0);
    EXPECT_EQ(nvgCreateImageRGBA(vg, 1, 1, 0, &byte), 0);
    nvgUpdateImage(vg, 1, &byte), nvgDeleteImage(vg, 1);
    int w = 5, h = 5;
    nvgImageSize(vg, 1, &w, &h);
    // Both started at 5, so a sum of 0 means that both were cleared.
    EXPECT_EQ(w + h, 0);
    nvgScissor(vg, 0, 0, 1, 1), nvgIntersectScissor(vg, 0, 0, 1, 1), nvgResetScissor(vg);
    nvgBeginPath(vg), nvgMoveTo(vg, 0, 0), nvgLineTo(vg, 1, 1), nvgBezierTo(vg, 1, 1, 2, 2, 3, 3);
    nvgQuadTo(vg, 1, 1, 2, 2), nvgArcTo(vg, 1, 1, 2, 2, 1), nvgClosePath(vg), nvgPathWinding(vg, NVG_HOLE);
    nvgArc(vg, 0, 0, 1, 0, 1, NVG_CW), nvgRect(vg, 0, 0, 1, 1), nvgRoundedRect(vg, 0, 0, 1, 1, 1);
    nvgRoundedRectVarying(vg, 0, 0, 1, 1, 1, 1, 1, 1), nvgEllipse(vg, 0, 0, 1, 1), nvgCircle(vg, 0, 0, 1);
    nvgFill(vg), nvgStroke(vg);
    EXPECT_EQ(nvgCreateFont(vg, "a", "a.ttf"), -1);
    EXPECT_EQ(nvgCreateFontMem(vg, "a", &byte, 1, 0), -1);
    EXPECT_EQ(nvgFindFont(vg, "a"), -1);
    EXPECT_EQ(nvgAddFallbackFontId(vg, 0, 1), 0);
    EXPECT_EQ(nvgAddFallbackFont(vg, "a", "b"), 0);
    nvgResetFallbackFontsId(vg, 0), nvgResetFallbackFonts(vg, "a");
    nvgFontSize(vg, 1), nvgFontBlur(vg, 1), nvgTextLetterSpacing(vg, 1), nvgTextLineHeight(vg, 1);
    nvgTextAlign(vg, 1), nvgFontFaceId(vg, 0), nvgFontFace(vg, "a");
    // With nothing drawn, the text position returned is the starting x.
    EXPECT_EQ(nvgText(vg, 3, 4, "abc", nullptr), 3);
    nvgTextBox(vg, 0, 0, 10, "abc", nullptr);
    EXPECT_EQ(nvgTextBounds(vg, 3, 4, "abc", nullptr, bounds), 0);
    // The bounds collapse onto the text's position while the width returned above is 0.
    EXPECT_EQ(bounds[0], 3);
    float ascender = 1;
    // Null is passed for the two metrics that are not wanted.
    nvgTextMetrics(vg, &ascender, nullptr, nullptr);
    EXPECT_EQ(ascender, 0);
    nvgCancelFrame(vg), nvgEndFrame(vg);
    nvgDeleteCanvas2D(vg);
    nvgDeleteGLES2(vg);
    EXPECT_EQ(nvg::recordingOf(vg), nullptr);
}

TEST(NanovgGles2, CreatesTheCanvasContext) {
    NVGcontext* vg = nvgCreateGLES2(NVG_ANTIALIAS | NVG_STENCIL_STROKES | NVG_DEBUG);
    ASSERT_NE(vg, nullptr);
    // A context made through the GLES2 entry point has a recording as well, so it is the same kind
    // that the other tests draw on.
    EXPECT_NE(nvg::recordingOf(vg), nullptr);
    nvgDeleteGLES2(vg);
}

TEST_F(NanovgRobustness, CommandsWithNonFiniteNumbersAreDropped) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgLineTo(vg, kNaN, 5);
    nvgLineTo(vg, 10, 0);
    nvgBezierTo(vg, 1, 1, kInf, 2, 3, 3);
    nvgLineTo(vg, 10, 10);
    nvgRect(vg, kNaN, 0, 5, 5);
    nvgCircle(vg, 0, 0, kInf);
    nvgFill(vg);
    auto subs = lastSubpaths();
    ASSERT_EQ(subs.size(), 1u);
    // What remains is (0, 0), (10, 0) and (10, 10). One bad number drops its whole command, and
    // the dropped rectangle and circle leave no empty subpath behind.
    EXPECT_EQ(subs[0].points.size(), 3u);
}

TEST_F(NanovgRobustness, NonFiniteStateDrawsNothingOrSomethingSane) {
    nvgStrokeWidth(vg, kNaN);
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgLineTo(vg, 5, 5);
    nvgStroke(vg);
    EXPECT_TRUE(recording().paths.empty());

    // Resets the drawing state but not the path, so the fills below still use the line built
    // above.
    nvgReset(vg);
    nvgGlobalAlpha(vg, kNaN);
    // NaN becomes 0, 2 is cut to 1 and -1 is raised to 0. The alpha of 1 is multiplied by a global
    // alpha of NaN, which counts as 0.
    nvgFillColor(vg, nvgRGBAf(kNaN, 2, -1, 1));
    nvgFill(vg);
    ASSERT_EQ(recording().paths.size(), 1u);
    const NVGcolor& c = lastPath().paint.inner;
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 1);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(c.a, 0);

    // Also undoes the NaN global alpha, leaving the infinite box as the only bad input to the next
    // fill.
    nvgReset(vg);
    nvgFillPaint(vg, nvgBoxGradient(vg, 0, 0, kInf, 5, 1, 1, nvgRGB(0, 0, 0), nvgRGB(9, 9, 9)));
    nvgFill(vg);
    nvgFontSize(vg, kNaN);
    // Returning the starting x of 1 means that no advance was added.
    EXPECT_EQ(nvgText(vg, 1, 1, "abc", nullptr), 1);
    nvgFontSize(vg, 12);
    nvgText(vg, kNaN, 1, "abc", nullptr);
    // Still the one path from the colour check, so the fill with the infinite gradient recorded
    // nothing.
    EXPECT_EQ(recording().paths.size(), 1u);
    EXPECT_TRUE(recording().texts.empty());
}

TEST_F(NanovgRobustness, FramesWithOddSizesAreClamped) {
    // NaN and negative sizes become 0, while a pixel ratio of 0 or infinity falls back to 1, since
    // sizes get multiplied and divided by it.
    nvgBeginFrame(vg, kNaN, -5, 0);
    EXPECT_EQ(recording().width, 0);
    EXPECT_EQ(recording().height, 0);
    EXPECT_EQ(recording().pixelRatio, 1);
    nvgBeginFrame(vg, 1e9f, 100, kInf);
    EXPECT_EQ(recording().width, 16384);
    EXPECT_EQ(recording().pixelRatio, 1);
}

TEST_F(NanovgRobustness, ManyCommandsAndDeepStacksAreFine) {
    nvgBeginPath(vg);
    for (int i = 0; i < 100000; ++i) nvgLineTo(vg, static_cast<float>(i % 640), static_cast<float>(i % 480));
    nvgMoveTo(vg, 0, 0);
    // Integer division moves down one row every 640 points, so this path sweeps rows 0 to 156.
    for (int i = 0; i < 100000; ++i) nvgLineTo(vg, static_cast<float>(i % 640), static_cast<float>(i / 640));
    nvgFill(vg);
    nvgStroke(vg);
    // One fill and one stroke: the long path is recorded whole each time and not split up.
    EXPECT_EQ(recording().paths.size(), 2u);
    for (int i = 0; i < 1000; ++i) nvgSave(vg);
    // As many restores as saves, so the text below is drawn with the state from before the loops.
    for (int i = 0; i < 1000; ++i) nvgRestore(vg);
    nvgTextBox(vg, 0, 0, 0, "every word its own row", nullptr);
    nvgTextBox(vg, 0, 0, kNaN, "one row", nullptr);
    nvgTextBox(vg, 0, 0, 10, "", nullptr);
    // Checks only that some text was recorded; the number of rows is not asserted.
    EXPECT_FALSE(recording().texts.empty());
}

}  // namespace
