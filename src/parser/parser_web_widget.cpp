// The widget dispatcher and the generic widget, which reads every widget kind
// that has no parser of its own: text style, button, search and alert styles,
// animation, tap handler, alignment, named properties, children and
// positional arguments.
#include <utility>

#include "parser/parser_web_internal.h"

namespace web {
namespace {

using T = TokenType;

// ---------------------------------------------------------------- text style

// What one text-style item does; `owned` is kept only by the keys that become
// properties.
void applyTextStyle(Parser& parser, const std::string& key, ExpressionPtr& owned, TextStyle& style,
                    PropertyMap& properties) {
    const Expression* value = owned.get();
    auto* text = dynamic_cast<const StringLiteral*>(value);
    auto* name = dynamic_cast<const VariableAccess*>(value);
    if (key == "நிறம்") {
        if (text) style.color = text->value;
        if (name) style.color = name->name;
        if (auto* colour = dynamic_cast<const ColorExpression*>(value)) {
            style.color = colour->isHex ? colour->hexValue : colour->colorName;
        }
    } else if (key == "அளவு") {
        if (auto* whole = dynamic_cast<const NumberLiteral*>(value)) {
            style.fontSize = floatSetting(parser, whole->value, "கெல-252", value->line);
        } else if (auto* decimal = dynamic_cast<const DoubleLiteral*>(value)) {
            style.fontSize = floatSetting(parser, decimal->value, "கெல-252", value->line);
        }
    } else if (key == "தடிமன்") {
        if (text) style.fontWeight = text->value == "தடிமனான" || text->value == "bold" ? "700" : "400";
        if (auto* weight = dynamic_cast<const NumberLiteral*>(value)) style.fontWeight = weight->value;
    } else if (key == "சீரமைப்பு" || key == "உரைசீரமைப்பு") {
        if (text) style.textAlign = text->value;
        if (name) style.textAlign = name->name;
        if (auto* member = dynamic_cast<const GetExpression*>(value)) style.textAlign = member->member.value;
    } else if (key == "எழுத்துரு") {
        if (text) style.fontPath = text->value;
    } else if (key == "அடிக்குறிப்பு") {
        if (auto* flag = dynamic_cast<const BooleanLiteral*>(value)) style.underline = flag->value == "மெய்";
    } else if (key == "அகலம்" || key == "உயரம்" || key == "வளைவு" || key == "பின்னணி" ||
               key == "நிழல்") {
        properties["style_" + key] = std::move(owned);
    }
}

void readTextStyleBlock(Parser& parser, TextStyle& style, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        const Token& key = parser.peek();
        if (!isKind(key, {T::IDENTIFIER, T::TEXT_STYLE, T::NUMBER, T::BACKGROUND, T::HEIGHT, T::FONT,
                          T::WIDTH, T::CORNER_RADIUS, T::SHADOW})) {
            parser.பிழை("கெல-252", key.line);
        }
        std::string keyText = parser.advance().value;
        parser.skipNewlines();
        parser.consume(T::COLON, "கெல-202");
        parser.skipNewlines();
        ExpressionPtr value = parser.parseExpression();
        refuseWidgetIn(parser, value.get());
        applyTextStyle(parser, keyText, value, style, properties);
        return true;
    });
}

// ---------------------------------------------------------------- button style

// The property a button-style key writes, fixed by the key's token rather than
// its spelling; empty for a token that is no key.
std::string buttonStyleKey(const Token& key) {
    switch (key.type) {
    case T::BUTTON_BACKGROUND: return "style_பின்னணி";
    case T::TEXT_COLOR: return "style_எழுத்து_நிறம்";
    case T::CORNER_RADIUS: return "style_வளைவு";
    case T::SHADOW: return "style_நிழல்";
    case T::WIDTH: return "style_அகலம்";
    case T::HEIGHT: return "style_உயரம்";
    case T::BORDER_COLOR: return "style_கரை_நிறம்";
    case T::BORDER_SIZE: return "style_கரை_அளவு";
    default: break;
    }
    if (key.type != T::IDENTIFIER) return "";
    for (const char* word : {"அகலம்", "உயரம்", "மேம்படுத்தப்பட்ட_நிறம்", "கரை_நிறம்", "கரை_அளவு"}) {
        if (key.value == word) return std::string("style_") + word;
    }
    return "";
}

void readButtonStyleBlock(Parser& parser, PropertyMap& properties) {
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        std::string key = buttonStyleKey(parser.peek());
        if (key.empty()) return false;
        readPropertyInto(parser, properties, key);
        return true;
    });
}

// ---------------------------------------------------------------- generic widget

bool isNamedPropertyKey(const Token& token) {
    return isKind(token, {T::IDENTIFIER, T::TITLE, T::TEXT, T::HEIGHT, T::WIDTH, T::HINT,
                          T::TAB_SELECTION, T::BOTTOM_SELECTION, T::BACKGROUND, T::BOX_BACKGROUND,
                          T::SELECTED_COLOR, T::UNSELECTED_COLOR, T::CORNER_RADIUS, T::SHADOW,
                          T::RATIO, T::BORDER_SIZE, T::BORDER_COLOR, T::PAGE, T::TEXT_COLOR,
                          T::SEARCH_HINT, T::SEARCH_IMAGE, T::CLEAR_IMAGE, T::FIELD_BACKGROUND,
                          T::FONT_SIZE});
}

struct GenericParts {
    PropertyMap properties;
    StatementList children;
    StatementList onPress;
    சீரமைப்பு_வகை alignment = சீரமைப்பு_வகை::TOP_LEFT;
    TextStyle textStyle;
    std::unique_ptr<AnimationNode> animation;
    int positional = 0;  // positional arguments stored so far
    bool itemsAreWidgets = false;
    bool takesChildren = true;
    bool leadingSlot = false;  // a text field's "முன்னணி" holds a widget
};

// Kinds that show a value of their own and draw no child: a widget among
// their items stands where their value goes.
bool takesNoChildren(const std::string& kind) {
    static const char* const kinds[] = {"உரை", "வட்டத்தேர்வு", "மாற்றி", "அளவி", "கீழ்வரி", "படம்",
                                        "பிரிப்பான்", "சுழல்_காட்டி", "முன்னேற்றவரி", "தகவல்பட்டை",
                                        "தேடல்_பட்டை", "தேடுபொறி", "உரைபெட்டி", "கடவுமறை", "தத்தல்_உருப்படி"};
    for (const char* word : kinds) {
        if (kind == word) return true;
    }
    return false;
}

// A style word that is read as a child is its parent's style, not a widget.
bool isStyleChild(const Statement* child) {
    auto* widget = dynamic_cast<const WidgetNode*>(child);
    return widget == nullptr || widget->kind == "பெட்டி_பாணி" || widget->kind == "அட்டை_பாணி" ||
           widget->kind == "உரைபாணி";
}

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
    return isKind(naming, {T::TAB_BAR, T::BOTTOM_BAR, T::BOTTOM_ITEM, T::CHECKBOX, T::CIRCLE_IMAGE});
}

void readPositional(Parser& parser, GenericParts& parts) {
    std::string key = parts.positional == 0 ? "உரை" : "arg" + std::to_string(parts.positional);
    parts.properties[key] = parser.parseExpression();
    refuseWidgetIn(parser, parts.properties[key].get());
    ++parts.positional;
}

bool readGenericItem(Parser& parser, GenericParts& parts) {
    const Token& token = parser.peek();
    if (token.type == T::TEXT_STYLE) {
        readTextStyleBlock(parser, parts.textStyle, parts.properties);
    } else if (token.type == T::BUTTON_STYLE) {
        readButtonStyleBlock(parser, parts.properties);
    } else if (isWordOf(token, T::SEARCH_STYLE, "தேடல்_பாணி")) {
        readStyleBlock(parser, parts.properties,
                       {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::FIELD_BACKGROUND, T::FONT_SIZE,
                        T::CORNER_RADIUS});
    } else if (isWordOf(token, T::ALERT_STYLE, "எச்சரிக்கை_பாணி")) {
        readStyleBlock(parser, parts.properties,
                       {T::IDENTIFIER, T::WIDTH, T::HEIGHT, T::BACKGROUND, T::CORNER_RADIUS, T::SHADOW});
    } else if (isAnimationWord(token)) {
        readAnimationItem(parser, parts.animation);
    } else if (isTapHandlerWord(token)) {
        TapHandlerRules rules;
        rules.statements = &parts.onPress;
        rules.databaseWordsStartBlock = true;
        readTapHandler(parser, parts.properties, rules);
    } else if (isIdentifier(token, "சீரமைப்பு")) {
        readAlignmentItem(parser, parts.alignment);
    } else if (isNamedPropertyKey(token) && colonFollows(parser)) {
        std::string key = token.value;
        if (parts.leadingSlot && key == "முன்னணி") {
            readWidgetSlotInto(parser, parts.properties, key);
        } else {
            readPropertyInto(parser, parts.properties, key);
        }
    } else if (isIdentifier(token, "அடையாளம்")) {
        parser.advance();
        parser.consume(T::COLON, "கெல-202");
    } else if (isWidgetToken(token) || isKind(token, {T::HEADER, T::UI_BODY, T::PAGE})) {
        readGenericChild(parser, parts);
    } else {
        if (parts.itemsAreWidgets) refuseUnknownWidget(parser);
        readPositional(parser, parts);
    }
    return true;
}

}  // namespace

StatementPtr parseGenericWidget(Parser& parser) {
    const Token naming = parser.advance();
    // A misspelt word would otherwise build a widget that draws nothing.
    if (!namesAWidget(naming)) parser.பிழை("கெல-251", naming.line, "'" + naming.value + "'");
    parser.skipNewlines();
    parser.consume(T::LEFT_PAREN, "கெல-203", naming.line);
    GenericParts parts;
    parts.itemsAreWidgets = itemsAreWidgets(naming);
    parts.takesChildren = !takesNoChildren(naming.value);
    parts.leadingSlot = naming.type == T::TEXT_FIELD;
    readGroupItems(parser, naming.line, [&] { return readGenericItem(parser, parts); }, true);
    auto node = std::make_unique<WidgetNode>(naming.value, std::move(parts.properties),
                                             std::move(parts.children), parts.alignment);
    node->textStyle = parts.textStyle;
    node->animation = std::move(parts.animation);
    node->onPressStatements = std::move(parts.onPress);
    node->line = naming.line;
    return node;
}

}  // namespace web

// ---------------------------------------------------------------- dispatcher

namespace {

using DedicatedParser = StatementPtr (*)(Parser&, int);

struct DedicatedRow {
    TokenType kind;
    std::initializer_list<const char*> words;
    DedicatedParser parse;
};

// Widget words with a parser of their own, tried in this order.
const DedicatedRow kDedicated[] = {
    {TokenType::WRAP, {"மடிப்பு"}, web::parseWrap},
    {TokenType::EXPANDED, {"விரிவாக்கம்"}, web::parseExpanded},
    {TokenType::FLEXIBLE, {"நெகிழ்வு"}, web::parseFlexible},
    {TokenType::FLEX, {}, web::parseFlexible},
    {TokenType::SPACER, {"வெற்றிடம்"}, web::parseSpacer},
    {TokenType::LIST_VIEW, {"பட்டியல்_காட்சி"}, web::parseListView},
    {TokenType::GRID_VIEW, {"கட்டம்_காட்சி"}, web::parseGridView},
    {TokenType::CONTAINER, {"பெட்டி"}, web::parseContainer},
    {TokenType::PADDING, {"உள்_இவெ", "உள்_இவே"}, web::parsePadding},
    {TokenType::COLUMN, {"நெடுவரிசை"}, web::parseColumn},
    {TokenType::ROW, {"கிடைவரிசை"}, web::parseRow},
    {TokenType::STACK, {"அடுக்கி"}, web::parseStack},
    {TokenType::TEXT_BUTTON, {"உரைபொத்தான்"}, web::parseTextButton},
    {TokenType::SNACK_BAR, {"அறிவிப்பு_பட்டை"}, web::parseSnackBar},
};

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
            int line = parser.advance().line;
            StatementPtr widget = row.parse(parser, line);
            if (widget->line == 0) widget->line = line;
            return widget;
        }
    }
    if (web::isWordOf(token, TokenType::CARD, "அட்டை")) return web::parseCard(parser);
    if (web::isWordOf(token, TokenType::LIST_ITEM, "பட்டியல்_உருப்படி")) return web::parseListTile(parser);
    if (web::isWordOf(token, TokenType::ALERT, "எச்சரிக்கை")) return web::parseAlert(parser);
    return web::parseGenericWidget(parser);
}

}  // namespace

StatementPtr parseWidget(Parser& parser) {
    NestingGuard guard(parser, parser.peek().line);
    return dispatchWidget(parser);
}
