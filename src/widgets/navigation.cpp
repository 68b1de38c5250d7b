// Two bars of equal items: the bottom navigation, pinned across the bottom
// of the window with an icon and a label per item and a selection fixed by
// the program; and the tab bar, at its place in the layout, which remembers
// the clicked tab and moves its parent's cursor down by its height.
// Items, their icons and their labels' values are known while generating;
// the bars are placed, clicked and drawn by the prelude.
#include <vector>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_navigation.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

std::vector<const WidgetNode*> itemsOf(const WidgetNode* node, const char* itemKind) {
    std::vector<const WidgetNode*> items;
    for (const StatementPtr& child : node->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget != nullptr && widget->kind == itemKind) items.push_back(widget);
    }
    return items;
}

std::string stringProperty(const WidgetNode* node, const char* word, bool& present) {
    auto* text = as<StringLiteral>(property(node, word));
    present = text != nullptr;
    return present ? decodeTextLiteral(text->value) : std::string();
}

// The bar's fill as its settings' field: only a colour literal counts.
std::string barFill(WidgetContext& g, const WidgetNode* node, const std::string& byDefault) {
    auto* colour = as<ColorExpression>(property(node, word::kStyleBackground));
    if (colour == nullptr) return byDefault;
    const UlvexColor c = colourOf(g, colour->isHex ? colour->hexValue : colour->colorName);
    return "{" + std::to_string(channel(c.r)) + ", " + std::to_string(channel(c.g)) + ", " +
           std::to_string(channel(c.b)) + ", " + std::to_string(channel(c.a)) + "}";
}

// A whole number of the program as C++ int text, Tamil digits by value.
std::string wholeNumber(WidgetContext& g, const NumberLiteral* number) {
    return std::to_string(withSizeReport(g, [&] { return countNumberValue(number->value, g.lineOf(number)); }));
}

struct NavItem {
    std::string icon;
    const Expression* label = nullptr;
    bool hasIcon = false;
};

// The last picture with a path gives the item's icon; its label is the last
// text among its children, else a value written in the item itself.
NavItem navItemOf(const WidgetNode* item) {
    NavItem found;
    found.label = property(item, word::kText);
    for (const StatementPtr& child : item->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget == nullptr) continue;
        bool present = false;
        if (widget->kind == word::kImage) {
            std::string path = stringProperty(widget, word::kPath, present);
            if (present) found.icon = path, found.hasIcon = true;
        } else if (widget->kind == word::kText && property(widget, word::kText) != nullptr) {
            found.label = property(widget, word::kText);
        }
    }
    return found;
}

// The bar's items as the prelude takes them, "nullptr" for none. A label
// given as an expression is held in a string of this frame, declared first;
// it is read after the handler has run, as the bar is drawn.
std::string itemsArgument(WidgetContext& g, const std::vector<NavItem>& items, const std::string& labelName) {
    if (items.empty()) return "nullptr";
    std::string list;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const NavItem& item = items[i];
        std::string label = "nullptr";
        if (item.label != nullptr) label = shownLabel(g, item.label, "", labelName + std::to_string(i), "        ");
        list += (i > 0 ? ", {" : "{") + label + (item.hasIcon ? ", " + quoted(item.icon) : std::string()) + "}";
    }
    g.out << "        const UlvexBarItem items[] = {" << list << "};\n";
    return "items";
}

// The handler, for a click on one of the bar's items.
void emitBarHandler(WidgetContext& g, const WidgetNode* node, const char* what) {
    const Expression* handler = property(node, word::kOnPress);
    if (!hasHandler(node, handler)) return;
    g.out << "        if (bar.clicked >= 0) {\n";
    emitHandler(g, node, handler, what, "            ");
    g.out << "        }\n";
}

}  // namespace

void bottomNavigationWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    std::vector<NavItem> items;
    bool icons = false;
    for (const WidgetNode* item : itemsOf(node, word::kBottomItem)) {
        items.push_back(navItemOf(item));
        icons = icons || items.back().hasIcon;
    }
    // Each field beside the runtime's default of it, in the struct's order.
    const UlvexBottomBarStyle base;
    const std::string byDefault = std::to_string(base.selected), white = channelsText(channelsOf(base.fill));
    std::string selected = byDefault;
    if (auto* number = as<NumberLiteral>(property(node, word::kBottomSelection))) selected = wholeNumber(g, number);
    const std::vector<SettingsField> fields = {{selected, byDefault.c_str()},
                                               {barFill(g, node, white), white.c_str()}};
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexBottomBarStyle kBar = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        const UlvexBar bar = ulvex_bottom_bar_place(" << items.size() << ");\n";
    emitBarHandler(g, node, "அடிப்பகுதி செயல் பிழை");
    const std::string list = itemsArgument(g, items, "navText");
    // Each icon's picture, made the first frame it is drawn.
    if (icons) out << "        static int icons[" << items.size() << "] = {};\n";
    out << "        ulvex_bottom_bar_draw(kBar, bar, " << list << ", " << (icons ? "icons" : "nullptr") << ");\n";
    out << kCloseBlock;
}

void tabsWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::vector<NavItem> tabs;
    for (const WidgetNode* tab : itemsOf(node, word::kTabItem)) tabs.push_back(NavItem{"", property(tab, word::kText)});
    std::string initial = "0";
    if (auto* selected = as<NumberLiteral>(property(node, word::kTabSelection))) initial = wholeNumber(g, selected);
    const std::string state = "selectedTab_" + std::to_string(identity(g, node));
    const std::string blue = channelsText(channelsOf(UlvexTabBarStyle().fill));
    const std::vector<SettingsField> fields = {{barFill(g, node, blue), blue.c_str()}};

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexTabBarStyle kTabs = " << settingsInitialiser(fields, 0) << ";\n";
    out << "        static int " << state << " = " << initial << ";\n";
    // Its parent's width, which places it at its own left edge; else the
    // window's, from where it stands to the right edge.
    out << "        const UlvexBar bar = ulvex_tab_bar_place(" << x << ", " << y << ", forcedW, " << tabs.size() << ", "
        << state << ");\n";
    emitBarHandler(g, node, "தத்தல் செயல் பிழை");
    const std::string list = itemsArgument(g, tabs, "tabText");
    out << "        ulvex_tab_bar_draw(kTabs, bar, " << state << ", " << list << ");\n";
    // The parent's cursor moves once, by the bar's height.
    if (!isLiteralPosition(y)) out << "        " << y << " += bar.h;\n";
    out << kCloseBlock;
}

// The bars are placed by the page, not by a parent's layout: nothing
// measures them but the tab bar's height.
const KindDescription kBottomBarKind = {
    word::kBottomBar, nullptr, {{word::kBottomSelection, SettingValue::WholeNumber}, {word::kOnPress}},
    0, 0, nullptr, nullptr, nullptr, nullptr, bottomNavigationWidget,
};

const KindDescription kTabBarKind = {
    word::kTabBar, nullptr, {{word::kTabSelection, SettingValue::WholeNumber}, {word::kOnPress}},
    0, kUlvexTabBarHeight, nullptr, metric::fixedHeight, nullptr, nullptr, tabsWidget,
    KindPlacement::MovesParentCursor,
};

// The items are drawn by their bar, which reads their text.
const KindDescription kBottomItemKind = {
    word::kBottomItem, nullptr, {}, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};
const KindDescription kTabItemKind = {
    word::kTabItem, nullptr, {}, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace widgets
