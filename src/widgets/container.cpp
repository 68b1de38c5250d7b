// The container: a box of its own size, filled with a colour or a picture,
// with rounded corners and a drop shadow, that may change colour under the
// pointer, run a handler on a click and animate; its children are placed
// inside it and clipped to it. It writes nothing back to its parent. What
// every box does (its place, the pointer, the drawing) is the prelude's; its
// code holds its settings, the program's sizes, its animation and handler.
#include <algorithm>

#include "parser/widget_words.h"
#include "widgets/container.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {


// One side of the box as frame code, "" for the box's own 100 pixels; a
// conditional size picks one of its two sizes every frame. A size that is no
// usable size is left out.
std::string sideText(WidgetContext& g, const Expression* value, const std::string& reference) {
    if (value == nullptr) return "";
    if (auto* ternary = as<TernaryExpression>(value)) {
        const std::string whenTrue = sizeText(g, ternary->thenExpr.get(), reference);
        const std::string whenFalse = sizeText(g, ternary->elseExpr.get(), reference);
        if (whenTrue.empty() || whenFalse.empty()) return "";
        return "(" + g.conditionText(ternary->condition.get()) + ") ? " + whenTrue + " : " + whenFalse;
    }
    return sizeText(g, value, reference);
}

// The settings every frame of this box draws with, in the order of
// UlvexBoxStyle.
std::vector<SettingsField> boxLook(const WidgetNode* node, const BoxStyle& style, bool handler) {
    const std::string radius = style.radii.empty() ? "0" : style.radii.back();
    const std::string shadow = style.shadows.empty() ? "0" : style.shadows.back();
    // An animation fades to the hover colour instead.
    const bool hoverShade = style.hasHover && !node->animation;
    return {{radius, "0"},
            {shadow, "0"},
            {colourFloats(style.fill), "{1, 1, 1, 1}"},
            {hoverShade ? "true" : "false", "false"},
            {hoverShade ? colourFloats(style.hover) : "{1, 1, 1, 1}", "{1, 1, 1, 1}"},
            {handler ? "true" : "false", "false"}};
}

// The handler runs in the frame of the click only.
void emitClick(WidgetContext& g, const WidgetNode* node, const Expression* handler) {
    std::ostream& out = g.out;
    out << "        if (ulvex_pointer_in(box.x, box.y, box.w, box.h) && g_mouseClicked) {\n";
    emitHandler(g, node, handler, "பெட்டி செயல் பிழை", "            ");
    out << "        }\n";
}

}  // namespace

void emitWindowReads(WidgetContext& g, const std::string& sizes) {
    if (sizes.find("winWidth") != std::string::npos) g.out << "        float winWidth = ulvex_window_width();\n";
    if (sizes.find("winHeight") != std::string::npos) g.out << "        float winHeight = ulvex_window_height();\n";
}

void containerWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const BoxStyle style = boxStyleOf(g, node);
    const Expression* handler = property(node, word::kOnPress);
    const std::string width = sideText(g, style.width, kWidthReference);
    const std::string height = sideText(g, style.height, kHeightReference);
    std::ostream& out = g.out;
    out << "    {\n";
    out << "        static const UlvexBoxStyle kBox = " << settingsInitialiser(boxLook(node, style, handler != nullptr), 0)
        << ";\n";
    emitWindowReads(g, width + height);
    std::string sizes;
    if (!width.empty() || !height.empty()) sizes = ", " + (width.empty() ? std::string("NAN") : width);
    if (!height.empty()) sizes += ", " + height;
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    const bool drawsOnly = !node->animation && handler == nullptr && style.picture == nullptr &&
                           std::all_of(children.begin(), children.end(), isBoxStyle);
    if (drawsOnly) {
        out << "        ulvex_box(kBox, " << x << ", " << y << ", forcedW, forcedH" << sizes << ");\n";
    } else {
        out << "        UlvexBox box = ulvex_box_place(kBox, " << x << ", " << y << ", forcedW, forcedH" << sizes
            << ");\n";
        if (node->animation) emitBoxAnimation(g, node, style);
        const std::string picture =
            style.picture != nullptr ? ", fn_any_to_string(" + g.anyText(style.picture) + ")" : std::string();
        out << "        ulvex_box_draw(kBox, box" << picture << ");\n";
        if (handler != nullptr) emitClick(g, node, handler);
        emitBoxChildren(g, node);
    }
    out << "    }\n";
}

namespace {

// Sized by its box style, then by itself; its children do not widen it. A
// conditional width is taken as a percentage (0), and so is a conditional
// height on the container itself, not in its box style.
float estimatedContainerWidth(const KindDescription& kind, const WidgetNode& w) {
    for (const StatementPtr& child : w.children) {
        auto* style = as<WidgetNode>(child.get());
        if (style == nullptr || style->kind != word::kBoxStyle) continue;
        if (std::optional<float> width = metric::lookupSizeOrTernary(*style, {word::kWidth})) return *width;
    }
    return metric::lookupSizeOrTernary(w, {word::kStyleWidth, word::kWidth}).value_or(kind.boxWidth);
}

float estimatedContainerHeight(const KindDescription& kind, const WidgetNode& w) {
    for (const StatementPtr& child : w.children) {
        auto* style = as<WidgetNode>(child.get());
        if (style == nullptr || style->kind != word::kBoxStyle) continue;
        if (std::optional<float> height = metric::lookupSize(*style, {word::kHeight})) return *height;
    }
    return metric::styledHeight(w).value_or(kind.boxHeight);
}

}  // namespace

const KindDescription kContainerKind = {
    word::kContainer, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kOnPress}, {word::kBackground}, {word::kBackgroundImage},
     {word::kCornerRadius, SettingValue::WholeNumber}, {word::kShadow, SettingValue::WholeNumber}},
    100, 100, estimatedContainerWidth, estimatedContainerHeight, drawnContainerWidth, nullptr, containerWidget,
};

}  // namespace widgets
