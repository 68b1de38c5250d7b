// The prelude's card, container animation and children, wrap and circle
// avatar, played natively into the recording: where each places itself and
// its children, and what it draws. The browser suites
// (tests/web/test_widgets_boxes.py, _container, _pictures) show the same
// widgets on real pages.
#include <cmath>
#include <string>

// The other kinds' definitions are prelude_widgets_test.cpp's: this suite
// takes their declarations only.
#define KELA_PRELUDE_PREBUILT
#include "prelude_page.h"
#undef KELA_PRELUDE_PREBUILT

// What the earlier sections hold in a web program: a written size kept
// within the room offered, and the size imposed and the clip, kept and
// given back around a box's children.
inline float ulvex_within(float written, float offered) {
    // Zero or a negative offer means no limit: 500 within 300 gives 300, but 500 with an offer of
    // -1 stays 500.
    return offered > 0.0f && written > offered ? offered : written;
}
// Copies the imposed size and the global clip when built and writes them back when destroyed, so
// its scope is the stretch in which children may change them. Nested guards unwind from the inside
// out.
struct UlvexKeptLayout {
    // References to the caller's own variables, which must outlive this object because the
    // destructor writes through them.
    float& forcedW;
    float& forcedH;
    float oldW, oldH;
    float clip[4];
    UlvexKeptLayout(float& forcedW, float& forcedH)
        : forcedW(forcedW), forcedH(forcedH), oldW(forcedW), oldH(forcedH),
          clip{g_currentClipX, g_currentClipY, g_currentClipW, g_currentClipH} {}
    ~UlvexKeptLayout() {
        forcedW = oldW;
        forcedH = oldH;
        g_currentClipX = clip[0], g_currentClipY = clip[1], g_currentClipW = clip[2], g_currentClipH = clip[3];
    }
};

// A box as the widgets' section places it, and the animations' clock:
// each animation's progress is the test's, and the curve is a straight line.
struct UlvexBox {
    float x, y, w, h;
    float radius;
    NVGcolor colour;
    // Set by the test as an input; no pointer position is worked out here.
    bool hover;
};
// The arguments of one updateProgress call, kept so a test can check what the animation asked of
// its clock.
struct ProgressCall {
    unsigned long long id;
    std::string trigger;
    bool active;
    float y, winH, duration;
};
// Shared by the whole program and only ever added to here, so a test has to clear it before
// counting calls.
inline std::vector<ProgressCall> progressCalls;
inline float animationProgress = 0;
// Defined before the boxes source is included, so that source's calls arrive here. It returns the
// test's progress even when active is false; whether an animation should run is therefore checked
// through the recorded call, not through the box.
inline float updateProgress(unsigned long long id, std::string trigger, bool active, float y, float winH,
                            float duration) {
    progressCalls.push_back({id, trigger, active, y, winH, duration});
    return animationProgress;
}
inline float getCurveValue(std::string, float t) { return t; }
// Not clamped: t outside 0 to 1 goes past the ends. From 80 to 120 at 0.5 it gives 100.
inline float lerp(float start, float target, float t) { return start + (target - start) * t; }
// Alpha is blended like the colour channels, with nothing premultiplied.
inline NVGcolor lerpColor(NVGcolor a, NVGcolor b, float t) {
    return nvgRGBAf(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

#include "25_web_widgets_boxes.cpp"

namespace {

// ---------------------------------------------------------------- the card

using PreludeCard = PreludePage;

TEST_F(PreludeCard, SizedByTheProgramByItsChildrenAndByItsParent) {
    // A negative height marks a hidden child. The content height is then 15 + 20 + 10 + 30 + 15 =
    // 90, with one gap for the two visible children.
    const float heights[] = {20, -1, 30};  // the hidden one takes no room and no gap
    // NAN stands for a size the program did not write, and -1 for one the parent does not impose.
    const struct {
        const char* name;
        float forcedW, forcedH, w, h;
        // How many of the heights are passed on; with 0 the card counts as empty even though the
        // array is there.
        std::size_t n;
        float cardW, cardH;
    } cases[] = {
        {"350 by 200 when empty", -1, -1, NAN, NAN, 0, 350, 200},
        {"as tall as its children, 15 above and below, 10 between", -1, -1, NAN, NAN, 3, 350, 30 + 20 + 10 + 30},
        {"the program's size", -1, -1, 500, 90, 3, 500, 90},
        {"never wider than the room offered", 300, -1, 500, NAN, 0, 300, 200},
        {"nor than the window", -1, -1, 5000, NAN, 0, 1280, 200},
        {"a narrower width stays within a wider room", 600, -1, 500, NAN, 0, 500, 200},
        {"the imposed height wins", -1, 70, NAN, 90, 3, 350, 70},
    };
    for (const auto& c : cases) {
        // The fractions in the origin check that the card starts on a whole pixel, cut down and
        // not rounded: 10.7 gives 10.
        const UlvexCard card = ulvex_card_place(10.7f, 20.2f, c.forcedW, c.forcedH, heights, c.n, c.w, c.h);
        EXPECT_EQ(card.x, 10.0f) << c.name;
        EXPECT_EQ(card.y, 20.0f) << c.name;
        EXPECT_EQ(card.w, c.cardW) << c.name;
        EXPECT_EQ(card.h, c.cardH) << c.name;
    }
}

TEST_F(PreludeCard, AnOpaqueBodyOverAShadowThatReachesWithItsElevation) {
    const UlvexCard card = ulvex_card_place(100, 50, -1, -1, nullptr, 0, 200, 100);
    UlvexCardStyle style;
    style.elevation = 2;
    // The card's fill is written in channels from 0 to 255.
    style.fill[0] = 255, style.fill[1] = 0, style.fill[2] = 0;
    ulvex_card_draw(style, card);
    // The order matters: the shadow is recorded first, so the body covers the part of it beneath
    // the card.
    ASSERT_EQ(paths().size(), 2u);
    // The shadow: a box gradient 6 pixels blurred, 3 below, around a hole
    // at the card.
    const nvg::RecordedPath& shadow = paths()[0];
    // The shadow's outer edge is 11 pixels beyond the card on all sides: 100 - 11 = 89 and 150 +
    // 11 = 161. The path itself is not shifted down; only the gradient in it is.
    EXPECT_EQ(boundsOf(shadow), (std::array<float, 4>{89, 39, 311, 161}));
    EXPECT_EQ(shadow.paint.feather, 6.0f);
    // The gradient's centre: the card's top at 50, the 3 pixel drop, and half the height of 100.
    EXPECT_EQ(shadow.paint.xform[5], 50 + 3 + 50.0f);
    EXPECT_EQ(channelsOf(shadow.paint.inner), (std::array<int, 4>{0, 0, 0, 80}));
    const nvg::RecordedPath& body = paths()[1];
    EXPECT_EQ(boundsOf(body), (std::array<float, 4>{100, 50, 300, 150}));
    EXPECT_EQ(channelsOf(body.paint.inner), (std::array<int, 4>{255, 0, 0, 255}));

    // Starts the recording over, so the count below covers only the second draw.
    newFrame();
    style.elevation = 0;
    ulvex_card_draw(style, card);
    ASSERT_EQ(paths().size(), 1u) << "no shadow";
}

TEST_F(PreludeCard, ItsChildrenAreClippedToItAndSizedByItsInsideUntilItsBlockEnds) {
    float forcedW = 400, forcedH = 300;
    // The whole window as clip, so that both the narrowing inside the block and the return to 1280
    // after it can be seen.
    g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = 1280, g_currentClipH = 800;
    // An offer of 400 leaves the default width of 350, while the imposed height of 300 replaces
    // the 200 of an empty card.
    const UlvexCard card = ulvex_card_place(10, 20, forcedW, forcedH, nullptr, 0);
    EXPECT_EQ(card.childX(), 25.0f);
    EXPECT_EQ(card.firstY(), 35.0f);
    {
        // Changes forcedW and forcedH in place. Children get the inner width, 350 less 15 on
        // either side, and -1 as height, so their own heights are not imposed.
        UlvexCardInside inside(forcedW, forcedH, card);
        EXPECT_EQ(forcedW, 350.0f - 30.0f);
        EXPECT_EQ(forcedH, -1.0f);
        EXPECT_EQ(g_currentClipX, 10.0f);
        EXPECT_EQ(g_currentClipH, 300.0f);
        // Drawn while the guard is alive, so the recorded scissor is the card's. Its extent is a
        // half width: 350 / 2 = 175.
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, 10, 10);
        nvgFill(vg);
    }
    ASSERT_EQ(paths().size(), 1u);
    EXPECT_EQ(paths()[0].scissor.extent[0], 175.0f) << "a child is cut at the card's edge";
    // The guard's scope has ended, so the values passed in are back and a sibling after the card
    // is laid out as before.
    EXPECT_EQ(forcedW, 400.0f);
    EXPECT_EQ(forcedH, 300.0f);
    EXPECT_EQ(g_currentClipW, 1280.0f);
}

// ---------------------------------------------------------------- the container

class PreludeContainer : public PreludePage {
protected:
    // Both are globals that outlive a test, so leftovers from an earlier one would change the
    // counts and the boxes here.
    PreludeContainer() {
        progressCalls.clear();
        animationProgress = 0;
    }
    // White, so that a fade towards a fill shows in the channels that drop.
    static UlvexBox box(bool hover = false) { return UlvexBox{100, 200, 80, 40, 4, nvgRGBAf(1, 1, 1, 1), hover}; }
};

TEST_F(PreludeContainer, TheTriggerSaysWhenTheAnimationRunsAndItKeepsItsOwnClock) {
    const struct {
        const char* name;
        const char* trigger;
        bool hover;
        bool active;
        // The hand cursor goes with an animation started by the pointer: the automatic trigger
        // runs without one, and an unknown trigger gets none even under the pointer.
        int cursors;
    } cases[] = {
        {"under the pointer", "மவுஸ்_மேலே", true, true, 1},
        {"the pointer elsewhere", "மவுஸ்_மேலே", false, false, 0},
        {"the English word", "hover", true, true, 1},
        {"the other Tamil word", "சுட்டி_மேல்", true, true, 1},
        {"by itself, whatever the pointer", "தானாக", false, true, 0},
        {"an unknown trigger never runs", "எப்போதோ", true, false, 0},
    };
    for (const auto& c : cases) {
        // Calls and cursors both add up, so they are cleared for each case before its counts are
        // checked.
        progressCalls.clear();
        page::handCursors = 0;
        UlvexBoxMotion motion;
        motion.trigger = c.trigger;
        motion.duration = 300;
        UlvexBox b = box(c.hover);
        ulvex_box_animate(motion, b, 7);
        ASSERT_EQ(progressCalls.size(), 1u) << c.name;
        EXPECT_EQ(progressCalls[0].id, 7u) << c.name;
        EXPECT_EQ(progressCalls[0].trigger, c.trigger) << c.name;
        EXPECT_EQ(progressCalls[0].active, c.active) << c.name;
        // An animation that waits to be in view is told where the box is.
        EXPECT_EQ(progressCalls[0].y, 200.0f) << c.name;
        EXPECT_EQ(progressCalls[0].winH, 800.0f) << c.name;
        EXPECT_EQ(progressCalls[0].duration, 300.0f) << c.name;
        EXPECT_EQ(page::handCursors, c.cursors) << c.name;
    }
}

TEST_F(PreludeContainer, TheBoxIsTakenPartOfTheWayToEachTargetItHas) {
    // Builds a motion inside the table from a lambda that sets only the targets in question; the
    // fields left alone keep their defaults, which mean no target. The lambdas must capture
    // nothing, as they are passed as plain function pointers.
    const auto motion = [](void (*set)(UlvexBoxMotion&)) {
        UlvexBoxMotion m;
        set(m);
        return m;
    };
    const struct {
        const char* name;
        UlvexBoxMotion motion;
        // Only position, size and radius are compared; the colour and hover here are fillers.
        UlvexBox expected;
    } cases[] = {
        {"no target: unchanged", motion([](UlvexBoxMotion&) {}), {100, 200, 80, 40, 4, {}, false}},
        {"its size", motion([](UlvexBoxMotion& m) { m.w = 120, m.h = 60; }), {100, 200, 100, 50, 4, {}, false}},
        {"a move from its place", motion([](UlvexBoxMotion& m) { m.dx = 10, m.dy = -20; }),
         {105, 190, 80, 40, 4, {}, false}},
        {"its corner", motion([](UlvexBoxMotion& m) { m.radius = 12; }), {100, 200, 80, 40, 8, {}, false}},
        // 1.5 of the size half way: 1.25, grown about the centre.
        {"a scale about its centre", motion([](UlvexBoxMotion& m) { m.scale = 1.5f; }),
         {90, 195, 100, 50, 4, {}, false}},
        // The scale applies to the size it is taken to.
        {"the size, then the scale", motion([](UlvexBoxMotion& m) { m.w = 120, m.scale = 2; }),
         {75, 190, 150, 60, 4, {}, false}},
    };
    // Half way, with the straight curve: a width from 80 to 120 gives 100 and a move by -20 gives
    // -10. In the last case the width is 100 first, then scaled by 1.5 to 150, and x moves back by
    // half the growth: 100 - 25 = 75.
    animationProgress = 0.5f;
    for (const auto& c : cases) {
        UlvexBox b = box();
        ulvex_box_animate(c.motion, b, 1);
        EXPECT_EQ(b.x, c.expected.x) << c.name;
        EXPECT_EQ(b.y, c.expected.y) << c.name;
        EXPECT_EQ(b.w, c.expected.w) << c.name;
        EXPECT_EQ(b.h, c.expected.h) << c.name;
        EXPECT_EQ(b.radius, c.expected.radius) << c.name;
    }
}

TEST_F(PreludeContainer, ItsFillsFadeOneAfterAnother) {
    UlvexBoxMotion motion;
    // How many rows of fill are in use; the two copies below fill exactly those.
    motion.fills = 2;
    const float red[4] = {1, 0, 0, 1}, blue[4] = {0, 0, 1, 1};
    std::copy(red, red + 4, motion.fill[0]);
    std::copy(blue, blue + 4, motion.fill[1]);
    // The fills are applied in turn to the same colour: (1, 1, 1) becomes (1, 0.5, 0.5), then
    // (0.5, 0.25, 0.75), which is 128, 64, 191.
    animationProgress = 0.5f;
    UlvexBox b = box();
    ulvex_box_animate(motion, b, 1);
    // White half way to red, then that half way to blue.
    EXPECT_EQ(channelsOf(b.colour), (std::array<int, 4>{128, 64, 191, 255}));
    animationProgress = 0;
    // A new box is needed because the animation writes the blended colour into the one it is
    // given.
    b = box();
    ulvex_box_animate(motion, b, 1);
    EXPECT_EQ(channelsOf(b.colour), (std::array<int, 4>{255, 255, 255, 255})) << "not started: its own fill";
}

TEST(PreludeBoxAlign, AChildIsPlacedAlongTheBoxByItsAlignment) {
    // The free room is 80 - 20 = 60: -1 uses none of it, 0 half and 1 all. With a child of 120 it
    // is -40, so centring gives 100 - 20 = 80.
    EXPECT_EQ(ulvex_box_align(100, 80, 20, -1), 100.0f);
    EXPECT_EQ(ulvex_box_align(100, 80, 20, 0), 130.0f);
    EXPECT_EQ(ulvex_box_align(100, 80, 20, 1), 160.0f);
    // Larger than the box: centred, it overhangs both sides alike.
    EXPECT_EQ(ulvex_box_align(100, 80, 120, 0), 80.0f);
}

// ---------------------------------------------------------------- the wrap

using PreludeWrap = PreludePage;

TEST_F(PreludeWrap, ChildrenFlowInRowsAsWideAsTheRoomOffered) {
    const struct {
        const char* name;
        float forcedW;
        std::vector<std::array<float, 2>> sizes;          // each child's width and height
        std::vector<std::array<float, 2>> places;         // where each goes
        float bottom;
    } cases[] = {
        {"one row", 300, {{100, 20}, {100, 30}}, {{{10, 5}}, {{120, 5}}}, 5 + 30},
        // 10 + 100 + 10 + 100 + 10 + 100 passes 300 from 10.
        {"the third goes to the next row, below the tallest", 300, {{100, 20}, {100, 30}, {100, 10}},
         {{{10, 5}}, {{120, 5}}, {{10, 5 + 30 + 10}}}, 45 + 10},
        {"a child that just fits stays", 320, {{100, 20}, {100, 30}, {100, 10}},
         {{{10, 5}}, {{120, 5}}, {{230, 5}}}, 5 + 30},
        {"a row's first child stays however wide", 300, {{500, 20}, {50, 10}}, {{{10, 5}}, {{10, 35}}}, 35 + 10},
        {"the window's width without a room offered", -1, {{1000, 20}, {300, 20}}, {{{10, 5}}, {{10, 35}}}, 35 + 20},
        {"nothing: no height", 300, {}, {}, 5},
    };
    for (const auto& c : cases) {
        // Starts at (10, 5) with a gap of 10. The limit is measured from the start, so a room of
        // 320 ends at 330 and a third child from 230 to 330 still fits. Without an offer the
        // window's 1280 ends the row at 1290, which 1020 + 300 passes.
        UlvexWrap wrap = ulvex_wrap(10, 5, c.forcedW, 10);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            // The order is place, draw, pass: placing may first move to a new row below the
            // tallest child, and passing then steps over the child and the gap. Skipping the pass
            // would put the next child on top of this one.
            ulvex_wrap_place(wrap, c.sizes[i][0], c.sizes[i][1]);
            EXPECT_EQ(wrap.x, c.places[i][0]) << c.name << " " << i;
            EXPECT_EQ(wrap.y, c.places[i][1]) << c.name << " " << i;
            wrap.pass(c.sizes[i][0]);
        }
        // No gap is added after the last row, so an empty wrap ends where it began.
        EXPECT_EQ(wrap.bottom(), c.bottom) << c.name;
    }
}

// ---------------------------------------------------------------- the circle avatar

using PreludeAvatar = PreludePage;

TEST_F(PreludeAvatar, ItsDiameterIsWrittenOrImposedAndNeverWiderThanTheWindow) {
    const struct {
        const char* name;
        // As with the card, -1 means nothing is imposed and NAN that no size was written.
        float forcedW, forcedH, written;
        float diameter;
    } cases[] = {
        {"48 by default", -1, -1, NAN, 48},
        {"the imposed width", 60, -1, NAN, 60},
        {"the imposed height wins", 60, 30, NAN, 30},
        {"the written size", -1, -1, 80, 80},
        {"kept within the room offered", 70, -1, 80, 70},
        {"either way", 100, 50, 80, 50},
        {"a smaller written size stays", 100, 100, 80, 80},
        {"never wider than the window", -1, -1, 2000, 1280},
    };
    for (const auto& c : cases) {
        // A written size is capped by both imposed sides, so 80 within 100 by 50 gives 50, but it
        // is not stretched to them: 80 within 100 by 100 stays 80.
        EXPECT_EQ(ulvex_avatar_diameter(c.forcedW, c.forcedH, c.written), c.diameter) << c.name;
    }
}

TEST_F(PreludeAvatar, ADiscWithItsRingOutsideAndItsInitialsOnIt) {
    UlvexAvatarStyle style;
    style.ring = 4;
    // Only green is set: the other channels are 0 by default and the ring is opaque. Its channels
    // run from 0 to 255, unlike the fill, which takes 0 to 1.
    style.ringColour[1] = 255;
    style.initials = "அஆ";
    // The origin is cut to (10, 20), so a disc of 40 has its centre at (30, 40). The ring's middle
    // line has radius 20 + 2 = 22, which gives the 8 to 52 across. The ring takes no part in the
    // diameter.
    ulvex_avatar(style, 10.6f, 20.4f, -1, -1, 40);
    ASSERT_EQ(paths().size(), 2u);
    EXPECT_EQ(boundsOf(paths()[0]), (std::array<float, 4>{10, 20, 50, 60}));
    EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{200, 200, 200, 255}));
    // Stroked on its middle line, 2 pixels outside the disc.
    EXPECT_TRUE(paths()[1].stroke);
    EXPECT_EQ(paths()[1].strokeWidth, 4.0f);
    EXPECT_EQ(boundsOf(paths()[1]), (std::array<float, 4>{8, 18, 52, 62}));
    EXPECT_EQ(channelsOf(paths()[1].paint.inner), (std::array<int, 4>{0, 255, 0, 255}));
    // The text layer draws from the top of the text: its size is the radius,
    // half of it above the centre.
    ASSERT_EQ(page::texts.size(), 1u);
    EXPECT_EQ(page::texts[0].text, "அஆ");
    EXPECT_EQ(page::texts[0].x, 30.0f);
    EXPECT_EQ(page::texts[0].y, 30.0f);
    EXPECT_EQ(page::texts[0].size, 20.0f);
    EXPECT_EQ(page::texts[0].align, "center");
}

TEST_F(PreludeAvatar, APictureThatCannotBeReadLeavesTheColourAndStillHidesTheInitials) {
    UlvexAvatarStyle style;
    style.fill[0] = 1, style.fill[1] = 0, style.fill[2] = 0;
    style.picture = "no/such/picture.png";
    style.initials = "அ";
    // Drawn twice, so the outcome must be the same when the picture is asked for again after it
    // has failed.
    for (int frame = 0; frame < 2; ++frame) {
        newFrame();
        ulvex_avatar(style, 0, 0, -1, -1);
        // The disc alone: the picture adds no path, and no ring is drawn unless a width is set.
        ASSERT_EQ(paths().size(), 1u) << "no ring";
        EXPECT_EQ(channelsOf(paths()[0].paint.inner), (std::array<int, 4>{255, 0, 0, 255}));
        // Naming a picture is enough to hide the initials; whether it could be read makes no
        // difference.
        EXPECT_TRUE(page::texts.empty());
    }
}

}  // namespace
