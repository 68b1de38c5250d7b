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
    EXPECT_NE(frame.find("containerW = 500.000f;"), std::string::npos) << frame.substr(0, 5000);
    EXPECT_EQ(frame.find("responsiveW(containerW"), std::string::npos);
    EXPECT_NE(frame.find("float totalFlex = 5.0f;"), std::string::npos);
    // One gap between each two of the children that take room; the
    // spacer's width and the button's take no share.
    EXPECT_EQ(countOf(frame, "roomCount += 1;"), 5u);
    EXPECT_NE(frame.find("if (roomCount > 1) fixedWidthSum += (roomCount - 1) * spacing;"), std::string::npos);
    EXPECT_NE(frame.find("fixedWidthSum += ((forcedW > 0.0f ? forcedW : containerW) * 0.100000f);"), std::string::npos);
    EXPECT_NE(frame.find("if (childWidths[4] >= 0.0f) { fixedWidthSum += childWidths[4]; roomCount += 1; }"),
              std::string::npos);
    EXPECT_NE(frame.find("current_wW = ((forcedW > 0.0f ? forcedW : containerW) * 0.100000f);"), std::string::npos);
    EXPECT_NE(frame.find("float current_wW = unitFlexW * 3;"), std::string::npos);
    EXPECT_NE(frame.find("float usedW = totalFlex > 0.0f ? containerW : fixedWidthSum;"), std::string::npos);
    EXPECT_NE(frame.find("float finalChildY = rowY + (containerH - childH_val);"), std::string::npos);
    EXPECT_EQ(countOf(frame, "float forcedW = current_wW, forcedH = -1.0f;"), 2u);
    EXPECT_EQ(countOf(frame, ", forcedH = "), 3u);
    EXPECT_EQ(countOf(frame, "currentX += current_wW + spacing;"), 5u);
    EXPECT_EQ(countOf(frame, "if (current_wW >= 0.0f) currentX += current_wW + spacing;"), 1u);
    EXPECT_EQ(frame.find("static float scrollX_"), std::string::npos);
}

TEST(RowWidget, AChildThatWritesBackMovesOnlyItsOwnTop) {
    const std::string frame = row("இடைவெளி: ௮",
                                  "            நெடுவரிசை(அகலம்: 100)\n"
                                  "            (\n"
                                  "                உரை(\"அ\")\n"
                                  "            )\n"
                                  "            உரை(\"ஆ\")\n");
    EXPECT_NE(frame.find("spacing = 8;"), std::string::npos) << frame.substr(0, 5000);
    EXPECT_NE(frame.find("float colY = finalChildY;"), std::string::npos);
    EXPECT_NE(frame.find("        finalChildY = colY + colH;\n"), std::string::npos);
    // The row itself writes nothing back.
    EXPECT_EQ(frame.find("0.0f = "), std::string::npos);
    EXPECT_EQ(frame.find("rowY = currentX"), std::string::npos);
}

TEST(RowWidget, ScrollingViewportEndsAtTheWindowEdge) {
    const std::string frame = row("உருளும்பட்டை: மெய்", "            உரை(\"அ\")\n");
    EXPECT_NE(frame.find("float rowW = winWidth - rowX;\n        if (rowW < 0.0f) rowW = 0.0f;"), std::string::npos)
        << frame.substr(0, 5000);
    EXPECT_NE(frame.find("+ 150.0f;\n        if (contentW < rowW) contentW = rowW;"), std::string::npos);
    EXPECT_NE(frame.find("ulvex_scroll_view(scrollX_1, 'x', rowX, rowY, rowW, rowH, contentW);"),
              std::string::npos);
    EXPECT_NE(frame.find("ulvex_scroll_bar(scrollX_1, 'x', rowX, rowY, rowW, rowH, contentW);"), std::string::npos);
    EXPECT_NE(frame.find("g_currentClipW = savedClipW;"), std::string::npos);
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
