// What an animation does to a button's box, worked natively: each step in
// its order, the share of the way the curve has reached. The browser suite
// (tests/web/test_animation.py) shows the same buttons move on real pages.
#include <cmath>
#include <string>

// The common prelude's blend, as a web program has it.
inline float lerp(float start, float target, float progress) { return start + (target - start) * progress; }

#define KELA_PAGE_SECTION "25_web_widgets_controls.cpp"
#include "prelude_page.h"

namespace {

TEST(PreludeMotion, EachStepMovesTheBoxItsShareOfTheWayInOrder) {
    const struct {
        const char* name;
        std::vector<UlvexMotionStep> steps;
        float t;
        UlvexMotionBox moved;
    } cases[] = {
        {"nothing yet", {{ULVEX_MOTION_WIDTH, 200}}, 0, {10, 20, 100, 40, 8}},
        {"half way to a width and a corner", {{ULVEX_MOTION_WIDTH, 200}, {ULVEX_MOTION_RADIUS, 0}}, 0.5f,
         {10, 20, 150, 40, 4}},
        {"a height, all the way", {{ULVEX_MOTION_HEIGHT, 60}}, 1, {10, 20, 100, 60, 8}},
        {"grown about its centre", {{ULVEX_MOTION_SCALE, 2}}, 1, {-40, 0, 200, 80, 8}},
        {"shifted across and down", {{ULVEX_MOTION_SHIFT_X, 10}, {ULVEX_MOTION_SHIFT_Y, -20}}, 0.5f,
         {15, 10, 100, 40, 8}},
        // The width first, then the growth about the wider box's centre.
        {"in the order given", {{ULVEX_MOTION_WIDTH, 200}, {ULVEX_MOTION_SCALE, 1.5f}}, 1, {-40, 10, 300, 60, 8}},
    };
    for (const auto& c : cases) {
        UlvexMotionBox box{10, 20, 100, 40, 8};
        ulvex_motion_move(c.steps.data(), c.steps.size(), box, c.t);
        EXPECT_FLOAT_EQ(box.x, c.moved.x) << c.name;
        EXPECT_FLOAT_EQ(box.y, c.moved.y) << c.name;
        EXPECT_FLOAT_EQ(box.w, c.moved.w) << c.name;
        EXPECT_FLOAT_EQ(box.h, c.moved.h) << c.name;
        EXPECT_FLOAT_EQ(box.radius, c.moved.radius) << c.name;
    }
}

TEST(PreludeMotion, TheHoverWordsAreThePointerOverIt) {
    for (const char* word : {"மவுஸ்_மேலே", "hover", "சுட்டி_மேல்"}) EXPECT_TRUE(ulvex_motion_on_hover(word)) << word;
    for (const char* word : {"தானாக", "auto", ""}) EXPECT_FALSE(ulvex_motion_on_hover(word)) << word;
}

}  // namespace
