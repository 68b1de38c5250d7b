// The stack: its children drawn over one another in one box as wide as the
// widest child and as tall as the tallest, each placed by the stack's
// alignment and moved right and down by its own offsets. Later children are
// drawn over earlier ones.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

float offsetOf(WidgetContext& g, const WidgetNode* child, const char* word) {
    auto* number = as<NumberLiteral>(property(child, word));
    return number ? numberValue(g, number) : 0.0f;
}

}  // namespace

void stackWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    const std::pair<float, float> align = getAlignmentCoords(node->alignment);

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitChildWidths(g, children);
    out << "        float stackW = 0.0f;\n";
    if (!children.empty()) out << "        for (float childWidth : childWidths) stackW = std::max(stackW, childWidth);\n";
    emitChildHeights(g, children);
    out << "        float stackH = "
        << (children.empty() ? std::string("0.0f")
                             : "ulvex_tallest(childHeights, " + std::to_string(children.size()) + ")")
        << ";\n";
    out << "        float sStartX = " << x << ";\n";
    out << "        float sStartY = " << y << ";\n";
    out << "        (void)stackW; (void)stackH; (void)sStartX; (void)sStartY;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* widget, std::size_t i) {
        const float dx = offsetOf(g, widget, "நகர்வு_X");
        const float dy = offsetOf(g, widget, "நகர்வு_Y");
        out << "        {\n";
        out << "            float childX = sStartX + (stackW - childWidths[" << i << "]) * (1 + " << unitText(align.first)
            << ") / 2 + " << defaultFloat(dx) << ";\n";
        out << "            float childY = sStartY + (stackH - childHeights[" << i << "]) * (1 + "
            << unitText(align.second) << ") / 2 + " << defaultFloat(dy) << ";\n";
        // No size is imposed on a child; the size and clip of the stack's
        // parent come back after each one.
        emitChildWithSize(g, widget, "childX", "childY", "-1.0f", "-1.0f", "            ");
        out << "        }\n";
    });
    out << kCloseBlock;
}

// As large as its largest child.
const KindDescription kStackKind = {
    word::kStack, nullptr, {}, 0, 0, metric::widestChild, metric::tallestChild,
    drawnWidestChild, drawnTallestChild, stackWidget,
};

}  // namespace widgets
