#include "parser/widget_words.h"
#include "widgets/input_element.h"

#include <cctype>
#include <ostream>

#include "cpp_text/translation_text.h"

namespace widgets {

void emitPlaceInput(std::ostream& out, const InputElement& element, const std::string& indent) {
    out << indent << "ulvex_place_input(" << element.kind << ", " << element.id << ", " << element.hint << ", "
        << element.colour << ", " << element.background << ", UlvexInputBox{" << element.x << ", " << element.y
        << ", " << element.width << ", " << element.height << ", " << element.fontSize << "});\n";
}

std::string idText(const WidgetNode* node) {
    return literalText(node, word::kIdentity, "");
}

std::string elementId(WidgetContext& g, const WidgetNode* node, const std::string& prefix) {
    const std::string own = idText(node);
    return own.empty() ? prefix + std::to_string(identity(g, node)) : own;
}

std::string numberDigits(WidgetContext& g, const WidgetNode* node, const char* first, const char* second) {
    auto* number = as<NumberLiteral>(second ? firstPresent(node, first, second) : property(node, first));
    return number ? integerDigits(g, number) : "";
}

std::string literalText(const WidgetNode* node, const char* word, const std::string& fallback) {
    auto* text = as<StringLiteral>(property(node, word));
    return text ? decodeTextLiteral(text->value) : fallback;
}

std::string colourWord(const WidgetNode* node, const char* first, const char* second, const std::string& fallback) {
    std::string text;
    bool isHex = false;
    const Expression* value = second ? firstPresent(node, first, second) : property(node, first);
    return colourText(value, text, isHex) ? text : fallback;
}

std::string channelAssignments(WidgetContext& g, const std::string& colour) {
    const UlvexColor c = colourOf(g, colour);
    return "r = " + std::to_string(channel(c.r)) + "; g = " + std::to_string(channel(c.g)) +
           "; b = " + std::to_string(channel(c.b)) + "; a = " + std::to_string(channel(c.a)) + ";";
}

void emitAdvance(std::ostream& out, const std::string& y, const std::string& amount, const std::string& indent) {
    if (isLiteralPosition(y) || y.empty()) return;
    // Only a variable can be moved; an expression handed as a place stays.
    for (char c : y) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return;
    }
    out << indent << y << " += " << amount << ";\n";
}

}  // namespace widgets
