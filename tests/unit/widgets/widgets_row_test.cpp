// The row's emitted code: sizes measured while generating, flex shares,
// spacers, vertical placement, the sideways scrolling viewport, and that
// every form compiles.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

std::string rowBody(const std::string& properties, const std::string& children) {
    return "        கிடைவரிசை(" + properties + ")\n        (\n" + children + "        )";
}

std::string row(const std::string& properties, const std::string& children) {
    return frameCode(widgetUnit(rowBody(properties, children)));
}

TEST(RowWidget, FlexSharesSpacersAndPlacement) {
    const std::string frame = row("அகலம்: 500, உயரம்: 100, சீரமைப்பு: கீழ்_மையம்",
                                  "            விரிவாக்கம்(உரை(\"அ\"))\n"
                                  "            நெகிழ்வு(பங்கு: 3, உரை(\"ஆ\"))\n"
                                  "            வெற்றிடம்()\n"
                                  "            இவெ(அகலம்: 10%)\n"
                                  "            பொத்தான்(\"ஈ\")\n");
    // Fields: gap, width, height, the window's width and height, the view,
    // alignment across and down, the shares, each child's part.
    EXPECT_NE(frame.find("static const UlvexRowStyle kRow = {0, 500.000f, 100.000f, false, false, false, 0.0f, "
                         "1.0f, 5, \"fffg.\"};"),
              std::string::npos)
        << frame.substr(0, 5000);
    // The gap's width is the program's, every frame, a percentage of the
    // row's width.
    EXPECT_NE(frame.find("gapsW += ((forcedW > 0.0f ? forcedW : row.w) * 0.100000f);\n"
                         "        ulvex_row_gaps(kRow, row, gapsW);"),
              std::string::npos);
    EXPECT_NE(frame.find("currentX += ((forcedW > 0.0f ? forcedW : row.w) * 0.100000f) + kRow.spacing;"),
              std::string::npos);
    // The expanded child and the spacer each pass one share.
    EXPECT_EQ(countOf(frame, "currentX += row.share + kRow.spacing;"), 2u);
    EXPECT_NE(frame.find("float forcedW = row.share * 3, forcedH = -1.0f;"), std::string::npos);
    EXPECT_EQ(countOf(frame, "float forcedW = row.share"), 2u);
    EXPECT_EQ(countOf(frame, ", forcedH = "), 3u);
    EXPECT_NE(frame.find("float finalChildY = row.childY(childHeights[4]);"), std::string::npos);
    EXPECT_NE(frame.find("if (childWidths[4] >= 0.0f) currentX += childWidths[4] + kRow.spacing;"), std::string::npos);
    EXPECT_EQ(frame.find("static float scrollX_"), std::string::npos);
    // Children that all take their widths need no parts.
    EXPECT_NE(row("", "            உரை(\"அ\")\n").find("kRow = {0, NAN, NAN, true, true};"), std::string::npos);
}

TEST(RowWidget, AChildThatWritesBackMovesOnlyItsOwnTop) {
    const std::string frame = row("இடைவெளி: ௮",
                                  "            நெடுவரிசை(அகலம்: 100)\n"
                                  "            (\n"
                                  "                உரை(\"அ\")\n"
                                  "            )\n"
                                  "            உரை(\"ஆ\")\n");
    EXPECT_NE(frame.find("kRow = {8, NAN, NAN, true, true};"), std::string::npos) << frame.substr(0, 5000);
    EXPECT_NE(frame.find("ulvex_column(kCol, currentX, finalChildY, "), std::string::npos);
    EXPECT_NE(frame.find("        finalChildY = col.y + col.viewH;\n"), std::string::npos);
    // The row itself writes nothing back.
    EXPECT_EQ(frame.find("0.0f = "), std::string::npos);
    EXPECT_EQ(frame.find("row.y = "), std::string::npos);
}

TEST(RowWidget, ScrollingViewportEndsAtTheWindowEdge) {
    const std::string frame = row("உருளும்பட்டை: மெய்", "            உரை(\"அ\")\n");
    EXPECT_NE(frame.find("static float scrollX_1 = 0;\n        static const UlvexRowStyle kRow = {0, NAN, NAN, true, "
                         "true, true};\n        const UlvexRow row = ulvex_row(kRow, 0.0f, 0.0f, forcedW, forcedH, "
                         "childWidths, childHeights, 1, &scrollX_1);"),
              std::string::npos)
        << frame.substr(0, 5000);
    EXPECT_NE(frame.find("ulvex_row_close(row, &scrollX_1);"), std::string::npos);
}

TEST(RowWidget, EveryFormCompiles) {
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"plain", rowBody("இடைவெளி: 10, சீரமைப்பு: மையம்", "            உரை(\"அ\")\n            பொத்தான்(\"ஆ\")\n")},
        {"flex", rowBody("அகலம்: 400, சீரமைப்பு: கீழ்_வலது",
                         "            விரிவாக்கம்(உரை(\"அ\"))\n            நெகிழ்வு(பங்கு: 2, உரை(\"ஆ\"))\n"
                         "            வெற்றிடம்()\n            இவெ(அகலம்: 5%)\n            இவெ()\n")},
        {"scrolling nested", rowBody("உருளும்பட்டை: மெய்",
                                     "            நெடுவரிசை(அகலம்: 100)\n            (\n                உரை(\"அ\", id: \"இ\")\n"
                                     "            )\n            கிடைவரிசை(இடைவெளி: 0)\n            (\n"
                                     "                உரை(\"ஆ\")\n            )\n")},
        {"row in a column", "        நெடுவரிசை(இடைவெளி: 0)\n        (\n" + rowBody("இடைவெளி: 0", "            உரை(\"அ\")\n") + "\n        )"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit(body.second));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
