// The width a widget is drawn at, for the layouts that place it: the row, the
// wrap, the column's and the stack's alignment and the container's children.
//
// A child sized by a text (a text, a button, a text button, a check box's
// label, and the layouts holding them) is measured in the frame, with the
// font, size and weight it is drawn in (the prelude's ulvex_text_width), so
// that the room a layout makes is the box the child draws. Everything else
// keeps the width known while generating (widgets/metrics.h), written as a
// constant. A width the program writes keeps its value, and a percentage is
// taken of the window, as the child takes it when it is drawn with no size
// imposed.
#ifndef KELA_WIDGETS_DRAWN_WIDTH_H
#define KELA_WIDGETS_DRAWN_WIDTH_H

#include <string>
#include <vector>

#include "runtime/web/kind_buttons.h"
#include "widgets/drawn_size.h"
#include "widgets/widgets.h"

namespace widgets {

// The text of a C++ float expression that reads `winWidth` and the program's
// values; a literal when nothing in the subtree is measured.
std::string drawnWidth(WidgetContext& g, const WidgetNode* node);

// The same as a size, for the layouts that combine their children's.
DrawnSize drawnWidthOf(WidgetContext& g, const WidgetNode* node);

// The drawn widths of the kinds whose description names one (widgets/kind.h);
// every other kind is drawn at its estimate. The first child's for a kind
// that stands for it, the widest child's for a stack; a card never wider
// than the window; a padding node's child with its padding on either side.
DrawnSize drawnTextWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnButtonWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnTextButtonWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnCheckBoxWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnPaddingWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnFirstChildWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnWidestChild(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnColumnWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnRowWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnContainerWidth(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnCardWidth(WidgetContext& g, const WidgetNode* node);

// The drawn width as a parent's list of its children holds it: below 0
// while the child takes no room (widgets/drawn_height.h).
std::string roomWidth(WidgetContext& g, const WidgetNode* child);

// `childWidths[]`: the room width of each child, in order, for a layout to
// place them by; nothing without children. With a `condition`, measured only
// in a frame where it holds (zeros in the others; "false" for never).
void emitChildWidths(WidgetContext& g, const std::vector<const WidgetNode*>& children,
                     const std::string& condition = "");

// What a button's label is drawn with: its first text child's text and style,
// else its own text.
struct ButtonLabel {
    std::string text = "Click";
    float size = UlvexButtonStyle{}.textSize;
    std::string weight = UlvexButtonStyle{}.weight;
    std::string fontPath;
    std::string colour;  // empty: white unless the button names a label colour
    // The label's expression when it is not a text literal: its value is
    // the label, every frame (`text` then stays the default).
    const Expression* value = nullptr;
};
// The label as a `const char*` expression valid for the call it is in.
std::string buttonLabelArgument(WidgetContext& g, const ButtonLabel& label);
ButtonLabel buttonLabel(WidgetContext& g, const WidgetNode* node);

// A button's width: the width it is given, else its label's (the prelude's
// ulvex_button_width), narrowed to the window. `labelText` is a std::string
// expression, `sizeExpr` the drawn font size, `reference` what a percentage
// is taken of.
std::string buttonWidth(WidgetContext& g, const WidgetNode* node, const ButtonLabel& label,
                        const std::string& labelText, const std::string& sizeExpr, const std::string& reference);
// The width the program writes for a button, as buttonWidth takes it; ""
// when the label decides.
std::string writtenButtonWidth(WidgetContext& g, const WidgetNode* node, const std::string& reference);

}  // namespace widgets

#endif  // KELA_WIDGETS_DRAWN_WIDTH_H
