// The container's style, settled while generating: its own properties win
// over those of its box style children, and among those the last one wins
// (the picture excepted: the first that names one). Also its animation.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/container.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

// A colour value: a text, a colour literal or நிறம்.name. True when the
// value has one of these forms, even when the name is not a known colour
// (the colour is then left as it was).
bool readColour(WidgetContext& g, const Expression* value, UlvexColor& colour) {
    std::string text;
    bool isHex = false;
    if (colourText(value, text, isHex)) {
        colour = parseUlvexColor(text, isHex);
        return true;
    }
    auto* member = as<GetExpression>(value);
    auto* object = member ? as<VariableAccess>(member->object.get()) : nullptr;
    if (object == nullptr || object->name != word::kColour) return false;
    auto found = ulvex_colors.find(member->member.value);
    if (found != ulvex_colors.end()) colour = found->second;
    return true;
}

// A whole number as a float literal, its digits read by value.
void addWhole(WidgetContext& g, const Expression* value, std::vector<std::string>& assignments) {
    if (auto* number = as<NumberLiteral>(value)) assignments.push_back(integerDigits(g, number) + ".0f");
}

void applyStyleChild(WidgetContext& g, const WidgetNode* child, BoxStyle& style) {
    if (const Expression* width = property(child, word::kWidth)) style.width = width;
    if (const Expression* height = property(child, word::kHeight)) style.height = height;
    addWhole(g, property(child, word::kCornerRadius), style.radii);
    addWhole(g, property(child, word::kShadow), style.shadows);
    readColour(g, firstPresent(child, word::kBackground, word::kBoxBackground), style.fill);
    const Expression* hover = firstPresent(child, word::kStyleHoverColour, word::kHoverColour);
    style.hasHover = readColour(g, hover, style.hover) || style.hasHover;
    if (style.picture == nullptr) style.picture = property(child, word::kBackgroundImage);
}

void emitColourTarget(std::ostream& out, const UlvexColor& target) {
    out << "        {\n";
    out << "            NVGcolor targetCol = " << nvgRGBAfText(target) << ";\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "            box.colour = lerpColor(box.colour, targetCol, t);\n";
    out << "#else\n";
    out << "            if (animActive) box.colour = targetCol;\n";
    out << "#endif\n";
    out << "        }\n";
}

void emitNumericTarget(std::ostream& out, const std::string& word, float value) {
    const std::string v = to_fstr(value);
    if (word == word::kWidth) {
        out << "        box.w = lerp(box.w, " << v << ", t);\n";
    } else if (word == word::kHeight) {
        out << "        box.h = lerp(box.h, " << v << ", t);\n";
    } else if (word == "கி_நகர்வு") {
        out << "        box.x = lerp(box.x, box.x + " << v << ", t);\n";
    } else if (word == "நெ_நகர்வு") {
        out << "        box.y = lerp(box.y, box.y + " << v << ", t);\n";
    } else if (word == word::kCornerRadius) {
        out << "        box.radius = lerp(box.radius, " << v << ", t);\n";
    } else if (word == "விரிவு") {
        // Grows about its centre.
        out << "        {\n";
        out << "            float scale = lerp(1.0f, " << v << ", t);\n";
        out << "            box.x -= (box.w * scale - box.w) / 2.0f;\n";
        out << "            box.y -= (box.h * scale - box.h) / 2.0f;\n";
        out << "            box.w *= scale;\n";
        out << "            box.h *= scale;\n";
        out << "        }\n";
    }
}

}  // namespace

bool isBoxStyle(const WidgetNode* child) { return child->kind == word::kBoxStyle; }

BoxStyle boxStyleOf(WidgetContext& g, const WidgetNode* node) {
    BoxStyle style;
    for (const StatementPtr& statement : node->children) {
        auto* child = as<WidgetNode>(statement.get());
        if (child != nullptr && isBoxStyle(child)) applyStyleChild(g, child, style);
    }
    if (node->properties.count(word::kStyleWidth) || node->properties.count(word::kWidth)) {
        style.width = firstPresent(node, word::kStyleWidth, word::kWidth);
    }
    if (node->properties.count(word::kStyleHeight) || node->properties.count(word::kHeight)) {
        style.height = firstPresent(node, word::kStyleHeight, word::kHeight);
    }
    addWhole(g, firstPresent(node, word::kStyleCornerRadius, word::kCornerRadius), style.radii);
    addWhole(g, property(node, word::kShadow), style.shadows);
    readColour(g, property(node, word::kBackground), style.fill);
    style.hasHover = readColour(g, property(node, word::kStyleHoverColour), style.hover) || style.hasHover;
    if (const Expression* picture = property(node, word::kBackgroundImage)) style.picture = picture;
    return style;
}

void emitBoxAnimation(WidgetContext& g, const WidgetNode* node, const BoxStyle& style) {
    const AnimationNode& animation = *node->animation;
    std::ostream& out = g.out;
    out << "        bool animActive = false;\n";
    out << "        std::string aCond = " << textLiteral(animation.trigger) << ";\n";
    out << "        if (aCond == \"மவுஸ்_மேலே\" || aCond == \"hover\" || aCond == \"சுட்டி_மேல்\") {\n";
    out << "            animActive = box.hover;\n";
    out << "            if (box.hover) EM_ASM(document.body.style.cursor = 'pointer');\n";
    out << "        } else if (aCond == \"தானாக\") {\n";
    out << "            animActive = true;\n";
    out << "        }\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        float progress = updateProgress(" << identity(g, node) << "ULL, aCond, animActive, box.y, winHeight, "
        << defaultFloat(animation.duration) << ");\n";
    out << "        float t = getCurveValue(" << textLiteral(animation.curve) << ", progress);\n";
    out << "#else\n";
    out << "        float t = animActive ? 1.0f : 0.0f;\n";
    out << "#endif\n";
    out << "        (void)t;\n";
    for (const auto& target : animation.numericTargets) emitNumericTarget(out, target.first, target.second);
    // Both fill words may be given: each applies in turn, in key order.
    bool fillTarget = false;
    for (const auto& target : animation.colorTargets) {
        if (target.first != word::kBackground && target.first != word::kBoxBackground) continue;
        emitColourTarget(out, colourOf(g, decodeTextLiteral(target.second)));
        fillTarget = true;
    }
    // Without a fill target the hover colour is faded to instead.
    if (!fillTarget && style.hasHover) emitColourTarget(out, style.hover);
}

}  // namespace widgets
