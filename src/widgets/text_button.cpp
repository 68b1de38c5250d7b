// The text button: a label with no background that changes colour under the
// pointer and runs its handler on a click. Unstyled, it is drawn in a link's
// blue, which reads on the page's white and on most light or dark fills. It is 40 pixels high and as wide
// as its label, measured in the font it is drawn in, plus 16. Its colours and
// size are settled while generating; the pointer and the drawing are the
// prelude's.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "runtime/web/kind_buttons.h"
#include "widgets/drawn_width.h"
#include "widgets/kind.h"
#include "widgets/metric_lookup.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

UlvexColor colourOr(WidgetContext& g, const WidgetNode* node, const char* word, const char* fallback) {
    std::string text;
    bool isHex = false;
    if (!colourText(property(node, word), text, isHex)) return colourOf(g, fallback);
    return parseUlvexColor(text, isHex);
}

const char* const kLinkColour = "#1E88E5";

}  // namespace

void textButtonWidget(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y) {
    // The runtime's default size, as its code writes it.
    static const std::string baseSize = to_fstr(UlvexTextButtonStyle{}.size);
    float size = UlvexTextButtonStyle{}.size;
    if (auto* n = as<NumberLiteral>(property(node, word::kStyleSize))) size = numberValue(g, n);
    const std::vector<SettingsField> fields = {
        {quoted(cssColour(colourOr(g, node, word::kStyleColour, kLinkColour))), ""},
        {quoted(cssColour(colourOr(g, node, word::kStyleHoverColour, "#3AAD68"))), ""},
        {to_fstr(size), baseSize.c_str()},
    };
    const Expression* handler = property(node, word::kOnPress);

    std::ostream& out = g.out;
    out << kOpenBlock;
    out << "        static const UlvexTextButtonStyle kTextButton = " << settingsInitialiser(fields, 2) << ";\n";
    const std::string label = shownLabel(g, property(node, word::kText), "Home", "txtText", "        ");
    out << "        const UlvexTextButton b = ulvex_text_button_place(kTextButton, " << x << ", " << y << ", " << label
        << ");\n";
    if (handler != nullptr || !node->onPressStatements.empty()) {
        out << "        if (ulvex_text_button_pointer(b)) {\n";
        emitHandler(g, node, handler, "உரைபொத்தான் செயல் பிழை", "            ");
        out << "        }\n";
    } else {
        out << "        ulvex_text_button_pointer(b);\n";
    }
    out << "        ulvex_text_button_draw(kTextButton, b);\n";
    out << kCloseBlock;
}

// As wide as its label at its style's size; never sized by the program.
const KindDescription kTextButtonKind = {
    word::kTextButton, nullptr, {{word::kOnPress}}, 0, kUlvexTextButtonHeight,
    [](const KindDescription&, const WidgetNode& w) {
        const float size = metric::lookupInteger(w, {word::kStyleSize}).value_or(UlvexTextButtonStyle{}.size);
        return metric::labelledButtonWidth(w, size);
    },
    metric::fixedHeight, drawnTextButtonWidth, nullptr, textButtonWidget,
};

}  // namespace widgets
