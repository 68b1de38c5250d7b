// The snack bar is a value, not a drawing: a callable that, each time it is
// called, hands its message and colour to the prelude's notification bar,
// which the end of every frame slides in, shows for two and a half seconds
// and slides out.
// Where a widget is drawn it draws nothing; written as a statement it is
// called there.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/widgets.h"

namespace widgets {

namespace {

const char* const kNoMessage = "இப்போது இல்லை நீ பிறகு சேர்த்துக்கலாம் ";
const char* const kWidgetWithoutText = "தகவல்";

UlvexColor barColour(WidgetContext& g, const WidgetNode* node) {
    std::string text;
    bool isHex = false;
    if (colourText(property(node, word::kBackground), text, isHex)) return parseUlvexColor(text, isHex);
    auto* bar = as<SnackBarNode>(node);
    return colourOf(g, bar != nullptr ? decodeTextLiteral(bar->background) : "#333333");
}

// The message as a std::string expression, evaluated when the bar is shown.
std::string messageText(WidgetContext& g, const WidgetNode* node) {
    if (const Expression* message = property(node, word::kMessage)) return "fn_any_to_string(" + g.anyText(message) + ")";
    if (node->children.empty()) return "std::string(" + quoted(kNoMessage) + ")";
    auto* widget = as<WidgetNode>(node->children.front().get());
    const Expression* text = widget != nullptr ? property(widget, word::kText) : nullptr;
    if (text == nullptr) return "std::string(" + quoted(kWidgetWithoutText) + ")";
    return "fn_any_to_string(" + g.anyText(text) + ")";
}

}  // namespace

void snackBarWidget(WidgetContext&, const WidgetNode*, const std::string&, const std::string&) {}

void snackBarValue(WidgetContext& g, const WidgetNode* node) {
    const UlvexColor colour = barColour(g, node);
    g.out << "std::function<std::any()>([=]() mutable -> std::any {\n";
    g.out << "        ulvex_show_snack_bar(" << messageText(g, node) << ", " << channel(colour.r) << ", "
          << channel(colour.g) << ", " << channel(colour.b) << ");\n";
    g.out << "        return std::any();\n";
    g.out << "    })";
}

// A value, not a widget drawn in place: it has no size.
const KindDescription kSnackBarKind = {
    word::kSnackBar, nullptr, {{word::kMessage}, {word::kBackground}},
    0, 0, nullptr, nullptr, nullptr, nullptr, snackBarWidget, KindPlacement::AsValue,
};

}  // namespace widgets
