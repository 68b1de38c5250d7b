// The stack's emitted code: its children's sizes and its alignment passed to
// the prelude, each child placed by it with its offsets, the imposed size
// and clip restored. How the prelude places them:
// tests/unit/drawing/prelude_layout_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

// Stacks with children of known sizes are translated, and the frame is searched for the size
// arrays, the call that lays out the stack and the place of each child. This helper always writes
// an alignment, so the bare form is spelled out where it is tested. The compile test expects
// failingUnits to return an empty text.
std::string stack(const std::string& alignment, const std::string& children) {
    return "        அடுக்கி(சீரமைப்பு: " + alignment + ")(" + children + ")";
}

// The two widths differ, and so do the two heights, so a wrong index would show in the expected
// arrays.
const char* const kTwo = "இவெ(அகலம்: 100, உயரம்: 50), இவெ(அகலம்: 40, உயரம்: 40)";

TEST(StackWidget, BoxAlignmentOffsetsAndRestore) {
    // The frames are built while the table is filled, so a row can use any source, not only
    // stack().
    const struct {
        const char* name;
        std::string frame;
        const char* present;
    } cases[] = {
        {"the children's sizes, the alignment", frameCode(widgetUnit(stack("மையம்", kTwo))),
         "const float childWidths[] = {100.000f, 40.000f};\n"
         "        const float childHeights[] = {50.000f, 40.000f};\n"
         "        const UlvexStack stack = ulvex_stack(0.0f, 0.0f, childWidths, childHeights, 2, 0.0f, 0.0f);"},
        {"each child placed", frameCode(widgetUnit(stack("மையம்", kTwo))),
         "float childX = stack.childX(childWidths[1], 0);\n            float childY = stack.childY(childHeights[1], 0);"},
        {"offset", frameCode(widgetUnit(stack("கீழ்_வலது", "படம்(அகலம்: 40, உயரம்: 40, நகர்வு_X: 10)"))),
         "float childX = stack.childX(childWidths[0], 10);"},
        {"size and clip restored", frameCode(widgetUnit(stack("மேல்_இடது", kTwo))),
         "stack.childY(childHeights[0], 0);\n            float forcedW = -1.0f, forcedH = -1.0f;\n"},
    };
    // The second argument of childX is the child's own offset: 0 when none is given, 10 for
    // நகர்வு_X: 10.
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(c.present), std::string::npos) << c.name << "\n" << c.frame.substr(0, 4000);
    }
    // With no children there is nothing to place, so no position may be emitted.
    const std::string empty = frameCode(widgetUnit("        அடுக்கி()"));
    EXPECT_EQ(empty.find("childX"), std::string::npos);
}

TEST(StackWidget, EveryFormCompilesWithEmscripten) {
    const std::string bodies[][2] = {
        {"bare", "        அடுக்கி()"},
        {"full", stack("மையம்", "உரை(\"அ\", நகர்வு_X: ௫, நகர்வு_Y: 3), பொத்தான்(\"ஆ\"), "
                          "நெடுவரிசை(சீரமைப்பு: மையம்)(உரை(\"இ\")), அடுக்கி(உரை(\"ஈ\"))")},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body[0], widgetUnit(body[1]));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
