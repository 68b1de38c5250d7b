// The check box: a rounded box that flips on a click on itself or on its
// label, optionally bound both ways to a program variable whose validation
// message it shows below itself. What every check box does (the pointer, the
// click, the binding, the drawing) is the prelude's; its code holds its
// settings, the program's sizes and its label.
#include "parser/widget_words.h"
#include "runtime/web/kind_check_box.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/toggles.h"

namespace widgets {

void checkBoxWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    std::string name;  // the bound variable, as a C++ literal; "" when unbound
    if (auto* binding = as<StringLiteral>(property(node, word::kIdentity))) {
        name = textLiteral(binding->value);
    }
    const std::string state = "checked_" + std::to_string(identity(g, node));
    const WidgetNode* label = nullptr;
    if (!node->children.empty()) label = as<WidgetNode>(node->children.front().get());
    const bool textLabel = label != nullptr && label->kind == word::kText;
    // Each field beside the runtime's default of it, in the struct's order.
    static const UlvexCheckBoxStyle base;
    static const Channels on = channelsOf(base.on), off = channelsOf(base.off);
    static const std::string baseName = quoted(base.name), baseOn = rgbText(on), baseOff = rgbText(off),
                             baseSize = defaultFloat(base.labelSize), baseWeight = quoted(base.labelWeight),
                             baseFont = quoted(base.labelFont);
    std::vector<SettingsField> look = {
        {name.empty() ? baseName : name, baseName.c_str()},
        {rgbText(colourProperty(g, node, word::kSelectedColour, on)), baseOn.c_str()},
        {rgbText(colourProperty(g, node, word::kUnselectedColour, off)), baseOff.c_str()},
    };
    if (textLabel) {
        const StyleTexts style = styleTexts(label->textStyle);
        look.push_back({label->textStyle.fontSize > 0 ? defaultFloat(label->textStyle.fontSize) : baseSize,
                        baseSize.c_str()});
        // An unwritten weight is the text's regular one, written as the
        // number that the text layer measures.
        look.push_back({quoted(style.weight.empty() ? "400" : style.weight), baseWeight.c_str()});
        look.push_back({quoted(style.fontPath), baseFont.c_str()});
    }

    std::ostream& out = g.out;
    out << "    {\n";
    out << "        static bool " << state << " = " << (isTrue(property(node, word::kCheckBoxState)) ? "true" : "false")
        << ";\n";
    out << "        static const UlvexCheckBoxStyle kCheck = " << settingsInitialiser(look, 0) << ";\n";
    const std::string width = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), kWidthReference);
    const std::string height = sizeText(g, firstPresent(node, word::kStyleHeight, word::kHeight), kHeightReference);
    // Sizes the program writes, and a label's drawn height, may read the
    // window.
    const std::string labelHeight = label != nullptr && !textLabel ? drawnHeight(g, label) : std::string();
    const std::string read = width + height + labelHeight;
    if (read.find("winWidth") != std::string::npos) out << "        float winWidth = ulvex_window_width();\n";
    if (read.find("winHeight") != std::string::npos) out << "        float winHeight = ulvex_window_height();\n";
    std::string labelText = "nullptr";
    if (textLabel) {
        labelText = literalText(label);
        if (labelText.empty()) labelText = "(" + shownText(g, label) + ").c_str()";
    }
    std::string sizes;
    if (!width.empty() || !height.empty()) {
        sizes = ", " + (width.empty() ? defaultFloat(kCheckBoxKind.boxWidth) : width) + ", " +
                (height.empty() ? defaultFloat(kCheckBoxKind.boxHeight) : height);
    }
    out << "        UlvexCheck cb = ulvex_check_box(kCheck, " << state << ", " << x << ", " << y << ", forcedW, forcedH, "
        << labelText << sizes << ");\n";
    if (label != nullptr) {
        // A label of another kind has its line centred on the box here.
        if (!textLabel) out << "        cb.labelY = cb.y + (cb.h - " << labelHeight << ") / 2;\n";
        emitWidget(g, label, "cb.labelX", "cb.labelY");
    }
    if (!name.empty()) out << "        ulvex_check_box_message(kCheck, cb);\n";
    out << "    }\n";
}

// The box, then the label's gap and its label, the first child; as tall as
// the box or the label.
const KindDescription kCheckBoxKind = {
    word::kCheckBox, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kSelectedColour}, {word::kUnselectedColour}, {word::kCheckBoxState}},
    kUlvexCheckBoxSize, kUlvexCheckBoxSize,
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> width = metric::styledWidth(w)) return *width;
        return w.children.empty() ? kind.boxWidth
                                  : kind.boxWidth + kUlvexCheckBoxLabelGap + metric::firstChildWidth(kind, w);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> height = metric::styledHeight(w)) return *height;
        const float label = metric::firstChildHeight(kind, w);
        return label > kind.boxHeight ? label : kind.boxHeight;
    },
    drawnCheckBoxWidth, nullptr, checkBoxWidget,
};

}  // namespace widgets
