// What the bottom navigation's and the tab bar's code hands the prelude:
// items counted while generating, their labels and icons, the selection, the
// colour, the handler, and the tab bar's single move of its parent's cursor;
// every form built with em++. The bars' drawing and clicks are tested
// natively (tests/unit/drawing/prelude_navigation_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

std::string frameOf(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

const char* const kItems =
    "அடி_உருப்படி(படம்(பாதை: \"assets/home.png\"), உரை(\"முகப்பு\")), அடி_உருப்படி(உரை(\"தேடல்\")), "
    "அடி_உருப்படி(உரை(\"பழைய\"), உரை(\"கடைசி\")), உரை(\"எண்ணப்படாது\")";

TEST(BottomNavigation, ItemsSelectionColourAndHandler) {
    const struct {
        const char* name;
        std::string frame;
        const char* present;
    } cases[] = {
        {"items counted, others ignored; the last picture gives the icon, the last text the label",
         frameOf(std::string("அடிப்பகுதி(") + kItems + ")"),
         "const UlvexBar bar = ulvex_bottom_bar_place(3);\n"
         "        const UlvexBarItem items[] = {{\"முகப்பு\", \"assets/home.png\"}, {\"தேடல்\"}, {\"கடைசி\"}};\n"
         "        static int icons[3] = {};\n"
         "        ulvex_bottom_bar_draw(kBar, bar, items, icons);"},
        {"selection fixed by the program, Tamil digits by value", frameOf("அடிப்பகுதி(அடிப்பகுதிதேர்வு: ௨)"),
         "static const UlvexBottomBarStyle kBar = {2};"},
        {"white by default, no items, no icons", frameOf("அடிப்பகுதி()"),
         "static const UlvexBottomBarStyle kBar = {};\n        const UlvexBar bar = ulvex_bottom_bar_place(0);\n"
         "        ulvex_bottom_bar_draw(kBar, bar, nullptr, nullptr);"},
        {"bar colour", frameOf("அடிப்பகுதி(style_பின்னணி: \"#FF000080\")"),
         "static const UlvexBottomBarStyle kBar = {0, {255, 0, 0, 128}};"},
        {"handler only for an item", frameOf("அடிப்பகுதி(அழுத்தினால்(எண் = 5))"),
         "if (bar.clicked >= 0) {\n            ulvex_run_handler(\"அடிப்பகுதி செயல் பிழை\", [&] { ulvex_call_if_function("},
        {"a label given as a value is read after the handler",
         frameOf("அடிப்பகுதி(அடி_உருப்படி(உரை(எண்)), அழுத்தினால்(எண் = 5))"),
         "        }\n        const std::string navText0 = "},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(c.present), std::string::npos) << c.name << "\n" << c.frame.substr(0, 5000);
    }
    const std::string items = frameOf(std::string("அடிப்பகுதி(") + kItems + ")");
    EXPECT_EQ(items.find("\"பழைய\""), std::string::npos);
    EXPECT_EQ(items.find("\"எண்ணப்படாது\""), std::string::npos);
    // Without a handler nothing waits for a click.
    EXPECT_EQ(items.find("bar.clicked"), std::string::npos);
    // The bar stands at the window's bottom and moves no cursor.
    const std::string inColumn = frameOf("நெடுவரிசை(இடைவெளி: 0)(அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\"))))");
    EXPECT_EQ(inColumn.find("+= bar.h"), std::string::npos);
    EXPECT_EQ(inColumn.find("line.follow("), std::string::npos);
}

TEST(TabBar, StateItemsAndTheCursorMovedOnce) {
    const std::string tabs = "தத்தல்(தத்தல்_தேர்வு: ௨, தத்தல்_உருப்படி(\"ஒன்று\"), தத்தல்_உருப்படி(உரை: \"இரண்டு\"), "
                             "தத்தல்_உருப்படி(), உரை(\"இல்லை\"))";
    const std::string root = frameOf(tabs);
    EXPECT_NE(root.find("static const UlvexTabBarStyle kTabs = {};\n        static int selectedTab_1 = 2;\n"
                        "        const UlvexBar bar = ulvex_tab_bar_place(0.0f, 0.0f, forcedW, 3, selectedTab_1);"),
              std::string::npos)
        << root.substr(0, 4000);
    EXPECT_NE(root.find("const UlvexBarItem items[] = {{\"ஒன்று\"}, {\"இரண்டு\"}, {nullptr}};\n"
                        "        ulvex_tab_bar_draw(kTabs, bar, selectedTab_1, items);"),
              std::string::npos);
    EXPECT_EQ(root.find("\"இல்லை\""), std::string::npos);
    EXPECT_NE(frameOf("தத்தல்(style_பின்னணி: \"#101010\")").find("kTabs = {{16, 16, 16, 255}};"), std::string::npos);
    // A label is written as the text it means.
    const std::string escaped = frameOf("தத்தல்(தத்தல்_உருப்படி(\"அ\\\"), தத்தல்_உருப்படி(\"ஆ\\nஇ\"))");
    EXPECT_NE(escaped.find("items[] = {{\"அ\\\\\"}, {\"ஆ\\nஇ\"}};"), std::string::npos) << escaped.substr(0, 3000);
    // At the root there is no cursor to move.
    EXPECT_EQ(root.find("+= bar.h"), std::string::npos);

    // In a column the bar moves the cursor it is given, once; the column
    // adds only its gap after it.
    const std::string inColumn = frameOf("நெடுவரிசை(இடைவெளி: 6)(" + tabs + ", உரை(\"கீழ்\"))");
    EXPECT_EQ(countOf(inColumn, "spot->y += bar.h;"), 1u) << inColumn.substr(0, 6000);
    EXPECT_NE(inColumn.find("line.follow();"), std::string::npos);
    EXPECT_EQ(inColumn.find("currentY += 50"), std::string::npos);

    // Two bars keep separate selections.
    const std::string two = frameOf("நெடுவரிசை(இடைவெளி: 0)(" + tabs + ", " + tabs + ")");
    EXPECT_EQ(countOf(two, "static int selectedTab_"), 2u);
}

TEST(Navigation, EveryFormInEverySlotCompilesWithEmscripten) {
    // Labels as written: a trailing backslash, a line break.
    const std::string tabs = "தத்தல்(தத்தல்_தேர்வு: ௧, style_பின்னணி: \"#101010\", தத்தல்_உருப்படி(\"அ\\\"), "
                             "தத்தல்_உருப்படி(உரை: \"ஆ\\nஇ\"), அழுத்தினால்(எண் = எண் கூட்டு 1))";
    const std::pair<std::string, std::string> bodies[] = {
        {"bare bottom navigation", "அடிப்பகுதி()"},
        {"full bottom navigation", std::string("அடிப்பகுதி(அடிப்பகுதிதேர்வு: ௧, style_பின்னணி: \"#FFEEDD\", ") + kItems +
                                       ", அழுத்தினால்(எண் = 5))"},
        {"bare tab bar", "தத்தல்()"},
        {"full tab bar", tabs},
        {"tabs in a column and a row", "நெடுவரிசை(இடைவெளி: 0)(" + tabs + ", கிடைவரிசை(இடைவெளி: 0)(" + tabs + "))"},
        {"tabs in a stack, container, card and padding",
         "அடுக்கி(" + tabs + ", பெட்டி(" + tabs + "), அட்டை(" + tabs + "), உள்_இவெ(அளவு: 8)(" + tabs + "))"},
        {"tabs in a grid, wrap and list view",
         "பட்டியல்_காட்சி(" + tabs + ", கட்டம்_காட்சி()(" + tabs + "), மடிப்பு(" + tabs + "))"},
        {"tabs in list tile, text field and check box slots",
         "நெடுவரிசை(இடைவெளி: 0)(பட்டியல்_உருப்படி(முன்னணி: " + tabs + ", தலைப்பு: " + tabs +
             "), உரைபெட்டி(முன்னணி: " + tabs + "), தேர்வுபெட்டி(" + tabs + "))"},
        {"tabs and bottom navigation in an alert",
         "எச்சரிக்கை(காட்சி_பெயர்: \"திற\", " + tabs + ", அடிப்பகுதி(அடி_உருப்படி(உரை(\"அ\"))))"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit("        " + body.second));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
