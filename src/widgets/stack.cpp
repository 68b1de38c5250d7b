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
    if (!children.empty()) {
        emitChildWidths(g, children);
        emitChildHeights(g, children);
        out << "        const UlvexStack stack = ulvex_stack(" << x << ", " << y << ", childWidths, childHeights, "
            << children.size() << ", " << unitText(align.first) << ", " << unitText(align.second) << ");\n";
    }
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* widget, std::size_t i) {
        const float dx = offsetOf(g, widget, "நகர்வு_X");
        const float dy = offsetOf(g, widget, "நகர்வு_Y");
        out << "        {\n";
        out << "            float childX = stack.childX(childWidths[" << i << "], " << defaultFloat(dx) << ");\n";
        out << "            float childY = stack.childY(childHeights[" << i << "], " << defaultFloat(dy) << ");\n";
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
