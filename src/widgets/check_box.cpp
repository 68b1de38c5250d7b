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
    const bool sized = property(node, word::kStyleWidth) || property(node, word::kWidth) || property(node, word::kStyleHeight) ||
                       property(node, word::kHeight);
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
    // Sizes the program writes, and the label's drawn height, may read the
    // window.
    if (sized || label != nullptr) {
        out << "        float winWidth = ulvex_window_width();\n";
        out << "        float winHeight = ulvex_window_height();\n";
        out << "        (void)winWidth; (void)winHeight;\n";
    }
    emitSizes(g, node, "cb_w", "cb_h", defaultFloat(kCheckBoxKind.boxWidth));
    out << "        float cbX = " << x << ";\n";
    out << "        float cbY = " << y << ";\n";
    out << "        static const UlvexCheckBoxStyle kCheck = " << settingsInitialiser(look, 0) << ";\n";
    std::string labelText = "\"\"";
    if (textLabel) {
        labelText = literalText(label);
        if (labelText.empty()) labelText = "(" + shownText(g, label) + ").c_str()";
    }
    out << "        ulvex_check_box(kCheck, " << state << ", cbX, cbY, cb_w, cb_h, " << labelText << ");\n";
    if (label != nullptr) {
        out << "        {\n";
        out << "            float cbChildX = cbX + cb_w + 12;\n";
        // The label's line, centred on the box.
        out << "            float cbTextY = cbY + (cb_h - " << drawnHeight(g, label) << ") / 2;\n";
        emitWidget(g, label, "cbChildX", "cbTextY");
        out << "        }\n";
    }
    if (!name.empty()) out << "        ulvex_check_box_message(" << name << ", cbX, cbY, cb_w, cb_h);\n";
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
