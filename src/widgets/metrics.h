// The size of a widget subtree known while generating, in CSS pixels, so
// that layouts can write their children's sizes and offsets as constants.
//
// Read from the syntax tree alone: integer sizes written in the source, fixed
// defaults per widget kind, text lengths, and the children's sizes combined
// by the layout kinds. 0 means not known while generating (a percentage) or
// no size; a size given by a name or an expression leaves the kind's default.
// Null, a statement that is no widget and a kind without a rule measure 0.
//
// A width that comes from a text is an estimate here (code points times the
// font size): layouts place such a child by the width it is drawn at, which
// the frame measures (widgets/drawn_width.h); these widths serve where
// nothing is measured.
//
// A size literal that no float or int holds throws SizeError (widgets/sizes.h).
// Each child is measured once, so a page costs time linear in its widgets.
#ifndef KELA_WIDGETS_METRICS_H
#define KELA_WIDGETS_METRICS_H

#include "parser/ast.h"

float calculateWidgetWidth(const Statement* node);
float calculateWidgetHeight(const Statement* node);

#endif  // KELA_WIDGETS_METRICS_H
