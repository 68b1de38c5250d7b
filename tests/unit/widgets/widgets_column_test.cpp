// The column's emitted code: sizes measured while generating, flex shares,
// spacers, the scrolling viewport and the write-back to the parent.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

std::string column(const std::string& properties, const std::string& children) {
    return frameCode(widgetUnit("        நெடுவரிசை(" + properties + ")\n        (\n" + children + "        )"));
}

TEST(ColumnWidget, PassesItsSettingsToThePrelude) {
    // Fields: gap, width, height, the window's width and height, the view,
    // alignment across and down.
    const struct {
        const char* name;
        std::string frame;
        const char* settings;
    } cases[] = {
        {"the page: the window's size, its own view", column("", "            உரை(\"அ\")\n"),
         "{0, NAN, NAN, true, true, 'p'}"},
        {"a width of its own, even 0, over the window's", column("அகலம்: 0", "            உரை(\"அ\")\n"),
         "{0, 0.000f, NAN, false, true, 'p'}"},
        {"a computed width is not its own", column("அகலம்: 50%", "            உரை(\"அ\")\n"),
         "{0, NAN, NAN, false, true, 'p'}"},
        {"gap in Tamil digits", column("இடைவெளி: ௮", "            உரை(\"அ\")\n            உரை(\"ஆ\")\n"),
         "{8, NAN, NAN, true, true, 'p'}"},
        {"centred", column("சீரமைப்பு: மையம்", "            உரை(\"அ\")\n"),
         "{0, NAN, NAN, true, true, 'p', 0.0f, 0.0f}"},
        {"told to scroll", column("உருளும்பட்டை: மெய்", "            உரை(\"அ\")\n"),
         "{0, NAN, NAN, true, true, 'v'}"},
        {"inside another: no view, no window", column("", "            நெடுவரிசை(உயரம்: 40)(உரை(\"அ\"))\n"),
         "{0, NAN, 40.000f}"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(std::string("static const UlvexColumnStyle kCol = ") + c.settings + ";"),
                  std::string::npos)
            << c.name << "\n" << c.frame.substr(0, 3000);
    }
    const std::string page = column("", "            உரை(\"அ\")\n");
    EXPECT_NE(page.find("const UlvexColumn col = ulvex_column(kCol, 0.0f, 0.0f, forcedW, forcedH, childWidths, "
                        "childHeights, 1, ulvex_scroll_offset(1ULL));"),
              std::string::npos)
        << page.substr(0, 3000);
    EXPECT_NE(page.find("ulvex_column_close(kCol, col, ulvex_scroll_offset(1ULL), line.cursor);"), std::string::npos);
}

TEST(ColumnWidget, ACentredColumnLinesUpTheLeftEdgesOfARunOfRowsOrCheckBoxes) {
    const std::string row = "            கிடைவரிசை(இடைவெளி: 8)(தேர்வுபெட்டி(), உரை(\"அ\"))\n";
    const std::string check = "            தேர்வுபெட்டி(உரை(\"ஆ\"))\n";
    const std::string text = "            உரை(\"இ\")\n";
    const std::string centred = column("சீரமைப்பு: மையம்", row + row + text + check + check + check + row);
    // Two runs, each centred as a block by its widest, never wider than the
    // column; a text, and a row alone, are centred on their own.
    EXPECT_NE(centred.find("static const std::size_t kRuns[][2] = {{0, 2}, {3, 3}};\n"
                           "        float runWidths[2];\n"
                           "        for (std::size_t r = 0; r < 2; ++r) {\n"
                           "            runWidths[r] = std::min(ulvex_tallest(childWidths + kRuns[r][0], kRuns[r][1]), "
                           "col.w);\n"),
              std::string::npos)
        << centred.substr(0, 6000);
    for (const char* spot : {"line.take(0, runWidths[0])", "line.take(1, runWidths[0])", "line.seen(2)",
                             "line.take(3, runWidths[1])", "line.take(5, runWidths[1])", "line.take(6)"}) {
        EXPECT_NE(centred.find(std::string("if (UlvexSpot* spot = ") + spot + ") {"), std::string::npos) << spot;
    }
    // At its start, the edges line up already.
    EXPECT_EQ(column("", row + row).find("runWidths"), std::string::npos);
}

TEST(ColumnWidget, ChildrenAreMeasuredOnlyInFramesThatReadTheirWidths) {
    const std::string children = "            உரை(\"அ\")\n            பொத்தான்(\"ஆ\")\n";
    const struct {
        const char* name;
        std::string frame;
        const char* measured;  // the guard of the measuring, "" for every frame
    } cases[] = {
        {"inside a parent: whenever no width is imposed",
         column("இடைவெளி: 0", "            நெடுவரிசை(இடைவெளி: 2)\n            (\n" + children + "            )\n"),
         "if (forcedW <= 0.0f) {\n        childWidths[0] = ulvex_text_widget_width("},
        {"a width the program computes is no settled width", column("அகலம்: 50%", children),
         "if (forcedW <= 0.0f) {\n        childWidths[0] = ulvex_text_widget_width("},
        {"centred: every frame", column("சீரமைப்பு: மையம்", children),
         "const float childWidths[] = {ulvex_text_widget_width("},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(c.measured), std::string::npos) << c.name << "\n" << c.frame.substr(0, 4000);
    }
    // A width of its own, or the window's at the root: never measured.
    for (const std::string& fixed : {column("அகலம்: 200", children), column("இடைவெளி: 2", children)}) {
        EXPECT_NE(fixed.find("float childWidths[2] = {};\n"), std::string::npos) << fixed.substr(0, 4000);
        EXPECT_EQ(fixed.find("ulvex_text_widget_width("), std::string::npos);
    }
}

TEST(ColumnWidget, FlexSharesAndSpacers) {
    const std::string frame = column("உயரம்: 400",
                                     "            விரிவாக்கம்(உரை(\"அ\"))\n"
                                     "            விரிவாக்கம்(உரை(\"ஆ\"))\n"
                                     "            நெகிழ்வு(பங்கு: 2, உரை(\"இ\"))\n"
                                     "            இவெ(உயரம்: 10%)\n"
                                     "            பொத்தான்(\"ஈ\")\n");
    // The shares and each child's part go to the prelude, which works out
    // the share from what the others take; the gap's height is the
    // program's, every frame.
    EXPECT_NE(frame.find(", -1.0f, -1.0f, 4, \"fffg.\"};"), std::string::npos) << frame.substr(0, 4000);
    EXPECT_NE(frame.find("float gapsH = 0.0f;\n        gapsH += (col.h * 0.100000f) + kCol.spacing;\n"
                         "        UlvexLine line = ulvex_column_line(kCol, col, childWidths, childHeights, 5, gapsH);"),
              std::string::npos);
    EXPECT_NE(frame.find("line.skip(((col.imposedH > 0.0f ? col.imposedH : col.h) * 0.100000f));"), std::string::npos);
    EXPECT_NE(frame.find("if (UlvexSpot* spot = line.flex(2, 2)) {\n            float forcedW = spot->w, forcedH = spot->h;"),
              std::string::npos);
    // Every imposed size is undone after its child, each in a block of its
    // own; the button sizes itself, under the one pair the column hides its
    // own imposed size with, and is passed over where it cannot be seen.
    EXPECT_EQ(countOf(frame, ", forcedH = "), 4u);
    EXPECT_NE(frame.find("        if (UlvexSpot* spot = line.seen(4)) {\n    {\n        static const UlvexButtonStyle"),
              std::string::npos);
    // Without a gap to take, nothing of them is written.
    const std::string plain = column("", "            உரை(\"அ\")\n");
    EXPECT_EQ(plain.find("gapsH"), std::string::npos);
    EXPECT_NE(plain.find("ulvex_column_line(kCol, col, childWidths, childHeights, 1, 0);"), std::string::npos);
}

TEST(ColumnWidget, AChildThatWritesBackMovesTheCursorOnce) {
    const std::string frame = column("இடைவெளி: 0",
                                     "            நெடுவரிசை(அகலம்: 100)\n"
                                     "            (\n"
                                     "                உரை(\"அ\")\n"
                                     "            )\n"
                                     "            உரை(\"ஆ\")\n");
    EXPECT_NE(frame.find("if (UlvexSpot* spot = line.moves(0)) {\n            float forcedW = spot->w, forcedH = spot->h;"),
              std::string::npos)
        << frame.substr(0, 5000);
    EXPECT_NE(frame.find("ulvex_column(kCol, spot->x, spot->y, "), std::string::npos);
    EXPECT_NE(frame.find("        spot->y = col.y + col.viewH;\n"), std::string::npos);
    EXPECT_LT(frame.find("        spot->y = col.y + col.viewH;\n"), frame.find("line.follow();"));
    // The root column has no parent cursor to move.
    EXPECT_EQ(frame.find("0.0f = col"), std::string::npos);
}

}  // namespace
