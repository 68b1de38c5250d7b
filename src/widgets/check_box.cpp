// The check box: a rounded box that flips on a click on itself or on its
// label, optionally bound both ways to a program variable whose validation
// message it shows below itself. What every check box does (the pointer, the
// click, the binding, the drawing) is the prelude's; its code holds its
// settings, the program's sizes and its label.
#include "parser/widget_words.h"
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
    std::vector<SettingsField> look = {
        {name.empty() ? "\"\"" : name, "\"\""},
        {rgbText(colourProperty(g, node, word::kSelectedColour, {33, 150, 243, 255})), "{33, 150, 243}"},
        {rgbText(colourProperty(g, node, word::kUnselectedColour, {117, 117, 117, 255})), "{117, 117, 117}"},
    };
    if (textLabel) {
        const StyleTexts style = styleTexts(label->textStyle);
        look.push_back({defaultFloat(label->textStyle.fontSize > 0 ? label->textStyle.fontSize : 16.0f), "16"});
        look.push_back({quoted(style.weight.empty() ? "400" : style.weight), "\"normal\""});
        look.push_back({quoted(style.fontPath), "\"\""});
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

// The box, then a gap of 12 and its label, the first child; as tall as the
// box or the label.
const KindDescription kCheckBoxKind = {
    word::kCheckBox, nullptr,
    {{word::kWidth}, {word::kHeight}, {word::kSelectedColour}, {word::kUnselectedColour}, {word::kCheckBoxState}},
    24, 24,
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> width = metric::styledWidth(w)) return *width;
        return w.children.empty() ? kind.boxWidth : kind.boxWidth + 12.0f + metric::firstChildWidth(kind, w);
    },
    [](const KindDescription& kind, const WidgetNode& w) {
        if (std::optional<float> height = metric::styledHeight(w)) return *height;
        const float label = metric::firstChildHeight(kind, w);
        return label > kind.boxHeight ? label : kind.boxHeight;
    },
    drawnCheckBoxWidth, nullptr, checkBoxWidget,
};

}  // namespace widgets
