/*
 * Reads the settings of a text input from its syntax tree node while generating, and writes the
 * one statement that moves a layout's cursor past it. Each reader looks a property up and accepts
 * only a value it can settle now. Anything else gives the caller's fallback, an empty string or,
 * for an id, a made one.
 */
#include "parser/widget_words.h"
#include "widgets/input_element.h"

#include <cctype>
#include <ostream>

#include "cpp_text/translation_text.h"
#include "widgets/toggles.h"

namespace widgets {

std::string idText(const WidgetNode* node) {
    return literalText(node, word::kIdentity, "");
}

std::string elementId(WidgetContext& g, const WidgetNode* node, const std::string& prefix) {
    const std::string own = idText(node);
    // An id written as empty text counts as none: prefix "f" and identity 7 then give "f7".
    return own.empty() ? prefix + std::to_string(identity(g, node)) : own;
}

std::string numberDigits(WidgetContext& g, const WidgetNode* node, const char* first, const char* second) {
    // A null `second` means that there is one word to look up.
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

Channels colourChannels(WidgetContext& g, const WidgetNode* node, const char* first, const char* second,
                        const Channels& fallback) {
    std::string text;
    bool isHex = false;
    const Expression* value = second ? firstPresent(node, first, second) : property(node, first);
    return colourText(value, text, isHex) ? channelsOf(colourOf(g, text)) : fallback;
}

void emitAdvance(std::ostream& out, const std::string& y, const std::string& amount, const std::string& indent) {
    if (isLiteralPosition(y) || y.empty()) return;
    // Only a variable or a member through a pointer (a layout's spot) can be
    // moved; an expression handed as a place stays.
    const std::size_t arrow = y.find("->");
    // The arrow becomes an underscore for the check alone: "spot->y" is tested as "spot_y" and
    // passes, while "y + 4" stops at its space and "a->b->c" at its second arrow.
    const std::string name = arrow == std::string::npos ? y : y.substr(0, arrow) + "_" + y.substr(arrow + 2);
    for (char c : name) {
        // The cast is needed because isalnum is undefined for negative char values, which bytes
        // outside ASCII can be.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return;
    }
    out << indent << y << " += " << amount << ";\n";
}

}  // namespace widgets
