// Widgets that shape the space around or between others: container, padding,
// expanded, flexible and spacer. Unlike the layouts, most read properties and
// children from one group.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {
namespace {

using T = TokenType;

bool isChildStart(Parser& parser) { return startsBoxChild(parser) || parser.peek().type == T::PAGE; }
bool isFlexWord(const Token& token) { return isWordOf(token, T::FLEX, word::kFlex); }

// ---------------------------------------------------------------- container

struct ContainerParts {
    PropertyMap properties;
    StatementList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::TOP_LEFT;
    std::unique_ptr<AnimationNode> animation;
};

// "பெட்டி_பாணி" "(" … ")": its entries become the container's own properties,
// "பெட்டிபின்னணி" under "பின்னணி".
void readBoxStyle(Parser& parser, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        const Token& key = parser.peek();
        if (!isKind(key, {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::BOX_BACKGROUND, T::BACKGROUND_IMAGE,
                          T::CORNER_RADIUS, T::SHADOW}) ||
            !colonFollows(parser)) {
            return false;
        }
        std::string name = key.type == T::BOX_BACKGROUND ? word::kBackground : key.value;
        readPropertyInto(parser, properties, name);
        return true;
    });
}

// In the plain form a box-style word is a widget word and so becomes a child;
// only after an alignment group is it read as the container's own style.
bool readContainerItem(Parser& parser, ContainerParts& parts, bool alignmentForm) {
    const Token& token = parser.peek();
    if (alignmentForm && isWordOf(token, T::BOX_STYLE, word::kBoxStyle)) {
        readBoxStyle(parser, parts.properties);
    } else if (isChildStart(parser)) {
        readChild(parser, parts.children);
    } else if (isWordOf(token, T::RATIO, word::kRatio)) {
        readPropertyInto(parser, parts.properties, "ratio");
    } else if (isAnimationWord(token)) {
        readAnimationItem(parser, parts.animation);
    } else if (isTapHandlerWord(token)) {
        readTapHandler(parser, parts.properties, TapHandlerRules());
    } else if (colonFollows(parser)) {
        // Every "word: value" is kept under its word, so that one the
        // container does not read is warned of rather than skipped.
        readPropertyInto(parser, parts.properties, token.type == T::BOX_BACKGROUND ? word::kBackground : token.value);
    } else {
        return refuseUnknownWidget(parser);
    }
    return true;
}

}  // namespace

StatementPtr parseContainer(Parser& parser, int widgetLine) {
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    ContainerParts parts;
    bool alignmentForm = isAlignmentWord(parser.peek());
    if (alignmentForm) {
        // "(" சீரமைப்பு: value ")" directly followed by the body group.
        readAlignmentItem(parser, parts.alignment);
        parser.consume(T::RIGHT_PAREN, "கெல-204", widgetLine);
        parser.consume(T::LEFT_PAREN, "கெல-203");
        readGroupItems(parser, -1, [&] { return readContainerItem(parser, parts, true); });
    } else {
        readGroupItems(parser, widgetLine, [&] { return readContainerItem(parser, parts, false); });
    }
    auto node = std::make_unique<ContainerNode>(std::move(parts.children), parts.alignment);
    node->properties = std::move(parts.properties);
    node->animation = std::move(parts.animation);
    return node;
}

// ---------------------------------------------------------------- padding

StatementPtr parsePadding(Parser& parser, int widgetLine) {
    auto node = std::make_unique<PaddingNode>();
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    if (parser.peek().value == word::kSize && isKind(parser.peek(), {T::HEIGHT, T::IDENTIFIER})) {
        parser.advance();
        ExpressionPtr size = readColonValue(parser);
        if (auto* whole = dynamic_cast<const NumberLiteral*>(size.get())) {
            node->padding = floatSetting(parser, whole->value, "கெல-252", size->line);
        }
        node->properties[word::kSize] = std::move(size);
    }
    parser.consume(T::RIGHT_PAREN, "கெல-204", widgetLine);
    parser.skipNewlines();
    if (!parser.check(T::LEFT_PAREN)) return node;
    // The children group: one widget after another, on lines of any
    // indentation.
    int openLine = parser.advance().line;
    int depth = 0;
    for (;;) {
        skipGroupLayout(parser, depth);
        if (parser.check(T::RIGHT_PAREN) || parser.is_at_end()) break;
        readChild(parser, node->children);
    }
    int closingLine = parser.peek().line;
    parser.consume(T::RIGHT_PAREN, "கெல-204", openLine);
    parser.settleLayout(depth, closingLine);
    return node;
}

// ---------------------------------------------------------------- expanded, flexible

StatementPtr parseExpanded(Parser& parser, int widgetLine) {
    PropertyMap properties;
    StatementList children;
    std::unique_ptr<AnimationNode> animation;
    parser.skipNewlines();
    readGroup(parser, widgetLine, [&] {
        const Token& token = parser.peek();
        if (isAnimationWord(token)) {
            readAnimationItem(parser, animation);
        } else if (isFlexWord(token)) {
            readPropertyInto(parser, properties, "flex");
        } else if (readLookAheadProperty(parser, properties, {T::IDENTIFIER})) {
            // a named property
        } else if (isChildStart(parser)) {
            readChild(parser, children);
        } else {
            return refuseUnknownWidget(parser);
        }
        return true;
    });
    auto node = std::make_unique<ExpandedNode>(std::move(children));
    node->properties = std::move(properties);
    node->animation = std::move(animation);
    return node;
}

StatementPtr parseFlexible(Parser& parser, int widgetLine) {
    int flex = 1;
    PropertyMap properties;
    StatementList children;
    std::unique_ptr<AnimationNode> animation;
    parser.skipNewlines();
    readGroup(parser, widgetLine, [&] {
        const Token& token = parser.peek();
        if (isAnimationWord(token)) {
            readAnimationItem(parser, animation);
        } else if (isFlexWord(token) || token.type == T::RATIO) {
            // The factor is taken from an integer; the expression is not kept.
            parser.advance();
            ExpressionPtr value = readColonValue(parser);
            if (auto* whole = dynamic_cast<const NumberLiteral*>(value.get())) {
                flex = intSetting(parser, whole->value, "கெல-252", value->line);
            }
        } else if (readLookAheadProperty(parser, properties, {T::IDENTIFIER})) {
            // a named property
        } else if (isChildStart(parser)) {
            readChild(parser, children);
        } else {
            return refuseUnknownWidget(parser);
        }
        return true;
    });
    auto node = std::make_unique<FlexibleNode>(flex, std::move(children));
    node->properties = std::move(properties);
    node->animation = std::move(animation);
    return node;
}

// ---------------------------------------------------------------- spacer

// Without "(" a spacer has no properties; the widget line is not needed, as
// its group reports at its own "(".
StatementPtr parseSpacer(Parser& parser, int) {
    PropertyMap properties;
    std::unique_ptr<AnimationNode> animation;
    if (parser.check(T::LEFT_PAREN)) {
        int openLine = parser.advance().line;
        readGroupItems(parser, openLine, [&] {
            const Token& token = parser.peek();
            if (isAnimationWord(token)) {
                readAnimationItem(parser, animation);
            } else if (isFlexWord(token)) {
                readPropertyInto(parser, properties, "flex");
            } else if (isWordOf(token, T::HEIGHT, word::kHeight)) {
                readPropertyInto(parser, properties, word::kHeight);
            } else if (isWordOf(token, T::WIDTH, word::kWidth)) {
                readPropertyInto(parser, properties, word::kWidth);
            } else if (readLookAheadProperty(parser, properties, {T::IDENTIFIER})) {
                // a named property
            } else if (isSectionWord(token)) {
                parser.பிழை("கெல-204", openLine);
            } else {
                return false;
            }
            return true;
        });
    }
    auto node = std::make_unique<WidgetNode>(word::kSpacer, std::move(properties), StatementList());
    node->animation = std::move(animation);
    return node;
}

}  // namespace web
