// The height a widget is drawn at, as frame code. Each rule follows what its
// kind's own code draws; a subtree without anything measured or hidden folds
// to one constant.
#include "parser/widget_words.h"
#include "widgets/drawn_height.h"

#include <algorithm>
#include <map>
#include <vector>

#include "runtime/web/kind_boxes.h"
#include "runtime/web/kind_text.h"
#include "widgets/drawn_size.h"
#include "widgets/kind.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

using Height = DrawnSize;

Height estimate(WidgetContext& g, const WidgetNode* node) {
    return Height{withSizeReport(g, [&] { return calculateWidgetHeight(node); }), ""};
}

const WidgetNode* firstWidget(const WidgetNode* node) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    return children.empty() ? nullptr : children.front();
}

// A height the program writes, taken of the imposed height, else the
// window's; `present` false when there is none or it is no size.
Height written(WidgetContext& g, const WidgetNode* node, bool& present) {
    const Expression* value = firstPresent(node, word::kStyleHeight, word::kHeight);
    present = false;
    if (auto* number = as<NumberLiteral>(value)) {
        present = true;
        return Height{numberValue(g, number), ""};
    }
    const std::string text = sizeText(g, value, kHeightReference);
    present = !text.empty();
    return present ? programSize(text) : Height{};
}

// A child's height as its parent's list holds it: below 0 while the child
// takes no room. `varies` tells whether it is known while generating.
std::string entryOf(WidgetContext& g, const WidgetNode* child, bool& varies, float& value) {
    const Height height = drawnHeightOf(g, child);
    const std::string condition = roomCondition(g, child);
    varies = !known(height) || !condition.empty();
    value = height.value;
    if (condition == "false") return "-1.0f";
    if (!condition.empty()) return "(" + condition + " ? " + textOf(height) + " : -1.0f)";
    return textOf(height);
}

// The children's heights as a C++ array initialiser; "" when every child
// always takes its room and every height is known (`total` then holds them
// stacked with `gap`).
std::string heightList(WidgetContext& g, const std::vector<const WidgetNode*>& children, float gap, float& total) {
    std::string list;
    bool anyVaries = false;
    total = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        bool varies = false;
        float value = 0;
        list += (i > 0 ? ", " : "") + entryOf(g, children[i], varies, value);
        anyVaries = anyVaries || varies;
        total += value + (i > 0 ? gap : 0.0f);
    }
    return anyVaries ? list : "";
}

// The children one under another, `gap` between each two that take room.
Height stacked(WidgetContext& g, const std::vector<const WidgetNode*>& children, float gap) {
    if (children.empty()) return Height{};
    float total = 0;
    const std::string list = heightList(g, children, gap, total);
    if (list.empty()) return Height{total, ""};
    return measured("ulvex_stacked(std::initializer_list<float>{" + list + "}, " + to_fstr(gap) + ")");
}

Height tallest(WidgetContext& g, const std::vector<const WidgetNode*>& children) {
    float total = 0;
    const std::string list = heightList(g, children, 0.0f, total);
    if (list.empty()) {
        float most = 0;
        for (const WidgetNode* child : children) most = std::max(most, drawnHeightOf(g, child).value);
        return Height{most, ""};
    }
    return measured("ulvex_tallest(std::initializer_list<float>{" + list + "})");
}

float gapOf(WidgetContext& g, const WidgetNode* node) {
    auto* gap = as<NumberLiteral>(property(node, word::kSpacing));
    return gap ? numberValue(g, gap) : 0.0f;
}

}  // namespace

Height drawnCardHeight(WidgetContext& g, const WidgetNode* node) {
    bool present = false;
    const Height given = written(g, node, present);
    if (present) return given;
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    if (children.empty()) return Height{kCardKind.boxHeight, ""};
    return sum(Height{2 * kUlvexCardInset, ""}, stacked(g, children, kUlvexCardGap));
}

Height drawnColumnHeight(WidgetContext& g, const WidgetNode* node) {
    float size = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleHeight, word::kHeight, size, present)) return Height{size, ""};
    return stacked(g, widgetChildren(node), gapOf(g, node));
}

Height drawnRowHeight(WidgetContext& g, const WidgetNode* node) {
    float size = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleHeight, word::kHeight, size, present)) return Height{size, ""};
    return tallest(g, widgetChildren(node));
}

// Its items up to the window's height: a list view ends at the window's
// bottom edge, so where it starts cuts it shorter still (it tells its parent
// that itself, as it moves the parent's cursor).
Height drawnListViewHeight(WidgetContext& g, const WidgetNode* node) {
    bool present = false;
    const Height given = written(g, node, present);
    if (present) return given;
    const Height items = stacked(g, widgetChildren(node), 0.0f);
    return measured("std::min(" + textOf(items) + ", winHeight)");
}

// The rows it draws, in as many columns as the window leaves it.
Height drawnGridHeight(WidgetContext& g, const WidgetNode* node) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    if (children.empty()) return Height{};
    float total = 0;
    std::string list = heightList(g, children, 0.0f, total);
    if (list.empty()) {
        for (std::size_t i = 0; i < children.size(); ++i) list += (i > 0 ? ", " : "") + drawnHeight(g, children[i]);
    }
    const float gap = gridRowGap(g, node);
    return measured("ulvex_grid_height(std::initializer_list<float>{" + list + "}, ulvex_grid_columns(" +
                    std::to_string(gridColumnCount(g, node)) + ", winWidth), " + to_fstr(gap) + ")");
}

// The line of the font it is drawn in, at the window's text size.
Height drawnTextHeight(WidgetContext&, const WidgetNode* node) {
    const StyleTexts style = styleTexts(node->textStyle);
    const float size = node->textStyle.fontSize > 0 ? node->textStyle.fontSize : UlvexTextStyle{}.size;
    return measured("ulvex_text_widget_height(responsiveTextSize(" + defaultFloat(size) + ", winWidth), " +
                    quoted(style.weight.empty() ? "400" : style.weight) + ", " + quoted(style.fontPath) + ")");
}

Height drawnTallestChild(WidgetContext& g, const WidgetNode* node) { return tallest(g, widgetChildren(node)); }

Height drawnNoHeight(WidgetContext&, const WidgetNode*) { return Height{}; }

// Measured in the frame only when its title or subtitle can grow it.
Height drawnListTileHeight(WidgetContext& g, const WidgetNode* node) {
    const std::string height = listTileHeight(g, node);
    return height.find('(') == std::string::npos ? estimate(g, node) : measured(height);
}

Height drawnPaddingHeight(WidgetContext& g, const WidgetNode* node) {
    // A node of the padding word built without the padding class has 10.
    auto* padding = as<PaddingNode>(node);
    return sum(Height{padding != nullptr ? 2.0f * padding->padding : 20.0f, ""}, drawnHeightOf(g, firstWidget(node)));
}

Height drawnFirstChildHeight(WidgetContext& g, const WidgetNode* node) {
    return drawnHeightOf(g, firstWidget(node));
}

Height drawnHeightOf(WidgetContext& g, const WidgetNode* node) {
    if (node == nullptr) return Height{};
    const KindDescription* kind = describedKind(node->kind);
    if (kind != nullptr && kind->drawnHeight != nullptr) return kind->drawnHeight(g, node);
    return estimate(g, node);
}

std::string drawnHeight(WidgetContext& g, const WidgetNode* node) { return textOf(drawnHeightOf(g, node)); }

std::string roomCondition(WidgetContext&, const WidgetNode* node) {
    // Drawn over the page, or nowhere (a snack bar is a value).
    const KindPlacement placement = placementOf(node->kind);
    if (placement == KindPlacement::OverThePage || placement == KindPlacement::AsValue) return "false";
    return visibilityCondition(node);
}

std::string stackedHeights(const std::vector<const WidgetNode*>& children, const std::string& gap) {
    if (children.empty()) return "0.0f";
    return "ulvex_stacked(childHeights, " + std::to_string(children.size()) + ", " + gap + ")";
}

void emitChildHeights(WidgetContext& g, const std::vector<const WidgetNode*>& children) {
    if (children.empty()) return;
    std::vector<std::string> entries;
    bool anyVaries = false;
    for (const WidgetNode* child : children) {
        bool varies = false;
        float value = 0;
        entries.push_back(entryOf(g, child, varies, value));
        anyVaries = anyVaries || varies;
    }
    if (!anyVaries || children.size() <= kChildrenPerFunction) {
        g.out << "        const float childHeights[] = {";
        for (std::size_t i = 0; i < entries.size(); ++i) g.out << (i > 0 ? ", " : "") << entries[i];
        g.out << "};\n";
        return;
    }
    // Set in groups: one initialiser of every measured height would again be
    // a function that grows with the page. A height measured alike for many
    // children (every text of one size) is measured once.
    std::map<std::string, int> counts;
    for (const std::string& entry : entries) counts[entry] += 1;
    std::map<std::string, std::string> shared;
    for (const auto& count : counts) {
        if (count.second < 2 || count.first.find('(') == std::string::npos) continue;
        const std::string name = "sharedHeight" + std::to_string(shared.size());
        g.out << "        const float " << name << " = " << count.first << ";\n";
        shared[count.first] = name;
    }
    for (std::string& entry : entries) {
        auto found = shared.find(entry);
        if (found != shared.end()) entry = found->second;
    }
    g.out << "        float childHeights[" << children.size() << "] = {};\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode*, std::size_t i) {
        g.out << "        childHeights[" << i << "] = " << entries[i] << ";\n";
    });
}

}  // namespace widgets
