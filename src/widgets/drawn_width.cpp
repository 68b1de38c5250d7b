// The width a widget is drawn at, as frame code. Each rule follows what its
// kind's own code draws; a subtree without anything measured folds to one
// constant, so a page without texts reads as it did before it was measured.
#include "parser/widget_words.h"
#include "widgets/drawn_width.h"

#include <algorithm>
#include <vector>

#include "cpp_text/translation_text.h"
#include "runtime/web/kind_check_box.h"
#include "runtime/web/kind_text.h"
#include "widgets/container.h"
#include "widgets/drawn_height.h"
#include "widgets/drawn_size.h"
#include "widgets/kind.h"
#include "widgets/metrics.h"
#include "widgets/sizes.h"

namespace widgets {

namespace {

using Width = DrawnSize;

// The widths of many children combined by `combine`, in halves: a row of
// hundreds of children would otherwise nest its frame code as deep as it
// is long, past what em++'s compiler reads.
Width balanced(const std::vector<Width>& parts, std::size_t first, std::size_t last,
               Width (*combine)(const Width&, const Width&)) {
    if (last - first == 1) return parts[first];
    const std::size_t middle = first + (last - first) / 2;
    return combine(balanced(parts, first, middle, combine), balanced(parts, middle, last, combine));
}

// What `combine` makes of the widths, those known while generating folded
// into one first.
Width combined(const std::vector<Width>& widths, Width start, Width (*combine)(const Width&, const Width&)) {
    std::vector<Width> parts;
    for (const Width& width : widths) {
        if (known(width)) start = combine(start, width);
        else parts.push_back(width);
    }
    return parts.empty() ? start : combine(start, balanced(parts, 0, parts.size(), combine));
}

const WidgetNode* firstWidget(const WidgetNode* node) {
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    return children.empty() ? nullptr : children.front();
}

Width estimate(WidgetContext& g, const WidgetNode* node) {
    return Width{withSizeReport(g, [&] { return calculateWidgetWidth(node); }), ""};
}

// A width the program writes, as the widget takes it with no size imposed: a
// number is known, a percentage is of the window; "" when there is none or
// it is no size.
Width written(WidgetContext& g, const Expression* value, bool& present) {
    present = false;
    if (value == nullptr) return Width{};
    if (auto* number = as<NumberLiteral>(value)) {
        present = true;
        return Width{numberValue(g, number), ""};
    }
    const std::string text = sizeText(g, value, "winWidth");
    present = !text.empty();
    return programSize(text);
}

}  // namespace

Width drawnTextWidth(WidgetContext& g, const WidgetNode* node) {
    const StyleTexts style = styleTexts(node->textStyle);
    const float size = node->textStyle.fontSize > 0 ? node->textStyle.fontSize : UlvexTextStyle{}.size;
    return measured("ulvex_text_widget_width(" + shownArgument(g, node) + ", responsiveTextSize(" +
                    defaultFloat(size) + ", winWidth), " + quoted(style.weight.empty() ? "400" : style.weight) + ", " +
                    quoted(style.fontPath) + ", winWidth)");
}

namespace {

// The label's value in this frame, as the text button draws it.
std::string textButtonLabel(WidgetContext& g, const WidgetNode* node) {
    const Expression* value = property(node, word::kText);
    if (value == nullptr) return quoted("Home");
    if (auto* text = as<StringLiteral>(value)) return textLiteral(text->value);
    return "(" + shownValue(g, value) + ").c_str()";
}

}  // namespace

Width drawnTextButtonWidth(WidgetContext& g, const WidgetNode* node) {
    float size = UlvexTextButtonStyle{}.size;
    if (auto* n = as<NumberLiteral>(property(node, word::kStyleSize))) size = numberValue(g, n);
    return measured("ulvex_text_button_width(" + textButtonLabel(g, node) + ", responsiveTextSize(" + to_fstr(size) +
                    ", winWidth))");
}

// The box, the label's gap and the label.
Width drawnCheckBoxWidth(WidgetContext& g, const WidgetNode* node) {
    bool present = false;
    Width box = written(g, firstPresent(node, word::kStyleWidth, word::kWidth), present);
    if (!present) box = Width{kCheckBoxKind.boxWidth, ""};
    const WidgetNode* label = firstWidget(node);
    return label == nullptr ? box : sum(sum(box, Width{kUlvexCheckBoxLabelGap, ""}), drawnWidthOf(g, label));
}

namespace {

// The gap as the row and the column space their children.
float gapOf(WidgetContext& g, const WidgetNode* node) {
    auto* gap = as<NumberLiteral>(property(node, word::kSpacing));
    return gap ? numberValue(g, gap) : 0.0f;
}

}  // namespace

Width drawnRowWidth(WidgetContext& g, const WidgetNode* node) {
    float size = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleWidth, word::kWidth, size, present)) return Width{size, ""};
    const std::vector<const WidgetNode*> children = widgetChildren(node);
    std::vector<Width> widths;
    for (const WidgetNode* child : children) widths.push_back(drawnWidthOf(g, child));
    if (children.size() > 1) widths.push_back(Width{static_cast<float>(children.size() - 1) * gapOf(g, node), ""});
    return combined(widths, Width{}, sum);
}

Width drawnWidestChild(WidgetContext& g, const WidgetNode* node) {
    std::vector<Width> widths;
    for (const WidgetNode* child : widgetChildren(node)) widths.push_back(drawnWidthOf(g, child));
    return combined(widths, Width{}, widest);
}

Width drawnColumnWidth(WidgetContext& g, const WidgetNode* node) {
    float size = 0;
    bool present = false;
    if (explicitSize(g, node, word::kStyleWidth, word::kWidth, size, present)) return Width{size, ""};
    return drawnWidestChild(g, node);
}

// A conditional width takes one of its two sizes every frame.
Width drawnContainerWidth(WidgetContext& g, const WidgetNode* node) {
    const Expression* value = boxStyleOf(g, node).width;
    if (auto* ternary = as<TernaryExpression>(value)) {
        const std::string whenTrue = sizeText(g, ternary->thenExpr.get(), "winWidth");
        const std::string whenFalse = sizeText(g, ternary->elseExpr.get(), "winWidth");
        if (whenTrue.empty() || whenFalse.empty()) return Width{kContainerKind.boxWidth, ""};
        return programSize("(" + g.conditionText(ternary->condition.get()) + ") ? " + whenTrue + " : " + whenFalse);
    }
    bool present = false;
    const Width width = written(g, value, present);
    return present ? width : Width{kContainerKind.boxWidth, ""};
}

Width drawnCardWidth(WidgetContext& g, const WidgetNode* node) {
    bool present = false;
    const Width width = written(g, firstPresent(node, word::kStyleWidth, word::kWidth), present);
    // Never wider than the window, as the card draws itself with no width
    // imposed.
    return measured("std::min(" + textOf(present ? width : Width{kCardKind.boxWidth, ""}) + ", winWidth)");
}

Width drawnButtonWidth(WidgetContext& g, const WidgetNode* node) {
    const ButtonLabel label = buttonLabel(g, node);
    return measured(buttonWidth(g, node, label, buttonLabelArgument(g, label),
                                "responsiveTextSize(" + defaultFloat(label.size) + ", winWidth)", "winWidth"));
}

Width drawnPaddingWidth(WidgetContext& g, const WidgetNode* node) {
    // A node of the padding word built without the padding class has 10.
    auto* padding = as<PaddingNode>(node);
    return sum(Width{padding != nullptr ? 2.0f * padding->padding : 20.0f, ""}, drawnWidthOf(g, firstWidget(node)));
}

Width drawnFirstChildWidth(WidgetContext& g, const WidgetNode* node) { return drawnWidthOf(g, firstWidget(node)); }

Width drawnWidthOf(WidgetContext& g, const WidgetNode* node) {
    if (node == nullptr) return Width{};
    const KindDescription* kind = describedKind(node->kind);
    if (kind != nullptr && kind->drawnWidth != nullptr) return kind->drawnWidth(g, node);
    return estimate(g, node);
}

std::string drawnWidth(WidgetContext& g, const WidgetNode* node) { return textOf(drawnWidthOf(g, node)); }

std::string roomWidth(WidgetContext& g, const WidgetNode* child) {
    const std::string condition = roomCondition(g, child);
    if (condition == "false") return "-1.0f";
    const std::string width = drawnWidth(g, child);
    return condition.empty() ? width : "(" + condition + " ? " + width + " : -1.0f)";
}

void emitChildWidths(WidgetContext& g, const std::vector<const WidgetNode*>& children, const std::string& condition) {
    if (children.empty()) return;
    if (!condition.empty()) {
        g.out << "        float childWidths[" << children.size() << "] = {};\n";
        if (condition == "false") return;
        g.out << "        if (" << condition << ") {\n";
        emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
            g.out << "        childWidths[" << i << "] = " << roomWidth(g, child) << ";\n";
        });
        g.out << "        }\n";
        return;
    }
    if (children.size() <= kChildrenPerFunction) {
        g.out << "        const float childWidths[] = {";
        for (std::size_t i = 0; i < children.size(); ++i) g.out << (i > 0 ? ", " : "") << roomWidth(g, children[i]);
        g.out << "};\n";
        return;
    }
    // Measured in groups, as the children are drawn: one initialiser of
    // every width would again be a function that grows with the page.
    g.out << "        float childWidths[" << children.size() << "] = {};\n";
    emitChildrenGroupedAt(g, children, [&](const WidgetNode* child, std::size_t i) {
        g.out << "        childWidths[" << i << "] = " << roomWidth(g, child) << ";\n";
    });
}

std::string writtenButtonWidth(WidgetContext& g, const WidgetNode* node, const std::string& reference) {
    const std::string given = sizeText(g, firstPresent(node, word::kStyleWidth, word::kWidth), reference);
    return given.empty() ? given : "responsiveW(" + given + ", winWidth, 40.0f)";
}

std::string buttonWidth(WidgetContext& g, const WidgetNode* node, const ButtonLabel& label,
                        const std::string& labelText, const std::string& sizeExpr, const std::string& reference) {
    const std::string given = writtenButtonWidth(g, node, reference);
    if (!given.empty()) return given;
    return "ulvex_button_width(" + labelText + ", " + sizeExpr + ", " + quoted(label.weight) + ", " +
           quoted(label.fontPath) + ", winWidth)";
}

std::string buttonLabelArgument(WidgetContext& g, const ButtonLabel& label) {
    return label.value != nullptr ? "(" + shownValue(g, label.value) + ").c_str()" : quoted(label.text);
}

// The first text child gives the label and its style; its style children
// first, then its own text style for what they left unset.
ButtonLabel buttonLabel(WidgetContext& g, const WidgetNode* node) {
    ButtonLabel label;
    const WidgetNode* textChild = nullptr;
    for (const StatementPtr& child : node->children) {
        auto* widget = as<WidgetNode>(child.get());
        if (widget != nullptr && widget->kind == word::kText) {
            textChild = widget;
            break;
        }
    }
    const Expression* value = property(textChild != nullptr ? textChild : node, word::kText);
    if (auto* text = as<StringLiteral>(value)) {
        label.text = decodeTextLiteral(text->value);
    } else {
        label.value = value;
    }
    if (textChild == nullptr) return label;
    for (const StatementPtr& child : textChild->children) {
        auto* style = as<WidgetNode>(child.get());
        if (style == nullptr || style->kind != word::kTextStyle) continue;
        if (auto* c = as<StringLiteral>(property(style, word::kColour))) label.colour = decodeTextLiteral(c->value);
        if (auto* n = as<NumberLiteral>(property(style, word::kSize))) label.size = numberValue(g, n);
        if (auto* f = as<StringLiteral>(property(style, word::kFont))) {
            label.fontPath = decodeTextLiteral(f->value);
        }
        const Expression* weight = property(style, word::kWeight);
        if (auto* w = as<StringLiteral>(weight)) {
            label.weight = weightText(w->value);
        } else if (auto* n = as<NumberLiteral>(weight)) {
            label.weight = weightText(n->value);
        }
    }
    const StyleTexts style = styleTexts(textChild->textStyle);
    if (label.colour.empty()) label.colour = style.colour;
    const ButtonLabel unstyled;
    if (label.size == unstyled.size && textChild->textStyle.fontSize > 0) label.size = textChild->textStyle.fontSize;
    if (label.fontPath.empty()) label.fontPath = style.fontPath;
    if (label.weight == unstyled.weight && !style.weight.empty()) label.weight = style.weight;
    return label;
}

}  // namespace widgets
