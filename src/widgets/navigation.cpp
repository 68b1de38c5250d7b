// Two bars of equal items: the bottom navigation, pinned across the bottom
// of the window with an icon and a label per item and a selection fixed by
// the program; and the tab bar, at its place in the layout, which remembers
// the clicked tab and moves its parent's cursor down by its height.
// Items, their labels and icons are known while generating.
#include <vector>

#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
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

// The bar colour: only a colour literal counts.
void emitBarColour(WidgetContext& g, const WidgetNode* node, const char* fallback) {
    std::ostream& out = g.out;
    out << "        int br = " << fallback << ";\n";
    auto* colour = as<ColorExpression>(property(node, word::kStyleBackground));
    if (colour == nullptr) return;
    const UlvexColor c = colourOf(g, colour->isHex ? colour->hexValue : colour->colorName);
    out << "        br = " << channel(c.r) << "; bg = " << channel(c.g) << "; bb = " << channel(c.b)
        << "; ba = " << channel(c.a) << ";\n";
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

void emitNavItem(WidgetContext& g, const WidgetNode* item, std::size_t index) {
    const NavItem found = navItemOf(item);
    std::ostream& out = g.out;
    out << "        {\n";
    out << "            float iX = " << index << " * itemW;\n";
    out << "            float cX = iX + itemW / 2;\n";
    out << "            bool selected = currentIndex == " << index << ";\n";
    out << "            (void)selected;\n";
    if (found.hasIcon) {
        const std::string handle = "navImg_" + std::to_string(identity(g, item));
        out << "            static int " << handle << " = nvgCreateImage(vg, " << quoted(found.icon) << ", 0);\n";
        out << "            if (" << handle << " > 0) {\n";
        out << "                NVGpaint icon = nvgImagePattern(vg, cX - 12, navY + 6, 24, 24, 0, " << handle
            << ", selected ? 1.0f : 0.5f);\n";
        out << "                nvgBeginPath(vg);\n";
        out << "                nvgRect(vg, cX - 12, navY + 6, 24, 24);\n";
        out << "                nvgFillPaint(vg, icon);\n";
        out << "                nvgFill(vg);\n";
        out << "            }\n";
    }
    if (found.label != nullptr) {
        const std::string label = shownLabel(g, found.label, "", "navText", "            ");
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "            drawFixedText(cX, navY + 44, " << label
            << ", selected ? \"#2196F3\" : \"#757575\", 11, \"center\");\n";
        out << "#else\n";
        out << "            nvgFontSize(vg, 11);\n";
        out << "            nvgFillColor(vg, selected ? nvgRGBA(33, 150, 243, 255) : nvgRGBA(117, 117, 117, 255));\n";
        out << "            nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
        out << "            nvgText(vg, cX, navY + 44, " << label << ", NULL);\n";
        out << "#endif\n";
    }
    out << "        }\n";
}

void emitTab(WidgetContext& g, const WidgetNode* item, std::size_t index) {
    const Expression* value = property(item, word::kText);
    const bool hasLabel = value != nullptr;
    std::ostream& out = g.out;
    out << "        {\n";
    const std::string label = hasLabel ? shownLabel(g, value, "", "tabText", "            ") : "";
    out << "            float labelX = tbX + " << index << " * tabW + tabW / 2;\n";
    out << "            bool selected = curTabIdx == " << index << ";\n";
    out << "            (void)labelX; (void)selected;\n";
    if (hasLabel) {
        out << "#ifdef __EMSCRIPTEN__\n";
        out << "            drawFixedText(labelX, tbY + 25, " << label
            << ", selected ? \"#FFFFFF\" : \"#E0E0E0\", selected ? 15 : 14, \"center\");\n";
        out << "#else\n";
        out << "            nvgFontSize(vg, selected ? 15 : 14);\n";
        out << "            nvgFillColor(vg, selected ? nvgRGBA(255, 255, 255, 255) : nvgRGBA(255, 255, 255, 180));\n";
        out << "            nvgTextAlign(vg, NVG_ALIGN_CENTER | NVG_ALIGN_MIDDLE);\n";
        out << "            nvgText(vg, labelX, tbY + 25, " << label << ", NULL);\n";
        out << "#endif\n";
    }
    out << "        }\n";
}

void emitRipple(std::ostream& out, const char* x, const char* y, const char* colour) {
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgCircle(vg, " << x << ", " << y << ", 20);\n";
    out << "            nvgFillColor(vg, " << colour << ");\n";
    out << "            nvgFill(vg);\n";
}

}  // namespace

void bottomNavigationWidget(WidgetContext& g, const WidgetNode* node, const std::string&, const std::string&) {
    const std::vector<const WidgetNode*> items = itemsOf(node, word::kBottomItem);
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float winW = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winH = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        float navY = winH - 64;\n";
    out << "        int currentIndex = 0;\n";
    if (auto* selected = as<NumberLiteral>(property(node, word::kBottomSelection))) {
        out << "        currentIndex = (int)" << wholeNumber(g, selected) << ";\n";
    }
    emitBarColour(g, node, "255, bg = 255, bb = 255, ba = 255");
    out << "        NVGpaint navShadow = nvgBoxGradient(vg, 0, navY - 2, winW, 64, 0, 4, nvgRGBA(0,0,0,30), "
           "nvgRGBA(0,0,0,0));\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, navY - 4, winW, 4);\n";
    out << "        nvgFillPaint(vg, navShadow);\n";
    out << "        nvgFill(vg);\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, 0, navY, winW, 64);\n";
    out << "        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));\n";
    out << "        nvgFill(vg);\n";
    out << "        const int itemCount = " << items.size() << ";\n";
    out << "        float itemW = winW / (itemCount > 0 ? itemCount : 1);\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        if (g_mouseClicked && my >= navY) {\n";
    out << "            int clickedIdx = (int)(mx / itemW);\n";
    emitRipple(out, "clickedIdx * itemW + itemW / 2", "navY + 32", "nvgRGBA(0, 0, 0, 20)");
    out << "            if (clickedIdx >= 0 && clickedIdx < itemCount) {\n";
    emitHandler(g, node, property(node, word::kOnPress), "அடிப்பகுதி செயல் பிழை", "                ");
    out << "            }\n";
    out << "        }\n";
    for (std::size_t i = 0; i < items.size(); ++i) emitNavItem(g, items[i], i);
    out << kCloseBlock;
}

void tabsWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> tabs = itemsOf(node, word::kTabItem);
    std::string initial = "0";
    if (auto* selected = as<NumberLiteral>(property(node, word::kTabSelection))) {
        initial = wholeNumber(g, selected);
    }
    const std::string state = "curTabIdx_" + std::to_string(identity(g, node));

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float tbX = " << x << ";\n";
    out << "        float tbY = " << y << ";\n";
    // Its parent's width, which places it at its own left edge; else the
    // window's, from where it stands to the right edge.
    out << "        float tbW = forcedW > 0.0f ? forcedW : winWidth - tbX;\n";
    out << "        float tbH = 50;\n";
    out << "        static int " << state << " = " << initial << ";\n";
    out << "        int& curTabIdx = " << state << ";\n";
    emitBarColour(g, node, "33, bg = 150, bb = 243, ba = 255");
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, tbX, tbY, tbW, 50);\n";
    out << "        nvgFillColor(vg, nvgRGBA(br, bg, bb, ba));\n";
    out << "        nvgFill(vg);\n";
    out << "        NVGpaint tabShadow = nvgBoxGradient(vg, tbX, tbY + 48, tbW, 6, 0, 6, nvgRGBA(0,0,0,30), "
           "nvgRGBA(0,0,0,0));\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, tbX, tbY + 50, tbW, 6);\n";
    out << "        nvgFillPaint(vg, tabShadow);\n";
    out << "        nvgFill(vg);\n";
    out << "        const int tabCount = " << tabs.size() << ";\n";
    out << "        float tabW = tbW / (tabCount > 0 ? tabCount : 1);\n";
    out << "        float mx = (float)EM_ASM_DOUBLE({ return window.mouseX; });\n";
    out << "        float my = (float)EM_ASM_DOUBLE({ return window.mouseY; });\n";
    out << "        if (g_mouseClicked && mx >= tbX && mx <= tbX + tbW && my >= tbY && my <= tbY + tbH) {\n";
    out << "            int clickedTab = (int)((mx - tbX) / tabW);\n";
    emitRipple(out, "tbX + clickedTab * tabW + tabW / 2", "tbY + 25", "nvgRGBA(255, 255, 255, 30)");
    out << "            if (clickedTab >= 0 && clickedTab < tabCount) {\n";
    out << "                curTabIdx = clickedTab;\n";
    emitHandler(g, node, property(node, word::kOnPress), "தத்தல் செயல் பிழை", "                ");
    out << "            }\n";
    out << "        }\n";
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRect(vg, tbX + curTabIdx * tabW, tbY + 47, tabW, 3);\n";
    out << "        nvgFillColor(vg, nvgRGBA(255, 255, 255, 255));\n";
    out << "        nvgFill(vg);\n";
    for (std::size_t i = 0; i < tabs.size(); ++i) emitTab(g, tabs[i], i);
    // The parent's cursor moves once, by the bar's height.
    if (!isLiteralPosition(y)) out << "        " << y << " += tbH;\n";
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
    0, 50, nullptr, metric::fixedHeight, nullptr, nullptr, tabsWidget, KindPlacement::MovesParentCursor,
};

// The items are drawn by their bar, which reads their text.
const KindDescription kBottomItemKind = {
    word::kBottomItem, nullptr, {}, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};
const KindDescription kTabItemKind = {
    word::kTabItem, nullptr, {}, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace widgets
