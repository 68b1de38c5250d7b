// The height a widget subtree will have, as far as the syntax tree tells.
// Kinds, keys and defaults differ from the width's in several places; each
// rule says what its kind looks at.
#include <iterator>

#include "parser/ast_web.h"
#include "parser/widget_words.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"

namespace {

using metric::firstChild;
using metric::lookupInteger;
using metric::lookupSize;

float heightOf(const Statement* node) { return calculateWidgetHeight(node); }

float tallestChild(const WidgetNode& widget) {
    float tallest = 0;
    for (const StatementPtr& child : widget.children) {
        const float height = heightOf(child.get());
        if (height > tallest) tallest = height;
    }
    return tallest;
}

// The height given in the widget's style block or directly, the style
// block's first.
std::optional<float> styledHeight(const WidgetNode& widget) {
    return lookupSize(widget, {word::kStyleHeight, word::kHeight});
}

// A container is sized by its box style, then by itself. Unlike its width, a
// conditional height passes to the container's own keys.
float containerHeight(const WidgetNode& widget) {
    for (const StatementPtr& child : widget.children) {
        auto* style = as<WidgetNode>(child.get());
        if (style == nullptr || style->kind != word::kBoxStyle) continue;
        if (std::optional<float> height = lookupSize(*style, {word::kHeight})) return *height;
    }
    return styledHeight(widget).value_or(100.0f);
}

float columnHeight(const WidgetNode& widget) {
    float total = 0;
    for (const StatementPtr& child : widget.children) total += heightOf(child.get());
    const std::size_t count = widget.children.size();
    if (count > 1) {
        total += static_cast<float>(count - 1) * lookupInteger(widget, {word::kSpacing}).value_or(0.0f);
    }
    return total;
}

// Rows of the tallest child's height (40 when none is known), spaced by the
// vertical gap.
float gridHeight(const WidgetNode& widget) {
    const long long columns = metric::columnCount(widget, "cols", word::kCrossCount);
    const float gap = lookupInteger(widget, {"v_gap"}).value_or(10.0f);
    if (widget.children.empty()) return 0.0f;
    const long long count = static_cast<long long>(widget.children.size());
    const long long rows = (count + columns - 1) / columns;
    float cell = tallestChild(widget);
    if (cell == 0.0f) cell = 40.0f;
    return static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * gap;
}

// Tried in this order; the first rule that matches decides.
const metric::KindRule kHeightRules[] = {
    {word::kTextButton, [](const WidgetNode&) { return 40.0f; }},
    {word::kButton, [](const WidgetNode& w) { return styledHeight(w).value_or(40.0f); }},
    {word::kSlider, [](const WidgetNode& w) { return styledHeight(w).value_or(28.0f); }},
    {word::kDropdown, [](const WidgetNode&) { return 40.0f; }},
    {word::kCheckBox,
     [](const WidgetNode& w) {
         // The box, or its label when that is taller.
         if (std::optional<float> height = styledHeight(w)) return *height;
         const float label = heightOf(firstChild(w));
         return label > 24.0f ? label : 24.0f;
     }},
    {word::kRadio, [](const WidgetNode&) { return 30.0f; }},
    {word::kSwitch, [](const WidgetNode&) { return 28.0f; }},
    {word::kText,
     [](const WidgetNode& w) { return w.textStyle.fontSize > 0.0f ? w.textStyle.fontSize : 20.0f; }},
    {word::kImage, [](const WidgetNode& w) { return styledHeight(w).value_or(100.0f); }},
    {word::kSpinner, [](const WidgetNode& w) { return lookupInteger(w, {word::kStyleSize}).value_or(40.0f); }},
    {word::kListTile,
     [](const WidgetNode& w) {
         // A subtitle is a second line of text.
         if (std::optional<float> height = lookupSize(w, {word::kHeight})) return *height;
         return w.properties.count(word::kSubtitle) ? 72.0f : 56.0f;
     }},
    {word::kCircleImage, [](const WidgetNode& w) { return styledHeight(w).value_or(48.0f); }},
    {word::kProgressBar, [](const WidgetNode& w) { return styledHeight(w).value_or(6.0f); }},
    {word::kInfoBar, [](const WidgetNode& w) { return styledHeight(w).value_or(40.0f); }},
    {word::kSearchBar, [](const WidgetNode& w) { return styledHeight(w).value_or(50.0f); }},
    {word::kSearchField, [](const WidgetNode& w) { return styledHeight(w).value_or(50.0f); }},
    {word::kDivider, [](const WidgetNode& w) { return styledHeight(w).value_or(20.0f); }},
    {word::kCard,
     [](const WidgetNode& w) {
         // The first child with a margin of 10 above and below.
         if (std::optional<float> height = styledHeight(w)) return *height;
         return w.children.empty() ? 200.0f : heightOf(firstChild(w)) + 20.0f;
     }},
    {word::kAlert, [](const WidgetNode& w) { return styledHeight(w).value_or(280.0f); }},
    {word::kExpanded, [](const WidgetNode& w) { return heightOf(firstChild(w)); }},
    {word::kFlexible, [](const WidgetNode& w) { return heightOf(firstChild(w)); }},
    {word::kStack, tallestChild},
    {word::kSpacer, [](const WidgetNode& w) { return lookupSize(w, {word::kHeight}).value_or(0.0f); }},
    {word::kGap, [](const WidgetNode& w) { return lookupSize(w, {word::kHeight}).value_or(0.0f); }},
    {word::kContainer, containerHeight},
    {word::kWrap,
     [](const WidgetNode& w) {
         // Room for three lines of the tallest child.
         const float gap = lookupInteger(w, {word::kSpacing}).value_or(10.0f);
         return 3.0f * tallestChild(w) + 2.0f * gap;
     }},
    {word::kColumn, columnHeight},
    {word::kRow, tallestChild},
    {word::kGridView, gridHeight},
    {nullptr,
     [](const WidgetNode& w) { return 2.0f * static_cast<const PaddingNode&>(w).padding + heightOf(firstChild(w)); }},
    {word::kPadding, [](const WidgetNode& w) { return 2.0f * 10.0f + heightOf(firstChild(w)); }},
    {word::kPaddingOtherSpelling, [](const WidgetNode& w) { return 2.0f * 10.0f + heightOf(firstChild(w)); }},
    {word::kTabBar, [](const WidgetNode&) { return 50.0f; }},
    {word::kTextField, [](const WidgetNode& w) { return styledHeight(w).value_or(60.0f); }},
};

}  // namespace

float calculateWidgetHeight(const Statement* node) {
    return metric::measureByRules(node, std::begin(kHeightRules), std::end(kHeightRules));
}
