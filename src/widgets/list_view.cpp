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

void emitChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    std::ostream& out = g.out;
    const float w = withSizeReport(g, [&] { return calculateWidgetWidth(child); });
    const std::string room = "childHeights[" + std::to_string(i) + "]";
    const std::string inner = "            ";
    out << "        {\n";
    out << inner << "float childX = list.x + (winWidth - " << floatLiteral(w) << ") / 2.0f;\n";
    if (movesParentCursor(child->kind)) {
        // The child moves the cursor itself, past the box it draws.
        out << inner << "float writtenBackY = currentY;\n";
        emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
        out << inner << "if (" << room << " >= 0.0f) currentY = writtenBackY;\n";
    } else {
        emitChildInView(g, child, room, "list.y", "list.viewH", inner);
        out << inner << "if (" << room << " >= 0.0f) currentY += " << room << ";\n";
    }
    out << "        }\n";
}

}  // namespace

void listViewWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    const std::string offset = "scrollOffset_" + std::to_string(identity(g, node));
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildHeights(g, children);
    out << "        static float " << offset << " = 0;\n";
    out << "        const UlvexList list = ulvex_list(" << x << ", " << y << ", "
        << (children.empty() ? std::string("nullptr, 0") : "childHeights, " + std::to_string(children.size())) << ", &"
        << offset << (height.empty() ? std::string() : ", " + height) << ");\n";
    if (!children.empty()) out << "        float currentY = list.first;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitChild(g, child, i); });
    out << "        ulvex_list_close(list, &" << offset << ");\n";
    if (!isLiteralPosition(y)) out << "        " << y << " = list.y + list.viewH;\n";
    out << kCloseBlock;
}

// Nothing estimates it; drawn, it is as tall as its items up to the window.
const KindDescription kListViewKind = {
    word::kListView, nullptr, {{word::kHeight}}, 0, 0, nullptr, nullptr, nullptr, drawnListViewHeight, listViewWidget,
    KindPlacement::MovesParentCursor,
};

}  // namespace widgets
