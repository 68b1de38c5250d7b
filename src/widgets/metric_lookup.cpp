#include "widgets/metric_lookup.h"

#include "parser/ast_web.h"
#include "widgets/sizes.h"

namespace metric {
namespace {

enum class Accept { SIZE, INTEGER, SIZE_OR_TERNARY };

std::optional<float> decide(const WidgetNode& widget, const Expression& value, Accept accept) {
    if (auto* number = as<NumberLiteral>(&value)) {
        return sizeNumberValue(number->value, valueLine(value, widget));
    }
    if (accept == Accept::INTEGER) return std::nullopt;
    if (as<PercentageLiteral>(&value)) return 0.0f;
    if (accept == Accept::SIZE_OR_TERNARY && as<TernaryExpression>(&value)) return 0.0f;
    return std::nullopt;
}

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

float measureByRules(const Statement* node, const KindRule* first, const KindRule* last) {
    auto* widget = as<WidgetNode>(node);
    if (widget == nullptr) return 0.0f;
    for (const KindRule* rule = first; rule != last; ++rule) {
        const bool matches = rule->kind == nullptr ? as<PaddingNode>(widget) != nullptr
                                                   : widget->kind == rule->kind;
        if (matches) return rule->measure(*widget);
    }
    return 0.0f;
}

}  // namespace metric
