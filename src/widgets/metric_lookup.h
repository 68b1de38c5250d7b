// What the kinds' estimated sizes share: the three ways a size property is
// looked up, text lengths, column counts and children.
//
// A look-up tries its keys in order. A key the widget does not have, or whose
// value the look-up does not take, passes to the next key; the first key that
// decides gives the result. Nothing decided is an empty optional, and the
// metric then applies its rule or default.
#ifndef KELA_WIDGETS_METRIC_LOOKUP_H
#define KELA_WIDGETS_METRIC_LOOKUP_H

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>

#include "parser/ast.h"

namespace widgets {
struct KindDescription;
}

namespace metric {

// A percentage decides 0 (it is known only at run time), an integer literal
// decides its value; a decimal, a text, a name or an expression passes.
std::optional<float> lookupSize(const WidgetNode& widget, std::initializer_list<const char*> keys);

// Only an integer literal decides; everything else passes, percentages too.
std::optional<float> lookupInteger(const WidgetNode& widget, std::initializer_list<const char*> keys);

// As lookupSize, and a conditional (c ? a : b) decides 0 as well.
std::optional<float> lookupSizeOrTernary(const WidgetNode& widget, std::initializer_list<const char*> keys);

// The column count of a grid: 3 unless the first of the two keys that the
// widget has holds an integer literal; a count below 1 is 1, so that rows can
// be counted and a grid is never narrower than one cell.
int columnCount(const WidgetNode& widget, const char* firstKey, const char* secondKey);

// The number of Unicode code points of UTF-8 text.
std::size_t codePointCount(const std::string& text);

// The line a value's error is reported at: its own, else its widget's.
int valueLine(const Expression& value, const WidgetNode& widget);

// The widget's first child, or null without children.
const Statement* firstChild(const WidgetNode& widget);

// The size given in the widget's style block or directly, the style block's
// first.
std::optional<float> styledWidth(const WidgetNode& widget);
std::optional<float> styledHeight(const WidgetNode& widget);

// ---- measures of a kind's description (widgets/kind.h)

// The size given in the style block or directly, else the kind's box.
float writtenWidth(const widgets::KindDescription& kind, const WidgetNode& widget);
float writtenHeight(const widgets::KindDescription& kind, const WidgetNode& widget);
// The kind's box, whatever is written.
float fixedWidth(const widgets::KindDescription& kind, const WidgetNode& widget);
float fixedHeight(const widgets::KindDescription& kind, const WidgetNode& widget);
// The widest and the tallest of the widget's children; 0 without any.
float widestChild(const widgets::KindDescription& kind, const WidgetNode& widget);
float tallestChild(const widgets::KindDescription& kind, const WidgetNode& widget);
// The first child's size, as a kind that stands for its child measures it.
float firstChildWidth(const widgets::KindDescription& kind, const WidgetNode& widget);
float firstChildHeight(const widgets::KindDescription& kind, const WidgetNode& widget);

// The children's sizes by `measure` summed, with the widget's whole-number
// gap between each two.
float childrenInLine(const WidgetNode& widget, float (*measure)(const Statement*));

// A button is as wide as its label, estimated from its length at the font
// size, with room around it and never narrower than 80.
float labelledButtonWidth(const WidgetNode& widget, float fontSize);

}  // namespace metric

#endif  // KELA_WIDGETS_METRIC_LOOKUP_H
