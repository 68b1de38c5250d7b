// Blocks and the statements that are not declarations: conditionals, loops,
// switch, try/catch, return, break, continue, pass, wait and print.
#include <utility>

#include "parser/parser.h"

// A block: ":" ends its header line, then an indented run of statements that
// the lexer brackets with INDENT and DEDENT.
std::unique_ptr<BlockStatement> Parser::parseBlockStatement(bool inStruct) {
    if (!check(TokenType::NEWLINE)) பிழை("கெல-202", peek().line);
    const int colonLine = advance().line;
    skipNewlines();
    expectIndent(colonLine);
    auto block = std::make_unique<BlockStatement>();
    block->line = advance().line;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        int before = current;
        StatementPtr statement = parseStatement(inStruct);
        bool produced = statement != nullptr;
        if (statement) block->statements.push_back(std::move(statement));
        if (check(TokenType::DEDENT)) break;
        // A statement that ended with a block of its own ended on that
        // block's DEDENT and needs no line end.
        if (produced && !previousIsDedent()) {
            if (!check(TokenType::NEWLINE)) பிழை("கெல-202", peek().line);
            advance();
        }
        skipNewlines();
        if (current == before) பிழை("கெல-291", peek().line);
    }
    if (!check(TokenType::DEDENT)) பிழை("கெல-292", peek().line);
    advance();
    return block;
}

// The ":" of a block's header is there, but the line under it is not
// indented: the block has no body.
void Parser::expectIndent(int colonLine) {
    if (check(TokenType::INDENT)) return;
    பிழை("கெல-111", is_at_end() ? colonLine : peek().line,
        "':' க்குப் பின் வரும் பிளாக்கின் வரிகளை உள்ளே தள்ளி எழுதணும்");
}

// ":" then a block; anything else where the ":" belongs is `missingColonCode`.
std::unique_ptr<BlockStatement> Parser::parseBodyAfterColon(const std::string& missingColonCode) {
    if (!check(TokenType::COLON)) பிழை(missingColonCode, peek().line);
    advance();
    return parseBlockStatement(false);
}

// "எனில்" … "இல்லைஎனில்" … "இல்லை": the else-if chain is read in a loop, each
// link becoming the else branch of the one before.
StatementPtr Parser::parseIfStatement() {
    std::unique_ptr<IfStatement> first;
    IfStatement* last = nullptr;
    for (int links = 0;; ++links) {
        if (links > kMaxChain) பிழை("கெல-291", peek().line);
        int line = advance().line;  // "எனில்" or "இல்லைஎனில்"
        if (check(TokenType::COLON) || check(TokenType::NEWLINE)) பிழை("கெல-221", peek().line);
        ExpressionPtr condition = parseExpression();
        auto thenBlock = parseBodyAfterColon("கெல-202");
        auto link = std::make_unique<IfStatement>(std::move(condition), std::move(thenBlock), nullptr);
        link->line = line;
        IfStatement* raw = link.get();
        if (last) {
            last->elseBranch = std::move(link);
        } else {
            first = std::move(link);
        }
        last = raw;
        if (!checkKeyword("இல்லைஎனில்")) break;
    }
    if (checkKeyword("இல்லை")) {
        advance();
        last->elseBranch = parseBodyAfterColon("கெல-202");
    }
    return first;
}

namespace {

// Counts one enclosing loop while a loop body is read.
struct LoopScope {
    explicit LoopScope(Parser& p) : parser(p) { ++parser.loopDepth; }
    ~LoopScope() { --parser.loopDepth; }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
    Parser& parser;
};

}  // namespace

StatementPtr Parser::parseWhileStatement() {
    int line = advance().line;
    if (check(TokenType::COLON) || check(TokenType::NEWLINE)) பிழை("கெல-222", peek().line);
    ExpressionPtr condition = parseExpression();
    LoopScope loop(*this);
    auto body = parseBodyAfterColon("கெல-202");
    auto node = std::make_unique<WhileStatement>(std::move(condition), std::move(body));
    node->line = line;
    return node;
}

// "ஒவ்வொன்றாக" name "இல்" iterable ":" — a range is an ordinary call of "வரம்பு".
StatementPtr Parser::parseForStatement() {
    int line = advance().line;
    if (!isValidVariableName(peek())) பிழை("கெல-223", peek().line);
    Token variable = advance();
    if (!checkKeyword("இல்")) பிழை("கெல-223", peek().line);
    advance();
    ExpressionPtr iterable = parseExpression();
    LoopScope loop(*this);
    auto body = parseBodyAfterColon("கெல-202");
    auto node = std::make_unique<ForStatement>(std::move(variable), std::move(iterable), std::move(body));
    node->line = line;
    return node;
}

StatementPtr Parser::parseSwitchStatement() {
    int line = advance().line;
    ExpressionPtr subject = parseExpression();
    if (!check(TokenType::COLON)) பிழை("கெல-202", line);
    advance();
    if (!check(TokenType::NEWLINE)) பிழை("கெல-202", line);
    advance();
    skipNewlines();
    expectIndent(line);
    advance();
    std::vector<CaseBlock> cases;
    std::unique_ptr<BlockStatement> defaultBlock;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (checkKeyword("நிலை")) {
            advance();
            CaseBlock block;
            block.value = parseExpression();
            block.body = parseBodyAfterColon("கெல-202");
            cases.push_back(std::move(block));
        } else if (checkKeyword("மற்றவை")) {
            int defaultLine = advance().line;
            if (!check(TokenType::COLON)) பிழை("கெல-202", peek().line);
            if (defaultBlock) பிழை("கெல-225", defaultLine);
            defaultBlock = parseBodyAfterColon("கெல-202");
        } else if (check(TokenType::DEDENT) || is_at_end()) {
            break;
        } else if (!check(TokenType::NEWLINE)) {
            பிழை("கெல-224", peek().line);  // only cases and the default belong here
        }
    }
    if (!check(TokenType::DEDENT)) பிழை("கெல-292", peek().line);
    advance();
    auto node = std::make_unique<SwitchStatement>(std::move(subject), std::move(cases),
                                                  std::move(defaultBlock));
    node->line = line;
    return node;
}

StatementPtr Parser::parseTryCatchStatement() {
    int line = advance().line;
    auto tryBlock = parseBodyAfterColon("கெல-202");
    if (!checkKeyword("பிடி")) பிழை("கெல-210", peek().line);
    advance();
    std::string errorName = "பிழை";
    if (check(TokenType::LEFT_PAREN)) {
        int parenLine = advance().line;
        if (isValidVariableName(peek())) errorName = advance().value;
        consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    }
    auto catchBlock = parseBodyAfterColon("கெல-202");
    auto node = std::make_unique<TryCatchStatement>(std::move(tryBlock), std::move(catchBlock),
                                                    std::move(errorName));
    node->line = line;
    return node;
}

StatementPtr Parser::parseReturnStatement() {
    int line = advance().line;
    if (functionDepth == 0) பிழை("கெல-233", line);
    ExpressionPtr value;
    if (!check(TokenType::NEWLINE) && !check(TokenType::DEDENT) && !is_at_end()) {
        value = parseExpression();
    }
    auto node = std::make_unique<ReturnStatement>(std::move(value));
    node->line = line;
    return node;
}

// Outside a loop the generated "break" or "continue" would not compile, so it
// is refused here, at its own line.
StatementPtr Parser::parseBreakStatement() {
    int line = advance().line;
    if (loopDepth == 0) பிழை("கெல-201", line);
    auto node = std::make_unique<BreakStatement>();
    node->line = line;
    return node;
}

StatementPtr Parser::parseContinueStatement() {
    int line = advance().line;
    if (loopDepth == 0) பிழை("கெல-201", line);
    auto node = std::make_unique<ContinueStatement>();
    node->line = line;
    return node;
}

StatementPtr Parser::parsePassStatement() {
    auto node = std::make_unique<PassStatement>();
    node->line = advance().line;
    return node;
}

StatementPtr Parser::parseWaitStatement() {
    int line = advance().line;
    auto node = std::make_unique<WaitStatement>(parseExpression());
    node->line = line;
    return node;
}

StatementPtr Parser::parsePrintStatement() {
    int line = advance().line;
    ExpressionList values;
    values.push_back(parseExpression());
    while (check(TokenType::COMMA)) {
        advance();
        values.push_back(parseExpression());
    }
    auto node = std::make_unique<PrintStatement>(std::move(values));
    node->line = line;
    return node;
}
