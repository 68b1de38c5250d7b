// List and map literals and the "வினை" lambda.
#include <string>
#include <utility>
#include <vector>

#include "parser/parser.h"

namespace {

bool lineEndsHere(const Parser& parser) {
    const TokenType type = parser.tokens[static_cast<std::size_t>(parser.current)].type;
    return type == TokenType::NEWLINE || type == TokenType::INDENT || type == TokenType::DEDENT ||
           type == TokenType::END_OF_FILE;
}

// Maps may run over several lines and lists may not, so a list written the
// way a map is (its line ends after "[" or ",") gets a hint that says so. A
// line that ends after an element more likely lacks just the "]".
[[noreturn]] void refuseListOverLines(Parser& parser, int bracketLine) {
    parser.பிழை("கெல-205", bracketLine, "பட்டியல் தொடங்கின வரியிலேயே முடியணும்",
                "பட்டியலைப் பல வரிகளில் எழுத முடியாது மச்சி; எல்லா உறுப்புகளையும் '[' இருக்கும் அதே வரியில் "
                "எழுதி ']' போட்டு மூடு (எ.கா: பழங்கள் = [\"மா\", \"பலா\"]). நீளமான பட்டியலை வரி வரியா "
                "'.சேர்()' வச்சுக் கட்டலாம்.");
}

}  // namespace

// "[" a, b, … "]" on one line; a trailing comma is allowed.
ExpressionPtr Parser::parseListLiteral(int bracketLine) {
    auto list = std::make_unique<ListLiteral>();
    list->line = bracketLine;
    while (!check(TokenType::RIGHT_BRACKET)) {
        if (lineEndsHere(*this)) refuseListOverLines(*this, bracketLine);
        list->elements.push_back(parseExpression());
        if (check(TokenType::COMMA)) {
            advance();
        } else if (lineEndsHere(*this)) {
            பிழை("கெல-205", bracketLine);
        } else if (!check(TokenType::RIGHT_BRACKET)) {
            பிழை("கெல-207", peek().line);  // two elements with no comma between them
        }
    }
    consume(TokenType::RIGHT_BRACKET, "கெல-205", bracketLine);
    return list;
}

// "{" key ":" value, … "}"; may run over several lines at any indentation.
ExpressionPtr Parser::parseMapLiteral(int braceLine) {
    std::vector<std::pair<std::string, ExpressionPtr>> entries;
    int depth = 0;  // INDENT minus DEDENT stepped over inside the braces
    skipLayout(depth);
    while (!check(TokenType::RIGHT_BRACE)) {
        skipLayout(depth);
        if (check(TokenType::RIGHT_BRACE)) break;
        if (!check(TokenType::STRING) && !check(TokenType::IDENTIFIER)) பிழை("கெல-212", peek().line);
        std::string key = advance().value;
        if (!check(TokenType::COLON)) பிழை("கெல-202", peek().line);
        advance();
        skipLayout(depth);
        ExpressionPtr value = parseExpression();
        entries.emplace_back(std::move(key), std::move(value));
        skipLayout(depth);
        if (!check(TokenType::COMMA)) break;
        advance();
    }
    skipLayout(depth);
    int closingLine = peek().line;
    consume(TokenType::RIGHT_BRACE, "கெல-206", braceLine);
    settleLayout(depth, closingLine);
    auto map = std::make_unique<MapLiteral>(std::move(entries));
    map->line = braceLine;
    return map;
}

// "வினை" [ "(" ] names [ ")" ] ":" body — names separated by blanks or commas.
ExpressionPtr Parser::parseLambdaExpression() {
    int line = advance().line;
    int parenLine = -1;
    if (check(TokenType::LEFT_PAREN)) parenLine = advance().line;
    std::vector<Token> params;
    if (!check(TokenType::RIGHT_PAREN) && !check(TokenType::COLON)) {
        do {
            skipNewlines();
            if (isValidVariableName(peek())) params.push_back(advance());
            if (check(TokenType::COMMA)) advance();
            skipNewlines();
        } while (isValidVariableName(peek()));
    }
    if (parenLine != -1) consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    consume(TokenType::COLON, "கெல-202");
    ExpressionPtr body = parseExpression();
    auto lambda = std::make_unique<LambdaExpression>(std::move(params), std::move(body));
    lambda->line = line;
    return lambda;
}
