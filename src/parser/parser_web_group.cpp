// The group of the web sub-language — "(" items ")" with free newlines,
// indentation and commas — and the item rules that several widget parsers
// share.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <utility>

#include "lexer/characters.h"
#include "parser/parser_web_internal.h"
#include "parser/widget_words.h"

namespace web {

// ---------------------------------------------------------------- tokens

bool isKind(const Token& token, std::initializer_list<TokenType> kinds) {
    for (TokenType kind : kinds) {
        if (token.type == kind) return true;
    }
    return false;
}

bool isIdentifier(const Token& token, const std::string& word) {
    return token.type == TokenType::IDENTIFIER && token.value == word;
}

bool isWordOf(const Token& token, TokenType kind, const std::string& word) {
    return token.type == kind || isIdentifier(token, word);
}

// An index past the end is clamped to the last token, so callers may look ahead without checking
// bounds. With 7 tokens and the cursor on 5, distance 1 gives token 6 and distance 2 gives token 6
// again. The token list must not be empty.
const Token& lookAhead(const Parser& parser, int distance) {
    std::size_t index = static_cast<std::size_t>(parser.current) + static_cast<std::size_t>(distance);
    if (index >= parser.tokens.size()) return parser.tokens.back();
    return parser.tokens[index];
}

// Only the directly following token counts: a line break between a key and its colon makes this
// false.
bool colonFollows(const Parser& parser) {
    return !parser.is_at_end() && lookAhead(parser).type == TokenType::COLON;
}

bool isSectionWord(const Token& token) {
    return isKind(token, {TokenType::DEFINITION, TokenType::UI_BODY, TokenType::HEADER});
}

bool isAnimationWord(const Token& token) { return isWordOf(token, TokenType::ANIMATION, word::kAnimation); }

bool isAlignmentWord(const Token& token) {
    // The word is accepted under both token kinds, while a string literal with the same text is
    // not.
    return (token.type == TokenType::IDENTIFIER || token.type == TokenType::KEYWORD) &&
           token.value == word::kAlignment;
}

bool isTapHandlerWord(const Token& token) { return isWordOf(token, TokenType::ON_PRESS, word::kOnPress); }

// Widget words that are no widget in a value slot, where they are calls, but
// draw where a widget stands.
const char* const kPlacedOnlyWords[] = {word::kDivider, word::kSpinner, word::kProgressBar, word::kInfoBar, word::kPasswordField};

// True for every token that is not an identifier, so a caller for whom the kind matters has to
// test it first, as startsBoxChild and startsPlacedWidget do.
bool namesAWidget(const Token& naming) {
    if (naming.type != TokenType::IDENTIFIER || isWidgetToken(naming)) return true;
    for (const char* word : kPlacedOnlyWords) {
        if (naming.value == word) return true;
    }
    return false;
}

// A widget word is enough by itself. An identifier also needs the "(" after it, because the same
// name may otherwise be a key or a plain value.
bool startsBoxChild(Parser& parser) {
    const Token& token = parser.peek();
    if (isWidgetToken(token)) return true;
    return token.type == TokenType::IDENTIFIER && lookAhead(parser).type == TokenType::LEFT_PAREN &&
           namesAWidget(token);
}

bool refuseUnknownWidget(Parser& parser) {
    const Token& token = parser.peek();
    // Since namesAWidget accepts all other token kinds, only an identifier can be refused here.
    // The error call does not return, so false is reached only when the item reader may go on.
    if (lookAhead(parser).type == TokenType::LEFT_PAREN && !namesAWidget(token)) {
        parser.பிழை("கெல-251", token.line, "'" + token.value + "'");
    }
    return false;
}

// ---------------------------------------------------------------- numbers

float floatSetting(Parser& parser, const std::string& text, const std::string& code, int line) {
    std::optional<double> value = numberTextValue(text);
    // The empty result is tested first because the comparison reads the value. The limit is
    // checked while the number is still a double, since converting one beyond the float range is
    // undefined.
    if (!value || *value > FLT_MAX) parser.பிழை(code, line);
    return static_cast<float>(*value);
}

int intSetting(Parser& parser, const std::string& text, const std::string& code, int line) {
    std::optional<double> value = numberTextValue(text);
    // INT_MAX itself passes, and the next whole number is reported instead of overflowing in the
    // cast. The cast cuts off a fraction, so 12.9 becomes 12.
    if (!value || *value > INT_MAX) parser.பிழை(code, line);
    return static_cast<int>(*value);
}

// ---------------------------------------------------------------- groups

void reportUnclosedWidget(Parser& parser) {
    // Reads the last open widget, so openWidgets must not be empty; both callers test that first.
    const Token& widget = parser.openWidgets.back();
    parser.பிழை("கெல-204", widget.line, "'" + widget.value + "' விட்ஜெட்",
                "'" + widget.value + "' விட்ஜெட்டைத் திறந்த '(' க்கு மூடும் ')' இல்ல மச்சி; அதன் உள்ளடக்கம் "
                "முடியுற இடத்துல ')' போட்டு மூடு.");
}

// Depth is the number of indentations opened since the group began and not yet closed. An item on
// a deeper line raises it from 0 to 1 and the DEDENT after it brings it back to 0; one more DEDENT
// at 0 is taken as the end of a group that was not closed. The caller keeps the counter between
// calls, because an INDENT and its DEDENT usually lie on different sides of an item.
void skipGroupLayout(Parser& parser, int& depth) {
    for (;;) {
        // Tested before the counting below, while 0 still means that the line would fall left of
        // the group's start.
        if (parser.check(TokenType::DEDENT) && depth == 0) {
            // A line less indented than the group's first: a ")" is missing.
            if (!parser.openWidgets.empty()) reportUnclosedWidget(parser);
            parser.handleIndentation(depth);  // reports it outside widgets
        }
        if (parser.check(TokenType::INDENT)) {
            ++depth;
        } else if (parser.check(TokenType::DEDENT)) {
            --depth;
        } else if (!parser.check(TokenType::NEWLINE)) {
            return;
        }
        parser.advance();
    }
}

namespace {

bool atLineStart(const Parser& parser) {
    if (parser.current == 0) return true;
    // The line start is recognised by the layout token just before the cursor, not by comparing
    // line numbers. This works after skipGroupLayout, which stops directly behind such a token.
    return isKind(parser.tokens[static_cast<std::size_t>(parser.current) - 1],
                  {TokenType::NEWLINE, TokenType::INDENT, TokenType::DEDENT});
}

// A snack bar is a value (a handler shows it), so it may begin a line of a
// handler's group without ending the widget around it.
bool startsPlacedWidget(Parser& parser) {
    const Token& token = parser.peek();
    if (lookAhead(parser).type != TokenType::LEFT_PAREN || isWordOf(token, TokenType::SNACK_BAR, word::kSnackBar)) {
        return false;
    }
    // The identifier test is needed because namesAWidget is true for every other kind; without it
    // any keyword followed by "(" would count as a widget.
    return isWidgetToken(token) || (token.type == TokenType::IDENTIFIER && namesAWidget(token));
}

}  // namespace

// Has to be asked before skipGroupLayout runs, which steps over the line break that this looks
// for.
bool opensItemsOnItsLine(const Parser& parser) {
    return !isKind(parser.tokens[static_cast<std::size_t>(parser.current)],
                   {TokenType::NEWLINE, TokenType::INDENT, TokenType::DEDENT});
}

void refuseUnclosedWidget(Parser& parser, int depth, bool itemsOnOpeningLine) {
    // All the conditions must hold before an error is raised. If a widget's "(" is followed by a
    // setting on the same line and the next line, no deeper, begins with another widget and "(",
    // the first one is reported as unclosed. One level deeper, depth is 1 and the second widget is
    // read as a child.
    if (!itemsOnOpeningLine || depth > 0 || parser.openWidgets.empty() || !atLineStart(parser)) return;
    if (startsPlacedWidget(parser)) reportUnclosedWidget(parser);
}

void readGroupItems(Parser& parser, int keywordLine, const ItemReader& item, bool readOnAtEnd) {
    // The counter starts at zero and belongs to this group alone. A construct whose parts share
    // their indentation calls the counted form instead.
    int depth = 0;
    readGroupItemsCounted(parser, keywordLine, depth, item, readOnAtEnd);
}

// Each pass either consumes at least one token or leaves the loop, so unknown input cannot keep it
// running. The item reader decides what an item is; this function handles layout, commas and the
// closing bracket.
void readGroupItemsCounted(Parser& parser, int keywordLine, int& depth, const ItemReader& item,
                           bool readOnAtEnd) {
    // Taken once, before the first layout tokens are skipped, and valid for the whole group.
    const bool itemsOnOpeningLine = opensItemsOnItsLine(parser);
    for (;;) {
        skipGroupLayout(parser, depth);
        if (parser.check(TokenType::RIGHT_PAREN)) break;
        // Leaving at the end of input lets the consume call below report the missing ")". With
        // readOnAtEnd the reader is called first, so that it can raise its own, more specific
        // error.
        if (parser.is_at_end() && !readOnAtEnd) break;
        refuseUnclosedWidget(parser, depth, itemsOnOpeningLine);
        // Handles commas that do not directly follow an item, such as one at the start of a line
        // or the second one in "a,,b". The comma right behind an item is taken at the end of the
        // pass.
        if (parser.check(TokenType::COMMA)) {  // where an item could start
            parser.advance();
            continue;
        }
        int before = parser.current;
        bool read = item();
        // A reader that returns true without moving the cursor is treated like one that found no
        // item. A reader that returns false should not have consumed anything, because the token
        // at the cursor is then dropped.
        if (!read || parser.current == before) {
            if (parser.is_at_end()) break;
            parser.advance();  // starts no item: skipped on its own
            continue;
        }
        if (parser.check(TokenType::COMMA)) parser.advance();
    }
    // The line is read before the ")" is consumed, while the cursor is still on it. settleLayout
    // then receives it with the indentation that is still open.
    int closingLine = parser.peek().line;
    parser.consume(TokenType::RIGHT_PAREN, "கெல-204", keywordLine);
    parser.settleLayout(depth, closingLine);
}

void readGroup(Parser& parser, int keywordLine, const ItemReader& item) {
    parser.consume(TokenType::LEFT_PAREN, "கெல-203", keywordLine);
    readGroupItems(parser, keywordLine, item);
}

// Only looks ahead and leaves the cursor alone. The loop ends at the latest on the end-of-file
// token, which lookAhead keeps returning and which is no layout token.
const Token& tokenAfterLayout(const Parser& parser) {
    int distance = 0;
    while (isKind(lookAhead(parser, distance), {TokenType::NEWLINE, TokenType::INDENT, TokenType::DEDENT})) {
        ++distance;
    }
    return lookAhead(parser, distance);
}

// Works in two passes: the first only peeks, and tokens are consumed once a "(" is certain. The
// variable run holds the net change of indentation and lowest its minimum on the way. NEWLINE
// INDENT "(" gives run 1 and lowest 0 and is accepted, adding 1 to depth.
bool continuesWithGroup(Parser& parser, int& depth) {
    int run = 0;
    int lowest = 0;
    int distance = 0;
    for (;; ++distance) {
        TokenType type = lookAhead(parser, distance).type;
        if (type == TokenType::INDENT) {
            ++run;
        } else if (type == TokenType::DEDENT) {
            // The minimum is kept apart from the net change because a later INDENT can hide a step
            // to the left: DEDENT INDENT ends with run 0 but lowest -1, and is still reported.
            lowest = std::min(lowest, --run);
        } else if (type != TokenType::NEWLINE) {
            break;
        }
    }
    const Token& next = lookAhead(parser, distance);
    // Decided before the indentation is judged, so a line further left that starts something else
    // is no error here; it simply ends the construct.
    if (next.type != TokenType::LEFT_PAREN) return false;
    // A further group written left of the line it continues would take the
    // enclosing construct's indentation with it.
    if (lowest < 0) parser.பிழை("கெல-111", next.line);
    for (int i = 0; i < distance; ++i) parser.advance();
    // Not negative at this point, since run can never be below lowest and a negative lowest was
    // reported above.
    depth += run;
    return true;
}

void settleBetweenGroups(Parser& parser, int depth) {
    // The token before the cursor is the ")" just consumed, and its line is the closing line. With
    // the cursor on the first token there is none before it, so the current token's line serves.
    int closingLine = parser.current > 0 ? parser.tokens[parser.current - 1].line : parser.peek().line;
    parser.settleLayout(depth, closingLine);
}

// ---------------------------------------------------------------- items

namespace {

// Declared ahead because the two firstWidgetAmong overloads and firstWidgetIn call each other.
const WidgetNode* firstWidgetIn(const Expression* e);

// Parts are searched in the order given, so the widget reported is the first in that order. Null
// parts are allowed, as firstWidgetIn answers them with null.
const WidgetNode* firstWidgetAmong(std::initializer_list<const Expression*> parts) {
    for (const Expression* part : parts) {
        if (const WidgetNode* widget = firstWidgetIn(part)) return widget;
    }
    return nullptr;
}

const WidgetNode* firstWidgetAmong(const ExpressionList& list) {
    for (const ExpressionPtr& element : list) {
        if (const WidgetNode* widget = firstWidgetIn(element.get())) return widget;
    }
    return nullptr;
}

// Searches depth first through the parts of an expression and stops at the first widget, without
// looking inside it. For a list whose second element is a call with a widget argument, the search
// goes from list to call to argument and returns that widget.
const WidgetNode* firstWidgetIn(const Expression* e) {
    if (e == nullptr) return nullptr;
    switch (e->nodeKind) {
        case ExpressionKind::Widget: return widgetOf(e);
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            return firstWidgetAmong({b->left.get(), b->right.get()});
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            return firstWidgetAmong({l->left.get(), l->right.get()});
        }
        case ExpressionKind::Unary: return firstWidgetIn(cast<UnaryExpression>(e)->operand.get());
        case ExpressionKind::Grouping:
            return firstWidgetIn(cast<GroupingExpression>(e)->expression.get());
        case ExpressionKind::Ternary: {
            auto* t = cast<TernaryExpression>(e);
            return firstWidgetAmong({t->condition.get(), t->thenExpr.get(), t->elseExpr.get()});
        }
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            return firstWidgetAmong({i->object.get(), i->index.get()});
        }
        case ExpressionKind::Get: return firstWidgetIn(cast<GetExpression>(e)->object.get());
        case ExpressionKind::Assignment:
            return firstWidgetIn(cast<AssignmentExpression>(e)->value.get());
        case ExpressionKind::SetMember: {
            auto* set = cast<SetMemberExpression>(e);
            return firstWidgetAmong({set->object.get(), set->value.get()});
        }
        case ExpressionKind::Lambda: return firstWidgetIn(cast<LambdaExpression>(e)->body.get());
        case ExpressionKind::Call: {
            auto* call = cast<CallExpression>(e);
            if (const WidgetNode* widget = firstWidgetIn(call->callee.get())) return widget;
            return firstWidgetAmong(call->arguments);
        }
        case ExpressionKind::List: return firstWidgetAmong(cast<ListLiteral>(e)->elements);
        case ExpressionKind::Map:
            // Only the values of a map literal are searched, not its keys.
            for (const auto& entry : cast<MapLiteral>(e)->entries) {
                if (const WidgetNode* widget = firstWidgetIn(entry.second.get())) return widget;
            }
            return nullptr;
        // These kinds end the search. As there is no default label, a compiler that warns about
        // unhandled enumerators flags a new kind, which would otherwise reach the final nullptr
        // and let a widget inside it pass unnoticed.
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Percentage:
        case ExpressionKind::Variable: case ExpressionKind::Color: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return nullptr;
    }
    return nullptr;
}

// The keys whose values are handlers and are therefore exempt from the ban on widgets in settings.
bool isHandlerKey(const std::string& key) { return key == word::kOnPress || key == word::kOnChange; }

}  // namespace

void refuseWidgetIn(Parser& parser, const Expression* value) {
    // Looks through the whole expression, whereas refuseWidgetSetting considers only a widget that
    // is the value itself.
    if (const WidgetNode* widget = firstWidgetIn(value)) {
        parser.பிழை("கெல-401", widget->line, "'" + widget->kind + "'");
    }
}

namespace {

// ":" and one expression, which may be a widget.
ExpressionPtr readColonExpression(Parser& parser) {
    // Leaves the question of widgets to the caller: readColonValue refuses them, while the handler
    // and slot readers may accept them.
    parser.consume(TokenType::COLON, "கெல-202");
    return parser.parseExpression();
}

}  // namespace

ExpressionPtr readColonValue(Parser& parser) {
    ExpressionPtr value = readColonExpression(parser);
    refuseWidgetIn(parser, value.get());
    return value;
}

namespace {

// The settings that hold a widget (a list tile's, a field's, a snack bar's).
const char* const kWidgetSettings[] = {word::kTitle, word::kSubtitle, word::kLeading, word::kBackgroundWidget,
                                       word::kMessage};

// Undoes the prefix that readStyleBlock puts before a key, so that the message quotes the word the
// user wrote: "style_abc" becomes "abc". Searching with rfind from position 0 matches only at the
// start, and a key without a prefix comes back unchanged.
std::string writtenKey(const std::string& key) {
    for (const std::string prefix : {"style_", word::kUnreadStylePrefix}) {
        if (key.rfind(prefix, 0) == 0) return key.substr(prefix.size());
    }
    return key;
}

std::string widgetSettingsList() {
    std::string list;
    for (const char* known : kWidgetSettings) list += std::string(list.empty() ? "" : ", ") + "'" + known + "'";
    return list;
}

}  // namespace

// A widget given to a setting one letter away from a setting that holds one
// is most often that setting misspelt: the box names the word as written and
// the word meant, where the general error for a widget among values would
// blame the web app's sections.
void refuseWidgetSetting(Parser& parser, const std::string& key, const Expression* value) {
    const WidgetNode* widget = widgetOf(value);
    if (widget == nullptr) return;
    const std::string written = writtenKey(key);
    for (const char* known : kWidgetSettings) {
        // The comparison runs over code points, not bytes. A Tamil letter takes three bytes in
        // UTF-8, so a single wrong letter could differ in several bytes. The first close word in
        // table order is reported.
        if (!oneEditApart(codePoints(written), codePoints(known))) continue;
        parser.பிழை("கெல-252", widget->line,
                    "'" + written + "' என்ற அமைப்பு விட்ஜெட்டை ஏற்காது; அருகில் உள்ள அமைப்பு '" + known + "'",
                    "'" + std::string(known) + "' என்று எழுத நினைத்தாயா மச்சி? விட்ஜெட்டை ஏற்கும் அமைப்புகள் " +
                        widgetSettingsList() + " மட்டும்; மற்ற அமைப்புகளுக்கு எண், உரை போன்ற மதிப்பைக் கொடு.");
    }
}

void readPropertyInto(Parser& parser, PropertyMap& properties, const std::string& key) {
    // Handlers take the slot reader because their value may be a widget, which the checks below
    // would refuse.
    if (isHandlerKey(key)) return readWidgetSlotInto(parser, properties, key);
    parser.advance();
    ExpressionPtr value = readColonExpression(parser);
    // The specific check must come before the general one. It returns quietly when no similar
    // setting exists, and refuseWidgetIn then raises the general error for the same widget; in the
    // other order the spelling hint would never appear.
    refuseWidgetSetting(parser, key, value.get());
    refuseWidgetIn(parser, value.get());
    // Assigning through the key replaces an earlier value, so of a setting written twice the last
    // one counts.
    properties[key] = std::move(value);
}

void readWidgetSlotInto(Parser& parser, PropertyMap& properties, const std::string& key) {
    parser.advance();
    ExpressionPtr value = readColonExpression(parser);
    // A slot accepts a widget as its whole value, but one buried deeper, such as in a list or an
    // argument, is still refused. Handler keys skip this check altogether.
    if (!isHandlerKey(key) && widgetOf(value.get()) == nullptr) refuseWidgetIn(parser, value.get());
    properties[key] = std::move(value);
}

bool readLookAheadProperty(Parser& parser, PropertyMap& properties,
                           std::initializer_list<TokenType> kinds) {
    // Nothing is consumed when this fails, so the caller can try its other item rules on the same
    // token.
    if (!isKind(parser.peek(), kinds) || !colonFollows(parser)) return false;
    std::string key = parser.peek().value;
    readPropertyInto(parser, properties, key);
    return true;
}

namespace {

struct AlignmentWord {
    const char* word;
    சீரமைப்பு_வகை value;
};

const AlignmentWord kAlignmentWords[] = {
    {"மேல்_இடது", சீரமைப்பு_வகை::TOP_LEFT},       {"மேல்_மையம்", சீரமைப்பு_வகை::TOP_CENTER},
    {"மேல்_வலது", சீரமைப்பு_வகை::TOP_RIGHT},      {"மைய_இடது", சீரமைப்பு_வகை::CENTER_LEFT},
    {"மையம்", சீரமைப்பு_வகை::CENTER},             {"மைய_வலது", சீரமைப்பு_வகை::CENTER_RIGHT},
    {"கீழ்_இடது", சீரமைப்பு_வகை::BOTTOM_LEFT},     {"கீழ்_மையம்", சீரமைப்பு_வகை::BOTTOM_CENTER},
    {"கீழ்_வலது", சீரமைப்பு_வகை::BOTTOM_RIGHT},
};

}  // namespace

void readAlignmentItem(Parser& parser, சீரமைப்பு_வகை& alignment) {
    parser.advance();
    ExpressionPtr value = readColonValue(parser);
    std::string word;
    // Both spellings lead to the same result: a plain "மையம்" and a member access ending in it
    // pick CENTER. For another kind of expression the word stays empty, matches no entry and
    // leaves the alignment unchanged.
    if (auto* member = as<GetExpression>(value.get())) {
        word = member->member.value;
    } else if (auto* name = as<VariableAccess>(value.get())) {
        word = name->name;
    }
    for (const AlignmentWord& entry : kAlignmentWords) {
        if (word == entry.word) alignment = entry.value;
    }
}

void readAnimationItem(Parser& parser, std::unique_ptr<AnimationNode>& animation) {
    // Steps over the animation word, so parseAnimation starts at the token behind it.
    parser.advance();
    animation = parseAnimation(parser);
}

void readStyleBlock(Parser& parser, PropertyMap& properties,
                    std::initializer_list<TokenType> keyKinds) {
    // The line of the style word is kept so that a missing bracket of its group is reported there.
    int styleLine = parser.advance().line;
    readGroup(parser, styleLine, [&] {
        // A token without a colon directly behind it is no style key; returning false makes the
        // group skip that one token and go on.
        if (!colonFollows(parser)) return false;
        // A key of an expected kind is stored under "style_", any other under the separate prefix.
        // The prefix also keeps a style key apart from a setting of the same name that belongs to
        // the widget itself.
        const std::string prefix = isKind(parser.peek(), keyKinds) ? "style_" : word::kUnreadStylePrefix;
        readPropertyInto(parser, properties, prefix + parser.peek().value);
        return true;
    });
}

namespace {

// Reads statements up to the ")" and leaves that token to readTapHandler, which consumes it and
// reports it when it is missing.
void readHandlerStatements(Parser& parser, int& depth, StatementList& statements,
                           bool itemsOnOpeningLine) {
    while (!parser.check(TokenType::RIGHT_PAREN) && !parser.is_at_end()) {
        skipGroupLayout(parser, depth);
        // Checked again because skipping the layout may have brought the cursor to the closing
        // bracket or the end of input.
        if (parser.check(TokenType::RIGHT_PAREN) || parser.is_at_end()) break;
        refuseUnclosedWidget(parser, depth, itemsOnOpeningLine);
        int before = parser.current;
        StatementPtr statement = parser.parseStatement(false);
        if (statement) statements.push_back(std::move(statement));
        // When parsing a statement moved nothing, one token is skipped so that the loop makes
        // progress.
        if (parser.current == before) parser.advance();
    }
}

bool startsStatementBlock(const Token& token, const TapHandlerRules& rules) {
    // Without a list to store statements in, the handler holds one expression, whatever token it
    // begins with. This also guarantees that readTapHandler dereferences the list only when there
    // is one.
    if (!rules.statements) return false;
    if (token.type == TokenType::KEYWORD) return true;
    return rules.databaseWordsStartBlock &&
           isKind(token, {TokenType::RTDB_INSERT, TokenType::RTDB_UPDATE, TokenType::RTDB_READ,
                          TokenType::RTDB_DELETE});
}

}  // namespace

// Reads both forms of a handler. A statement block fills the list given in the rules, while a
// single expression goes into the properties, so only one of the two is written per call.
void readTapHandler(Parser& parser, PropertyMap& properties, const TapHandlerRules& rules) {
    parser.advance();
    if (!parser.check(TokenType::LEFT_PAREN)) {
        // Uses the reader that accepts widgets, since a handler may show a snack bar.
        properties[word::kOnPress] = readColonExpression(parser);
        return;
    }
    int openLine = parser.advance().line;
    int ownDepth = 0;
    // Bound to the widget's counter when there is one, so that indentation opened inside the
    // handler and closed after it still adds up in the enclosing group.
    int& depth = rules.sharedDepth ? *rules.sharedDepth : ownDepth;
    const bool itemsOnOpeningLine = opensItemsOnItsLine(parser);
    skipGroupLayout(parser, depth);
    if (startsStatementBlock(parser.peek(), rules)) {
        readHandlerStatements(parser, depth, *rules.statements, itemsOnOpeningLine);
    } else {
        properties[word::kOnPress] = parser.parseExpression();
        // Lets the closing bracket stand on a line of its own after the expression.
        skipGroupLayout(parser, depth);
    }
    int closingLine = parser.peek().line;
    parser.consume(TokenType::RIGHT_PAREN, "கெல-204", openLine);
    // Only a private counter is settled here. A shared one still belongs to the widget's group,
    // and settling it now would account for the same indentation twice.
    if (!rules.sharedDepth) parser.settleLayout(ownDepth, closingLine);
}

void readChild(Parser& parser, StatementList& children) {
    // Children are appended in source order, and the dump refers to a snack bar's message by that
    // position.
    children.push_back(parseWidget(parser));
}

}  // namespace web
