// The width a widget subtree will have, as far as the syntax tree tells.
#include <algorithm>
#include <iterator>

#include "parser/ast_web.h"
#include "parser/widget_words.h"
#include "widgets/metric_lookup.h"
#include "widgets/metrics.h"

namespace {

using metric::firstChild;
using metric::lookupInteger;
using metric::lookupSize;
using metric::lookupSizeOrTernary;

float widthOf(const Statement* node) { return calculateWidgetWidth(node); }

float widestChild(const WidgetNode& widget) {
    float widest = 0;
    for (const StatementPtr& child : widget.children) {
        const float width = widthOf(child.get());
        if (width > widest) widest = width;
    }
    return widest;
}

// The width given in the widget's style block or directly, the style block's
// first.
std::optional<float> styledWidth(const WidgetNode& widget) {
    return lookupSize(widget, {word::kStyleWidth, word::kWidth});
}

// A button is as wide as its label, estimated from its length at the font
// size, with room around it and never narrower than 80.
float buttonWidth(const WidgetNode& widget, float fontSize) {
    auto found = widget.properties.find(word::kText);
    auto* text = found == widget.properties.end() ? nullptr : as<StringLiteral>(found->second.get());
    const float length = text ? static_cast<float>(metric::codePointCount(text->value)) : 0.0f;
    return std::max(80.0f, 32.0f + length * (0.45f * fontSize));
}

// A text is estimated from its first text property in key order (10
// characters without one) at the font size of its style.
float textWidth(const WidgetNode& widget) {
    const float fontSize = widget.textStyle.fontSize > 0.0f
                               ? widget.textStyle.fontSize
                               : lookupInteger(widget, {word::kStyleSize}).value_or(16.0f);
    std::size_t length = 10;
    for (const auto& property : widget.properties) {
        if (auto* text = as<StringLiteral>(property.second.get())) {
            length = metric::codePointCount(text->value);
            break;
        }
    }
    return static_cast<float>(length) * (0.65f * fontSize);
}

// A container is sized by its box style, then by itself; its children do not
// widen it.
float containerWidth(const WidgetNode& widget) {
    for (const StatementPtr& child : widget.children) {
        auto* style = as<WidgetNode>(child.get());
        if (style == nullptr || style->kind != word::kBoxStyle) continue;
        if (std::optional<float> width = lookupSizeOrTernary(*style, {word::kWidth})) return *width;
    }
    return lookupSizeOrTernary(widget, {word::kStyleWidth, word::kWidth}).value_or(100.0f);
}

float rowWidth(const WidgetNode& widget) {
    float total = 0;
    for (const StatementPtr& child : widget.children) total += widthOf(child.get());
    const std::size_t count = widget.children.size();
    if (count > 1) {
        total += static_cast<float>(count - 1) * lookupInteger(widget, {word::kSpacing}).value_or(0.0f);
    }
    return total;
}

// Columns of the widest child's width (150 when none is known), 10 apart.
float gridWidth(const WidgetNode& widget) {
    if (std::optional<float> width = styledWidth(widget)) return *width;
    if (std::optional<float> width = lookupInteger(widget, {"width"})) return *width;
    const int columns = metric::columnCount(widget, word::kCrossCount, "cols");
    float cell = widestChild(widget);
    if (cell == 0.0f) cell = 150.0f;
    return static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * 10.0f;
}

// Tried in this order; the first rule that matches decides.
const metric::KindRule kWidthRules[] = {
    {word::kTextButton,
     [](const WidgetNode& w) { return buttonWidth(w, lookupInteger(w, {word::kStyleSize}).value_or(16.0f)); }},
    {word::kButton,
     [](const WidgetNode& w) {
         if (std::optional<float> width = styledWidth(w)) return *width;
         return buttonWidth(w, 16.0f);
     }},
    {word::kGap, [](const WidgetNode& w) { return lookupSize(w, {word::kWidth}).value_or(0.0f); }},
    {word::kSpacer, [](const WidgetNode&) { return 0.0f; }},
    {nullptr,
     [](const WidgetNode& w) { return 2.0f * static_cast<const PaddingNode&>(w).padding + widthOf(firstChild(w)); }},
    {word::kPadding, [](const WidgetNode& w) { return 2.0f * 10.0f + widthOf(firstChild(w)); }},
    {word::kPaddingOtherSpelling, [](const WidgetNode& w) { return 2.0f * 10.0f + widthOf(firstChild(w)); }},
    {word::kText, textWidth},
    {word::kSlider, [](const WidgetNode& w) { return styledWidth(w).value_or(200.0f); }},
    {word::kDropdown, [](const WidgetNode& w) { return lookupSize(w, {word::kWidth}).value_or(200.0f); }},
    {word::kImage, [](const WidgetNode& w) { return styledWidth(w).value_or(100.0f); }},
    {word::kCheckBox,
     [](const WidgetNode& w) {
         // The box, a gap of 12 and its label.
         if (std::optional<float> width = styledWidth(w)) return *width;
         return w.children.empty() ? 24.0f : 24.0f + 12.0f + widthOf(firstChild(w));
     }},
    {word::kRadio, [](const WidgetNode&) { return 250.0f; }},
    {word::kSwitch, [](const WidgetNode&) { return 48.0f; }},
    {word::kFlexible, [](const WidgetNode& w) { return widthOf(firstChild(w)); }},
    {word::kExpanded, [](const WidgetNode& w) { return widthOf(firstChild(w)); }},
    {word::kStack, widestChild},
    {word::kContainer, containerWidth},
    {word::kSearchField, [](const WidgetNode& w) { return lookupSize(w, {word::kWidth}).value_or(350.0f); }},
    {word::kSearchBar, [](const WidgetNode& w) { return styledWidth(w).value_or(350.0f); }},
    {word::kColumn, widestChild},
    {word::kRow, rowWidth},
    {word::kGridView, gridWidth},
    {word::kDivider, [](const WidgetNode& w) { return styledWidth(w).value_or(300.0f); }},
    {word::kCard,
     [](const WidgetNode& w) {
         // The first child with a margin of 10 on either side.
         if (std::optional<float> width = styledWidth(w)) return *width;
         return w.children.empty() ? 350.0f : widthOf(firstChild(w)) + 20.0f;
     }},
    {word::kAlert, [](const WidgetNode& w) { return styledWidth(w).value_or(400.0f); }},
    {word::kSpinner, [](const WidgetNode& w) { return lookupInteger(w, {word::kStyleSize}).value_or(40.0f); }},
    {word::kProgressBar, [](const WidgetNode& w) { return styledWidth(w).value_or(200.0f); }},
    {word::kInfoBar, [](const WidgetNode& w) { return styledWidth(w).value_or(300.0f); }},
    {word::kTextField, [](const WidgetNode& w) { return styledWidth(w).value_or(320.0f); }},
    // A list tile fills its list: only a whole number narrows it.
    {word::kListTile, [](const WidgetNode& w) { return lookupInteger(w, {word::kWidth}).value_or(200.0f); }},
    {word::kCircleImage, [](const WidgetNode& w) { return styledWidth(w).value_or(48.0f); }},
};

}  // namespace

float calculateWidgetWidth(const Statement* node) {
    return metric::measureByRules(node, std::begin(kWidthRules), std::end(kWidthRules));
}
