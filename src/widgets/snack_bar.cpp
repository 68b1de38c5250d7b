// The snack bar is a value, not a drawing: a callable that, each time it is
// called, hands its message and colour to the notification bar that the end
// of every frame slides in, shows for two and a half seconds and slides out.
// Where a widget is drawn it draws nothing; written as a statement it is
// called there.
#include "cpp_text/translation_text.h"
#include "parser/widget_words.h"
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

// The message as a std::any expression, evaluated when the bar is shown.
std::string messageText(WidgetContext& g, const WidgetNode* node) {
    if (const Expression* message = property(node, word::kMessage)) {
        return "std::any(fn_any_to_string(" + g.anyText(message) + "))";
    }
    if (node->children.empty()) return "std::any(std::string(" + quoted(kNoMessage) + "))";
    auto* widget = as<WidgetNode>(node->children.front().get());
    const Expression* text = widget != nullptr ? property(widget, word::kText) : nullptr;
    if (text == nullptr) return "std::any(std::string(" + quoted(kWidgetWithoutText) + "))";
    return "std::any(fn_any_to_string(" + g.anyText(text) + "))";
}

}  // namespace

void snackBarWidget(WidgetContext&, const WidgetNode*, const std::string&, const std::string&) {}

void snackBarValue(WidgetContext& g, const WidgetNode* node) {
    const UlvexColor colour = barColour(g, node);
    const std::string message = messageText(g, node);
    std::ostream& out = g.out;
    // Line breaks inside: the clock is read through a directive of its own.
    out << "std::function<std::any()>([=]() mutable -> std::any {\n";
    out << "        global_vars[\"active_sb\"] = std::any(true);\n";
    out << "#ifdef __EMSCRIPTEN__\n";
    out << "        global_vars[\"sb_start_time\"] = std::any((double)emscripten_get_now());\n";
    out << "#else\n";
    out << "        global_vars[\"sb_start_time\"] = std::any(0.0);\n";
    out << "#endif\n";
    out << "        global_vars[\"sb_y_pos\"] = std::any(-100.0f);\n";
    out << "        global_vars[\"sb_msg\"] = " << message << ";\n";
    out << "        global_vars[\"sb_bg_r\"] = std::any((int)" << channel(colour.r) << ");\n";
    out << "        global_vars[\"sb_bg_g\"] = std::any((int)" << channel(colour.g) << ");\n";
    out << "        global_vars[\"sb_bg_b\"] = std::any((int)" << channel(colour.b) << ");\n";
    out << "        return std::any();\n";
    out << "    })";
}

}  // namespace widgets
