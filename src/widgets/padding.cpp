// Two layouts that draw nothing of their own: the padding widget, which moves
// its children right and down by one padding, and the wrap, which flows its
// children left to right in rows like words in a paragraph and then moves its
// parent's cursor below its last row.
#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

void paddingWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    float padding = 0;
    if (auto* number = as<NumberLiteral>(property(node, word::kSize))) padding = numberValue(g, number);

    std::ostream& out = g.out;
    out << kOpenBlock;
    // The origin is read before childX and childY are declared: a padding
    // widget inside a stack or another padding widget is handed those names.
    out << "        const float padOriginX = " << x << " + " << to_fstr(padding) << ";\n";
    out << "        const float padOriginY = " << y << " + " << to_fstr(padding) << ";\n";
    out << "        (void)padOriginX; (void)padOriginY;\n";
    emitChildrenGrouped(g, widgetChildren(node), [&](const WidgetNode* child) {
        // Every child starts from the one origin, even after a child that
        // moved the position it was handed.
        out << "        {\n";
        out << "            float childX = padOriginX;\n";
        out << "            float childY = padOriginY;\n";
        emitWidget(g, child, "childX", "childY");
        out << "        }\n";
    });
    out << kCloseBlock;
}

void wrapWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        float wrapStartX = " << x << ";\n";
    out << "        float wrapStartY = " << y << ";\n";
    // From the start variables: a wrap inside a wrap or a grid is handed
    // "curX" and "curY", the names declared here.
    out << "        float curX = wrapStartX;\n";
    out << "        float curY = wrapStartY;\n";
    out << "        float rowMaxH = 0.0f;\n";
    out << "        float wrapMaxW = forcedW > 0.0f ? forcedW : winWidth;\n";
    out << "        float spacing = 10.0f;\n";
    if (auto* number = as<NumberLiteral>(property(node, word::kSpacing))) {
        out << "        spacing = " << integerDigits(g, number) << ".0f;\n";
    }
    emitChildrenGrouped(g, widgetChildren(node), [&](const WidgetNode* child) {
        out << "        {\n";
        out << "            float childW = " << roomWidth(g, child) << ";\n";
        // Hidden, it takes no room and no gap.
        out << "            if (childW >= 0.0f) {\n";
        out << "            float childH = " << drawnHeight(g, child) << ";\n";
        // The first child of a row stays in it, however wide.
        out << "            if (curX + childW > wrapStartX + wrapMaxW && curX != wrapStartX) {\n";
        out << "                curX = wrapStartX;\n";
        out << "                curY += rowMaxH + spacing;\n";
        out << "                rowMaxH = 0.0f;\n";
        out << "            }\n";
        out << "            if (childH > rowMaxH) rowMaxH = childH;\n";
        out << "            float oldForcedW = forcedW;\n";
        out << "            float oldForcedH = forcedH;\n";
        out << "            forcedW = -1.0f;\n";
        out << "            forcedH = -1.0f;\n";
        if (movesParentCursor(child->kind)) {
            // The row already makes room for the child's height: what it
            // writes back must not move the row's top.
            out << "            float rowTopY = curY;\n";
            emitWidget(g, child, "curX", "rowTopY");
        } else {
            emitWidget(g, child, "curX", "curY");
        }
        out << "            forcedW = oldForcedW;\n";
        out << "            forcedH = oldForcedH;\n";
        out << "            curX += childW + spacing;\n";
        out << "            }\n";
        out << "        }\n";
    });
    out << "        (void)curX; (void)rowMaxH;\n";
    // Its box ends below its last row.
    if (!isLiteralPosition(y)) out << "        " << y << " = curY + rowMaxH;\n";
    out << kCloseBlock;
}

namespace {

// The padding a padding node was written with; 10 for a node of its word
// built without one.
float writtenPadding(const WidgetNode& w) {
    auto* padding = as<PaddingNode>(&w);
    return padding != nullptr ? padding->padding : 10.0f;
}

}  // namespace

// Its child with its padding on every side.
const KindDescription kPaddingKind = {
    word::kPadding, word::kPaddingOtherSpelling, {{word::kSize, SettingValue::WholeNumber}}, 0, 0,
    [](const KindDescription& kind, const WidgetNode& w) {
        return 2.0f * writtenPadding(w) + metric::firstChildWidth(kind, w);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        return 2.0f * writtenPadding(w) + metric::firstChildHeight(kind, w);
    },
    drawnPaddingWidth, drawnPaddingHeight, paddingWidget,
};

// Its estimate has room for three lines of its tallest child; nothing
// estimates its width.
const KindDescription kWrapKind = {
    word::kWrap, nullptr, {{word::kSpacing, SettingValue::WholeNumber}}, 0, 0, nullptr,
    [](const KindDescription& kind, const WidgetNode& w) {
        const float gap = metric::lookupInteger(w, {word::kSpacing}).value_or(10.0f);
        return 3.0f * metric::tallestChild(kind, w) + 2.0f * gap;
    },
    nullptr, nullptr, wrapWidget, KindPlacement::MovesParentCursor,
};

}  // namespace widgets
