// What the width and height metrics share: the three ways a size property is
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

// One widget kind's rule. A null kind stands for the padding class
// (PaddingNode), whatever word the node carries.
struct KindRule {
    const char* kind;
    float (*measure)(const WidgetNode& widget);
};

// The measure of the first rule in [first, last) that matches the node; 0 for
// null, a statement that is no widget, or a kind without a rule.
float measureByRules(const Statement* node, const KindRule* first, const KindRule* last);

}  // namespace metric

#endif  // KELA_WIDGETS_METRIC_LOOKUP_H
