// The realtime-database operations. Each word — the lexer joins
// "நிகழ்நேர" and the operation across the dot — takes a path in parentheses;
// insert and update add a map of data in braces, a read adds a block of
// statements in braces. Layout inside the braces is free and balanced against
// the enclosing block afterwards.
#include <utility>
#include <vector>

#include "parser/parser_web_internal.h"

namespace {

using T = TokenType;

// The operation word and "(" path ")". Returns the word's line.
int readPath(Parser& parser, ExpressionPtr& path) {
    // The word's line goes to both consume calls and back to the caller, so a missing parenthesis
    // and the finished node are tied to the operation word, even when the path ends on a later
    // line.
    int line = parser.advance().line;
    parser.consume(T::LEFT_PAREN, "கெல-203", line);
    path = parser.parseExpression();
    parser.consume(T::RIGHT_PAREN, "கெல-204", line);
    return line;
}

void openBrace(Parser& parser) {
    parser.skipNewlines();
    parser.consume(T::LEFT_BRACE, "கெல-206");
}

// Takes over the depth the caller's loop has counted since the opening brace. The closing line is
// read before consume, which moves the cursor past the brace.
void closeBrace(Parser& parser, int& depth) {
    parser.skipLayout(depth);
    int closingLine = parser.peek().line;
    parser.consume(T::RIGHT_BRACE, "கெல-206");
    parser.settleLayout(depth, closingLine);
}

// Reads "key: value" pairs separated by commas. A key is a single string or identifier token with
// its colon directly after it, while a value is a whole expression. Pairs are kept in source
// order, and a repeated key is added again rather than replacing the first.
std::unique_ptr<MapLiteral> readData(Parser& parser, int line) {
    openBrace(parser);
    std::vector<std::pair<std::string, ExpressionPtr>> entries;
    int depth = 0;
    for (;;) {
        parser.skipLayout(depth);
        // Met at once for "{}", which gives an empty map, and after a trailing comma, as in "{a:
        // 1,}".
        if (parser.check(T::RIGHT_BRACE)) break;
        if (!parser.check(T::STRING) && !parser.check(T::IDENTIFIER)) {
            parser.பிழை("கெல-212", parser.peek().line);
        }
        std::string key = parser.advance().value;
        parser.consume(T::COLON, "கெல-202");
        parser.skipLayout(depth);
        ExpressionPtr value = parser.parseExpression();
        entries.emplace_back(std::move(key), std::move(value));
        parser.skipLayout(depth);
        // Without a comma the map has to end here, so a second pair that follows directly runs
        // into closeBrace's check for the brace.
        if (!parser.check(T::COMMA)) break;
        parser.advance();
    }
    closeBrace(parser, depth);
    auto map = std::make_unique<MapLiteral>(std::move(entries));
    map->line = line;
    return map;
}

}  // namespace

ExpressionPtr parseRTDBInsertExpression(Parser& parser) {
    ExpressionPtr path;
    int line = readPath(parser, path);
    // The path is read in its own statement first, because readData carries on from where readPath
    // leaves the cursor.
    auto node = std::make_unique<RTDBInsertExpression>(std::move(path), readData(parser, line));
    node->line = line;
    return node;
}

ExpressionPtr parseRTDBUpdateExpression(Parser& parser) {
    ExpressionPtr path;
    int line = readPath(parser, path);
    auto node = std::make_unique<RTDBUpdateExpression>(std::move(path), readData(parser, line));
    node->line = line;
    return node;
}

ExpressionPtr parseRTDBDeleteExpression(Parser& parser) {
    ExpressionPtr path;
    int line = readPath(parser, path);
    auto node = std::make_unique<RTDBDeleteExpression>(std::move(path));
    node->line = line;
    return node;
}

StatementPtr parseRTDBReadStatement(Parser& parser) {
    ExpressionPtr path;
    int line = readPath(parser, path);
    openBrace(parser);
    StatementList body;
    int depth = 0;
    for (;;) {
        parser.skipLayout(depth);
        // Stopping at the end of input as well keeps an unclosed block from looping; closeBrace
        // then finds the brace missing.
        if (parser.check(T::RIGHT_BRACE) || parser.is_at_end()) break;
        int before = parser.current;
        StatementPtr statement = parser.parseStatement(false);
        if (statement) body.push_back(std::move(statement));
        // A statement that consumed nothing would be tried again forever, so one token is dropped
        // to guarantee progress.
        if (parser.current == before) parser.advance();
    }
    closeBrace(parser, depth);
    auto node = std::make_unique<RTDBReadStatement>(std::move(path), std::move(body));
    node->line = line;
    return node;
}

// The read is not listed because parseRTDBReadStatement already yields a statement.
bool isStandaloneWebExpression(const Expression& expression) {
    return as<RTDBInsertExpression>(&expression) ||
           as<RTDBUpdateExpression>(&expression) ||
           as<RTDBDeleteExpression>(&expression);
}
