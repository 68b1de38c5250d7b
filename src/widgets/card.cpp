// The card: a raised, opaque, rounded panel with a soft shadow below it. Its
// children stand one under another from 15 pixels inside its top-left corner,
// 10 apart, each given the card's inner width and clipped to it; without a
// written height the card is as tall as they are, with 15 pixels below them.
#include <initializer_list>

#include "parser/widget_words.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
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

// "4.0f" for a number literal, else "" (the default stays).
std::string wholeFloat(WidgetContext& g, const Expression* value) {
    auto* number = as<NumberLiteral>(value);
    return number ? integerDigits(g, number) + ".0f" : std::string();
}

void emitSize(WidgetContext& g, const WidgetNode* node, const char* styleWord, const char* plainWord,
              const std::string& variable, const std::string& reference) {
    const std::string size = sizeText(g, firstPresent(node, styleWord, plainWord), reference);
    if (!size.empty()) g.out << "        " << variable << " = " << size << ";\n";
}

void emitShadowAndBody(std::ostream& out, const UlvexColor& colour) {
    out << "        if (elevation > 0) {\n";
    out << "            float shadowBlur = elevation * 3.0f;\n";
    out << "            float shadowOffsetY = elevation * 1.5f;\n";
    out << "            NVGpaint shadowPaint = nvgBoxGradient(vg, cardX, cardY + shadowOffsetY, cardW, cardH, radius, "
           "shadowBlur, nvgRGBA(0, 0, 0, 80), nvgRGBA(0, 0, 0, 0));\n";
    out << "            nvgBeginPath(vg);\n";
    out << "            nvgRect(vg, cardX - shadowBlur - 5, cardY - shadowBlur - 5, cardW + 2 * shadowBlur + 10, "
           "cardH + 2 * shadowBlur + 10);\n";
    out << "            nvgRoundedRect(vg, cardX, cardY, cardW, cardH, radius);\n";
    out << "            nvgPathWinding(vg, NVG_HOLE);\n";
    out << "            nvgFillPaint(vg, shadowPaint);\n";
    out << "            nvgFill(vg);\n";
    out << "        }\n";
    // Always opaque, whatever alpha the colour has.
    out << "        nvgBeginPath(vg);\n";
    out << "        nvgRoundedRect(vg, cardX, cardY, cardW, cardH, radius);\n";
    out << "        nvgFillColor(vg, nvgRGBA(" << channel(colour.r) << ", " << channel(colour.g) << ", "
        << channel(colour.b) << ", 255));\n";
    out << "        nvgFill(vg);\n";
}

}  // namespace

void cardWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string colourWords = "#FFFFFF";
    bool isHex = true;
    colourText(firstOf(node, {word::kStyleBackground, word::kBackground, word::kStyleColour}), colourWords, isHex);
    const UlvexColor colour = parseUlvexColor(colourWords, isHex);
    const std::string radius = wholeFloat(g, firstPresent(node, word::kStyleCornerRadius, word::kCornerRadius));
    // "நிழல்" is the elevation word that a card's style block can hold.
    const std::string elevation = wholeFloat(g, firstOf(node, {word::kStyleElevation, word::kElevation, word::kStyleShadow}));

    std::ostream& out = g.out;
    out << kOpenBlock;
    // Read before cardX is declared: a card inside a card is handed
    // "cardX + 15.0f", its parent's corner.
    out << "        const float cardLeft = std::floor(" << x << ");\n";
    out << "        const float cardTop = std::floor(" << y << ");\n";
    out << "        float cardX = cardLeft;\n";
    out << "        float cardY = cardTop;\n";
    out << "        float winWidth = (float)EM_ASM_DOUBLE({ return window.innerWidth; });\n";
    out << "        float winHeight = (float)EM_ASM_DOUBLE({ return window.innerHeight; });\n";
    out << "        (void)winWidth; (void)winHeight;\n";
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    emitChildHeights(g, children);
    out << "        float cardW = " << unitText(kCardKind.boxWidth) << ";\n";
    emitSize(g, node, word::kStyleWidth, word::kWidth, "cardW", kWidthReference);
    // Never wider than the room its parent offers.
    out << "        float offeredW = forcedW > 0.0f ? forcedW : winWidth;\n";
    out << "        if (cardW > offeredW) cardW = offeredW;\n";
    out << "        float cardH = "
        << (children.empty() ? unitText(kCardKind.boxHeight) : "30.0f + " + stackedHeights(children, "10.0f")) << ";\n";
    emitSize(g, node, word::kStyleHeight, word::kHeight, "cardH", kHeightReference);
    out << "        if (forcedH > 0.0f) cardH = forcedH;\n";
    out << "        float radius = 12.0f;\n";
    if (!radius.empty()) out << "        radius = " << radius << ";\n";
    out << "        float elevation = 4.0f;\n";
    if (!elevation.empty()) out << "        elevation = " << elevation << ";\n";
    emitShadowAndBody(out, colour);

    out << "        nvgSave(vg);\n";
    out << "        nvgIntersectScissor(vg, cardX, cardY, cardW, cardH);\n";
    out << "        float oldClipX = g_currentClipX, oldClipY = g_currentClipY, oldClipW = g_currentClipW, "
           "oldClipH = g_currentClipH;\n";
    out << "        ulvex_clip_within(cardX, cardY, cardW, cardH);\n";
    out << "        float oldForcedW = forcedW;\n";
    out << "        float oldForcedH = forcedH;\n";
    // The children are sized by the card's inside, their heights their own.
    out << "        forcedW = cardW - 30.0f;\n";
    out << "        forcedH = -1.0f;\n";
    out << "        float currentChildY = cardY + 15.0f;\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        const std::string height = "childHeights[" + std::to_string(i) + "]";
        out << "        {\n";
        if (movesParentCursor(child->kind)) {
            // The child moves the cursor past itself.
            out << "            float writtenBackY = currentChildY;\n";
            emitWidget(g, child, "cardX + 15.0f", "writtenBackY");
            out << "            if (" << height << " >= 0.0f) currentChildY = writtenBackY + 10.0f;\n";
        } else {
            emitWidget(g, child, "cardX + 15.0f", "currentChildY");
            out << "            if (" << height << " >= 0.0f) currentChildY += " << height << " + 10.0f;\n";
        }
        out << "        }\n";
    });
    out << "        (void)currentChildY;\n";
    out << "        forcedW = oldForcedW;\n";
    out << "        forcedH = oldForcedH;\n";
    out << "        g_currentClipX = oldClipX; g_currentClipY = oldClipY; g_currentClipW = oldClipW; "
           "g_currentClipH = oldClipH;\n";
    out << "        nvgRestore(vg);\n";
    out << kCloseBlock;
}

// Estimated as its first child with a margin of 10 on every side; drawn as
// its children stacked.
const KindDescription kCardKind = {
    word::kCard, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kBackground}, {word::kCornerRadius, SettingValue::WholeNumber},
     {word::kElevation, SettingValue::WholeNumber}},
    350, 200,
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
