// The widget dispatcher and the generic widget, which reads every widget kind
// that has no parser of its own: text style, button, search and alert styles,
// animation, tap handler, alignment, named properties, children and
// positional arguments.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {
namespace {

using T = TokenType;

// ---------------------------------------------------------------- text style

// What one text-style item does; `owned` is kept only by the keys that become
// properties.
void applyTextStyle(Parser& parser, const std::string& key, ExpressionPtr& owned, TextStyle& style,
                    PropertyMap& properties) {
    // A plain view of the expression. It stays usable after `owned` is moved into the map, since
    // the move hands over the pointer and not the object.
    const Expression* value = owned.get();
    auto* text = dynamic_cast<const StringLiteral*>(value);
    auto* name = dynamic_cast<const VariableAccess*>(value);
    if (key == word::kColour) {
        // A colour may be quoted text, a bare word or a colour literal. The bare word is taken by
        // its name and not looked up as a variable.
        if (text) style.color = text->value;
        if (name) style.color = name->name;
        if (auto* colour = dynamic_cast<const ColorExpression*>(value)) {
            style.color = colour->isHex ? colour->hexValue : colour->colorName;
        }
    } else if (key == word::kSize) {
        // Both kinds of number go through floatSetting with the value's own line for its error.
        // Any other expression leaves fontSize as it was.
        if (auto* whole = dynamic_cast<const NumberLiteral*>(value)) {
            style.fontSize = floatSetting(parser, whole->value, "கெல-252", value->line);
        } else if (auto* decimal = dynamic_cast<const DoubleLiteral*>(value)) {
            style.fontSize = floatSetting(parser, decimal->value, "கெல-252", value->line);
        }
    } else if (key == word::kWeight) {
        // Text knows two weights: "bold" or its Tamil word gives "700", any other text "400". A
        // number is kept as written, so 600 stays "600".
        if (text) style.fontWeight = text->value == "தடிமனான" || text->value == "bold" ? "700" : "400";
        if (auto* weight = dynamic_cast<const NumberLiteral*>(value)) style.fontWeight = weight->value;
    } else if (key == word::kAlignment || key == word::kTextAlignment) {
        if (text) style.textAlign = text->value;
        if (name) style.textAlign = name->name;
        // For a dotted name the part after the dot counts: a.center gives "center".
        if (auto* member = dynamic_cast<const GetExpression*>(value)) style.textAlign = member->member.value;
    } else if (key == word::kFont) {
        if (text) style.fontPath = text->value;
    } else if (key == word::kUnderline) {
        if (auto* flag = dynamic_cast<const BooleanLiteral*>(value)) style.underline = flag->value == "மெய்";
    } else if (key == word::kWidth || key == word::kHeight || key == word::kCornerRadius || key == word::kBackground ||
               key == word::kShadow) {
        // Gives the same spelling as the kStyle constants, so அகலம் lands under word::kStyleWidth.
        // The expression itself is kept, not a value worked out from it.
        properties["style_" + key] = std::move(owned);
    } else {
        // Keeps an unknown word instead of dropping it, so that it can still be warned of later.
        properties[word::kUnreadStylePrefix + key] = std::move(owned);
    }
}

void readTextStyleBlock(Parser& parser, TextStyle& style, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        const Token& key = parser.peek();
        // The token kind decides only whether the word may stand as a key. What it means is
        // settled by its spelling in applyTextStyle, so a new style key may need a change in both
        // places.
        if (!isKind(key, {T::IDENTIFIER, T::TEXT_STYLE, T::NUMBER, T::BACKGROUND, T::HEIGHT, T::FONT,
                          T::WIDTH, T::CORNER_RADIUS, T::SHADOW})) {
            parser.பிழை("கெல-252", key.line);
        }
        std::string keyText = parser.advance().value;
        // Line breaks are allowed on either side of the colon.
        parser.skipNewlines();
        parser.consume(T::COLON, "கெல-202");
        parser.skipNewlines();
        ExpressionPtr value = parser.parseExpression();
        // Must come before applyTextStyle, which may move the expression out of `value`.
        refuseWidgetIn(parser, value.get());
        applyTextStyle(parser, keyText, value, style, properties);
        return true;
    });
}

// ---------------------------------------------------------------- button style

// The property a button-style key writes, fixed by the key's token rather than
// its spelling; empty for a token that is no key.
std::string buttonStyleKey(const Token& key) {
    // Several tokens may share a key's meaning with other blocks: BUTTON_BACKGROUND, for one,
    // writes the plain style background key.
    switch (key.type) {
    case T::BUTTON_BACKGROUND: return word::kStyleBackground;
    case T::TEXT_COLOR: return word::kStyleTextColour;
    case T::CORNER_RADIUS: return word::kStyleCornerRadius;
    case T::SHADOW: return word::kStyleShadow;
    case T::WIDTH: return word::kStyleWidth;
    case T::HEIGHT: return word::kStyleHeight;
    case T::BORDER_COLOR: return word::kStyleBorderColour;
    case T::BORDER_SIZE: return word::kStyleBorderSize;
    default: break;
    }
    if (key.type != T::IDENTIFIER) return "";
    // These words can also arrive as plain identifiers. For width, height, border colour and
    // border size the result equals the key from the switch, so both routes fill one property; the
    // hover colour has no case there and is found by spelling alone.
    for (const char* spelling : {word::kWidth, word::kHeight, word::kHoverColour, word::kBorderColour, word::kBorderSize}) {
        if (key.value == spelling) return std::string("style_") + spelling;
    }
    return "";
}

void readButtonStyleBlock(Parser& parser, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        std::string key = buttonStyleKey(parser.peek());
        // An unknown word with a colon is still read, under the unread prefix, so that its value
        // does not upset the items after it. Without a colon it is no item, and false is returned.
        if (key.empty()) {
            if (!colonFollows(parser)) return false;
            key = word::kUnreadStylePrefix + parser.peek().value;
        }
        readPropertyInto(parser, properties, key);
        return true;
    });
}

// ---------------------------------------------------------------- generic widget

bool isNamedPropertyKey(const Token& token) {
    // Half of the test for a named property: readGenericItem also asks for a colon. Without that,
    // a PAGE token, which may start a child as well, would be taken for a key.
    return isKind(token, {T::IDENTIFIER, T::TITLE, T::TEXT, T::HEIGHT, T::WIDTH, T::HINT,
                          T::TAB_SELECTION, T::BOTTOM_SELECTION, T::BACKGROUND, T::BOX_BACKGROUND,
                          T::SELECTED_COLOR, T::UNSELECTED_COLOR, T::CORNER_RADIUS, T::SHADOW,
                          T::RATIO, T::BORDER_SIZE, T::BORDER_COLOR, T::PAGE, T::TEXT_COLOR,
                          T::SEARCH_HINT, T::SEARCH_IMAGE, T::CLEAR_IMAGE, T::FIELD_BACKGROUND,
                          T::FONT_SIZE});
}

// Everything one generic widget gathers. The three flags are set from the widget word before the
// group is read; the rest is filled item by item and moved or copied into the node at the end.
struct GenericParts {
    PropertyMap properties;
    StatementList children;
    // Filled by readTapHandler through the pointer in TapHandlerRules.
    StatementList onPress;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::TOP_LEFT;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;
    int positional = 0;  // positional arguments stored so far
    // When set, an item that fits no other branch is refused as an unknown widget before it can be
    // read as a value.
    bool itemsAreWidgets = false;
    bool takesChildren = true;
    bool leadingSlot = false;  // a text field's "முன்னணி" holds a widget
};

// Kinds that show a value of their own and draw no child: a widget among
// their items stands where their value goes.
bool takesNoChildren(const std::string& kind) {
    // Compared by spelling, whereas itemsAreWidgets goes by token kind. A kind with a second
    // spelling would need an entry for each.
    static const char* const kinds[] = {word::kText, word::kRadio, word::kSwitch, word::kSlider, word::kDropdown, word::kImage,
                                        word::kDivider, word::kSpinner, word::kProgressBar, word::kInfoBar,
                                        word::kSearchBar, word::kSearchField, word::kTextField, word::kPasswordField, word::kTabItem};
    for (const char* word : kinds) {
        if (kind == word) return true;
    }
    return false;
}

// A style word that is read as a child is its parent's style, not a widget.
bool isStyleChild(const Statement* child) {
    // A child that is no WidgetNode gives null and counts as style, so it is not refused.
    // readGenericChild depends on this: its static_cast holds because a child that gets that far
    // is a WidgetNode.
    auto* widget = dynamic_cast<const WidgetNode*>(child);
    return widget == nullptr || widget->kind == word::kBoxStyle || widget->kind == word::kCardStyle ||
           widget->kind == word::kTextStyle;
}

// The child is parsed first and judged afterwards, as its kind is known only then. A button inside
// a text widget gives கெல-401 with the button's word in quotes, while a box style there passes.
void readGenericChild(Parser& parser, GenericParts& parts) {
    readChild(parser, parts.children);
    const Statement* child = parts.children.back().get();
    if (!parts.takesChildren && !isStyleChild(child)) {
        parser.பிழை("கெல-401", child->line, "'" + static_cast<const WidgetNode*>(child)->kind + "'");
    }
}

// Kinds that read widgets among their items and no positional value: tabs
// and the bottom bar hold their items, a bottom-bar item and a check box
// their label, an avatar its picture or initials.
bool itemsAreWidgets(const Token& naming) {
    return isKind(naming, {T::TAB_BAR, T::BOTTOM_BAR, T::BOTTOM_ITEM, T::CHECKBOX, T::CIRCLE_IMAGE, T::PAGE});
}

void readPositional(Parser& parser, GenericParts& parts) {
    // The first value is the widget's text and later ones are numbered from 1: three values go
    // under kText, "arg1" and "arg2". Named properties do not advance the count.
    std::string key = parts.positional == 0 ? word::kText : "arg" + std::to_string(parts.positional);
    parts.properties[key] = parser.parseExpression();
    refuseWidgetIn(parser, parts.properties[key].get());
    ++parts.positional;
}

// The order of the branches matters: words with a syntax of their own come first, then keys with a
// colon, then child widgets, and what is left is a positional value. Each branch that returns
// normally leads to true, so no token is handed back as unread.
bool readGenericItem(Parser& parser, GenericParts& parts) {
    const Token& token = parser.peek();
    if (token.type == T::TEXT_STYLE) {
        readTextStyleBlock(parser, parts.textStyle, parts.properties);
    } else if (token.type == T::BUTTON_STYLE) {
        readButtonStyleBlock(parser, parts.properties);
    } else if (isWordOf(token, T::SEARCH_STYLE, "தேடல்_பாணி")) {
        readStyleBlock(parser, parts.properties,
                       {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::FIELD_BACKGROUND, T::FONT_SIZE,
                        T::CORNER_RADIUS, T::SEARCH_IMAGE, T::CLEAR_IMAGE});
    } else if (isWordOf(token, T::ALERT_STYLE, "எச்சரிக்கை_பாணி")) {
        readStyleBlock(parser, parts.properties,
                       {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::BACKGROUND, T::CORNER_RADIUS, T::SHADOW});
    } else if (isAnimationWord(token)) {
        readAnimationItem(parser, parts.animation);
    } else if (isTapHandlerWord(token)) {
        // Statements of the handler go straight into parts.onPress, while the property map
        // receives what the handler stores as properties.
        TapHandlerRules rules;
        rules.statements = &parts.onPress;
        rules.databaseWordsStartBlock = true;
        readTapHandler(parser, parts.properties, rules);
    } else if (isIdentifier(token, word::kAlignment)) {
        // Must precede the named properties, which accept any identifier with a colon and would
        // store the alignment as an expression.
        readAlignmentItem(parser, parts.alignment);
    } else if (isNamedPropertyKey(token) && colonFollows(parser)) {
        std::string key = token.value;
        // In a text field this key holds a whole widget; in other kinds it is an ordinary
        // expression. Being a property, the widget is not checked by readGenericChild, although
        // text fields take no children.
        if (parts.leadingSlot && key == word::kLeading) {
            readWidgetSlotInto(parser, parts.properties, key);
        } else {
            readPropertyInto(parser, parts.properties, key);
        }
    } else if (isIdentifier(token, word::kIdentity)) {
        parser.advance();
        parser.consume(T::COLON, "கெல-202");
    } else if (isWidgetToken(token) || isKind(token, {T::HEADER, T::UI_BODY, T::PAGE})) {
        readGenericChild(parser, parts);
    } else {
        // In a tab bar or bottom bar a stray word is more likely a misspelt widget than a value,
        // so it goes to refuseUnknownWidget first.
        if (parts.itemsAreWidgets) refuseUnknownWidget(parser);
        readPositional(parser, parts);
    }
    return true;
}

}  // namespace

StatementPtr parseGenericWidget(Parser& parser) {
    // A copy, because the word, kind and line are still needed after the whole group has been
    // read.
    const Token naming = parser.advance();
    // A misspelt word would otherwise build a widget that draws nothing.
    if (!namesAWidget(naming)) parser.பிழை("கெல-251", naming.line, "'" + naming.value + "'");
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", naming.line);
    GenericParts parts;
    // The flags must be set before readGroupItems runs, since readGenericItem consults them for
    // each item.
    parts.itemsAreWidgets = itemsAreWidgets(naming);
    parts.takesChildren = !takesNoChildren(naming.value);
    parts.leadingSlot = naming.type == T::TEXT_FIELD;
    readGroupItems(parser, naming.line, [&] { return readGenericItem(parser, parts); }, true);
    auto node = std::make_unique<WidgetNode>(naming.value, std::move(parts.properties),
                                             std::move(parts.children), parts.alignment);
    node->textStyle = parts.textStyle;
    node->animation = std::move(parts.animation);
    node->onPressStatements = std::move(parts.onPress);
    // Set here because dispatchWidget supplies a missing line only for the parsers in its table.
    node->line = naming.line;
    return node;
}

}  // namespace web

// ---------------------------------------------------------------- dispatcher

namespace {

using DedicatedParser = StatementPtr (*)(Parser&, int);

struct DedicatedRow {
    // A token of this kind matches whatever its spelling.
    TokenType kind;
    // Refers to an array it does not own. The braces in the namespace-scope table keep that array
    // alive as long as the table; a copied row still points to the same array. An empty list, as
    // for FLEX, matches by token kind alone.
    std::initializer_list<const char*> words;
    DedicatedParser parse;
};

// Widget words with a parser of their own, tried in this order.
const DedicatedRow kDedicated[] = {
    {TokenType::WRAP, {word::kWrap}, web::parseWrap},
    {TokenType::EXPANDED, {word::kExpanded}, web::parseExpanded},
    {TokenType::FLEXIBLE, {word::kFlexible}, web::parseFlexible},
    {TokenType::FLEX, {}, web::parseFlexible},
    {TokenType::SPACER, {word::kSpacer}, web::parseSpacer},
    {TokenType::LIST_VIEW, {word::kListView}, web::parseListView},
    {TokenType::GRID_VIEW, {word::kGridView}, web::parseGridView},
    {TokenType::CONTAINER, {word::kContainer}, web::parseContainer},
    {TokenType::PADDING, {word::kPadding, word::kPaddingOtherSpelling}, web::parsePadding},
    {TokenType::COLUMN, {word::kColumn}, web::parseColumn},
    {TokenType::ROW, {word::kRow}, web::parseRow},
    {TokenType::STACK, {word::kStack}, web::parseStack},
    {TokenType::TEXT_BUTTON, {word::kTextButton}, web::parseTextButton},
    {TokenType::SNACK_BAR, {word::kSnackBar}, web::parseSnackBar},
};

// Spelling counts only for identifiers, so a string literal with the same text as a widget word
// does not match.
bool rowMatches(const DedicatedRow& row, const Token& token) {
    if (token.type == row.kind) return true;
    if (token.type != TokenType::IDENTIFIER) return false;
    for (const char* word : row.words) {
        if (token.value == word) return true;
    }
    return false;
}

StatementPtr dispatchWidget(Parser& parser) {
    const Token& token = parser.peek();
    for (const DedicatedRow& row : kDedicated) {
        if (rowMatches(row, token)) {
            // The word is consumed here for the parsers in the table, so each starts at what
            // follows it. The parsers called after the loop get the word unread.
            int line = parser.advance().line;
            StatementPtr widget = row.parse(parser, line);
            // Zero means the parser set no line, as with column and row; a line it did set is
            // kept.
            if (widget->line == 0) widget->line = line;
            return widget;
        }
    }
    if (web::isWordOf(token, TokenType::CARD, word::kCard)) return web::parseCard(parser);
    if (web::isWordOf(token, TokenType::LIST_ITEM, word::kListTile)) return web::parseListTile(parser);
    if (web::isWordOf(token, TokenType::ALERT, word::kAlert)) return web::parseAlert(parser);
    // The fallback for every other token, including words that name no widget: parseGenericWidget
    // reports those.
    return web::parseGenericWidget(parser);
}

}  // namespace

namespace {

// Keeps the widget on Parser::openWidgets while its groups are read.
class OpenWidget {
public:
    // Must run before the dispatcher consumes the widget word, since it records the token the
    // parser stands on.
    explicit OpenWidget(Parser& parser) : parser_(parser) { parser_.openWidgets.push_back(parser_.peek()); }
    // Popping in the destructor keeps the stack balanced when an exception leaves the parser
    // halfway through a widget.
    ~OpenWidget() { parser_.openWidgets.pop_back(); }
    // A copy would pop a second time for a single push.
    OpenWidget(const OpenWidget&) = delete;
    OpenWidget& operator=(const OpenWidget&) = delete;

private:
    Parser& parser_;
};

}  // namespace

StatementPtr parseWidget(Parser& parser) {
    // Built before the widget is recorded, so an exception from the guard's constructor leaves
    // openWidgets unchanged. On the way out they are undone in reverse order.
    NestingGuard guard(parser, parser.peek().line);
    OpenWidget open(parser);
    return dispatchWidget(parser);
}
