// The expression ladder from the conditional down to the primaries. The
// bottom rung, assignment and arrow lambdas, is in parser_assignment.cpp;
// list, map and "வினை" literals in parser_literals.cpp.
#include <string>
#include <utility>
#include <vector>

#include "parser/parser.h"
#include "parser/parser_web.h"

namespace {

// Builds expression trees by recursive descent, with one table-driven method standing in for ten
// separate binary levels. Control runs from parseExpression through assignment and the
// conditional, down the binary levels to unary, then to a primary with its suffixes. Parentheses,
// arguments and indexes start again at parseExpression. The methods share the cursor and leave it
// on the first token they do not use. Recursion is limited by NestingGuard, while long flat
// chains, which need no recursion here, are limited by kMaxChain.
struct BinaryLevel {
    // Words of one level bind equally tightly and are grouped from left to right. They are
    // compared with the text of OPERATOR tokens.
    std::vector<std::string> words;
    bool logical;  // builds a LogicalExpression
};

// From the loosest binding to the tightest.
const BinaryLevel kBinaryLevels[] = {
    {{"அல்லது"}, true},
    {{"மற்றும்"}, true},
    {{"கூட்டுஇருமை"}, false},
    {{"வேறுஇருமை"}, false},
    {{"பெருக்குஇருமை"}, false},
    {{"சமம்", "சமமில்லை"}, false},
    {{"பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"}, false},
    {{"இடதுஇருமை", "வலதுஇருமை"}, false},
    {{"கூட்டு", "கழி", "இணை"}, false},
    {{"பெருக்கு", "வகு", "மீதி"}, false},
};
// Taken from the table, so a new row is counted by itself; the level after the last row is
// parseUnary.
const int kBinaryLevelCount = static_cast<int>(sizeof kBinaryLevels / sizeof kBinaryLevels[0]);

}  // namespace

// Brackets, arguments and indexes all re-enter here, so this one guard counts each of those
// levels.
ExpressionPtr Parser::parseExpression() {
    NestingGuard guard(*this, peek().line);
    return parseAssignment();
}

// The else part calls parseTernary again, which groups a chain to the right: in "a ? b : c ? d :
// e" the else part is the whole of "c ? d : e". The then part is a full expression and may hold an
// assignment; the else part starts above that rung.
ExpressionPtr Parser::parseTernary() {
    ExpressionPtr condition = parseLogicalOr();
    if (!checkKeyword("எனில்") && !check(TokenType::QUESTION)) return condition;
    int line = advance().line;
    // Needed besides the guard in parseExpression, because a chain of else parts recurses straight
    // into parseTernary.
    NestingGuard guard(*this, line);
    ExpressionPtr thenExpr = parseExpression();
    if (!checkKeyword("இல்லைஎனில்") && !check(TokenType::COLON)) பிழை("கெல-202", peek().line);
    advance();
    ExpressionPtr elseExpr = parseTernary();
    return withLine(std::make_unique<TernaryExpression>(std::move(condition), std::move(thenExpr),
                                                        std::move(elseExpr)),
                    line);
}

// The numbers here and below are row indexes of kBinaryLevels. Inserting or moving a row means
// renumbering these methods, or callers will enter the ladder at the wrong level.
ExpressionPtr Parser::parseLogicalOr() { return parseBinaryLevel(0); }
ExpressionPtr Parser::parseLogicalAnd() { return parseBinaryLevel(1); }
ExpressionPtr Parser::parseBitwiseOr() { return parseBinaryLevel(2); }
ExpressionPtr Parser::parseBitwiseXor() { return parseBinaryLevel(3); }
ExpressionPtr Parser::parseBitwiseAnd() { return parseBinaryLevel(4); }
ExpressionPtr Parser::parseEquality() { return parseBinaryLevel(5); }
ExpressionPtr Parser::parseComparison() { return parseBinaryLevel(6); }
ExpressionPtr Parser::parseShift() { return parseBinaryLevel(7); }
ExpressionPtr Parser::parseTerm() { return parseBinaryLevel(8); }
ExpressionPtr Parser::parseFactor() { return parseBinaryLevel(9); }

// One left-associative level: operands from the next tighter level, joined by
// this level's words.
ExpressionPtr Parser::parseBinaryLevel(int level) {
    if (level >= kBinaryLevelCount) return parseUnary();
    const BinaryLevel& words = kBinaryLevels[level];
    ExpressionPtr left = parseBinaryLevel(level + 1);
    // Each round wraps the tree so far as the new left operand, so "a கழி b கழி c" becomes (a கழி
    // b) கழி c. The tree gets one level deeper per operator although the parser does not recurse,
    // which NestingGuard cannot see; hence the separate limit of kMaxChain operators.
    for (int count = 0; match(words.words); ++count) {
        // Copied now, because reading the right operand moves the cursor on.
        Token op = tokens[current - 1];
        if (count >= kMaxChain) பிழை("கெல-291", op.line);
        ExpressionPtr right = parseBinaryLevel(level + 1);
        if (words.logical) {
            left = withLine(std::make_unique<LogicalExpression>(std::move(left), op, std::move(right)),
                            op.line);
        } else {
            left = withLine(std::make_unique<BinaryExpression>(std::move(left), op, std::move(right)),
                            op.line);
        }
    }
    return left;
}

ExpressionPtr Parser::parseUnary() {
    // "கழி" is also the binary minus. It is a sign when it stands where an operand should begin;
    // after an operand, parseBinaryLevel takes it first. A prefix binds tighter than the binary
    // levels, so "கழி a கூட்டு b" is (கழி a) கூட்டு b.
    bool prefix = checkKeyword("இல்லை") || check(TokenType::BITWISE_NOT) ||
                  (check(TokenType::OPERATOR) && peek().value == "கழி") ||
                  check(TokenType::UNARY_PLUS) || check(TokenType::UNARY_MINUS);
    if (!prefix) return parseCall();
    Token op = advance();
    // Stacked prefixes recurse without passing parseExpression, so they have to be counted here.
    NestingGuard guard(*this, op.line);
    ExpressionPtr operand = parseUnary();
    return withLine(std::make_unique<UnaryExpression>(op, std::move(operand)), op.line);
}

// A primary followed by calls, member accesses and indexes.
ExpressionPtr Parser::parseCall() {
    ExpressionPtr value = parsePrimary();
    // Each suffix wraps the value read so far: x.f(1)[0] becomes an index on a call on a member of
    // x. The count is tested before the next token is looked at, so kMaxChain suffixes pass and
    // one more is an error.
    for (int count = 0;; ++count) {
        if (count > kMaxChain) பிழை("கெல-291", peek().line);
        if (check(TokenType::LEFT_PAREN)) {
            int line = advance().line;
            ExpressionList arguments = parseArguments(line);
            value = withLine(std::make_unique<CallExpression>(std::move(value), std::move(arguments)),
                             line);
        } else if (check(TokenType::DOT)) {
            advance();
            value = parseMember(std::move(value));
        } else if (check(TokenType::LEFT_BRACKET)) {
            int line = advance().line;
            value = parseIndexExpression(std::move(value), line);
        } else {
            return value;
        }
    }
}

// After ".": a member, or the number of an enum member written as Enum.Member.
ExpressionPtr Parser::parseMember(ExpressionPtr object) {
    if (!isValidVariableName(peek())) பிழை("கெல-210", peek().line);
    Token member = advance();
    // Folding applies when the object is a bare name with an entry in enums, so the enum must be
    // declared before its use. If Blue is the second member of Color, Color.Blue becomes the
    // number 1. An unknown member is no error here and falls through to an ordinary member access.
    if (auto* name = as<VariableAccess>(object.get())) {
        auto found = enums.find(name->name);
        if (found != enums.end()) {
            auto ordinal = found->second.find(member.value);
            if (ordinal != found->second.end()) {
                return std::make_unique<NumberLiteral>(std::to_string(ordinal->second));
            }
        }
    }
    // Read first, because the next statement moves member away.
    int line = member.line;
    return withLine(std::make_unique<GetExpression>(std::move(object), std::move(member)), line);
}

// Arguments up to ")" on the same line; commas between them are optional, but
// a comma always wants another argument after it.
ExpressionList Parser::parseArguments(int parenLine) {
    ExpressionList arguments;
    if (!check(TokenType::RIGHT_PAREN)) {
        for (;;) {
            arguments.push_back(parseExpression());
            if (check(TokenType::COMMA)) {
                advance();
                continue;
            }
            // Neither a comma nor an end means another argument follows directly, so "f(a b, c)"
            // has three. A NEWLINE or the end of input leaves the loop as well, and consume then
            // reports the missing ")" at the line of the "(".
            if (check(TokenType::RIGHT_PAREN) || check(TokenType::NEWLINE) || is_at_end()) break;
        }
    }
    consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    return arguments;
}

ExpressionPtr Parser::parseIndexExpression(ExpressionPtr indexed, int bracketLine) {
    ExpressionPtr index = parseExpression();
    consume(TokenType::RIGHT_BRACKET, "கெல-205", bracketLine);
    return withLine(std::make_unique<IndexExpression>(std::move(indexed), std::move(index)),
                    bracketLine);
}

namespace {

// These words can open a widget or serve as plain names; parsePrimary decides by looking for a "("
// after them.
bool namesWidgetSlot(const Token& token) {
    TokenType t = token.type;
    return isWidgetToken(token) || t == TokenType::HEADER || t == TokenType::UI_BODY ||
           t == TokenType::TEXT_STYLE || t == TokenType::ON_PRESS || t == TokenType::WIDTH ||
           t == TokenType::HEIGHT;
}

}  // namespace

// Reads one value that needs no left operand. "வினை" must be tested before the switch, where the
// KEYWORD case would turn it into a variable name.
ExpressionPtr Parser::parsePrimary() {
    if (checkKeyword("வினை")) return parseLambdaExpression();
    if (check(TokenType::RTDB_INSERT)) return parseRTDBInsertExpression(*this);
    if (check(TokenType::RTDB_UPDATE)) return parseRTDBUpdateExpression(*this);
    if (check(TokenType::RTDB_DELETE)) return parseRTDBDeleteExpression(*this);
    if (is_at_end()) பிழை("கெல-201", peek().line);

    // A copy, since its value and line are still used after the cursor has moved on.
    const Token token = peek();
    switch (token.type) {
    case TokenType::STRING:
        advance();
        // Any string that begins with "#" becomes a colour, whatever follows the sign.
        if (!token.value.empty() && token.value[0] == '#') {
            return std::make_unique<ColorExpression>(token.value, true);
        }
        return withLine(std::make_unique<StringLiteral>(token.value), token.line);
    case TokenType::BOOLEAN:
        advance();
        return withLine(std::make_unique<BooleanLiteral>(token.value), token.line);
    case TokenType::CHAR:
        advance();
        return withLine(std::make_unique<CharLiteral>(token.value), token.line);
    case TokenType::PERCENTAGE:
        advance();
        return withLine(std::make_unique<PercentageLiteral>(token.value), token.line);
    case TokenType::NUMBER:
        advance();
        // The spelling decides the type, not the value: "2.0" is a DoubleLiteral and "2" a
        // NumberLiteral. Both keep the text as written.
        if (token.value.find('.') != std::string::npos) {
            return withLine(std::make_unique<DoubleLiteral>(token.value), token.line);
        }
        return withLine(std::make_unique<NumberLiteral>(token.value), token.line);
    case TokenType::LEFT_BRACKET:
        advance();
        return parseListLiteral(token.line);
    case TokenType::LEFT_BRACE:
        advance();
        return parseMapLiteral(token.line);
    case TokenType::IDENTIFIER:
        advance();
        return withLine(std::make_unique<VariableAccess>(token.value), token.line);
    // Words with a meaning elsewhere are plain names in value position, so a keyword is not
    // rejected here.
    case TokenType::KEYWORD:
    case TokenType::NAVIGATE:
    case TokenType::PAGE:
    case TokenType::DEFINITION:
    case TokenType::BACKGROUND:  // "நிறம்" as in நிறம்.சிவப்பு
        advance();
        return withLine(std::make_unique<VariableAccess>(token.value), token.line);
    case TokenType::LEFT_PAREN: {
        advance();
        ExpressionPtr inner = parseExpression();
        consume(TokenType::RIGHT_PAREN, "கெல-204", token.line);
        // The parentheses stay in the tree as a node of their own.
        return withLine(std::make_unique<GroupingExpression>(std::move(inner)), token.line);
    }
    default:
        break;
    }
    if (namesWidgetSlot(token)) {
        // Peeks past line ends without moving the cursor, so a widget may have its "(" on a
        // following line. If no "(" turns up, the word is a variable and the line ends remain to
        // end its statement. Plain identifiers have already returned above.
        std::size_t next = static_cast<std::size_t>(current) + 1;
        while (next < tokens.size() && tokens[next].type == TokenType::NEWLINE) ++next;
        if (next < tokens.size() && tokens[next].type == TokenType::LEFT_PAREN) {
            NestingGuard guard(*this, token.line);
            // The cursor still stands on the widget's name, which parseWidget has to read itself.
            return std::make_unique<WidgetExpression>(parseWidget(*this));
        }
        advance();
        return withLine(std::make_unique<VariableAccess>(token.value), token.line);
    }
    பிழை("கெல-201", token.line);  // nothing here starts a value
}
