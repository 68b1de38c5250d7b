// Widgets that lay out a list of children: column, row, stack and wrap, the
// list view and the grid view. They share the two-group layout: an optional
// property group, then the children group, which may start on a later line.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {
namespace {

using T = TokenType;

// Gathers what the groups hold until the node can be made. The node's constructor takes the
// children, and the alignment where the kind has one; buildLayout then moves in the properties and
// the animation, so one LayoutParts serves one node.
struct LayoutParts {
    PropertyMap properties;
    StatementList children;
    // Stays TOP_LEFT when no alignment item is read. The list view and the grid view do not pass
    // it to their nodes.
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::TOP_LEFT;
    std::unique_ptr<AnimationNode> animation;
};

// Where the list view differs from the column family.
struct LayoutRules {
    bool alignmentItem;  // "சீரமைப்பு" sets the alignment rather than a property
    bool sectionStop;    // a section word among the children is a missing ")"
};

// Row, stack and wrap are read by these rules too.
const LayoutRules kColumnRules{true, true};
const LayoutRules kListViewRules{false, false};

// Decided on the token right after "(": a property group must start on the
// line of its "(".
bool startsPropertyGroup(Parser& parser, const LayoutRules& rules) {
    // Only looks at the token, so whichever reader runs next still finds it. An alignment or
    // animation word settles the matter alone; a plain word, height or width needs its colon,
    // because without one it may be the start of a child.
    const Token& token = parser.peek();
    if (rules.alignmentItem && isAlignmentWord(token)) return true;
    if (isAnimationWord(token) || (token.type == T::KEYWORD && token.value == word::kAnimation)) return true;
    return isKind(token, {T::IDENTIFIER, T::HEIGHT, T::WIDTH}) && colonFollows(parser);
}

// Runs once the group is known to hold properties, so a plain word is taken as a key here without
// looking for its colon first. A token that fits no branch is left unread and answered with false.
void readPropertyGroup(Parser& parser, int widgetLine, LayoutParts& parts, const LayoutRules& rules) {
    readGroupItems(parser, widgetLine, [&] {
        const Token& token = parser.peek();
        // Has to come before the plain-word branch, which would file an alignment spelt as an
        // identifier among the properties and leave parts.alignment at its default.
        if (rules.alignmentItem && isAlignmentWord(token)) {
            readAlignmentItem(parser, parts.alignment);
        } else if (isAnimationWord(token)) {
            readAnimationItem(parser, parts.animation);
        } else if (isKind(token, {T::IDENTIFIER, T::HEIGHT, T::WIDTH})) {
            // Copied because readPropertyInto moves the parser on, and the key must not depend on
            // a reference to the token it passes.
            std::string key = token.value;
            readPropertyInto(parser, parts.properties, key);
        } else {
            return false;
        }
        return true;
    });
}

void readChildrenGroup(Parser& parser, int keywordLine, StatementList& children, bool sectionStop) {
    int lastLine = keywordLine;  // where the ")" was last due
    readGroupItems(parser, keywordLine, [&] {
        if (sectionStop && isSectionWord(parser.peek())) parser.பிழை("கெல-204", lastLine);
        readChild(parser, children);
        // Relies on readChild having appended a child; back() on an empty list is undefined.
        lastLine = children.back()->line;
        return true;
    });
}

// Accepts "(children)", "(properties)", "(properties)(children)" and "()" with or without children
// after it. The first token inside the "(" decides which kind of group comes first.
void readTwoGroups(Parser& parser, int widgetLine, LayoutParts& parts, const LayoutRules& rules) {
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    // An empty first group may be an empty property group before the
    // children: "()(...)" as well as "()".
    if (!startsPropertyGroup(parser, rules) && !parser.check(T::RIGHT_PAREN)) {
        readChildrenGroup(parser, widgetLine, parts.children, rules.sectionStop);
        // Children in the first group end the layout: a "(" after it is not read here as a second
        // group.
        return;
    }
    readPropertyGroup(parser, widgetLine, parts, rules);
    // Filled in by continuesWithGroup and handed back to settleBetweenGroups after the children,
    // so the two calls must share this variable and keep this order.
    int depth = 0;
    if (continuesWithGroup(parser, depth)) {
        // Errors in the children group count from this "(", which may stand lines below the widget
        // word.
        int openLine = parser.advance().line;
        readChildrenGroup(parser, openLine, parts.children, rules.sectionStop);
        settleBetweenGroups(parser, depth);
    }
}

// Node is the pointer to the concrete class, so the fields are set before the return turns it into
// a StatementPtr.
template <typename Node>
StatementPtr buildLayout(Node node, LayoutParts& parts) {
    node->properties = std::move(parts.properties);
    node->animation = std::move(parts.animation);
    return node;
}

StatementPtr parsePlainLayout(Parser& parser, int widgetLine, const char* kind) {
    LayoutParts parts;
    readTwoGroups(parser, widgetLine, parts, kColumnRules);
    // The empty map is a placeholder that buildLayout overwrites. Moving the children out in the
    // same call does no harm, since buildLayout touches only the properties and the animation.
    return buildLayout(std::make_unique<WidgetNode>(kind, PropertyMap(), std::move(parts.children),
                                                    parts.alignment),
                       parts);
}

// ---------------------------------------------------------------- grid view

bool isHeightWord(const Token& token) { return isWordOf(token, T::HEIGHT, word::kHeight); }
bool isWidthWord(const Token& token) { return isWordOf(token, T::WIDTH, word::kWidth); }

// "இவெ" "(" உயரம்: vertical, அகலம்: horizontal ")".
void readGapGroup(Parser& parser, PropertyMap& properties) {
    parser.advance();
    parser.consume(T::LEFT_PAREN, "கெல-203");
    readGroupItems(parser, -1, [&] {
        const Token& token = parser.peek();
        if (isHeightWord(token)) {
            // The direction of the gap replaces the word: உயரம்: 8 with அகலம்: 4 is stored as
            // v_gap 8 and h_gap 4.
            readPropertyInto(parser, properties, "v_gap");
        } else if (isWidthWord(token)) {
            readPropertyInto(parser, properties, "h_gap");
        } else {
            return false;
        }
        return true;
    });
}

bool readGridProperty(Parser& parser, LayoutParts& parts) {
    const Token& token = parser.peek();
    if (isAnimationWord(token)) {
        readAnimationItem(parser, parts.animation);
    } else if (isWordOf(token, T::CROSS_COUNT, "cols")) {
        readPropertyInto(parser, parts.properties, "cols");
    } else if (token.type == T::GAP) {
        readGapGroup(parser, parts.properties);
    } else if (isWidthWord(token)) {
        // Width and height go under fixed English keys here, while readPropertyGroup keeps the
        // word as written. Code that looks up a grid's size must use these keys.
        readPropertyInto(parser, parts.properties, "width");
    } else if (isHeightWord(token)) {
        readPropertyInto(parser, parts.properties, "height");
    } else if (token.type == T::IDENTIFIER && colonFollows(parser)) {
        std::string key = token.value;
        readPropertyInto(parser, parts.properties, key);
    } else {
        return false;
    }
    return true;
}

}  // namespace

StatementPtr parseColumn(Parser& parser, int widgetLine) {
    // The dispatcher has already consumed the widget word. The node's line is not set here, so
    // dispatchWidget fills it in.
    LayoutParts parts;
    readTwoGroups(parser, widgetLine, parts, kColumnRules);
    return buildLayout(std::make_unique<ColumnNode>(std::move(parts.children), parts.alignment), parts);
}

StatementPtr parseRow(Parser& parser, int widgetLine) {
    LayoutParts parts;
    readTwoGroups(parser, widgetLine, parts, kColumnRules);
    return buildLayout(std::make_unique<RowNode>(std::move(parts.children), parts.alignment), parts);
}

StatementPtr parseStack(Parser& parser, int widgetLine) {
    return parsePlainLayout(parser, widgetLine, word::kStack);
}

StatementPtr parseWrap(Parser& parser, int widgetLine) {
    return parsePlainLayout(parser, widgetLine, word::kWrap);
}

StatementPtr parseListView(Parser& parser, int widgetLine) {
    LayoutParts parts;
    readTwoGroups(parser, widgetLine, parts, kListViewRules);
    return buildLayout(std::make_unique<ListViewNode>(std::move(parts.children)), parts);
}

StatementPtr parseGridView(Parser& parser, int widgetLine) {
    LayoutParts parts;
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", widgetLine);
    // Unlike the column family, the grid reads its first group as properties without testing it,
    // so children cannot stand there.
    readGroupItems(parser, widgetLine, [&] { return readGridProperty(parser, parts); });
    int depth = 0;
    // The children group is required: "(...)" alone is an error, reported at the token that
    // follows the layout.
    if (!continuesWithGroup(parser, depth)) parser.பிழை("கெல-203", tokenAfterLayout(parser).line);
    int openLine = parser.advance().line;
    readChildrenGroup(parser, openLine, parts.children, true);
    settleBetweenGroups(parser, depth);
    return buildLayout(std::make_unique<GridViewNode>(std::move(parts.children)), parts);
}

}  // namespace web
