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
    out << inner << "float childX = listStartX + (winWidth - " << floatLiteral(w) << ") / 2.0f;\n";
    if (movesParentCursor(child->kind)) {
        // The child moves the cursor itself, past the box it draws.
        out << inner << "float writtenBackY = currentY;\n";
        emitChildWithSize(g, child, "childX", "writtenBackY", "-1.0f", "-1.0f", inner);
        out << inner << "if (" << room << " >= 0.0f) currentY = writtenBackY;\n";
    } else {
        emitChildInView(g, child, room, "listStartY", "viewH", inner);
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
    out << "        float listStartX = " << x << ";\n";
    out << "        float listStartY = " << y << ";\n";
    emitChildHeights(g, children);
    out << "        float totalContentHeight = " << stackedHeights(children, "0.0f") << ";\n";
    // Never past the window's bottom edge, so that the largest offset brings
    // the last child into view wherever the list starts.
    out << "        float viewH = std::min(totalContentHeight, winHeight - listStartY);\n";
    if (!height.empty()) out << "        viewH = std::min(static_cast<float>(" << height << "), winHeight - listStartY);\n";
    out << "        if (viewH < 0.0f) viewH = 0.0f;\n";
    out << "        float viewW = winWidth - listStartX;\n";
    out << "        static float " << offset << " = 0;\n";
    emitClipTo(g, "listStartX", "listStartY", "viewW", "viewH");
    out << "        ulvex_scroll_view(" << offset
        << ", 'y', listStartX, listStartY, viewW, viewH, totalContentHeight);\n";
    out << "        float currentY = listStartY - " << offset << ";\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitChild(g, child, i); });
    emitClipRestore(g);
    out << "        ulvex_scroll_bar(" << offset << ", 'y', listStartX, listStartY, viewW, viewH, totalContentHeight);\n";
    if (!isLiteralPosition(y)) out << "        " << y << " = listStartY + viewH;\n";
    out << kCloseBlock;
}

// Nothing estimates it; drawn, it is as tall as its items up to the window.
const KindDescription kListViewKind = {
    word::kListView, nullptr, {{word::kHeight}}, 0, 0, nullptr, nullptr, nullptr, drawnListViewHeight, listViewWidget,
    KindPlacement::MovesParentCursor,
};

}  // namespace widgets
