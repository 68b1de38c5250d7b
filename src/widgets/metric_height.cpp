// The height a widget subtree will have, as far as the syntax tree tells.
// Kinds, keys and defaults differ from the width's in several places; each
// rule says what its kind looks at.
#include <iterator>

#include "parser/ast_web.h"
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
    return lookupSize(widget, {"style_உயரம்", "உயரம்"});
}

// A container is sized by its box style, then by itself. Unlike its width, a
// conditional height passes to the container's own keys.
float containerHeight(const WidgetNode& widget) {
    for (const StatementPtr& child : widget.children) {
        auto* style = dynamic_cast<const WidgetNode*>(child.get());
        if (style == nullptr || style->kind != "பெட்டி_பாணி") continue;
        if (std::optional<float> height = lookupSize(*style, {"உயரம்"})) return *height;
    }
    return styledHeight(widget).value_or(100.0f);
}

float columnHeight(const WidgetNode& widget) {
    float total = 0;
    for (const StatementPtr& child : widget.children) total += heightOf(child.get());
    const std::size_t count = widget.children.size();
    if (count > 1) {
        total += static_cast<float>(count - 1) * lookupInteger(widget, {"இடைவெளி"}).value_or(0.0f);
    }
    return total;
}

// Rows of the tallest child's height (40 when none is known), spaced by the
// vertical gap.
float gridHeight(const WidgetNode& widget) {
    const long long columns = metric::columnCount(widget, "cols", "குறுக்கு_எண்ணிக்கை");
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
    {"உரைபொத்தான்", [](const WidgetNode&) { return 40.0f; }},
    {"பொத்தான்", [](const WidgetNode& w) { return styledHeight(w).value_or(40.0f); }},
    {"அளவி", [](const WidgetNode& w) { return styledHeight(w).value_or(28.0f); }},
    {"கீழ்வரி", [](const WidgetNode&) { return 40.0f; }},
    {"தேர்வுபெட்டி",
     [](const WidgetNode& w) {
         // The box, or its label when that is taller.
         if (std::optional<float> height = styledHeight(w)) return *height;
         const float label = heightOf(firstChild(w));
         return label > 24.0f ? label : 24.0f;
     }},
    {"வட்டத்தேர்வு", [](const WidgetNode&) { return 30.0f; }},
    {"மாற்றி", [](const WidgetNode&) { return 28.0f; }},
    {"உரை",
     [](const WidgetNode& w) { return w.textStyle.fontSize > 0.0f ? w.textStyle.fontSize : 20.0f; }},
    {"படம்", [](const WidgetNode& w) { return styledHeight(w).value_or(100.0f); }},
    {"சுழல்_காட்டி", [](const WidgetNode& w) { return lookupInteger(w, {"style_அளவு"}).value_or(40.0f); }},
    {"பட்டியல்_உருப்படி",
     [](const WidgetNode& w) {
         // A subtitle is a second line of text.
         if (std::optional<float> height = lookupSize(w, {"உயரம்"})) return *height;
         return w.properties.count("துணைத்_தலைப்பு") ? 72.0f : 56.0f;
     }},
    {"வட்டபடம்", [](const WidgetNode& w) { return styledHeight(w).value_or(48.0f); }},
    {"முன்னேற்றவரி", [](const WidgetNode& w) { return styledHeight(w).value_or(6.0f); }},
    {"தகவல்பட்டை", [](const WidgetNode& w) { return styledHeight(w).value_or(40.0f); }},
    {"தேடல்_பட்டை", [](const WidgetNode& w) { return styledHeight(w).value_or(50.0f); }},
    {"தேடுபொறி", [](const WidgetNode& w) { return styledHeight(w).value_or(50.0f); }},
    {"பிரிப்பான்", [](const WidgetNode& w) { return styledHeight(w).value_or(20.0f); }},
    {"அட்டை",
     [](const WidgetNode& w) {
         // The first child with a margin of 10 above and below.
         if (std::optional<float> height = styledHeight(w)) return *height;
         return w.children.empty() ? 200.0f : heightOf(firstChild(w)) + 20.0f;
     }},
    {"எச்சரிக்கை", [](const WidgetNode& w) { return styledHeight(w).value_or(280.0f); }},
    {"விரிவாக்கம்", [](const WidgetNode& w) { return heightOf(firstChild(w)); }},
    {"நெகிழ்வு", [](const WidgetNode& w) { return heightOf(firstChild(w)); }},
    {"அடுக்கி", tallestChild},
    {"வெற்றிடம்", [](const WidgetNode& w) { return lookupSize(w, {"உயரம்"}).value_or(0.0f); }},
    {"இவெ", [](const WidgetNode& w) { return lookupSize(w, {"உயரம்"}).value_or(0.0f); }},
    {"பெட்டி", containerHeight},
    {"மடிப்பு",
     [](const WidgetNode& w) {
         // Room for three lines of the tallest child.
         const float gap = lookupInteger(w, {"இடைவெளி"}).value_or(10.0f);
         return 3.0f * tallestChild(w) + 2.0f * gap;
     }},
    {"நெடுவரிசை", columnHeight},
    {"கிடைவரிசை", tallestChild},
    {"கட்டம்_காட்சி", gridHeight},
    {nullptr,
     [](const WidgetNode& w) { return 2.0f * static_cast<const PaddingNode&>(w).padding + heightOf(firstChild(w)); }},
    {"உள்_இவெ", [](const WidgetNode& w) { return 2.0f * 10.0f + heightOf(firstChild(w)); }},
    {"உள்_இவே", [](const WidgetNode& w) { return 2.0f * 10.0f + heightOf(firstChild(w)); }},
    {"தத்தல்", [](const WidgetNode&) { return 50.0f; }},
    {"உரைபெட்டி", [](const WidgetNode& w) { return styledHeight(w).value_or(60.0f); }},
};

}  // namespace

float calculateWidgetHeight(const Statement* node) {
    return metric::measureByRules(node, std::begin(kHeightRules), std::end(kHeightRules));
}
