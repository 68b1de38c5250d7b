// What the check box, the radio button and the switch share: their colours as
// integer channels, the initial state and the box size.
#ifndef KELA_WIDGETS_TOGGLES_H
#define KELA_WIDGETS_TOGGLES_H

#include <string>

#include "widgets/strip.h"
#include "widgets/widgets.h"

namespace widgets {

// The colour of a colour or text literal under `word`, else `fallback`.
Channels colourProperty(WidgetContext& g, const WidgetNode* node, const char* word, Channels fallback);
Channels channelsOf(const UlvexColor& colour);
// "{r, g, b}": the check box and the radio button draw opaque.
std::string rgbText(const Channels& colour);

// Whether a property holds the truth literal.
bool isTrue(const Expression* value);

}  // namespace widgets

#endif  // KELA_WIDGETS_TOGGLES_H
