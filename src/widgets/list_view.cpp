// The list view: children one under another, each centred in a band of the
// window's width, in a viewport that always scrolls: as tall as the program
// writes, else as its children up to the window's bottom edge. It moves its
// parent's cursor below the viewport.
#include <string>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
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

// A child centred by its estimated width; one that moves the cursor itself
// is followed, any other passed over while out of the view when all it
// does is draw.
void emitListChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    const std::string w = floatLiteral(withSizeReport(g, [&] { return calculateWidgetWidth(child); }));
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
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitListChild(g, child, i); });
    out << "        ulvex_list_close(list, " << offset << ");\n";
    if (!isLiteralPosition(y)) out << "        " << y << " = list.y + list.viewH;\n";
    out << kCloseBlock;
}

// Nothing estimates it; drawn, it is as tall as its items up to the window.
const KindDescription kListViewKind = {
    word::kListView, nullptr, {{word::kHeight}}, 0, 0, nullptr, nullptr, nullptr, drawnListViewHeight, listViewWidget,
    KindPlacement::MovesParentCursor,
};

}  // namespace widgets
