// The grid view: children flowed into rows of a fixed number of columns,
// fewer on narrow windows (decided every frame, so a resize reflows it). A
// child stands at its cell's left edge and the row's top, given its cell's
// width; a row is as tall as the tallest child drawn in it, and a child that
// takes no room takes no cell. The cells are the prelude's; the grid's code
// holds its counts, gaps and width, and its children's heights and code.
#include <string>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A gap: both words are read in turn, and a later number wins.
float gapOf(WidgetContext& g, const WidgetNode* node, const char* first, const char* second) {
    float gap = 10;
    for (const char* word : {first, second}) {
        if (auto* number = as<NumberLiteral>(property(node, word))) gap = numberValue(g, number);
    }
    return gap;
}

}  // namespace

float gridRowGap(WidgetContext& g, const WidgetNode* node) { return gapOf(g, node, "v_gap", word::kVerticalGap); }

int gridColumnCount(WidgetContext& g, const WidgetNode* node) {
    auto* number = as<NumberLiteral>(firstPresent(node, "cols", word::kCrossCount));
    if (number == nullptr) return 2;
    const int count = withSizeReport(g, [&] { return countNumberValue(number->value, g.lineOf(number)); });
    // No count of columns below one: every child then has a row of its own.
    return count < 1 ? 1 : count;
}

namespace {

std::string gridWidthText(WidgetContext& g, const WidgetNode* node) {
    if (auto* number = as<NumberLiteral>(firstPresent(node, "width", word::kWidth))) {
        return sizeText(g, number, kWidthReference);
    }
    return to_fstr(withSizeReport(g, [&] { return calculateWidgetWidth(node); }));
}

}  // namespace

void gridViewWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    // Read in this order, so that the first of several numbers out of range
    // is the one reported.
    const std::string cols = std::to_string(gridColumnCount(g, node));
    const std::string gapH = defaultFloat(gapOf(g, node, "h_gap", word::kHorizontalGap));
    const std::string gapV = defaultFloat(gridRowGap(g, node));
    const std::string place = x + ", " + y + ", " + gridWidthText(g, node) + ", " + cols + ", " + gapH + ", " + gapV;
    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildHeights(g, children);
    out << "        UlvexGrid grid = ulvex_grid(" << place << ", " << (children.empty() ? "nullptr" : "childHeights")
        << ");\n";
    if (children.empty()) out << "        (void)grid;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        out << "        if (grid.takes(" << i << ")) {\n";
        emitChildWithSize(g, child, "grid.cellX", "grid.cellY", "grid.cellW", "-1.0f", "            ");
        out << "            grid.pass(" << i << ");\n";
        out << "        }\n";
    });
    out << kCloseBlock;
}

namespace {

// Columns of the widest child's width (150 when none is known), 10 apart.
float estimatedGridWidth(const KindDescription& kind, const WidgetNode& w) {
    if (std::optional<float> width = metric::styledWidth(w)) return *width;
    if (std::optional<float> width = metric::lookupInteger(w, {"width"})) return *width;
    const int columns = metric::columnCount(w, word::kCrossCount, "cols");
    float cell = metric::widestChild(kind, w);
    if (cell == 0.0f) cell = 150.0f;
    return static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * 10.0f;
}

// Rows of the tallest child's height (40 when none is known), spaced by the
// vertical gap.
float estimatedGridHeight(const KindDescription& kind, const WidgetNode& w) {
    const long long columns = metric::columnCount(w, "cols", word::kCrossCount);
    const float gap = metric::lookupInteger(w, {"v_gap"}).value_or(10.0f);
    if (w.children.empty()) return 0.0f;
    const long long count = static_cast<long long>(w.children.size());
    const long long rows = (count + columns - 1) / columns;
    float cell = metric::tallestChild(kind, w);
    if (cell == 0.0f) cell = 40.0f;
    return static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * gap;
}

}  // namespace

// Some of its words are kept by the parser under words of its own ("cols",
// "width", "h_gap", "v_gap").
const KindDescription kGridViewKind = {
    word::kGridView, nullptr,
    {{"cols", SettingValue::WholeNumber}, {word::kCrossCount, SettingValue::WholeNumber},
     {"width", SettingValue::WholeNumber}, {word::kWidth}, {"h_gap", SettingValue::WholeNumber},
     {"v_gap", SettingValue::WholeNumber},
     {word::kHorizontalGap, SettingValue::WholeNumber}, {word::kVerticalGap, SettingValue::WholeNumber}},
    0, 0, estimatedGridWidth, estimatedGridHeight, nullptr, drawnGridHeight, gridViewWidget,
};

}  // namespace widgets
