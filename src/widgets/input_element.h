// What the text field, the password field and the search bar share: the id
// that keys the text of the element each keeps over the canvas, and the
// number and text properties they read.
#ifndef KELA_WIDGETS_INPUT_ELEMENT_H
#define KELA_WIDGETS_INPUT_ELEMENT_H

#include <string>

#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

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
// The same colour as channels, or `fallback` (a runtime style's default).
Channels colourChannels(WidgetContext& g, const WidgetNode* node, const char* first, const char* second,
                        const Channels& fallback);

// Adds `amount` to the parent's running vertical position, when `y` names a
// variable of the parent rather than a fixed place.
void emitAdvance(std::ostream& out, const std::string& y, const std::string& amount, const std::string& indent);

}  // namespace widgets

#endif  // KELA_WIDGETS_INPUT_ELEMENT_H
