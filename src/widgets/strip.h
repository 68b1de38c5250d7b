// What the strip kinds (divider, progress bar, info bar) share: a strip
// placed at the floor of its position and sized by its width and height
// words, the parent's imposed size, and the window.
#ifndef KELA_WIDGETS_STRIP_H
#define KELA_WIDGETS_STRIP_H

#include <string>

#include "widgets/widgets.h"

namespace widgets {

// The prelude's UlvexStrip at the position texts, as a C++ expression: its
// kind's box, else "style_அகலம்"/"அகலம்" and "style_உயரம்"/"உயரம்" (the first
// present word decides), then the parent's imposed size and the window's
// bound (ulvex_strip).
std::string stripOf(WidgetContext& g, const WidgetNode* node, const std::string& x, const std::string& y,
                    const KindDescription& kind);

// A colour as integer channels, 0 to 255.
struct Channels {
    int r, g, b, a;
};
// A colour field of a runtime style (the kind headers, runtime/web/kind_*.h)
// as channels; three channels are opaque.
Channels channelsOf(const int (&colour)[4]);
Channels channelsOf(const int (&colour)[3]);
// The channels of the colour that `value` gives (a colour or string
// literal); false (and `channels` left as it is) for a value that gives none.
bool channelsOf(WidgetContext& g, const Expression* value, Channels& channels);
// "{r, g, b, a}", a settings field of a prelude style.
std::string channelsText(const Channels& colour);

}  // namespace widgets

#endif  // KELA_WIDGETS_STRIP_H
