// The animation settings of a widget: "(" trigger, duration, curve and target
// values ")". Every value is one token; nothing in an animation is an
// expression. Layout inside is free, and the indentation stepped over is
// balanced against the enclosing block afterwards.
#include <utility>

#include "parser/parser_web_internal.h"

namespace web {
namespace {

using T = TokenType;

bool isNameOrText(const Token& token) { return token.type == T::STRING || token.type == T::IDENTIFIER; }

// "சுட்டி_மேல்" is a keyword of its own, so written bare it is no name; it
// still means the same as in quotes.
bool isTriggerValue(const Token& token) { return isNameOrText(token) || token.type == T::TRIGGER; }

// Steps over one value token that no setting takes. A ")" is never a value: it
// closes the list.
void skipValue(Parser& parser) {
    if (!parser.check(T::RIGHT_PAREN)) parser.advance();
}

void readTargets(Parser& parser, AnimationNode& animation, int& depth) {
    int openLine = parser.peek().line;
    parser.consume(T::LEFT_PAREN, "கெல-203", openLine);
    while (!parser.is_at_end()) {
        parser.skipLayout(depth);
        if (parser.check(T::RIGHT_PAREN) || parser.is_at_end()) break;
        std::string key = parser.advance().value;
        parser.skipLayout(depth);
        parser.consume(T::COLON, "கெல-202");
        parser.skipLayout(depth);
        const Token value = parser.peek();
        if (value.type == T::NUMBER) {
            animation.numericTargets[key] = floatSetting(parser, value.value, "கெல-263", value.line);
            parser.advance();
        } else if (isNameOrText(value)) {
            animation.colorTargets[key] = value.value;
            parser.advance();
        } else {
            skipValue(parser);
        }
        parser.skipLayout(depth);
        if (parser.check(T::COMMA)) parser.advance();
    }
    parser.skipLayout(depth);
    parser.consume(T::RIGHT_PAREN, "கெல-204", openLine);
}

void readSetting(Parser& parser, AnimationNode& animation, int& depth) {
    const Token key = parser.advance();
    parser.skipLayout(depth);
    if (key.value == "நிலைமை" || key.value == "காலம்" || key.value == "வகை") {
        parser.consume(T::COLON, "கெல-202");
        parser.skipLayout(depth);
        const Token value = parser.peek();
        if (key.value == "காலம்" && value.type == T::NUMBER) {
            animation.duration = floatSetting(parser, value.value, "கெல-261", value.line);
            parser.advance();
        } else if (key.value == "வகை" && isNameOrText(value)) {
            animation.curve = value.value;
            parser.advance();
        } else if (key.value == "நிலைமை" && isTriggerValue(value)) {
            animation.trigger = value.value;
            parser.advance();
        } else if (key.value == "வகை") {
            parser.பிழை("கெல-262", key.line);
        } else {
            skipValue(parser);
        }
        return;
    }
    if (parser.check(T::COLON)) parser.advance();
    parser.skipLayout(depth);
    if (key.value == "இலக்கு") {
        readTargets(parser, animation, depth);
    } else {
        skipValue(parser);  // an unknown setting is dropped with its first value token
    }
}

}  // namespace

std::unique_ptr<AnimationNode> parseAnimation(Parser& parser) {
    auto animation = std::make_unique<AnimationNode>();
    int openLine = parser.peek().line;
    parser.consume(T::LEFT_PAREN, "கெல-203", openLine);
    int depth = 0;
    while (!parser.is_at_end()) {
        parser.skipLayout(depth);
        if (parser.check(T::RIGHT_PAREN) || parser.is_at_end()) break;
        readSetting(parser, *animation, depth);
        parser.skipLayout(depth);
        if (parser.check(T::COMMA)) parser.advance();
        parser.skipLayout(depth);
    }
    parser.skipLayout(depth);
    int closingLine = parser.peek().line;
    parser.consume(T::RIGHT_PAREN, "கெல-204", openLine);
    parser.settleLayout(depth, closingLine);
    return animation;
}

}  // namespace web
