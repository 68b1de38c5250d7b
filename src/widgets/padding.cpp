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
    out << "        [[maybe_unused]] const float padOriginX = " << x << " + " << to_fstr(padding) << ", padOriginY = " << y
        << " + " << to_fstr(padding) << ";\n";
    emitChildrenGrouped(g, widgetChildren(node), [&](const WidgetNode* child) {
        // Every child starts from the one origin, even after a child that
        // moved the position it was handed.
        out << "        {\n";
        out << "            float childX = padOriginX, childY = padOriginY;\n";
        emitWidget(g, child, "childX", "childY");
        out << "        }\n";
    });
    out << kCloseBlock;
}

// The wrap's children are measured and placed one at a time, each in a
// block of its own, with no size imposed; each is handed a copy of its
// place, so that a wrap inside a wrap reads its parent's before declaring
// its own, and what a child that moves the cursor writes back moves no row.
void wrapWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    auto* spacing = as<NumberLiteral>(property(node, word::kSpacing));
    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        UlvexWrap wrap = ulvex_wrap(" << x << ", " << y << ", forcedW, "
        << (spacing != nullptr ? integerDigits(g, spacing) : std::string("10")) << ");\n";
    emitChildrenGrouped(g, widgetChildren(node), [&](const WidgetNode* child) {
        // Hidden, it takes no room and no gap, and is not measured.
        out << "        if (const float childW = " << roomWidth(g, child) << "; childW >= 0.0f) {\n";
        out << "            ulvex_wrap_place(wrap, childW, " << drawnHeight(g, child) << ");\n";
        out << "            float childX = wrap.x, childY = wrap.y;\n";
        emitChildWithSize(g, child, "childX", "childY", "-1.0f", "-1.0f", "            ");
        out << "            wrap.pass(childW);\n";
        out << "        }\n";
    });
    if (!isLiteralPosition(y)) out << "        " << y << " = wrap.bottom();\n";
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
