// The kinds that take room only in their parent's layout: the expanded and
// the flexible widget, which stand for their first child at their own place,
// and the spacer and the gap, which draw nothing.
#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"

namespace widgets {

namespace {

void firstChildWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    if (node->children.empty()) return;
    if (auto* child = as<WidgetNode>(node->children.front().get())) {
        emitWidget(g, child, x, y);
    }
}

void nothingToDraw(WidgetContext&, const WidgetNode*, const std::string&, const std::string&) {}

// A size written as a number or a percentage, else none.
float writtenWidthOrNone(const KindDescription&, const WidgetNode& w) {
    return metric::lookupSize(w, {word::kWidth}).value_or(0.0f);
}

float writtenHeightOrNone(const KindDescription&, const WidgetNode& w) {
    return metric::lookupSize(w, {word::kHeight}).value_or(0.0f);
}

}  // namespace

// Their share of the room left is their parent's to give (flexOf).
const KindDescription kExpandedKind = {
    word::kExpanded, nullptr, {}, 0, 0, metric::firstChildWidth, metric::firstChildHeight,
    drawnFirstChildWidth, drawnFirstChildHeight, firstChildWidget,
};

const KindDescription kFlexibleKind = {
    word::kFlexible, nullptr, {}, 0, 0, metric::firstChildWidth, metric::firstChildHeight,
    drawnFirstChildWidth, drawnFirstChildHeight, firstChildWidget,
};

// A spacer is never wider than nothing; its height counts in a column.
const KindDescription kSpacerKind = {
    word::kSpacer, nullptr, {{word::kHeight, SettingValue::WholeNumber}}, 0, 0, nullptr, writtenHeightOrNone,
    nullptr, nullptr, nothingToDraw,
};

const KindDescription kGapKind = {
    word::kGap, nullptr, {{word::kWidth}, {word::kHeight}}, 0, 0, writtenWidthOrNone, writtenHeightOrNone,
    nullptr, nullptr, nothingToDraw,
};

}  // namespace widgets
