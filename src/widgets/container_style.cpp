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

// A channel as to_fstr writes it, without the zeros that end it: the same
// float, in fewer bytes for each of a page's many boxes.
std::string channelText(float value) {
    std::string text = to_fstr(value);
    if (text.size() < 2 || text.back() != 'f' || text.find('.') == std::string::npos) return text;
    text.pop_back();
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') return text.substr(0, text.size() - 1);
    return text + "f";
}

// An animation's target for `word`, "NAN" for none.
std::string targetOf(const AnimationNode& animation, const std::string& word) {
    auto found = animation.numericTargets.find(word);
    return found == animation.numericTargets.end() ? "NAN" : to_fstr(found->second);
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

std::string colourFloats(const UlvexColor& c) {
    return "{" + channelText(c.r) + ", " + channelText(c.g) + ", " + channelText(c.b) + ", " + channelText(c.a) + "}";
}

void emitBoxAnimation(WidgetContext& g, const WidgetNode* node, const BoxStyle& style) {
    const AnimationNode& animation = *node->animation;
    // Both fill words may be given: each applies in turn, in key order.
    std::vector<std::string> fills;
    for (const auto& target : animation.colorTargets) {
        if (target.first != word::kBackground && target.first != word::kBoxBackground) continue;
        fills.push_back(colourFloats(colourOf(g, decodeTextLiteral(target.second))));
    }
    // Without a fill target the hover colour is faded to instead.
    if (fills.empty() && style.hasHover) fills.push_back(colourFloats(style.hover));
    std::string fillText = "{";
    for (std::size_t i = 0; i < fills.size(); ++i) fillText += (i > 0 ? ", " : "") + fills[i];
    const std::vector<SettingsField> fields = {
        {textLiteral(animation.trigger), "\"\""},
        {defaultFloat(animation.duration), "0"},
        {textLiteral(animation.curve), "\"linear\""},
        {targetOf(animation, word::kWidth), "NAN"},
        {targetOf(animation, word::kHeight), "NAN"},
        {targetOf(animation, "கி_நகர்வு"), "NAN"},
        {targetOf(animation, "நெ_நகர்வு"), "NAN"},
        {targetOf(animation, word::kCornerRadius), "NAN"},
        {targetOf(animation, "விரிவு"), "NAN"},
        {std::to_string(fills.size()), "0"},
        {fillText + "}", "{}"},
    };
    g.out << "        static const UlvexBoxMotion kMotion = " << settingsInitialiser(fields, 0) << ";\n";
    g.out << "        ulvex_box_animate(kMotion, box, " << identity(g, node) << "ULL);\n";
}

}  // namespace widgets
