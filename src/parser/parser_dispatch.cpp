// The statement dispatcher: the current token picks the statement parser; a
// line that starts with no statement word is checked and read as a field or an
// expression statement.
#include <utility>

#include "parser/parser.h"
#include "parser/parser_web.h"

StatementPtr Parser::parseStatement(bool inStruct) {
    int line = peek().line;
    NestingGuard guard(*this, line);
    StatementPtr statement = dispatchStatement(inStruct);
    // Later stages report errors at a statement's line, so none keeps 0.
    if (statement && statement->line == 0) statement->line = line;
    return statement;
}

namespace {

// Keywords that begin a statement or a value of their own, so a line that
// starts with one and "=" can only be an attempt to use it as a name. Other
// keywords (நிலை, வகை, the widget words …) are read as names there.
const char* const kStatementWords[] = {
    "அச்சிடு", "சுற்று",  "காத்திரு", "தேர்வு",    "ஒவ்வொன்றாக", "நிறுத்து", "தொடர்",     "விடு",
    "முயற்சி", "வடிவமைப்பு", "கட்டமைப்பு", "திரும்பு", "வினை",    "நூஇறக்கி", "எனில்", "இல்லை",
};

bool isReservedWord(const Token& token) {
    switch (token.type) {
    case TokenType::PRIVATE:
    case TokenType::REFRESH:
    case TokenType::BOOLEAN:
    case TokenType::OPERATOR:
    case TokenType::COMPOUND_ASSIGN:
    case TokenType::WEB_APP:
        return token.value != "=>";
    case TokenType::KEYWORD:
        for (const char* word : kStatementWords) {
            if (token.value == word) return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace

StatementPtr Parser::dispatchStatement(bool inStruct) {
    if (isReservedWord(peek()) && (checkNext(TokenType::EQUALS) || checkNext(TokenType::COMPOUND_ASSIGN))) {
        பிழை("கெல-210", peek().line,
            "'" + peek().value + "' மொழியின் திறவுச்சொல்; அதை மாறியின் பெயராக வைக்க முடியாது");
    }
    if (checkKeyword("வடிவமைப்பு")) return parseAbstractStructStatement();
    if (checkKeyword("நூஇறக்கி")) return parseImportStatement();
    if (checkKeyword("அச்சிடு")) return parsePrintStatement();
    if (checkKeyword("எனில்")) return parseIfStatement();
    if (check(TokenType::RTDB_READ)) return parseRTDBReadStatement(*this);
    if (check(TokenType::WEB_APP)) return parseWebApp(*this);
    if (check(TokenType::REFRESH)) {
        int line = advance().line;
        consume(TokenType::LEFT_PAREN, "கெல-203", line);
        consume(TokenType::RIGHT_PAREN, "கெல-204", line);
        return std::make_unique<SetStateStatement>();
    }
    if (checkKeyword("முயற்சி")) return parseTryCatchStatement();
    if (checkKeyword("சுற்று")) return parseWhileStatement();
    if (checkKeyword("காத்திரு")) return parseWaitStatement();
    if (checkKeyword("தேர்வு")) return parseSwitchStatement();
    if (checkKeyword("ஒவ்வொன்றாக")) return parseForStatement();
    if (checkKeyword("நிறுத்து")) return parseBreakStatement();
    if (checkKeyword("தொடர்")) return parseContinueStatement();
    if (checkKeyword("கட்டமைப்பு")) return parseStructDefinitionStatement();
    if (checkKeyword("விடு")) return parsePassStatement();
    if (checkKeyword("வகை") && checkNext(TokenType::IDENTIFIER)) return parseVagaiStatement();
    if (checkKeyword("செயல்") && !checkNext(TokenType::EQUALS)) {
        return parseFunctionDefinitionStatement(inStruct);
    }
    if (checkKeyword("திரும்பு")) return parseReturnStatement();
    if (inStruct && checkKeyword("பொது")) return nullptr;  // the struct parser reads it
    if (check(TokenType::DEDENT) || check(TokenType::NEWLINE)) return nullptr;
    if (check(TokenType::INDENT)) பிழை("கெல-111", peek().line);  // indented with no block opened
    checkStatementLine();
    return parseFieldOrExpression(inStruct);
}

// "இல்லை:" or "இல்லைஎனில் …" where a statement starts: the "எனில்" it
// belongs to is missing, or stands at another indentation. ("இல்லை" before
// a value is the word for "not".)
static bool startsElse(const Token& first, const Token* next) {
    if (first.type != TokenType::KEYWORD) return false;
    if (first.value == "இல்லைஎனில்") return true;
    return first.value == "இல்லை" && next != nullptr && next->type == TokenType::COLON;
}

// Common slips caught before the expression grammar would give a vaguer error.
void Parser::checkStatementLine() {
    const Token& first = peek();
    const int line = first.line;
    std::size_t end = current;
    bool afterLambdaWord = false;
    for (; end < tokens.size(); ++end) {
        const Token& token = tokens[end];
        if (token.type == TokenType::NEWLINE || token.type == TokenType::END_OF_FILE ||
            token.line != line) {
            break;
        }
        // A "வினை" lambda with a block body: lambdas are one expression.
        if (token.type == TokenType::COLON && afterLambdaWord) பிழை("கெல-234", line);
        if (token.type == TokenType::KEYWORD && token.value == "வினை") afterLambdaWord = true;
    }
    if (first.type == TokenType::RIGHT_PAREN || first.type == TokenType::RIGHT_BRACE ||
        first.type == TokenType::RIGHT_BRACKET) {
        பிழை("கெல-209", line);
    }
    std::size_t next = static_cast<std::size_t>(current) + 1;
    if (startsElse(first, next < end ? &tokens[next] : nullptr)) {
        பிழை("கெல-221", line, "'" + first.value + "' க்கு மேலே அதற்கான 'எனில்' இல்லை",
            "'" + first.value + "' தனியா வர முடியாது மச்சி; அதற்கு மேலே, அதே உள்-தள்ளலில் ஒரு 'எனில்' பிளாக் "
            "இருக்கணும், அதன் வரிகள் முடிந்த உடனே '" + first.value + "' வரணும்.");
    }
    if (first.type == TokenType::IDENTIFIER && next < end) {
        TokenType after = tokens[next].type;
        if (after == TokenType::NUMBER || after == TokenType::STRING ||
            after == TokenType::LEFT_BRACE) {
            பிழை("கெல-208", line);  // a name and a value with no "=" between them
        }
    }
    if (first.type == TokenType::COMMA || first.type == TokenType::NUMBER) {
        for (std::size_t i = next; i < end; ++i) {
            if (tokens[i].type == TokenType::RIGHT_BRACKET) பிழை("கெல-209", line);
        }
    }
}

StatementPtr Parser::parseFieldOrExpression(bool inStruct) {
    if (inStruct && check(TokenType::IDENTIFIER) && checkNext(TokenType::EQUALS)) {
        std::string name = advance().value;
        advance();
        return std::make_unique<VarDeclaration>(name, parseExpression(), VarType::NONE);
    }
    ExpressionPtr expression = parseExpression();
    if (inStruct) பிழை("கெல-210", peek().line);  // a struct body holds fields and methods
    return parseExpressionStatement(std::move(expression));
}

StatementPtr Parser::parseExpressionStatement(ExpressionPtr expression) {
    Expression* e = expression.get();
    if (auto* holder = as<WidgetExpression>(e)) {
        if (widgetOf(e)) return std::move(holder->widget);
    }
    if (as<CallExpression>(e) || as<AssignmentExpression>(e) ||
        as<SetMemberExpression>(e) || isStandaloneWebExpression(*e)) {
        int line = e->line;
        auto statement = std::make_unique<ExpressionStatement>(std::move(expression));
        statement->line = line;
        return statement;
    }
    பிழை("கெல-201", peek().line);  // a value that does nothing on its own
}
