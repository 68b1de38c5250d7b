/*
 * Estimates a widget's width or height from the syntax tree, without drawing anything. A node's
 * kind selects a description, and the measure that description points to is called with both the
 * description and the widget. Measures that depend on children call back into the same two entry
 * points, so the recursion walks down the subtree and ends at kinds that use only their own
 * properties or defaults. Property values reach the measures as optionals, which keeps a decided 0
 * apart from nothing decided.
 */
#include "widgets/metric_lookup.h"

#include <algorithm>

#include "parser/ast_web.h"
#include "parser/widget_words.h"
#include "widgets/kind.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace metric {
namespace {

// What may decide besides a number literal: nothing more for INTEGER, a percentage for SIZE, a
// percentage or a conditional for SIZE_OR_TERNARY.
enum class Accept { SIZE, INTEGER, SIZE_OR_TERNARY };

std::optional<float> decide(const WidgetNode& widget, const Expression& value, Accept accept) {
    if (auto* number = as<NumberLiteral>(&value)) {
        // Number literals are handled before the mode is looked at, so all three look-ups treat
        // them alike.
        return sizeNumberValue(number->value, valueLine(value, widget));
    }
    if (accept == Accept::INTEGER) return std::nullopt;
    // This 0 is an answer, not a miss: it ends the key search and keeps a caller's value_or
    // default from applying.
    if (as<PercentageLiteral>(&value)) return 0.0f;
    if (accept == Accept::SIZE_OR_TERNARY && as<TernaryExpression>(&value)) return 0.0f;
    return std::nullopt;
}

// With a style height given by a name and a direct height of 50, the first key passes and 50 is
// the result. With a style height in percent the result is 0 and the 50 is not read.
std::optional<float> lookup(const WidgetNode& widget, std::initializer_list<const char*> keys, Accept accept) {
    for (const char* key : keys) {
        auto found = widget.properties.find(key);
        if (found == widget.properties.end() || !found->second) continue;
        if (std::optional<float> size = decide(widget, *found->second, accept)) return size;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> lookupSize(const WidgetNode& widget, std::initializer_list<const char*> keys) {
    return lookup(widget, keys, Accept::SIZE);
}

std::optional<float> lookupInteger(const WidgetNode& widget, std::initializer_list<const char*> keys) {
    return lookup(widget, keys, Accept::INTEGER);
}

std::optional<float> lookupSizeOrTernary(const WidgetNode& widget, std::initializer_list<const char*> keys) {
    return lookup(widget, keys, Accept::SIZE_OR_TERNARY);
}

int columnCount(const WidgetNode& widget, const char* firstKey, const char* secondKey) {
    auto found = widget.properties.find(firstKey);
    // The second key counts only when the first is absent. A first key holding a name gives 3 even
    // if the second holds 4.
    if (found == widget.properties.end()) found = widget.properties.find(secondKey);
    if (found == widget.properties.end()) return 3;
    auto* number = as<NumberLiteral>(found->second.get());
    if (number == nullptr) return 3;
    const int count = countNumberValue(number->value, valueLine(*number, widget));
    return count < 1 ? 1 : count;
}

std::size_t codePointCount(const std::string& text) {
    std::size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte Tamil
        // letter counts once.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

int valueLine(const Expression& value, const WidgetNode& widget) {
    return value.line > 0 ? value.line : widget.line;
}

const Statement* firstChild(const WidgetNode& widget) {
    return widget.children.empty() ? nullptr : widget.children.front().get();
}

std::optional<float> styledWidth(const WidgetNode& widget) {
    return lookupSize(widget, {word::kStyleWidth, word::kWidth});
}

std::optional<float> styledHeight(const WidgetNode& widget) {
    return lookupSize(widget, {word::kStyleHeight, word::kHeight});
}

float writtenWidth(const widgets::KindDescription& kind, const WidgetNode& widget) {
    // The box width replaces only an empty result; a width in percent stays 0.
    return styledWidth(widget).value_or(kind.boxWidth);
}

float writtenHeight(const widgets::KindDescription& kind, const WidgetNode& widget) {
    return styledHeight(widget).value_or(kind.boxHeight);
}

// The unused widget parameter keeps the signature that a description's measure must have.
float fixedWidth(const widgets::KindDescription& kind, const WidgetNode&) { return kind.boxWidth; }

float fixedHeight(const widgets::KindDescription& kind, const WidgetNode&) { return kind.boxHeight; }

namespace {

float largestChild(const WidgetNode& widget, float (*measure)(const Statement*)) {
    float largest = 0;
    for (const StatementPtr& child : widget.children) {
        const float size = measure(child.get());
        if (size > largest) largest = size;
    }
    return largest;
}

}  // namespace

float widestChild(const widgets::KindDescription&, const WidgetNode& widget) {
    return largestChild(widget, calculateWidgetWidth);
}

float tallestChild(const widgets::KindDescription&, const WidgetNode& widget) {
    return largestChild(widget, calculateWidgetHeight);
}

float firstChildWidth(const widgets::KindDescription&, const WidgetNode& widget) {
    // Without children this passes null on, which measures 0.
    return calculateWidgetWidth(firstChild(widget));
}

float firstChildHeight(const widgets::KindDescription&, const WidgetNode& widget) {
    return calculateWidgetHeight(firstChild(widget));
}

float childrenInLine(const WidgetNode& widget, float (*measure)(const Statement*)) {
    float total = 0;
    for (const StatementPtr& child : widget.children) total += measure(child.get());
    const std::size_t count = widget.children.size();
    // The count is unsigned, so count - 1 would wrap for a widget without children. Three children
    // of 20, 30 and 40 with a gap of 8 give 90 + 2 * 8 = 106.
    if (count > 1) {
        total += static_cast<float>(count - 1) * lookupInteger(widget, {word::kSpacing}).value_or(0.0f);
    }
    return total;
}

float labelledButtonWidth(const WidgetNode& widget, float fontSize) {
    auto found = widget.properties.find(word::kText);
    auto* text = found == widget.properties.end() ? nullptr : as<StringLiteral>(found->second.get());
    const float length = text ? static_cast<float>(codePointCount(text->value)) : 0.0f;
    // At font size 16, ten characters give 32 + 10 * 7.2 = 104, while four give 60.8 and are
    // raised to 80.
    return std::max(80.0f, 32.0f + length * (0.45f * fontSize));
}

}  // namespace metric

namespace {

// The measure the node's kind describes; 0 for null, a statement that is no
// widget, or a kind that describes none.
float describedSize(const Statement* node, widgets::EstimatedSize widgets::KindDescription::*measure) {
    auto* widget = as<WidgetNode>(node);
    if (widget == nullptr) return 0.0f;
    const widgets::KindDescription* kind = widgets::describedKind(widget->kind);
    // A kind may leave either measure null, as the tab bar does for its width, so the pointer is
    // tested before the call.
    if (kind == nullptr || kind->*measure == nullptr) return 0.0f;
    return (kind->*measure)(*kind, *widget);
}

}  // namespace

float calculateWidgetWidth(const Statement* node) { return describedSize(node, &widgets::KindDescription::width); }

float calculateWidgetHeight(const Statement* node) { return describedSize(node, &widgets::KindDescription::height); }
