// The height a widget is drawn at, for the layouts that stack it: the
// column, the card and the list view, and the rows of the row, the grid and
// the wrap.
//
// A widget takes in its parent exactly the box it draws: a card as tall as
// its children stacked (or its written height), a grid as tall as the rows
// it draws, a list view as tall as its items up to the window. A widget that
// is hidden by its visibility name takes no room and no gap while it is
// hidden; an alert, drawn over the page, never takes any. What nothing
// measures keeps the height known while generating (widgets/metrics.h).
#ifndef KELA_WIDGETS_DRAWN_HEIGHT_H
#define KELA_WIDGETS_DRAWN_HEIGHT_H

#include <string>
#include <vector>

#include "widgets/drawn_size.h"
#include "widgets/widgets.h"

namespace widgets {

// The text of a C++ float expression: the height the widget draws while it
// is shown; a literal when nothing in the subtree is measured.
std::string drawnHeight(WidgetContext& g, const WidgetNode* node);

// The same as a size, for the layouts that combine their children's.
DrawnSize drawnHeightOf(WidgetContext& g, const WidgetNode* node);

// The drawn heights of the kinds whose description names one
// (widgets/kind.h); every other kind is drawn at its estimate. The first
// child's for a kind that stands for it, the tallest child's for a stack,
// none for an alert, drawn over the page; a padding node's child with its
// padding above and below.
DrawnSize drawnTextHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnNoHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnCardHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnColumnHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnRowHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnTallestChild(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnListViewHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnGridHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnListTileHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnPaddingHeight(WidgetContext& g, const WidgetNode* node);
DrawnSize drawnFirstChildHeight(WidgetContext& g, const WidgetNode* node);

// The condition under which the widget takes room in its parent this frame,
// as C++ text: "" for always, "false" for never (an alert).
std::string roomCondition(WidgetContext& g, const WidgetNode* node);

// `childHeights[]`: the drawn height of each child, in order, below 0 for
// a child that takes no room this frame (the prelude's stacking helpers
// pass such a child over, with its gap). Nothing without children.
void emitChildHeights(WidgetContext& g, const std::vector<const WidgetNode*>& children);

// The C++ text of the children of `childHeights[]` laid one under another
// with `gap` (a C++ float text) between each two that take room.
std::string stackedHeights(const std::vector<const WidgetNode*>& children, const std::string& gap);

// A grid view's count of columns as written, at least one (before a narrow
// window takes some away).
int gridColumnCount(WidgetContext& g, const WidgetNode* node);
// The gap between its rows.
float gridRowGap(WidgetContext& g, const WidgetNode* node);

// A list tile's height: its written one, else its default grown to hold its
// title and subtitle.
std::string listTileHeight(WidgetContext& g, const WidgetNode* node);

}  // namespace widgets

#endif  // KELA_WIDGETS_DRAWN_HEIGHT_H
