/*
 * Sets scissors under various transforms, draws something, and compares the clip stored with the
 * drawing to a rectangle in window coordinates. A recorded scissor is a transform plus half sizes
 * around its centre, which clipRect turns back into window bounds. An active scissor of size zero
 * hides everything, while an inactive one clips nothing, and the tests keep these two apart.
 */
#include <functional>

#include "nanovg_support.h"

namespace {

using NanovgScissor = NanovgTest;

// The window rectangle a recorded scissor clips to (its corners' bounds).
Bounds clipRect(const nvg::DrawScissor& s) {
    Points corners;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            float x, y;
            // The extents are half sizes, so signs of -1 and 1 reach the four corners. For a turn
            // other than a quarter, the bounds would be larger than the clip itself.
            nvgTransformPoint(&x, &y, s.xform, sx * s.extent[0], sy * s.extent[1]);
            corners.push_back({x, y});
        }
    return boundsOf(corners);
}

struct ScissorCase {
    const char* name;
    std::function<void(NVGcontext*)> apply;
    // Left, top, right and bottom edges in window coordinates, not a position and a size.
    Bounds expected;
};

TEST_F(NanovgScissor, TheClipRectangleFollowsTheCalls) {
    // The scaled case gives 100 + 2 * 10 = 120 to 100 + 2 * 40 = 180 in x. In the last case the
    // later rectangle covers 10..210 in the window and is cut to the earlier one's 100. Rectangles
    // that do not meet leave an empty one at the later corner.
    const ScissorCase cases[] = {
        {"plain", [](NVGcontext* vg) { nvgScissor(vg, 10, 20, 30, 40); }, {10, 20, 40, 60}},
        {"transformed",
         [](NVGcontext* vg) { nvgTranslate(vg, 100, 0), nvgScale(vg, 2, 2), nvgScissor(vg, 10, 20, 30, 40); },
         {120, 40, 180, 120}},
        {"rotated", [](NVGcontext* vg) { nvgRotate(vg, NVG_PI / 2), nvgScissor(vg, 0, 0, 30, 10); }, {-10, 0, 0, 30}},
        {"negative size is empty", [](NVGcontext* vg) { nvgScissor(vg, 10, 10, -5, -5); }, {10, 10, 10, 10}},
        {"intersect",
         [](NVGcontext* vg) { nvgScissor(vg, 10, 10, 100, 100), nvgIntersectScissor(vg, 50, 60, 100, 100); },
         {50, 60, 110, 110}},
        {"intersect without a scissor", [](NVGcontext* vg) { nvgIntersectScissor(vg, 5, 6, 7, 8); }, {5, 6, 12, 14}},
        {"intersect disjoint",
         [](NVGcontext* vg) { nvgScissor(vg, 0, 0, 10, 10), nvgIntersectScissor(vg, 50, 50, 10, 10); },
         {50, 50, 50, 50}},
        // The earlier rectangle is carried into the space of the later one.
        {"intersect across a translate",
         [](NVGcontext* vg) {
             nvgScissor(vg, 0, 0, 100, 100), nvgTranslate(vg, 50, 0), nvgIntersectScissor(vg, 0, 0, 100, 100);
         },
         {50, 0, 100, 100}},
        {"intersect across a scale",
         [](NVGcontext* vg) {
             nvgScissor(vg, 0, 0, 100, 100), nvgScale(vg, 0.5f, 0.5f), nvgIntersectScissor(vg, 20, 20, 400, 400);
         },
         {10, 10, 100, 100}},
    };
    for (const ScissorCase& c : cases) {
        // Drops the previous case's scissor and transform, which would otherwise carry over and be
        // intersected or applied again.
        nvgReset(vg);
        c.apply(vg);
        // The scissor keeps the transform it was set under, so resetting it here changes only
        // where the rectangle is drawn.
        nvgResetTransform(vg);
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, 640, 480);
        nvgFill(vg);
        const nvg::DrawScissor& s = lastPath().scissor;
        // Holds for the empty clips as well: they must stay active, or the drawing would show in
        // full.
        ASSERT_TRUE(s.active()) << c.name;
        Bounds r = clipRect(s);
        EXPECT_NEAR(r.minX, c.expected.minX, 1e-3) << c.name;
        EXPECT_NEAR(r.minY, c.expected.minY, 1e-3) << c.name;
        EXPECT_NEAR(r.maxX, c.expected.maxX, 1e-3) << c.name;
        EXPECT_NEAR(r.maxY, c.expected.maxY, 1e-3) << c.name;
    }
}

TEST_F(NanovgScissor, ResetScissorClipsNothing) {
    nvgScissor(vg, 0, 0, 10, 10);
    nvgResetScissor(vg);
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 5, 5);
    nvgFill(vg);
    EXPECT_FALSE(lastPath().scissor.active());
}

TEST_F(NanovgScissor, StrokesAndTextAreClippedToo) {
    nvgScissor(vg, 1, 2, 3, 4);
    nvgBeginPath(vg);
    nvgMoveTo(vg, 0, 0);
    nvgLineTo(vg, 9, 9);
    nvgStroke(vg);
    EXPECT_TRUE(lastPath().scissor.active());
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_TRUE(lastText().scissor.active());
    // The bottom edge is y plus height, 2 + 4.
    EXPECT_FLOAT_EQ(clipRect(lastText().scissor).maxY, 6);
}

TEST_F(NanovgScissor, AScissorThatCannotBePlacedClipsEverything) {
    nvgScissor(vg, std::nanf(""), 0, 10, 10);
    nvgBeginPath(vg);
    nvgRect(vg, 0, 0, 5, 5);
    nvgFill(vg);
    // Active with zero extents means that nothing shows. Dropping the bad scissor instead would
    // have let the whole drawing through.
    ASSERT_TRUE(lastPath().scissor.active());
    EXPECT_EQ(lastPath().scissor.extent[0], 0);
    EXPECT_EQ(lastPath().scissor.extent[1], 0);
}

}  // namespace
