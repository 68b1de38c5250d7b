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
    return offered > 0.0f && written > offered ? offered : written;
}
struct UlvexKeptLayout {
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

#include "25_web_widgets_boxes.cpp"

namespace {

// ---------------------------------------------------------------- the card

using PreludeCard = PreludePage;

TEST_F(PreludeCard, SizedByTheProgramByItsChildrenAndByItsParent) {
    const float heights[] = {20, -1, 30};  // the hidden one takes no room and no gap
    const struct {
        const char* name;
        float forcedW, forcedH, w, h;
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
    style.fill[0] = 255, style.fill[1] = 0, style.fill[2] = 0;
    ulvex_card_draw(style, card);
    ASSERT_EQ(paths().size(), 2u);
    // The shadow: a box gradient 6 pixels blurred, 3 below, around a hole
    // at the card.
    const nvg::RecordedPath& shadow = paths()[0];
    EXPECT_EQ(boundsOf(shadow), (std::array<float, 4>{89, 39, 311, 161}));
    EXPECT_EQ(shadow.paint.feather, 6.0f);
    EXPECT_EQ(shadow.paint.xform[5], 50 + 3 + 50.0f);
    EXPECT_EQ(channelsOf(shadow.paint.inner), (std::array<int, 4>{0, 0, 0, 80}));
    const nvg::RecordedPath& body = paths()[1];
    EXPECT_EQ(boundsOf(body), (std::array<float, 4>{100, 50, 300, 150}));
    EXPECT_EQ(channelsOf(body.paint.inner), (std::array<int, 4>{255, 0, 0, 255}));

    newFrame();
    style.elevation = 0;
    ulvex_card_draw(style, card);
    ASSERT_EQ(paths().size(), 1u) << "no shadow";
}

TEST_F(PreludeCard, ItsChildrenAreClippedToItAndSizedByItsInsideUntilItsBlockEnds) {
    float forcedW = 400, forcedH = 300;
    g_currentClipX = 0, g_currentClipY = 0, g_currentClipW = 1280, g_currentClipH = 800;
    const UlvexCard card = ulvex_card_place(10, 20, forcedW, forcedH, nullptr, 0);
    EXPECT_EQ(card.childX(), 25.0f);
    EXPECT_EQ(card.firstY(), 35.0f);
    {
        UlvexCardInside inside(forcedW, forcedH, card);
        EXPECT_EQ(forcedW, 350.0f - 30.0f);
        EXPECT_EQ(forcedH, -1.0f);
        EXPECT_EQ(g_currentClipX, 10.0f);
        EXPECT_EQ(g_currentClipH, 300.0f);
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, 10, 10);
        nvgFill(vg);
    }
    ASSERT_EQ(paths().size(), 1u);
    EXPECT_EQ(paths()[0].scissor.extent[0], 175.0f) << "a child is cut at the card's edge";
    EXPECT_EQ(forcedW, 400.0f);
    EXPECT_EQ(forcedH, 300.0f);
    EXPECT_EQ(g_currentClipW, 1280.0f);
}

}  // namespace
