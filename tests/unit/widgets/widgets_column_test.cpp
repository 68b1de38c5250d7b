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
                        "childHeights, 1, &scrollY_1);"),
              std::string::npos)
        << page.substr(0, 3000);
    EXPECT_NE(page.find("ulvex_column_close(kCol, col, &scrollY_1, currentY);"), std::string::npos);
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
    EXPECT_NE(frame.find("const float unitFlexH = ulvex_flex_unit(col.h, fixedHeightSum, 4);"), std::string::npos)
        << frame.substr(0, 4000);
    // The button's drawn height while it takes room; the spacer's is the program's, every frame.
    EXPECT_NE(frame.find("if (childHeights[4] >= 0.0f) fixedHeightSum += childHeights[4] + kCol.spacing;"),
              std::string::npos);
    EXPECT_NE(frame.find("fixedHeightSum += (col.h * 0.100000f) + kCol.spacing;"), std::string::npos);
    EXPECT_NE(frame.find("currentY += ((imposedH > 0.0f ? imposedH : col.h) * 0.100000f) + kCol.spacing;"),
              std::string::npos);
    EXPECT_NE(frame.find("float forcedW = -1.0f, forcedH = unitFlexH * 2;"), std::string::npos);
    EXPECT_NE(frame.find("currentY += unitFlexH * 2 + kCol.spacing;"), std::string::npos);
    // Every imposed size is undone after its child, each in a block of its
    // own; the button sizes itself, under the one pair the column hides its
    // own imposed size with.
    EXPECT_EQ(countOf(frame, ", forcedH = "), 4u);
    EXPECT_EQ(countOf(frame, "        {\n            float childX = line.childX("), 3u);
    EXPECT_NE(frame.find("        if (line.shows(4)) {\n    {\n        static const UlvexButtonStyle"), std::string::npos);
    EXPECT_NE(frame.find("line.pass(4);"), std::string::npos);
    // Without a share to take, nothing of it is written.
    EXPECT_EQ(column("", "            உரை(\"அ\")\n").find("fixedHeightSum"), std::string::npos);
}

TEST(ColumnWidget, AChildThatWritesBackMovesTheCursorOnce) {
    const std::string frame = column("இடைவெளி: 0",
                                     "            நெடுவரிசை(அகலம்: 100)\n"
                                     "            (\n"
                                     "                உரை(\"அ\")\n"
                                     "            )\n"
                                     "            உரை(\"ஆ\")\n");
    EXPECT_NE(frame.find("ulvex_column(kCol, childX, writtenBackY, "), std::string::npos) << frame.substr(0, 5000);
    EXPECT_NE(frame.find("        writtenBackY = col.y + col.viewH;\n"), std::string::npos);
    EXPECT_NE(frame.find("if (childHeights[0] >= 0.0f) currentY = writtenBackY + kCol.spacing;"), std::string::npos);
    // The root column has no parent cursor to move.
    EXPECT_EQ(frame.find("0.0f = col"), std::string::npos);
}

}  // namespace
