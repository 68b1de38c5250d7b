// The text widget: one line of text, re-evaluated every frame, shrunk to fit
// the width it is given, optionally fading in or counting up. Its look and
// what its animation does are settled while generating, the drawing is the
// prelude's; the text's code holds its settings, its value and its place.
#include "parser/widget_words.h"
#include "runtime/web/kind_text.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

// The fields of the prelude's UlvexTextStyle in order.
std::vector<SettingsField> textLook(WidgetContext& g, const WidgetNode* node) {
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexTextStyle base;
    static const std::string size = defaultFloat(base.size), colour = quoted(base.colour),
                             weight = quoted(base.weight), fontPath = quoted(base.fontPath),
                             countTo = defaultFloat(base.countTo);
    const auto truth = [](bool value) { return value ? "true" : "false"; };
    const StyleTexts style = styleTexts(node->textStyle);
    const bool centred = style.align == "மையம்" || style.align == "center";
    const AnimationNode* animation = node->animation.get();
    const bool fades = animation != nullptr && animation->numericTargets.count("மங்குநழுவு") > 0;
    const bool counts = animation != nullptr && animation->numericTargets.count(word::kValue) > 0;
    return {{node->textStyle.fontSize > 0 ? defaultFloat(node->textStyle.fontSize) : size, size.c_str()},
            {style.colour.empty() ? colour : quoted(cssColour(colourOf(g, style.colour))), colour.c_str()},
            // An unwritten weight is the regular one, written as the number
            // that the text layer measures.
            {quoted(style.weight.empty() ? "400" : style.weight), weight.c_str()},
            {truth(centred), truth(base.centred)},
            {truth(node->textStyle.underline), truth(base.underline)},
            {quoted(style.fontPath), fontPath.c_str()},
            {truth(fades), truth(base.fades)},
            {truth(counts), truth(base.counts)},
            {counts ? to_fstr(animation->numericTargets.at(word::kValue)) : countTo, countTo.c_str()}};
}

}  // namespace

std::string motionClock(WidgetContext& g, const WidgetNode* node) {
    const AnimationNode& animation = *node->animation;
    return "{" + quoted(animation.curve) + ", " + quoted(animation.trigger) + ", " + defaultFloat(animation.duration) +
           "}";
}

void textWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    const std::string look = settingsInitialiser(textLook(g, node), 0);
    const AnimationNode* animation = node->animation.get();
    // A text of every setting left as it is is a call, not a block of its
    // own: a list of thousands of texts compiles to thousands of calls.
    const bool plain = look == "{}" && animation == nullptr;
    std::string call = plain ? "ulvex_text_draw(kUlvexText, " : "ulvex_text_draw(kText, ";
    if (animation == nullptr) {
        call += shownArgument(g, node) + ", " + x + ", " + y + ", forcedW);";
    } else {
        call = "ulvex_text_animated(kText, {" + quoted(animation->curve) + ", " + quoted(animation->trigger) + ", " +
               defaultFloat(animation->duration) + "}, " + shownText(g, node) + ", " + x + ", " + y + ", forcedW, " +
               std::to_string(identity(g, node)) + "ULL, winHeight);";
    }
    std::ostream& out = g.out;
    if (plain) {
        out << "    " << call << "\n";
        return;
    }
    out << "    {\n";
    out << "        static const UlvexTextStyle kText = " << look << ";\n";
    out << "        " << call << "\n";
    out << "    }\n";
}

namespace {

// Estimated from its first text in key order (10 characters without one) at
// its style's font size.
float estimatedTextWidth(const KindDescription&, const WidgetNode& w) {
    const float fontSize = w.textStyle.fontSize > 0.0f
                               ? w.textStyle.fontSize
                               : metric::lookupInteger(w, {word::kStyleSize}).value_or(UlvexTextStyle{}.size);
    std::size_t length = 10;
    for (const auto& entry : w.properties) {
        if (auto* text = as<StringLiteral>(entry.second.get())) {
            length = metric::codePointCount(text->value);
            break;
        }
    }
    return static_cast<float>(length) * (0.65f * fontSize);
}

}  // namespace

// All it reads is every kind's: its text and its style.
const KindDescription kTextKind = {
    word::kText, nullptr, {}, 0, 0,
    estimatedTextWidth,
    [](const KindDescription&, const WidgetNode& w) {
        return w.textStyle.fontSize > 0.0f ? w.textStyle.fontSize : 20.0f;
    },
    drawnTextWidth, drawnTextHeight, textWidget,
};

}  // namespace widgets
