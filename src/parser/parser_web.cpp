// The web-app block and its sections: page properties, the database manager
// with its Firebase configuration, the header, the body with its one root
// widget and the definition section of ordinary statements.
#include <utility>

#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace {

using T = TokenType;

// ---------------------------------------------------------------- database

StatementPtr parseFirebaseConfig(Parser& parser) {
    int line = parser.consume(T::FIREBASE_CONFIG, "கெல-241").line;
    PropertyMap settings;
    // The callback returns false without consuming anything when the next token is not an
    // identifier, so readGroup gets that token back untouched. The key text is copied out first
    // because reading the property moves the parser on.
    web::readGroup(parser, line, [&] {
        if (!parser.check(T::IDENTIFIER)) return false;
        std::string key = parser.peek().value;
        web::readPropertyInto(parser, settings, key);
        return true;
    });
    auto node = std::make_unique<FirebaseConfigNode>(std::move(settings));
    node->line = line;
    return node;
}

// Reads the manager's group, in which only a Firebase configuration counts as an item. With none,
// the node is built with a null config; with several, each replaces the one before, so the last
// stands.
StatementPtr parseDatabaseManager(Parser& parser) {
    int line = parser.consume(T::DATABASE_MANAGER, "கெல-241").line;
    StatementPtr config;
    web::readGroup(parser, line, [&] {
        if (!parser.check(T::FIREBASE_CONFIG)) return false;
        config = parseFirebaseConfig(parser);
        return true;
    });
    auto node = std::make_unique<DatabaseManagerNode>(std::move(config));
    node->line = line;
    return node;
}

// ---------------------------------------------------------------- header

// What a header key's value must be, checked once the value is read.
void checkHeaderValue(Parser& parser, const Token& key, const std::string& name, const Expression* value) {
    // The test is on the kind of expression, not on what it would evaluate to: only a string
    // literal counts as text. A background also takes a colour or a property access, so a number
    // there stops with கெல-362.
    bool text = as<StringLiteral>(value) != nullptr;
    if (name == word::kBackground) {
        bool colour = text || as<ColorExpression>(value) ||
                      as<GetExpression>(value);
        if (!colour) parser.பிழை("கெல-362", key.line);
    } else if (name == word::kBackgroundImage || name == word::kBackgroundVideo) {
        // The name alone does not decide here: the key must also have been lexed as an identifier.
        // Names that match no branch are accepted with a value of whatever kind.
        if (!text) parser.பிழை("கெல-303", key.line);
    } else if (key.type == T::IDENTIFIER && (name == word::kPageTitle || name == word::kIcon)) {
        if (!text) parser.பிழை("கெல-402", key.line);
    }
}

// The property a header item writes; empty for a token that starts no item.
std::string headerKey(const Token& key) {
    // Two token types share the background property, so a header that gives both keeps the value
    // written later.
    switch (key.type) {
    case T::BACKGROUND:
    case T::BOX_BACKGROUND: return word::kBackground;
    case T::BACKGROUND_IMAGE: return word::kBackgroundImage;
    case T::BACKGROUND_VIDEO: return word::kBackgroundVideo;
    case T::PAGE: return word::kPage;
    case T::IDENTIFIER: return key.value;
    default: return "";
    }
}

// Each item goes through headerKey for its property name, readColonValue for its value and
// checkHeaderValue before it is stored.
StatementPtr parseHeader(Parser& parser) {
    int line = parser.consume(T::HEADER, "கெல-243").line;
    PropertyMap properties;
    web::readGroup(parser, line, [&] {
        // A copy, since the key's type and line are still needed after the parser has moved past
        // it to the value.
        const Token key = parser.peek();
        std::string name = headerKey(key);
        // This must come before advance(): a refused token has to stay unconsumed for readGroup.
        if (name.empty()) return false;
        parser.advance();
        ExpressionPtr value = web::readColonValue(parser);
        checkHeaderValue(parser, key, name, value.get());
        // A colour literal has no line of its own; the generator's checks of
        // the head's values report at the key's.
        if (value->line == 0) value->line = key.line;
        // Assignment, not insertion: a repeated key replaces the earlier value.
        properties[name] = std::move(value);
        return true;
    });
    // The screen settings are the same for every header; no item read above can change them.
    ScreenConfig screen;
    screen.fitScreen = true;
    screen.width = 0;
    screen.height = 0;
    auto node = std::make_unique<HeaderNode>("தலைமை", std::move(properties), StatementList(), screen);
    node->line = line;
    return node;
}

// ---------------------------------------------------------------- body, definition

// "குமரி" "(" at most one widget ")".
StatementPtr parseUIBody(Parser& parser) {
    // The parentheses are read by hand rather than through readGroup, because the body holds one
    // widget and not a run of items. An empty pair gives a null root.
    int line = parser.consume(T::UI_BODY, "கெல-242").line;
    parser.consume(T::LEFT_PAREN, "கெல-203", line);
    int depth = 0;
    web::skipGroupLayout(parser, depth);
    StatementPtr root;
    if (!parser.check(T::RIGHT_PAREN)) root = parseWidget(parser);
    web::skipGroupLayout(parser, depth);
    // Taken before the ")" is consumed, as peek() afterwards is already the token behind it,
    // perhaps on a later line. settleLayout needs this line together with the indentation depth
    // still open.
    int closingLine = parser.peek().line;
    parser.consume(T::RIGHT_PAREN, "கெல-204", line);  // also where a second widget starts
    parser.settleLayout(depth, closingLine);
    return root;
}

StatementPtr parseDefinition(Parser& parser) {
    int line = parser.consume(T::DEFINITION, "கெல-244").line;
    auto block = std::make_unique<BlockStatement>();
    // This callback never refuses a token, so one that starts no statement is left for
    // parseStatement to deal with. A null statement, which is what parseImportStatement returns,
    // adds nothing to the block.
    web::readGroup(parser, line, [&] {
        StatementPtr statement = parser.parseStatement(false);
        if (statement) block->statements.push_back(std::move(statement));
        parser.skipNewlines();
        return true;
    });
    auto node = std::make_unique<LogicBlockNode>(std::move(block));
    node->line = line;
    return node;
}

// ---------------------------------------------------------------- web-app block

struct AppParts {
    StatementPtr databaseManager;
    StatementPtr header;
    StatementPtr body;
    StatementPtr logic;
    // Presence is kept apart from the pointers because an empty "குமரி()" leaves body null and
    // still counts as written. The database manager has no flag, being optional.
    bool hasHeader = false;
    bool hasBody = false;
    bool hasLogic = false;
    PropertyMap pageProperties;
};

bool readAppItem(Parser& parser, AppParts& parts) {
    const Token& token = parser.peek();
    // Page and title words count as properties only with a colon behind them; without one they
    // fall through to the final false. Sections may come in any order, and a repeated one replaces
    // the earlier.
    if (web::isKind(token, {T::IDENTIFIER, T::PAGE, T::TITLE}) && web::colonFollows(parser)) {
        std::string key = token.value;
        web::readPropertyInto(parser, parts.pageProperties, key);
    } else if (token.type == T::DATABASE_MANAGER) {
        parts.databaseManager = parseDatabaseManager(parser);
    } else if (token.type == T::HEADER) {
        parts.header = parseHeader(parser);
        parts.hasHeader = true;
    } else if (token.type == T::UI_BODY) {
        parts.body = parseUIBody(parser);
        parts.hasBody = true;
    } else if (token.type == T::DEFINITION) {
        parts.logic = parseDefinition(parser);
        parts.hasLogic = true;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Reads the optional app name, then gathers the items into AppParts through readAppItem and builds
// the node once the group is complete.
StatementPtr parseWebApp(Parser& parser) {
    int line = parser.consume(T::WEB_APP, "கெல-241").line;
    std::string name = "MyApp";
    if (parser.check(T::IDENTIFIER)) name = parser.advance().value;
    AppParts parts;
    web::readGroup(parser, line, [&] { return readAppItem(parser, parts); });
    // Can only be checked after the whole group, since the order is free. The error is placed at
    // the token that follows the group, not at the block's first line.
    if (!parts.hasHeader || !parts.hasBody || !parts.hasLogic) parser.பிழை("கெல-401", parser.peek().line);
    auto app = std::make_unique<WebAppNode>(name, std::move(parts.databaseManager), std::move(parts.header),
                                            std::move(parts.body), std::move(parts.logic));
    app->pageProperties = std::move(parts.pageProperties);
    app->line = line;
    return app;
}
