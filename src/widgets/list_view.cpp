// The list view: children one under another, each centred in a band of the
// window's width, in a viewport that always scrolls: as tall as the program
// writes, else as its children up to the window's bottom edge. It moves its
// parent's cursor below the viewport.
#include <algorithm>
#include <string>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_size.h"
#include "widgets/kind.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// A float known while generating as a C++ float literal: "31.2f", "120.0f".
std::string floatLiteral(float value) {
    const std::string text = defaultFloat(value);
    const bool whole = text.find_first_of(".e") == std::string::npos;
    return text + (whole ? ".0f" : "f");
}

// A child centred by its estimated width (a run of rows or check boxes by
// the widest of theirs, so that their left edges line up); one that moves
// the cursor itself is followed, any other passed over while out of the
// view when all it does is draw.
void emitListChild(WidgetContext& g, const WidgetNode* child, std::size_t i, float width) {
    const std::string w = floatLiteral(width);
    const std::string index = std::to_string(i);
    if (movesParentCursor(child->kind)) {
        emitSpotChild(g, child, "line.moves(" + index + ", " + w + ")", true, true);
    } else {
        emitSpotChild(g, child, (onlyDraws(child) ? "line.seen(" : "line.take(") + index + ", " + w + ")", true, false);
    }
}

}  // namespace

void listViewWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    const std::string offset = "ulvex_scroll_offset(" + std::to_string(identity(g, node)) + "ULL)";
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildHeights(g, children);
    out << "        const UlvexList list = ulvex_list(" << x << ", " << y << ", "
        << (children.empty() ? std::string("nullptr, 0") : "childHeights, " + std::to_string(children.size())) << ", "
        << offset << (height.empty() ? std::string() : ", " + height) << ");\n";
    if (!children.empty()) out << "        UlvexLine line = ulvex_list_line(list, childHeights);\n";
    std::vector<float> widths;
    for (const WidgetNode* child : children) {
        widths.push_back(withSizeReport(g, [&] { return calculateWidgetWidth(child); }));
    }
    // Each run's widest, kept at its first child.
    const std::vector<std::pair<std::size_t, std::size_t>> runs = alignedRuns(children);
    std::vector<float> widest(widths);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (runs[i].first != i) widest[runs[i].first] = std::max(widest[runs[i].first], widths[i]);
    }
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        emitListChild(g, child, i, widest[runs[i].first]);
    });
    out << "        ulvex_list_close(list, " << offset << ");\n";
    if (!isLiteralPosition(y)) out << "        " << y << " = list.y + list.viewH;\n";
    out << kCloseBlock;
}

// Drawn as wide as the window, whose band its children are centred in: a
// column that aligns its children starts it at its own left edge, and one
// that holds it is as wide as the window.
namespace {
DrawnSize drawnListViewWidth(WidgetContext&, const WidgetNode*) { return measured("winWidth"); }
}  // namespace

// Nothing estimates it; drawn, it is as tall as its items up to the window.
const KindDescription kListViewKind = {
    word::kListView, nullptr, {{word::kHeight}}, 0, 0, nullptr, nullptr, drawnListViewWidth, drawnListViewHeight,
    listViewWidget, KindPlacement::MovesParentCursor,
};

}  // namespace widgets
