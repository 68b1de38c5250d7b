// The card: a raised, opaque, rounded panel with a soft shadow below it. Its
// children stand one under another from 15 pixels inside its top-left corner,
// 10 apart, each given the card's inner width and clipped to it; without a
// written height the card is as tall as they are, with 15 pixels below them.
#include <initializer_list>

#include "parser/widget_words.h"
#include "runtime/web/kind_boxes.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// The first of the words that is present decides, whatever its value.
const Expression* firstOf(const WidgetNode* node, std::initializer_list<const char*> words) {
    for (const char* word : words) {
        if (node->properties.count(word)) return property(node, word);
    }
    return nullptr;
}

// A whole number literal as a float literal, else "" (the default stays).
std::string wholeFloat(WidgetContext& g, const Expression* value) {
    auto* number = as<NumberLiteral>(value);
    return number ? integerDigits(g, number) + ".0f" : std::string();
}

// The card's settings, in the order of UlvexCardStyle. Its colour drops
// its alpha: a card is always opaque.
std::vector<SettingsField> cardLook(WidgetContext& g, const WidgetNode* node) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexCardStyle base;
    std::string colourWords;
    bool isHex = true;
    Channels colour = channelsOf(base.fill);
    if (colourText(firstOf(node, {word::kStyleBackground, word::kBackground, word::kStyleColour}), colourWords,
                   isHex)) {
        colour = channelsOf(parseUlvexColor(colourWords, isHex));
    }
    const std::string radius = wholeFloat(g, firstPresent(node, word::kStyleCornerRadius, word::kCornerRadius));
    // "நிழல்" is the elevation word that a card's style block can hold.
    const std::string elevation =
        wholeFloat(g, firstOf(node, {word::kStyleElevation, word::kElevation, word::kStyleShadow}));
    const std::string fill = rgbText(colour);
    static const std::string baseRadius = std::to_string(static_cast<int>(base.radius));
    static const std::string baseElevation = std::to_string(static_cast<int>(base.elevation));
    static const std::string baseFill = rgbText(channelsOf(base.fill));
    return {{radius.empty() ? baseRadius : radius, baseRadius.c_str()},
            {elevation.empty() ? baseElevation : elevation, baseElevation.c_str()},
            {fill, baseFill.c_str()}};
}

// A child from the card's inside edge, under the one before it; a child that
// moves the cursor it is handed moves a copy, and the card adds its gap.
void emitCardChild(WidgetContext& g, const WidgetNode* child, std::size_t i) {
    const std::string height = "childHeights[" + std::to_string(i) + "]";
    const std::string gap = unitText(kUlvexCardGap);
    std::ostream& out = g.out;
    out << "        {\n";
    if (movesParentCursor(child->kind)) {
        out << "            float writtenBackY = currentChildY;\n";
        emitWidget(g, child, "cardX", "writtenBackY");
        out << "            if (" << height << " >= 0.0f) currentChildY = writtenBackY + " << gap << ";\n";
    } else {
        emitWidget(g, child, "cardX", "currentChildY");
        out << "            if (" << height << " >= 0.0f) currentChildY += " << height << " + " << gap << ";\n";
    }
    out << "        }\n";
}

}  // namespace

void cardWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    const std::string width =
        sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height =
        sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    std::string sizes;
    if (!width.empty() || !height.empty()) sizes = ", " + (width.empty() ? std::string("NAN") : width);
    if (!height.empty()) sizes += ", " + height;

    std::ostream& out = g.out;
    out << kOpenBlock;
    emitWindowReads(g, width + height);
    emitChildHeights(g, children);
    // Placed before its own names are declared: a card inside a card is
    // handed its parent's cardX and currentChildY.
    out << "        static const UlvexCardStyle kCard = " << settingsInitialiser(cardLook(g, node), 0) << ";\n";
    out << "        const UlvexCard card = ulvex_card_place(" << x << ", " << y << ", forcedW, forcedH, "
        << (children.empty() ? std::string("nullptr, 0") : "childHeights, " + std::to_string(children.size()))
        << sizes << ");\n";
    out << "        ulvex_card_draw(kCard, card);\n";
    if (!children.empty()) {
        out << "        UlvexCardInside inside(forcedW, forcedH, card);\n";
        out << "        const float cardX = card.childX();\n";
        out << "        float currentChildY = card.firstY();\n";
    }
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) { emitCardChild(g, child, i); });
    out << kCloseBlock;
}

// Estimated as its first child with a margin of 10 on every side; drawn as
// its children stacked.
const KindDescription kCardKind = {
    word::kCard, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}, {word::kCornerRadius, SettingValue::WholeNumber},
     {word::kElevation, SettingValue::WholeNumber}},
    kUlvexCardWidth, kUlvexCardHeight,
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> width = metric::styledWidth(w)) return *width;
        return w.children.empty() ? kind.boxWidth : metric::firstChildWidth(kind, w) + 20.0f;
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> height = metric::styledHeight(w)) return *height;
        return w.children.empty() ? kind.boxHeight : metric::firstChildHeight(kind, w) + 20.0f;
    },
    drawnCardWidth, drawnCardHeight, cardWidget,
};

}  // namespace widgets
