// The text button and the snack bar: one group of keyed items each, no
// children group.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {
namespace {

using T = TokenType;

// The label: "உரை" "(" value ")", "உரை" ":" value or "உரை" value, where the
// value is any expression; the word alone stores nothing.
void readButtonText(Parser& parser, PropertyMap& properties) {
    parser.advance();
    if (parser.check(T::LEFT_PAREN)) {
        int openLine = parser.advance().line;
        properties[word::kText] = parser.parseExpression();
        refuseWidgetIn(parser, properties[word::kText].get());
        parser.consume(T::RIGHT_PAREN, "கெல-204", openLine);
        return;
    }
    if (parser.check(T::COLON)) {
        properties[word::kText] = readColonValue(parser);
        return;
    }
    if (isKind(parser.peek(), {T::COMMA, T::RIGHT_PAREN, T::NEWLINE, T::INDENT, T::DEDENT, T::END_OF_FILE})) return;
    properties[word::kText] = parser.parseExpression();
    refuseWidgetIn(parser, properties[word::kText].get());
}

// A value written without a word: the first is the label, unless the word
// gave one; a later one is kept apart, which the settings' check names.
void readPositionalLabel(Parser& parser, PropertyMap& properties, int& positional) {
    ExpressionPtr value = parser.parseExpression();
    refuseWidgetIn(parser, value.get());
    const std::string key = positional == 0 && !properties.count(word::kText) ? word::kText
                                                                               : "arg" + std::to_string(positional + 1);
    properties[key] = std::move(value);
    ++positional;
}

// Every word in a text button's style group is a key; one without ":" is
// dropped.
void readButtonStyle(Parser& parser, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        std::string key = parser.advance().value;
        if (parser.check(T::COLON)) {
            parser.advance();
            properties["style_" + key] = parser.parseExpression();
            refuseWidgetIn(parser, properties["style_" + key].get());
        }
        return true;
    });
}

bool isButtonStyleWord(const Token& token) {
    return isKind(token, {T::TEXT_STYLE, T::TEXT_BUTTON_STYLE}) || isIdentifier(token, "உரைபொ_பாணி");
}

// The value of one snack-bar entry, by its key.
void readSnackBarValue(Parser& parser, SnackBarNode& bar, const std::string& key) {
    if (key == word::kMessage && isWidgetToken(parser.peek())) {
        // Owned as a child; `message` only points at it.
        bar.children.push_back(parseWidget(parser));
        bar.message = bar.children.back().get();
        return;
    }
    ExpressionPtr value = parser.parseExpression();
    refuseWidgetSetting(parser, key, value.get());
    refuseWidgetIn(parser, value.get());
    if (key == word::kBackground) {
        if (auto* text = as<StringLiteral>(value.get())) bar.background = text->value;
    } else if (key == "காலம்") {
        if (auto* whole = as<NumberLiteral>(value.get())) {
            bar.durationMs = intSetting(parser, whole->value, "கெல-252", value->line);
        }
    }
    bar.properties[key] = std::move(value);
}

}  // namespace

StatementPtr parseTextButton(Parser& parser, int widgetLine) {
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    int depth = 0;  // shared with the tap handler's parentheses
    int positional = 0;
    TapHandlerRules rules;
    rules.sharedDepth = &depth;
    readGroupItemsCounted(parser, widgetLine, depth, [&] {
        const Token& token = parser.peek();
        if (isAnimationWord(token)) {
            readAnimationItem(parser, animation);
        } else if (isTapHandlerWord(token)) {
            readTapHandler(parser, properties, rules);
        } else if (isWordOf(token, T::TEXT, word::kText)) {
            readButtonText(parser, properties);
        } else if (isButtonStyleWord(token)) {
            readButtonStyle(parser, properties);
        } else if (token.type == T::IDENTIFIER && colonFollows(parser)) {
            std::string key = token.value;
            readPropertyInto(parser, properties, key);
        } else if (isSectionWord(token)) {
            parser.பிழை("கெல-204", widgetLine);
        } else if (isKind(token, {T::STRING, T::IDENTIFIER, T::NUMBER})) {
            refuseUnknownWidget(parser);
            readPositionalLabel(parser, properties, positional);
        } else {
            return false;
        }
        return true;
    });
    auto node = std::make_unique<WidgetNode>(word::kTextButton, std::move(properties), StatementList());
    node->animation = std::move(animation);
    return node;
}

StatementPtr parseSnackBar(Parser& parser, int widgetLine) {
    int depth = 0;  // from the word on, across the whole group
    skipGroupLayout(parser, depth);
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    auto bar = std::make_unique<SnackBarNode>(StatementList());
    readGroupItemsCounted(parser, widgetLine, depth, [&] {
        const Token& token = parser.peek();
        if (isAnimationWord(token)) {
            readAnimationItem(parser, bar->animation);
            return true;
        }
        if (!isKind(token, {T::IDENTIFIER, T::TEXT, T::BACKGROUND, T::DURATION})) return false;
        std::string key = parser.advance().value;
        skipGroupLayout(parser, depth);
        if (!parser.check(T::COLON)) return true;  // a key without ":" is dropped
        parser.advance();
        skipGroupLayout(parser, depth);
        readSnackBarValue(parser, *bar, key);
        return true;
    });
    return bar;
}

}  // namespace web
