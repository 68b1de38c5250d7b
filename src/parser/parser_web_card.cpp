// The card, the list tile and the alert: widgets read by the dispatcher itself
// with rules of their own. Each builds a plain WidgetNode at the line of its
// word.
//
// None of them has a text style. An animation written among their items is
// read whole as the widget's animation, so that its ")" cannot close the
// widget's group.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {
namespace {

using T = TokenType;

// The widget word, then "(" (missing: கெல-203 at the word's line). Returns the
// word's line.
int readWidgetHead(Parser& parser) {
    int line = parser.advance().line;
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", line);
    return line;
}

struct BoxParts {
    PropertyMap properties;
    StatementList children;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::TOP_LEFT;
    std::unique_ptr<AnimationNode> animation;
};

StatementPtr buildBox(const std::string& kind, BoxParts& parts, int line) {
    auto node = std::make_unique<WidgetNode>(kind, std::move(parts.properties),
                                             std::move(parts.children), parts.alignment);
    node->animation = std::move(parts.animation);
    node->line = line;
    return node;
}

// A card and an alert read the same items; they differ only in the word of
// their style block.
bool readBoxItem(Parser& parser, BoxParts& parts, TokenType styleKind, const char* styleWord,
                 bool pageStartsChild) {
    const Token& token = parser.peek();
    if (isAnimationWord(token)) {
        readAnimationItem(parser, parts.animation);
    } else if (isWordOf(token, styleKind, styleWord)) {
        readStyleBlock(parser, parts.properties,
                       {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::BACKGROUND, T::CORNER_RADIUS, T::SHADOW, T::ELEVATION});
    } else if (isIdentifier(token, word::kAlignment)) {
        readAlignmentItem(parser, parts.alignment);
    } else if ((token.type == T::IDENTIFIER || token.type == T::ELEVATION) && colonFollows(parser)) {
        std::string key = token.value;
        readPropertyInto(parser, parts.properties, key);
    } else if (startsBoxChild(parser) || (pageStartsChild && token.type == T::PAGE)) {
        readChild(parser, parts.children);
    } else {
        return refuseUnknownWidget(parser);
    }
    return true;
}

// The list tile's parts that hold a widget.
bool isSlotWord(const std::string& key) {
    return key == word::kLeading || key == word::kTitle || key == word::kSubtitle || key == word::kBackgroundWidget;
}

// With the cursor on a slot's key: a slot's value written as a call is the
// widget meant for it.
void refuseUnknownSlotWidget(Parser& parser) {
    int distance = 2;  // past the key and ":"
    while (isKind(lookAhead(parser, distance), {T::NEWLINE, T::INDENT, T::DEDENT})) ++distance;
    const Token& word = lookAhead(parser, distance);
    if (lookAhead(parser, distance + 1).type == T::LEFT_PAREN && !namesAWidget(word)) {
        parser.பிழை("கெல-251", word.line, "'" + word.value + "'");
    }
}

}  // namespace

StatementPtr parseCard(Parser& parser) {
    int line = readWidgetHead(parser);
    BoxParts parts;
    readGroupItems(parser, line, [&] {
        return readBoxItem(parser, parts, T::CARD_STYLE, word::kCardStyle, true);
    });
    return buildBox(word::kCard, parts, line);
}

StatementPtr parseAlert(Parser& parser) {
    int line = readWidgetHead(parser);
    BoxParts parts;
    parts.alignment = சீரமைப்பு_வகை::CENTER;
    auto item = [&] { return readBoxItem(parser, parts, T::ALERT_STYLE, "எச்சரிக்கை_பாணி", false); };
    readGroupItems(parser, line, item);
    // A second argument group, possibly on a later line, adds to the first.
    int depth = 0;
    if (continuesWithGroup(parser, depth)) {
        int openLine = parser.advance().line;
        readGroupItems(parser, openLine, item);
        settleBetweenGroups(parser, depth);
    }
    return buildBox(word::kAlert, parts, line);
}

StatementPtr parseListTile(Parser& parser) {
    const std::string kind = parser.peek().value;
    int line = readWidgetHead(parser);
    PropertyMap properties;
    StatementList onPress;
    std::unique_ptr<AnimationNode> animation;
    int depth = 0;  // shared by the tile's group and its tap-handler blocks
    TapHandlerRules rules;
    rules.statements = &onPress;
    rules.sharedDepth = &depth;
    readGroupItemsCounted(parser, line, depth, [&] {
        const Token& token = parser.peek();
        if (isAnimationWord(token) && !colonFollows(parser)) {
            readAnimationItem(parser, animation);
        } else if (isTapHandlerWord(token)) {
            readTapHandler(parser, properties, rules);
        } else if (colonFollows(parser)) {  // every kind of word is a key here
            std::string key = token.value;
            if (isSlotWord(key)) {
                refuseUnknownSlotWidget(parser);
                readWidgetSlotInto(parser, properties, key);
            } else {
                readPropertyInto(parser, properties, key);
            }
        } else {
            return refuseUnknownWidget(parser);
        }
        return true;
    });
    auto node = std::make_unique<WidgetNode>(kind, std::move(properties), StatementList());
    node->onPressStatements = std::move(onPress);
    node->animation = std::move(animation);
    node->line = line;
    return node;
}

}  // namespace web
