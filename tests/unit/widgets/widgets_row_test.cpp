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

// Each test writes a small source text around one row widget, has it translated and searches the
// emitted frame code for exact fragments. Properties and children go through rowBody, which writes
// the row's source, then through widgetUnit and frameCode; row joins these steps for tests that
// need a single frame. The children's text must bring its own indentation and end in a newline,
// because the closing parenthesis is appended straight after it. The last test hands whole units
// to failingUnits instead and expects an empty answer.
std::string rowBody(const std::string& properties, const std::string& children) {
    return "        கிடைவரிசை(" + properties + ")\n        (\n" + children + "        )";
}

std::string row(const std::string& properties, const std::string& children) {
    return frameCode(widgetUnit(rowBody(properties, children)));
}

// Shares add up over the children: 1 for the first, 3 for the second and 1 for the spacer make the
// 5 in kRow. The string beside it has one letter per child in source order, so "fffg." reads as
// three that take shares, one gap and one button placed at its own width.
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
                         "        UlvexLine line = ulvex_row_line(kRow, row, childWidths, childHeights, gapsW);"),
              std::string::npos);
    // The gap's expression stands in the frame twice: once added to gapsW before the line is laid
    // out, once here when the line moves past it. Both must be the same, or the children after the
    // gap would not stand where the measuring put them. With no forced width and a row 500 wide,
    // 10% is 50.
    EXPECT_NE(frame.find("line.skip(((forcedW > 0.0f ? forcedW : row.w) * 0.100000f));"), std::string::npos);
    // The spacer passes one share; each child that takes shares has them
    // imposed as its width, every other is placed by the row alone.
    EXPECT_NE(frame.find("line.skip(line.share);"), std::string::npos);
    // The first argument is the child's index among all children, the second its share. Spacers
    // and gaps count in the index too, which is why the button, fifth in the source, is taken as
    // 4.
    EXPECT_NE(frame.find("if (UlvexSpot* spot = line.flex(0, 1)) {"), std::string::npos);
    EXPECT_NE(frame.find("if (UlvexSpot* spot = line.flex(1, 3)) {"), std::string::npos);
    EXPECT_NE(frame.find("if (UlvexSpot* spot = line.take(4)) {\n            float forcedW = spot->w, forcedH = spot->h;"),
              std::string::npos);
    // As many imposed sizes as there are children placed in a spot, which are 0, 1 and 4; the
    // spacer and the gap are only skipped and open no block of their own.
    EXPECT_EQ(countOf(frame, ", forcedH = "), 3u);
    EXPECT_EQ(frame.find("ulvex_scroll_offset("), std::string::npos);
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
    // The Tamil digit ௮ arrives as the number 8; width and height were not given and stay NAN.
    EXPECT_NE(frame.find("kRow = {8, NAN, NAN, true, true};"), std::string::npos) << frame.substr(0, 5000);
    EXPECT_NE(frame.find("ulvex_column(kCol, spot->x, spot->y, "), std::string::npos);
    EXPECT_NE(frame.find("        spot->y = col.y + col.viewH;\n"), std::string::npos);
    // The column stores its lower edge in its own spot, so the line needs no call to follow it.
    EXPECT_EQ(frame.find("line.follow("), std::string::npos);
    // The row itself writes nothing back.
    EXPECT_EQ(frame.find("0.0f = "), std::string::npos);
    // The row is placed at the literal 0.0f, so a position written back to it would show either as
    // an assignment to that literal or to row.y.
    EXPECT_EQ(frame.find("row.y = "), std::string::npos);
}

TEST(RowWidget, ScrollingViewportEndsAtTheWindowEdge) {
    const std::string frame = row("உருளும்பட்டை: மெய்", "            உரை(\"அ\")\n");
    EXPECT_NE(frame.find("static const UlvexRowStyle kRow = {0, NAN, NAN, true, "
                         "true, true};\n        [[maybe_unused]] UlvexRow row = ulvex_row(kRow, 0.0f, 0.0f, forcedW, forcedH, "
                         "childWidths, childHeights, 1, ulvex_scroll_offset(1ULL));"),
              std::string::npos)
        << frame.substr(0, 5000);
    // Opening and closing name the same 1ULL, so both work on one scroll offset.
    EXPECT_NE(frame.find("ulvex_row_close(row, ulvex_scroll_offset(1ULL));"), std::string::npos);
}

TEST(RowWidget, ItsFieldsAreMarkedToShareAndItMayScrollWhereTheyStillDoNotFit) {
    const std::string frame = row("இடைவெளி: 8", "            உரைபெட்டி(குறிப்பு: \"பொருள்\")\n"
                                                  "            தேடல்_பட்டை()\n            பொத்தான்(\"சேர்\")\n");
    // One letter per child again: "ss" for the two fields, "." for the button. The sixth setting
    // stays false because the program did not ask for scrolling, yet the calls below still receive
    // a scroll offset.
    EXPECT_NE(frame.find("kRow = {8, NAN, NAN, true, true, false, -1.0f, -1.0f, 0, \"ss.\"};"), std::string::npos)
        << frame.substr(0, 5000);
    EXPECT_NE(frame.find("childWidths, childHeights, 3, ulvex_scroll_offset(1ULL));"), std::string::npos);
    EXPECT_NE(frame.find("ulvex_row_close(row, ulvex_scroll_offset(1ULL));"), std::string::npos);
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
        {"fields", rowBody("", "            உரைபெட்டி()\n            விரிவாக்கம்(உரை(\"அ\"))\n")},
        {"row in a column", "        நெடுவரிசை(இடைவெளி: 0)\n        (\n" + rowBody("இடைவெளி: 0", "            உரை(\"அ\")\n") + "\n        )"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit(body.second));
    // On failure the comparison prints whatever failingUnits returned, so the message is the
    // report.
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
