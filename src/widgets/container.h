// The container's pieces, shared by its files: the style settled while
// generating (its own properties over those of its box style children) and
// the parts of its frame code that stand apart from the box itself.
#ifndef KELA_WIDGETS_CONTAINER_H
#define KELA_WIDGETS_CONTAINER_H

#include <string>
#include <vector>

#include "widgets/widgets.h"

namespace widgets {

struct BoxStyle {
    const Expression* width = nullptr;
    const Expression* height = nullptr;
    // Assignments in the order they apply: box style children, then the
    // container's own value, so that the container's own wins.
    std::vector<std::string> radii;
    std::vector<std::string> shadows;
    UlvexColor fill{1, 1, 1, 1};
    UlvexColor hover{1, 1, 1, 1};
    bool hasHover = false;
    const Expression* picture = nullptr;
};

// Children of this kind only style their container; they are never drawn.
bool isBoxStyle(const WidgetNode* child);

BoxStyle boxStyleOf(WidgetContext& g, const WidgetNode* node);

// A colour as the prelude's four floats, "{r, g, b, a}".
std::string colourFloats(const UlvexColor& colour);

// The animation of size, place, corners, scale and colour; it runs after
// the imposed size and the corner radius are set, and before anything is
// drawn.
void emitBoxAnimation(WidgetContext& g, const WidgetNode* node, const BoxStyle& style);

// Every drawn child, placed inside the box by alignment and clipped to it.
void emitBoxChildren(WidgetContext& g, const WidgetNode* node);

}  // namespace widgets

#endif  // KELA_WIDGETS_CONTAINER_H
