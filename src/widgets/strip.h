// The start of the indicator kinds' blocks (divider, progress bar, info bar):
// a strip placed at the floor of its position and sized by its width and
// height words, the parent's imposed size, and the window.
#ifndef KELA_WIDGETS_STRIP_H
#define KELA_WIDGETS_STRIP_H

#include <string>

#include "widgets/widgets.h"

namespace widgets {

// Declares stripX, stripY, winWidth, winHeight, stripW and stripH (floats):
// the defaults, then "style_அகலம்"/"அகலம்" and "style_உயரம்"/"உயரம்" (the
// first present word decides), then forcedW/forcedH when positive, then the
// width kept within the window.
void emitStrip(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y, float width,
               float height);

// Declares the int channels r, g, b, a: the fallback (red, green, blue, alpha
// 0 to 255), then the colour that `value` gives (a colour or string literal;
// anything else keeps the fallback).
struct Channels {
    int r, g, b, a;
};
void emitChannels(WidgetContext& g, const Expression* value, Channels fallback);
// The channels of the colour that `value` gives; false (and `channels` left
// as it is) for a value that gives none.
bool channelsOf(WidgetContext& g, const Expression* value, Channels& channels);

}  // namespace widgets

#endif  // KELA_WIDGETS_STRIP_H
