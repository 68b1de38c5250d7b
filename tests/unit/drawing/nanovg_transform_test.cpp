/*
 * Checks how coordinates travel from the caller to the recorded path. A point is transformed when
 * its path command is given, so the tests set a transform, build a path, draw it and compare the
 * recorded points with values worked out by hand. The matrix helpers are tested on plain arrays
 * with no context, and the last tests cover how a scale or the pixel ratio changes the stroke's
 * width and alpha.
 */
#include <cmath>
#include <functional>

#include "nanovg_support.h"

namespace {

using NanovgTransform = NanovgTest;

struct TransformCase {
    const char* name;
    std::function<void(NVGcontext*)> apply;
    float x, y;              // a point given to a path command
    float expectX, expectY;  // where it is drawn
};

TEST_F(NanovgTransform, PointsAreCarriedThroughTheTransformCalls) {
    const float quarter = NVG_PI / 2;
    // A matrix is a, b, c, d, e, f with x' = ax + cy + e and y' = bx + dy + f, so 1 to 6 take (1,
    // 1) to (9, 12). With y down, a positive quarter turn takes (1, 0) to (0, 1), clockwise on
    // screen.
    const TransformCase cases[] = {
        {"translate", [](NVGcontext* vg) { nvgTranslate(vg, 10, 20); }, 1, 2, 11, 22},
        {"scale", [](NVGcontext* vg) { nvgScale(vg, 2, 3); }, 1, 2, 2, 6},
        {"rotate a quarter turn", [&](NVGcontext* vg) { nvgRotate(vg, quarter); }, 1, 0, 0, 1},
        {"skew x", [](NVGcontext* vg) { nvgSkewX(vg, NVG_PI / 4); }, 0, 1, 1, 1},
        {"skew y", [](NVGcontext* vg) { nvgSkewY(vg, NVG_PI / 4); }, 1, 0, 1, 1},
        {"matrix", [](NVGcontext* vg) { nvgTransform(vg, 1, 2, 3, 4, 5, 6); }, 1, 1, 9, 12},
        // Later calls act first, in the space set up by the earlier ones.
        {"translate then scale", [](NVGcontext* vg) { nvgTranslate(vg, 10, 20), nvgScale(vg, 2, 3); }, 1, 1, 12, 23},
        {"scale then translate", [](NVGcontext* vg) { nvgScale(vg, 2, 3), nvgTranslate(vg, 10, 20); }, 1, 1, 22, 63},
        {"rotate about a point",
         [&](NVGcontext* vg) { nvgTranslate(vg, 5, 5), nvgRotate(vg, quarter), nvgTranslate(vg, -5, -5); }, 6, 5, 5, 6},
        {"reset", [](NVGcontext* vg) { nvgScale(vg, 9, 9), nvgResetTransform(vg); }, 3, 4, 3, 4},
    };
    for (const TransformCase& c : cases) {
        // The cases share one frame and transforms accumulate, so without this each case would
        // start from the one before.
        nvgResetTransform(vg);
        c.apply(vg);
        nvgBeginPath(vg);
        nvgMoveTo(vg, c.x, c.y);
        nvgLineTo(vg, 100, 100);
        nvgStroke(vg);
        const Points points = lastSubpaths().at(0).points;
        EXPECT_NEAR(points[0][0], c.expectX, 1e-4) << c.name;
        EXPECT_NEAR(points[0][1], c.expectY, 1e-4) << c.name;

        float t[6], inverse[6], x = 0, y = 0;
        nvgCurrentTransform(vg, t);
        // The inverse has to carry the drawn point back to the one given, which also checks that
        // nvgCurrentTransform reports the matrix really used.
        ASSERT_EQ(nvgTransformInverse(inverse, t), 1) << c.name;
        nvgTransformPoint(&x, &y, inverse, c.expectX, c.expectY);
        EXPECT_NEAR(x, c.x, 1e-4) << c.name << " inverse";
        EXPECT_NEAR(y, c.y, 1e-4) << c.name << " inverse";
    }
}

TEST_F(NanovgTransform, ATransformChangedAfterACommandDoesNotMoveItsPoint) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, 10, 10);
    nvgTranslate(vg, 100, 0);
    nvgLineTo(vg, 20, 10);
    nvgScale(vg, 2, 2);
    nvgLineTo(vg, 20, 20);
    nvgStroke(vg);
    Points points = lastSubpaths().at(0).points;
    // The second point is only moved: 20 + 100. The third is scaled first and then moved: 2 x 20 +
    // 100 = 140, and 2 x 20 = 40.
    EXPECT_EQ(points, (Points{{10, 10}, {120, 10}, {140, 40}}));
}

TEST(NanovgMatrix, MultiplyAppliesTheFirstThenTheSecond) {
    float t[6], s[6], x, y;
    nvgTransformTranslate(t, 10, 0);
    nvgTransformScale(s, 2, 2);
    // The result replaces t: (1 + 10) x 2 = 22. That is why t is set up again before the
    // premultiply, which gives 1 x 2 + 10 = 12.
    nvgTransformMultiply(t, s);  // translate, then scale
    nvgTransformPoint(&x, &y, t, 1, 1);
    EXPECT_FLOAT_EQ(x, 22);
    EXPECT_FLOAT_EQ(y, 2);

    nvgTransformTranslate(t, 10, 0);
    nvgTransformPremultiply(t, s);  // scale, then translate
    nvgTransformPoint(&x, &y, t, 1, 1);
    EXPECT_FLOAT_EQ(x, 12);
    EXPECT_FLOAT_EQ(y, 2);
}

TEST(NanovgMatrix, ASingularTransformHasNoInverse) {
    float t[6], inverse[6];
    // A zero x scale flattens the plane onto a line, so the determinant is 0. The call reports
    // failure but still fills the output with the identity.
    nvgTransformScale(t, 0, 5);
    EXPECT_EQ(nvgTransformInverse(inverse, t), 0);
    EXPECT_EQ(inverse[0], 1);  // identity
    EXPECT_EQ(inverse[3], 1);
}

TEST(NanovgMatrix, DegreesAndRadians) {
    EXPECT_FLOAT_EQ(nvgDegToRad(180), NVG_PI);
    EXPECT_FLOAT_EQ(nvgRadToDeg(NVG_PI / 2), 90);
}

// Shapes are built before they are transformed, so a non-uniform scale makes
// a circle an ellipse and a rotation turns a rounded rectangle whole.
TEST_F(NanovgTransform, ScaledCircleIsAnEllipseThroughItsOnCurvePoints) {
    nvgScale(vg, 3, 1);
    nvgBeginPath(vg);
    nvgCircle(vg, 10, 20, 10);
    nvgFill(vg);
    const Points points = lastSubpaths().at(0).points;
    ASSERT_EQ(points.size(), 13u);  // start and four beziers
    // Every third point lies on the curve; those between are control points, off the ellipse. The
    // centre (10, 20) goes to (30, 20), with radii 30 and 10.
    for (std::size_t i = 0; i < points.size(); i += 3) {
        float dx = (points[i][0] - 30) / 30, dy = (points[i][1] - 20) / 10;
        EXPECT_NEAR(dx * dx + dy * dy, 1, 1e-5) << "point " << i;
    }
    Bounds b = boundsOf(points);
    EXPECT_NEAR(b.minX, 0, 1e-4);
    EXPECT_NEAR(b.maxX, 60, 1e-4);
}

TEST_F(NanovgTransform, RotatedArcEndsWhereTheRotationTakesIt) {
    nvgTranslate(vg, 100, 100);
    nvgRotate(vg, NVG_PI / 2);
    nvgBeginPath(vg);
    // The quarter turn takes (10, 0) to (0, 10) and (0, 10) to (-10, 0); the translation then adds
    // 100 to both coordinates.
    nvgArc(vg, 0, 0, 10, 0, NVG_PI / 2, NVG_CW);  // from (10,0) to (0,10) before rotating
    nvgStroke(vg);
    const Points points = lastSubpaths().at(0).points;
    EXPECT_NEAR(points.front()[0], 100, 1e-4);
    EXPECT_NEAR(points.front()[1], 110, 1e-4);
    EXPECT_NEAR(points.back()[0], 90, 1e-4);
    EXPECT_NEAR(points.back()[1], 100, 1e-4);
    // The weights 1/8, 3/8, 3/8, 1/8 give a cubic bezier's point at its middle. The tolerance is
    // wider here because a bezier only approximates a circle.
    float midX = 0.125f * points[0][0] + 0.375f * points[1][0] + 0.375f * points[2][0] + 0.125f * points[3][0];
    float midY = 0.125f * points[0][1] + 0.375f * points[1][1] + 0.375f * points[2][1] + 0.125f * points[3][1];
    EXPECT_NEAR(std::hypot(midX - 100, midY - 100), 10, 0.01);  // the bezier stays on the circle
}

TEST_F(NanovgTransform, RotatedRoundedRectKeepsItsShape) {
    nvgRotate(vg, NVG_PI / 2);
    nvgBeginPath(vg);
    nvgRoundedRect(vg, 0, 0, 40, 20, 5);
    nvgFill(vg);
    // The turn takes (x, y) to (-y, x), so the 40 by 20 box covers x from -20 to 0 and y from 0 to
    // 40, and the local point (0, 5) lands on (-5, 0).
    Bounds b = boundsOf(lastPoints());
    EXPECT_NEAR(b.minX, -20, 1e-4);
    EXPECT_NEAR(b.maxX, 0, 1e-4);
    EXPECT_NEAR(b.minY, 0, 1e-4);
    EXPECT_NEAR(b.maxY, 40, 1e-4);
    EXPECT_TRUE(containsPoint(lastPoints(), -5, 0));  // where the first corner's arc meets the top edge
}

TEST_F(NanovgTransform, StrokeWidthScalesWithTheTransform) {
    nvgScale(vg, 2, 4);
    nvgStrokeWidth(vg, 5);
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgLineTo(vg, 1, 1);
    nvgStroke(vg);
    EXPECT_FLOAT_EQ(lastPath().strokeWidth, 15);  // 5 times the mean of the two scales
}

// A canvas ignores a zero line width; like nanovg, a stroke thinner than a
// device pixel is drawn a pixel wide and fainter instead.
TEST_F(NanovgTransform, HairlineStrokesAreOnePixelWideAndFainter) {
    // At a pixel ratio of 2 a device pixel is 0.5 units wide.
    nvgBeginFrame(vg, 640, 480, 2);
    nvgStrokeColor(vg, nvgRGBA(0, 0, 0, 255));
    // Width 0.25 is half a pixel, and the alpha falls with the square: 0.25. Width 0 is still
    // recorded as a stroke, with alpha 0. The colour is opaque, so the recorded alpha is this
    // factor alone.
    for (float width : {0.25f, 0.0f}) {
        nvgStrokeWidth(vg, width);
        nvgBeginPath(vg);
        nvgMoveTo(vg, 0, 0);
        nvgLineTo(vg, 5, 0);
        nvgStroke(vg);
        EXPECT_FLOAT_EQ(lastPath().strokeWidth, 0.5f) << width;  // one device pixel
        EXPECT_FLOAT_EQ(lastPath().paint.inner.a, (width / 0.5f) * (width / 0.5f)) << width;
    }
}

}  // namespace
