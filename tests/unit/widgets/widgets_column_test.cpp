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

TEST(ColumnWidget, SizesAtTheRootAndInside) {
    const struct {
        const char* name;
        std::string frame;
        const char* present;
        const char* absent;
    } cases[] = {
        {"root spans the window", column("அகலம்: 0", "            உரை(\"அ\")\n"), "containerW = 0.000f;",
         "containerW = winWidth"},
        {"root without sizes", column("சீரமைப்பு: மையம்", "            உரை(\"அ\")\n"),
         "if (forcedW <= 0.0f) containerW = winWidth;", ""},
        {"explicit width wins over the imposed one", column("அகலம்: 200", "            உரை(\"அ\")\n"),
         "containerW = 200.000f;", ""},
        {"gap in Tamil digits", column("இடைவெளி: ௮", "            உரை(\"அ\")\n            உரை(\"ஆ\")\n"),
         "spacing = 8;", ""},
        {"centred", column("சீரமைப்பு: மையம்", "            உரை(\"அ\")\n"), "float alignX = 0.0f;", ""},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(c.present), std::string::npos) << c.name << "\n" << c.frame.substr(0, 3000);
        if (*c.absent) {
            EXPECT_EQ(c.frame.find(c.absent), std::string::npos) << c.name;
        }
    }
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
    EXPECT_NE(frame.find("float totalFlex = 4.0f;"), std::string::npos) << frame.substr(0, 4000);
    // The button's drawn height while it takes room; the spacer's is the program's, every frame.
    EXPECT_NE(frame.find("if (childHeights[4] >= 0.0f) fixedHeightSum += childHeights[4] + spacing;"),
              std::string::npos);
    EXPECT_NE(frame.find("fixedHeightSum += (containerH * 0.100000f) + spacing;"), std::string::npos);
    EXPECT_NE(frame.find("current_hH = ((imposedH > 0.0f ? imposedH : containerH) * 0.100000f);"), std::string::npos);
    EXPECT_NE(frame.find("float forcedW = -1.0f, forcedH = unitFlexH * 2;"), std::string::npos);
    EXPECT_NE(frame.find("currentY += unitFlexH * 2 + spacing;"), std::string::npos);
    // Every imposed size is undone after its child, each in a block of its
    // own; the button sizes itself, under the one pair the column hides its
    // own imposed size with.
    EXPECT_EQ(countOf(frame, ", forcedH = "), 4u);
    EXPECT_EQ(countOf(frame, "        {\n            float childX = line.childX("), 3u);
    EXPECT_NE(frame.find("        if (line.shows(4)) {\n    {\n        static const UlvexButtonStyle"), std::string::npos);
    EXPECT_NE(frame.find("line.pass(4);"), std::string::npos);
}

TEST(ColumnWidget, AChildThatWritesBackMovesTheCursorOnce) {
    const std::string frame = column("இடைவெளி: 0",
                                     "            நெடுவரிசை(அகலம்: 100)\n"
                                     "            (\n"
                                     "                உரை(\"அ\")\n"
                                     "            )\n"
                                     "            உரை(\"ஆ\")\n");
    EXPECT_NE(frame.find("float colY = writtenBackY;"), std::string::npos) << frame.substr(0, 5000);
    EXPECT_NE(frame.find("        writtenBackY = colY + colH;\n"), std::string::npos);
    EXPECT_NE(frame.find("if (childHeights[0] >= 0.0f) currentY = writtenBackY + spacing;"), std::string::npos);
    // The root column has no parent cursor to move.
    EXPECT_EQ(frame.find("0.0f = currentY"), std::string::npos);
}

TEST(ColumnWidget, ScrollingViewportEndsAtTheWindowEdge) {
    // Inside another column: only the page's root column is a view.
    const std::string still = column("", "            நெடுவரிசை(இடைவெளி: 0)(உரை(\"அ\"))\n");
    const std::size_t clip = still.find("nvgScissor");
    EXPECT_NE(clip, std::string::npos);
    EXPECT_EQ(still.find("nvgScissor", clip + 1), std::string::npos);
    EXPECT_EQ(still.find("static float scrollY_2"), std::string::npos);

    const std::string scrolling = column("உருளும்பட்டை: மெய்", "            உரை(\"அ\")\n");
    EXPECT_NE(scrolling.find("float colH = std::min(containerH, winHeight - colY);\n        if (colH < 0.0f) colH = 0.0f;"),
              std::string::npos)
        << scrolling.substr(0, 4000);
    EXPECT_NE(scrolling.find("float contentH = stackedH;\n        if (contentH < colH) contentH = colH;\n"
                             "        ulvex_scroll_view(scrollY_1, 'y', colX, colY, colW, colH, contentH);"),
              std::string::npos);
    EXPECT_NE(scrolling.find("g_currentClipH = savedClipH;"), std::string::npos);
    EXPECT_NE(scrolling.find("ulvex_scroll_bar(scrollY_1, 'y', colX, colY, colW, colH, contentH);"),
              std::string::npos);
}

}  // namespace
