/*
 * Pairs each way of changing the drawing state with an observer that draws something and turns the
 * recorded result into a string. Equal strings mean equal visible state, so save, restore, reset
 * and a new frame are checked by comparing strings instead of reading the context's fields. The
 * observers draw into the frame the base fixture has begun and read back the last recorded path or
 * text. The remaining tests cover the depth of the state stack and what is recorded around the
 * edges of a frame.
 */
#include <functional>
#include <string>

#include "nanovg_support.h"

namespace {

// One part of the state: how to change it, and what a draw shows of it.
struct StatePart {
    const char* name;
    // Must set a value other than the default, or the check that the change is visible fails.
    std::function<void(NVGcontext*)> change;
    std::function<std::string(NanovgTest&, NVGcontext*)> observe;
};

class NanovgState : public NanovgTest {
public:
    // Entries 1 and 2 of the path are the first point, so nvgTranslate(5, 7) shows up as 5,7.
    // nanovg keeps a scissor as half extents about a centre: nvgScissor(1, 1, 4, 4) gives extent 2
    // and centre x 3.
    std::string fillSeen() {
        nvgBeginPath(vg);
        nvgRect(vg, 0, 0, 10, 10);
        nvgFill(vg);
        const nvg::RecordedPath& p = lastPath();
        // lastPath() gives an empty path when nothing was recorded, as after nvgEndFrame, and
        // indexing it below would run out of bounds.
        if (p.path.empty()) return "nothing drawn";
        const nvg::DrawScissor& s = p.scissor;
        return describe(p.paint.inner) + " kind " + std::to_string(int(p.paint.kind)) + " first " +
               std::to_string(p.path[1]) + "," + std::to_string(p.path[2]) + " scissor " + std::to_string(s.extent[0]) +
               "," + std::to_string(s.xform[4]);
    }

    // std::to_string writes six decimals, so width 6 reads " w 6.000000". Searching for " w 1.0"
    // therefore cannot match a width of 10 or 31.
    std::string strokeSeen() {
        nvgBeginPath(vg);
        nvgMoveTo(vg, 0, 0);
        nvgLineTo(vg, 10, 0);
        nvgStroke(vg);
        const nvg::RecordedPath& p = lastPath();
        return describe(p.paint.inner) + " w " + std::to_string(p.strokeWidth) + " cap " + std::to_string(p.lineCap) +
               " join " + std::to_string(p.lineJoin) + " miter " + std::to_string(p.miterLimit);
    }

    std::string textSeen() {
        nvgText(vg, 0, 0, "ab", nullptr);
        const nvg::RecordedText& t = lastText();
        return t.style.font + " spacing " + std::to_string(t.style.letterSpacing) + " align " +
               std::to_string(t.style.align) + " blur " + std::to_string(t.style.blur) + " " + describe(t.color);
    }

    static std::string describe(const NVGcolor& c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    }
};

// The downcast holds only while the running test uses the NanovgState fixture, so kParts cannot be
// used from another one.
std::string fill(NanovgTest& t, NVGcontext*) { return static_cast<NanovgState&>(t).fillSeen(); }
std::string stroke(NanovgTest& t, NVGcontext*) { return static_cast<NanovgState&>(t).strokeSeen(); }
std::string text(NanovgTest& t, NVGcontext*) { return static_cast<NanovgState&>(t).textSeen(); }

const StatePart kParts[] = {
    {"fill colour", [](NVGcontext* vg) { nvgFillColor(vg, nvgRGBA(1, 2, 3, 4)); }, fill},
    {"fill paint",
     [](NVGcontext* vg) { nvgFillPaint(vg, nvgLinearGradient(vg, 0, 0, 9, 0, nvgRGB(0, 0, 0), nvgRGB(9, 9, 9))); },
     fill},
    {"transform", [](NVGcontext* vg) { nvgTranslate(vg, 5, 7); }, fill},
    {"scissor", [](NVGcontext* vg) { nvgScissor(vg, 1, 1, 4, 4); }, fill},
    {"global alpha", [](NVGcontext* vg) { nvgGlobalAlpha(vg, 0.25f); }, fill},
    {"stroke colour", [](NVGcontext* vg) { nvgStrokeColor(vg, nvgRGBA(9, 8, 7, 6)); }, stroke},
    {"stroke width", [](NVGcontext* vg) { nvgStrokeWidth(vg, 4); }, stroke},
    {"line cap", [](NVGcontext* vg) { nvgLineCap(vg, NVG_ROUND); }, stroke},
    {"line join", [](NVGcontext* vg) { nvgLineJoin(vg, NVG_BEVEL); }, stroke},
    {"miter limit", [](NVGcontext* vg) { nvgMiterLimit(vg, 3); }, stroke},
    {"font size", [](NVGcontext* vg) { nvgFontSize(vg, 30); }, text},
    {"font face", [](NVGcontext* vg) { nvgFontFaceId(vg, -1); }, text},
    {"text align", [](NVGcontext* vg) { nvgTextAlign(vg, NVG_ALIGN_RIGHT | NVG_ALIGN_TOP); }, text},
    {"letter spacing", [](NVGcontext* vg) { nvgTextLetterSpacing(vg, 2); }, text},
    {"font blur", [](NVGcontext* vg) { nvgFontBlur(vg, 3); }, text},
};

TEST_F(NanovgState, RestoreBringsBackEachPartAndResetClearsIt) {
    // The four signature bytes are enough to be accepted as a font. It must be registered before
    // the loop: face -1 looks different from the default only once font 0 exists.
    unsigned char font[] = {0, 1, 0, 0, 0, 0};
    ASSERT_EQ(nvgCreateFontMem(vg, "face", font, sizeof(font), 0), 0);  // font 0 is the default face
    for (const StatePart& part : kParts) {
        std::string before = part.observe(*this, vg);
        nvgSave(vg);
        part.change(vg);
        std::string changed = part.observe(*this, vg);
        // Without this check, an observer blind to its part would let both comparisons below pass
        // for nothing.
        EXPECT_NE(changed, before) << part.name << " is not seen by its observer";
        nvgRestore(vg);
        EXPECT_EQ(part.observe(*this, vg), before) << part.name << " not restored";

        // Changed again with no save, so only the reset can undo it. It also hands the next part a
        // default state.
        part.change(vg);
        nvgReset(vg);
        EXPECT_EQ(part.observe(*this, vg), before) << part.name << " not reset";
    }
}

TEST_F(NanovgState, RestoreWithoutSaveKeepsTheState) {
    nvgStrokeWidth(vg, 6);
    nvgRestore(vg);
    nvgRestore(vg);
    EXPECT_NE(strokeSeen().find(" w 6.0"), std::string::npos);
}

TEST_F(NanovgState, TheStackHoldsThirtyTwoStates) {
    // The stack starts with one state, so the save at width 31 makes the 32nd. Widths 32 to 40
    // then overwrite that top state.
    for (int i = 1; i <= 40; ++i) {
        nvgStrokeWidth(vg, static_cast<float>(i));
        nvgSave(vg);
    }
    // Saves past the 32nd were ignored: the top state is the 32nd, and the
    // one below it was saved with width 31.
    nvgRestore(vg);
    EXPECT_NE(strokeSeen().find(" w 31.0"), std::string::npos);
    // Thirty of these reach the bottom state, saved with width 1; the other ten find nothing to
    // pop and change nothing.
    for (int i = 0; i < 40; ++i) nvgRestore(vg);
    EXPECT_NE(strokeSeen().find(" w 1.0"), std::string::npos);
}

TEST_F(NanovgState, BeginFrameStartsFromTheDefaultState) {
    std::string fresh = fillSeen() + strokeSeen() + textSeen();
    // Left unmatched, so the new frame has to start from the defaults with a saved state still on
    // the stack.
    nvgSave(vg);
    for (const StatePart& part : kParts) part.change(vg);
    nvgEndFrame(vg);
    nvgBeginFrame(vg, 640, 480, 1);
    EXPECT_EQ(fillSeen() + strokeSeen() + textSeen(), fresh);
}

TEST_F(NanovgState, FramesAreRecordedWithTheirSizeAndDrawingOutsideOneIsDropped) {
    EXPECT_EQ(recording().framesBegun, 1);
    EXPECT_EQ(recording().width, 640);
    EXPECT_EQ(recording().pixelRatio, 1);
    nvgEndFrame(vg);
    fillSeen();
    nvgText(vg, 0, 0, "x", nullptr);
    EXPECT_TRUE(recording().paths.empty());
    EXPECT_TRUE(recording().texts.empty());

    nvgBeginFrame(vg, 100, 50, 2);
    nvgCancelFrame(vg);
    // The count stays at 1, from the nvgEndFrame above, because the cancel has already closed this
    // frame.
    nvgEndFrame(vg);  // nothing left to end
    EXPECT_EQ(recording().framesCancelled, 1);
    EXPECT_EQ(recording().framesEnded, 1);
    EXPECT_EQ(recording().pixelRatio, 2);
}

}  // namespace
