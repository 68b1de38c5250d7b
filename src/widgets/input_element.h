// What the text field, the password field and the search bar share: the
// element that each keeps over the canvas (found or made by id, placed every
// frame in page coordinates, hidden while an alert blocks the page), the id
// that keys its text, and the number and text properties they read.
#ifndef KELA_WIDGETS_INPUT_ELEMENT_H
#define KELA_WIDGETS_INPUT_ELEMENT_H

#include <string>

#include "widgets/widgets.h"

namespace widgets {

// The call that places an element; every text is a C++ expression handed to
// the page's script as an argument.
struct InputElement {
    const char* kind;  // "ULVEX_INPUT_TEXT", "ULVEX_INPUT_TEXTAREA", "ULVEX_INPUT_PASSWORD", "ULVEX_INPUT_SEARCH"
    std::string id;    // a const char* expression
    std::string hint;
    std::string colour = "\"\"";
    std::string background = "\"\"";
    std::string x{}, y{}, width{}, height{}, fontSize = "16.0f";
};
void emitPlaceInput(std::ostream& out, const InputElement& element, const std::string& indent);

// The text of the widget's "அடையாளம்" when it is a text literal, else "".
std::string idText(const WidgetNode* node);

// The element id and value key: the widget's own id, or `prefix` and the
// node's identity when it has none.
std::string elementId(WidgetContext& g, const WidgetNode* node, const std::string& prefix);

// The integer lexeme of the first present of two words, Tamil digits read by
// value, when it is a number; "" otherwise.
std::string numberDigits(WidgetContext& g, const WidgetNode* node, const char* first, const char* second);

// The text of a text literal property, or `fallback`.
std::string literalText(const WidgetNode* node, const char* word, const std::string& fallback);

// A colour property's text (first present word decides), or `fallback`.
std::string colourWord(const WidgetNode* node, const char* first, const char* second, const std::string& fallback);

// "r = ..; g = ..; b = ..; a = ..;" of a colour text for int locals.
std::string channelAssignments(WidgetContext& g, const std::string& colour);

// Adds `amount` to the parent's running vertical position, when `y` names a
// variable of the parent rather than a fixed place.
void emitAdvance(std::ostream& out, const std::string& y, const std::string& amount, const std::string& indent);

}  // namespace widgets

#endif  // KELA_WIDGETS_INPUT_ELEMENT_H
