/*
 * Builds paths with the nanovg calls, fills or strokes them, and checks the subpaths that were
 * recorded. The sign of shoelaceArea tells which way a subpath runs: negative for solids and
 * positive for holes. Other tests look for particular points, among them the control points of
 * curves, to see where corners, arcs and converted curves begin and end.
 */
#include <algorithm>
#include <functional>

#include "nanovg_support.h"

namespace {

using NanovgPath = NanovgTest;

void rectTurning(NVGcontext* vg, float x, float y, float w, float h, bool clockwiseOnScreen) {
    // With y growing downwards, going right, then down, then left is clockwise on screen; the
    // other branch goes down first.
    nvgMoveTo(vg, x, y);
    if (clockwiseOnScreen) {
        nvgLineTo(vg, x + w, y), nvgLineTo(vg, x + w, y + h), nvgLineTo(vg, x, y + h);
    } else {
        nvgLineTo(vg, x, y + h), nvgLineTo(vg, x + w, y + h), nvgLineTo(vg, x + w, y);
    }
    nvgClosePath(vg);
}

// Solid subpaths are drawn one way round and holes the other, however they
// were given, so the canvas's nonzero fill leaves the holes empty.
TEST_F(NanovgPath, HolesRunAgainstSolidsWhicheverWayTheyWereDrawn) {
    for (bool outerClockwise : {false, true}) {
        for (bool holeClockwise : {false, true}) {
            nvgBeginPath(vg);
            rectTurning(vg, 0, 0, 100, 100, outerClockwise);
            rectTurning(vg, 20, 20, 60, 60, holeClockwise);
            // Has to follow the rectangle it marks and come before the fill, because it acts on
            // the latest subpath.
            nvgPathWinding(vg, NVG_HOLE);
            nvgFill(vg);
            auto subs = lastSubpaths();
            ASSERT_EQ(subs.size(), 2u);
            // The outer square must come out the same in all four combinations, which shows that
            // direction follows the winding asked for and not the order of the corners.
            EXPECT_DOUBLE_EQ(shoelaceArea(subs[0].points), -10000) << outerClockwise << holeClockwise;
            EXPECT_DOUBLE_EQ(shoelaceArea(subs[1].points), 3600) << outerClockwise << holeClockwise;
            EXPECT_TRUE(subs[0].closed && subs[1].closed);
        }
    }
}

TEST_F(NanovgPath, ARoundedHoleIsReversedWithItsCurves) {
    nvgBeginPath(vg);
    nvgRoundedRect(vg, 20, 20, 60, 60, 10);
    nvgFill(vg);
    // The same shape filled as a solid, kept for comparison with the hole below.
    Points solid = lastSubpaths().at(0).points;

    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 100, 100);
    nvgRoundedRect(vg, 20, 20, 60, 60, 10);
    nvgPathWinding(vg, NVG_HOLE);
    nvgFill(vg);
    auto subs = lastSubpaths();
    ASSERT_EQ(subs.size(), 2u);
    EXPECT_LT(shoelaceArea(subs[0].points), 0);
    Points hole = subs[1].points;
    EXPECT_NEAR(shoelaceArea(hole), -shoelaceArea(solid), 1e-3);
    // The same points in the opposite order: each curve's controls are
    // swapped along with its ends.
    EXPECT_EQ(hole, Points(solid.rbegin(), solid.rend()));
}

TEST_F(NanovgPath, WindingAppliesToTheSubpathJustBuilt) {
    nvgBeginPath(vg);
    nvgCircle(vg, 50, 50, 40);
    nvgCircle(vg, 50, 50, 20);
    // Affects the second circle alone; the third, added afterwards, is solid again.
    nvgPathWinding(vg, NVG_CW);
    nvgCircle(vg, 50, 50, 10);
    nvgFill(vg);
    auto subs = lastSubpaths();
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_LT(shoelaceArea(subs[0].points), 0);
    EXPECT_GT(shoelaceArea(subs[1].points), 0);
    EXPECT_LT(shoelaceArea(subs[2].points), 0);
}

struct RadiusCase {
    float x, y, w, h, r;
    float corner;  // the radius drawn
};

// The radius is at most half the shorter side, and the corners turn the
// right way when a width or height is negative.
TEST_F(NanovgPath, RoundedRectRadiusIsClampedToHalfTheShorterSide) {
    // The last number is the smaller of the radius asked for and half the shorter side: 100 x 20
    // with radius 30 gives 10. Negative sizes count by their length, so -100 x 40 with radius 30
    // gives 20.
    const RadiusCase cases[] = {
        {0, 0, 100, 20, 30, 10},    {0, 0, 20, 100, 30, 10},   {0, 0, 100, 100, 20, 20},
        {100, 0, -100, 40, 30, 20}, {0, 40, 100, -40, 50, 20}, {0, 0, 50, 50, 1000, 25},
    };
    for (const RadiusCase& c : cases) {
        nvgBeginPath(vg);
        nvgRoundedRect(vg, c.x, c.y, c.w, c.h, c.r);
        nvgFill(vg);
        Points points = lastPoints();
        Bounds b = boundsOf(points);
        EXPECT_FLOAT_EQ(b.minX, std::min(c.x, c.x + c.w)) << c.w << "x" << c.h << " r " << c.r;
        EXPECT_FLOAT_EQ(b.maxY, std::max(c.y, c.y + c.h)) << c.w << "x" << c.h << " r " << c.r;
        // A rectangle with a negative size extends left or up from its starting corner, so the
        // ends of the corner's curve lie on that side too. For the -100 x 40 case they are (100,
        // 20) and (80, 0).
        float sx = c.w < 0 ? -1.0f : 1.0f, sy = c.h < 0 ? -1.0f : 1.0f;
        EXPECT_TRUE(containsPoint(points, c.x, c.y + c.corner * sy)) << c.w << "x" << c.h << " r " << c.r;
        EXPECT_TRUE(containsPoint(points, c.x + c.corner * sx, c.y)) << c.w << "x" << c.h << " r " << c.r;
    }
}

TEST_F(NanovgPath, TinyOrNegativeRadiusGivesAPlainRect) {
    for (float r : {0.05f, 0.0f, -5.0f}) {
        nvgBeginPath(vg);
        nvgRoundedRect(vg, 10, 10, 30, 20, r);
        nvgFill(vg);
        // A move and a line each take a verb and two coordinates and a close takes one value, so 3
        // + 3 * 3 + 1 = 13. Curves would make it longer.
        EXPECT_EQ(lastPath().path.size(), 13u) << r;  // move, three lines, close
    }
}

TEST_F(NanovgPath, ArcToRoundsTheCornerBetweenTwoLines) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    // For a right angle the curve touches both lines one radius away from the corner, here 10
    // before (100, 0) and 10 after it.
    nvgArcTo(vg, 100, 0, 100, 100, 10);
    nvgStroke(vg);
    Points points = lastSubpaths().at(0).points;
    EXPECT_TRUE(containsPoint(points, 90, 0));    // leaves the first line
    EXPECT_TRUE(containsPoint(points, 100, 10));  // meets the second
}

TEST_F(NanovgPath, ArcToWithNothingToTurnIsALine) {
    nvgBeginPath(vg);
    nvgArcTo(vg, 5, 5, 10, 0, 3);  // no current point: ignored
    nvgMoveTo(vg, 0, 0);
    nvgArcTo(vg, 50, 0, 100, 0, 10);  // collinear
    nvgStroke(vg);
    // The line stops at the first point given, the would-be corner, and does not go on to (100,
    // 0).
    expectPointsNear(lastSubpaths().at(0).points, {{0, 0}, {50, 0}});
}

TEST_F(NanovgPath, QuadToBecomesTheEquivalentCubic) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, 6, 0);
    nvgQuadTo(vg, 30, 60, 60, 0);
    nvgStroke(vg);
    // Each control lies two thirds of the way from an end to the quadratic's control: 6 + (30 - 6)
    // * 2 / 3 = 22 and 60 + (30 - 60) * 2 / 3 = 40.
    expectPointsNear(lastSubpaths().at(0).points, {{6, 0}, {22, 40}, {40, 40}, {60, 0}});
}

TEST_F(NanovgPath, ArcStartsWithALineWhenThePathHasBegun) {
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgArc(vg, 50, 50, 10, 0, NVG_PI, NVG_CW);
    nvgStroke(vg);
    auto subs = lastSubpaths();
    // A single subpath shows that the arc was joined to the starting point by a line and did not
    // begin a new one.
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_TRUE(containsPoint(subs[0].points, 60, 50));
    EXPECT_TRUE(containsPoint(subs[0].points, 50, 60, 1e-3f));  // clockwise on screen: through the bottom
    EXPECT_TRUE(containsPoint(subs[0].points, 40, 50, 1e-3f));
}

TEST_F(NanovgPath, FullTurnArcsAreCappedAtFiveCurves) {
    nvgBeginPath(vg);
    nvgArc(vg, 0, 0, 10, 0, 1e9f, NVG_CCW);
    nvgStroke(vg);
    // One starting point plus three points for each of at most five curves, however large the
    // angle.
    EXPECT_LE(lastSubpaths().at(0).points.size(), 1u + 5u * 3u);
}

}  // namespace
