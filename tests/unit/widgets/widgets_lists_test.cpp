// The list view's and grid view's code: the list's viewport, cursor and
// centring, the grid's column count, gaps, width and cells, numbers written
// in Tamil digits, and every form compiled with em++.
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// The children are pasted in as they stand, so the caller gives each its indentation and a closing
// line break; without that break the last child would share its line with the closing bracket. The
// result itself ends without a break. There is no place for properties, so a list that needs a
// height is written out by hand.
std::string listBody(const std::string& children) {
    return "        பட்டியல்_காட்சி(\n" + children + "        )";
}

// The properties go in the first pair of brackets and the children in a second pair on lines of
// their own. Both pairs are written even when both arguments are empty.
std::string gridBody(const std::string& properties, const std::string& children) {
    return "        கட்டம்_காட்சி(" + properties + ")\n        (\n" + children + "        )";
}

// Parts are sought as exact text, spaces and line breaks included, but neither their order nor
// their number is checked; where the number matters, a test adds countOf. EXPECT is used so that
// one run reports each part that fails.
void expectParts(const std::string& frame, const std::vector<std::string>& present,
                 const std::vector<std::string>& absent, const std::string& name) {
    for (const std::string& part : present) {
        EXPECT_NE(frame.find(part), std::string::npos) << name << ": " << part << "\n" << frame.substr(0, 6000);
    }
    for (const std::string& part : absent) EXPECT_EQ(frame.find(part), std::string::npos) << name << ": " << part;
}

TEST(ListViewWidget, ViewportEndsAtTheWindowEdgeAndScrollsToTheLastChild) {
    const std::string frame = frameCode(widgetUnit(listBody("            இவெ(அகலம்: 120, உயரம்: 300)\n"
                                                            "            உரை(\"அ\")\n")));
    // The box's height, 300, is known while generating and goes in as a number, whereas the text's
    // height is a call made when the frame runs. At the root the list starts at 0, 0, and with no
    // height written the call ends after the scroll offset. The same offset expression, with the
    // same number, must reach both ulvex_list and ulvex_list_close.
    expectParts(frame,
                {"const float childHeights[] = {300.000f, ulvex_text_widget_height(responsiveTextSize(16, winWidth), \"normal\", \"\")};",
                 "const UlvexList list = ulvex_list(0.0f, 0.0f, childHeights, 2, ulvex_scroll_offset(1ULL));",
                 "UlvexLine line = ulvex_list_line(list, childHeights);",
                 // Each child centred by its estimated width; the text that
                 // only draws is passed over out of the view.
                 "line.take(0, 120.0f)", "line.seen(1, 10.4f)", "ulvex_list_close(list, ulvex_scroll_offset(1ULL));"},
                {}, "list");
}

TEST(ListViewWidget, AWrittenHeightIsItsViewportAndItMovesItsParentsCursorBelowIt) {
    const std::string frame = frameCode(widgetUnit("        நெடுவரிசை(இடைவெளி: 0)\n        (\n" +
                                                   listBody("            உரை(\"அ\")\n") + "\n            உரை(\"ஆ\")\n"
                                                   "        )"));
    // Inside a column the list takes its place from the parent's spot instead of 0, 0. The spot is
    // then assigned the list's top plus its viewport height, not the height of its content, so the
    // text that follows stands right below the visible part.
    expectParts(frame, {"if (UlvexSpot* spot = line.moves(0)) {", "ulvex_list(spot->x, spot->y, ",
                        "spot->y = list.y + list.viewH;", "line.follow();"},
                {}, "in a column");
    const std::string written = frameCode(widgetUnit(
        "        பட்டியல்_காட்சி(உயரம்: 120)\n        (\n            உரை(\"அ\")\n        )"));
    // The written 120 comes as an extra last argument, after the scroll offset.
    expectParts(written, {"ulvex_list(0.0f, 0.0f, childHeights, 1, ulvex_scroll_offset(1ULL), 120.0f);"}, {}, "written");
}

TEST(ListViewWidget, ARunOfRowsIsCentredByItsWidestSoThatTheirLeftEdgesLineUp) {
    const std::string frame = frameCode(widgetUnit(listBody("            கிடைவரிசை(இவெ(அகலம்: 100))\n"
                                                            "            கிடைவரிசை(இவெ(அகலம்: 300))\n"
                                                            "            இவெ(அகலம்: 50)\n")));
    // The first two children are neighbouring rows, so both get the larger of 100 and 300. In a
    // space 400 wide both would start at 50, where their own widths would start them at 150 and
    // 50. The box is not a row, so it ends the run and keeps its own 50.
    expectParts(frame, {"line.take(0, 300.0f)", "line.take(1, 300.0f)", "line.take(2, 50.0f)"}, {}, "rows");
}

TEST(ListViewWidget, ItIsDrawnAsWideAsTheWindowSoThatAColumnHoldingItStartsItAtItsEdge) {
    const std::string frame = frameCode(widgetUnit("        நெடுவரிசை(சீரமைப்பு: மையம்)\n        (\n" +
                                                   listBody("            உரை(\"அ\")\n") + "\n        )"));
    // The column centres a child by its entry here. An entry equal to the window's width leaves
    // nothing to share out, while the width of the text inside would push the list to the right.
    expectParts(frame, {"const float childWidths[] = {winWidth};"}, {}, "in a centred column");
}

TEST(ListViewWidget, AChildThatWritesBackMovesTheCursorOnce) {
    const std::string frame = frameCode(widgetUnit(listBody("            நெடுவரிசை(அகலம்: 100)\n"
                                                            "            (\n"
                                                            "                உரை(\"அ\")\n"
                                                            "            )\n"
                                                            "            உரை(\"ஆ\")\n")));
    // The column writes its edge back, which the list then follows; how far
    // each child moves the cursor is the prelude's.
    expectParts(frame, {"if (UlvexSpot* spot = line.moves(0, ", "ulvex_column(kCol, spot->x, spot->y, ",
                        "        spot->y = col.y + col.viewH;\n", "            line.follow();\n"},
                {}, "write-back");
    // A search is satisfied by one match or by several, so only the count shows that the cursor is
    // not moved twice.
    EXPECT_EQ(countOf(frame, "line.follow();"), 1u) << frame.substr(0, 6000);
}

// What the grid hands the prelude; its cells are tested natively
// (tests/unit/drawing/prelude_tiles_test.cpp).
TEST(GridViewWidget, CountsGapsAndWidths) {
    // One text serves for each case, since only the arguments of ulvex_grid are compared.
    const std::string child = "            உரை(\"அ\")\n";
    const struct {
        const char* name;
        std::string properties;
        // The arguments end with width, column count, the gap taken from the box's width, the gap
        // taken from its height, and the heights. In the Tamil digit case the box gives height 5
        // before width 12, yet 12 is passed first. Parts that start with a comma leave the grid's
        // width open and still pin the whole count, so 21 could not pass for 1.
        std::vector<std::string> present;
    } cases[] = {
        {"defaults", "அகலம்: 470", {"UlvexGrid grid = ulvex_grid(0.0f, 0.0f, 470.0f, 2, 10, 10, childHeights);"}},
        {"Tamil digits by value", "cols: ௪, இவெ(உயரம்: ௫, அகலம்: ௧௨), அகலம்: ௩௦௦",
         {"UlvexGrid grid = ulvex_grid(0.0f, 0.0f, 300.0f, 4, 12, 5, childHeights);"}},
        {"a count below one is one", "cols: 0", {", 1, 10, 10, childHeights);"}},
        {"the Tamil word for the count", "குறுக்கு_எண்ணிக்கை: 3", {", 3, 10, 10, childHeights);"}},
    };
    for (const auto& c : cases) expectParts(frameCode(widgetUnit(gridBody(c.properties, child))), c.present, {}, c.name);
}

TEST(GridViewWidget, EachChildThatTakesRoomIsDrawnInItsCellGivenTheCellsWidth) {
    const std::string frame = frameCode(widgetUnit(gridBody("cols: 3",
                                                            "            இவெ(அகலம்: 10, உயரம்: 30)\n"
                                                            "            உரை(\"அ\", காட்சி_பெயர்: \"கா\")\n")));
    // The second child has a visibility name, so its height is an expression that looks the name
    // up at run time. Its drawing and grid.pass both stand inside the grid.takes block, so a child
    // that takes no room uses up no cell.
    expectParts(frame,
                {"const float childHeights[] = {30.000f, (!global_vars.count(",
                 "        if (grid.takes(1)) {\n            float forcedW = grid.cellW, forcedH = -1.0f;\n",
                 "\"அ\", grid.cellX, grid.cellY, forcedW);\n    }\n            grid.pass(1);\n        }\n"},
                {}, "cells");
    // One for each child: the box, whose own width is 10, is handed the cell's width too.
    EXPECT_EQ(countOf(frame, "float forcedW = grid.cellW, forcedH = -1.0f;"), 2u);
}

TEST(GridViewWidget, ACountBeyondAnIntIsReportedAtItsLine) {
    // The number is far above 2,147,483,647, the largest 32-bit int. It stands on a line of its
    // own, so the expected line tells the property from the line that opens the grid.
    const BoxReport box =
        translationBox(widgetApp("        கட்டம்_காட்சி(\n            cols: ௯௯௯௯௯௯௯௯௯௯௯௯)\n        (\n"
                                 "            உரை(\"அ\")\n        )"));
    // ASSERT stops here, because a code and a line mean nothing when no box was found.
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.code, "கெல-305");
    EXPECT_EQ(box.line, 7);
}

TEST(ListsWidgets, EveryFormCompilesWithEmscripten) {
    const std::string texts = "            உரை(\"அ\")\n            பொத்தான்(\"ஆ\")\n";
    // A column with a scroll bar, which as a child writes its end back to the cursor, unlike the
    // text and the button.
    const std::string writers = "            நெடுவரிசை(உருளும்பட்டை: மெய்)\n            (\n"
                                "                உரை(\"இ\")\n            )\n";
    // The nested bodies put one widget's cursor code inside another's. The grids mix whole
    // numbers, fractions, Tamil digits and a variable whose value is known only at run time, since
    // each is written into the C++ in its own way.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"empty list", "        பட்டியல்_காட்சி()"},
        {"list of texts and a column", listBody(texts + writers)},
        {"list with an id and a visibility name",
         "        பட்டியல்_காட்சி(அசைவூட்டம்(காலம்: 3), id: \"ப\", காட்சி_பெயர்: \"கா\")\n        (\n" + texts +
             "        )"},
        {"list in a list", listBody("            பட்டியல்_காட்சி(\n" + texts + "            )\n")},
        {"list in a column", "        நெடுவரிசை(\n" + listBody(texts) + "\n        )"},
        {"empty grid", gridBody("", "")},
        {"grid of every count", gridBody("cols: 0, இவெ(உயரம்: ௫, அகலம்: 7.5), அகலம்: 300.5", texts + writers)},
        {"grid with a variable width and count", gridBody("cols: எண், அகலம்: எண்", texts)},
        {"grid in a list", listBody("            கட்டம்_காட்சி(cols: 3)\n            (\n" + texts + "            )\n")},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit(body.second));
    // Comparing the returned text instead of a flag makes gtest print it when the batch fails.
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
