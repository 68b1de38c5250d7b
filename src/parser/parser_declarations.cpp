// Declarations: functions, enums, interfaces and structs, and the tables they
// fill.
#include <utility>

#include "parser/parser.h"

// ":" NEWLINE INDENT that open the body of an enum, interface or struct.
void Parser::expectBlockStart() {
    if (!check(TokenType::COLON)) பிழை("கெல-202", peek().line);
    advance();
    if (!check(TokenType::NEWLINE)) பிழை("கெல-202", peek().line);
    const int colonLine = advance().line;
    skipNewlines();
    expectIndent(colonLine);
    advance();
}

// The end of a member line. A file may end without a final line feed, so the
// DEDENT that closes the body also ends its last line.
void Parser::expectLineEnd() {
    if (check(TokenType::DEDENT)) return;
    if (!check(TokenType::NEWLINE)) பிழை("கெல-202", peek().line);
    advance();
}

std::vector<Param> Parser::parseParameterList(int nameLine) {
    consume(TokenType::LEFT_PAREN, "கெல-203", nameLine);
    std::vector<Param> params;
    if (!check(TokenType::RIGHT_PAREN)) {
        for (;;) {
            skipNewlines();
            Param param;
            if (checkKeyword("மாற்று")) {
                advance();
                param.isByRef = true;
            }
            if (!isValidVariableName(peek())) பிழை("கெல-232", peek().line);
            param.name = advance();
            params.push_back(std::move(param));
            if (!check(TokenType::COMMA)) break;
            advance();
        }
    }
    consume(TokenType::RIGHT_PAREN, "கெல-204", nameLine);
    return params;
}

// A method receives its object first, under the name "தான்" or "self".
void Parser::checkSelfParameter(const std::vector<Param>& params, int nameLine) {
    if (params.empty() || (params[0].name.value != "தான்" && params[0].name.value != "self")) {
        பிழை("கெல-271", nameLine);
    }
}

// A function body: returns are allowed inside, loops of the surrounding code
// are not visible (a "break" there could not leave them).
std::unique_ptr<BlockStatement> Parser::parseFunctionBody() {
    int outerLoops = loopDepth;
    loopDepth = 0;
    ++functionDepth;
    auto body = parseBlockStatement(false);
    --functionDepth;
    loopDepth = outerLoops;
    return body;
}

StatementPtr Parser::parseFunctionDefinitionStatement(bool inStruct) {
    advance();  // "செயல்"
    if (!check(TokenType::IDENTIFIER) && !check(TokenType::PAGE)) பிழை("கெல-231", peek().line);
    Token name = advance();
    std::vector<Param> params = parseParameterList(name.line);
    if (!check(TokenType::COLON)) பிழை("கெல-202", peek().line);
    advance();
    if (inStruct) {
        checkSelfParameter(params, name.line);
    } else if (functionDepth == 0) {
        // A function inside another function is a local value of that
        // function, not a global the generator may call from anywhere.
        functionSignatures[name.value] = params;
    }
    auto body = parseFunctionBody();
    int line = name.line;
    auto node = std::make_unique<FunctionDefinitionStatement>(std::move(name), std::move(params),
                                                              std::move(body));
    node->line = line;
    return node;
}

// "வகை" Name ":" then one member per line, numbered from 0. Builds no node:
// member references are folded into numbers as they are read.
StatementPtr Parser::parseVagaiStatement() {
    advance();  // "வகை"
    std::string name = advance().value;
    expectBlockStart();
    std::map<std::string, int>& members = enums[name];
    int ordinal = 0;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        if (!isValidVariableName(peek())) பிழை("கெல-210", peek().line);
        members[advance().value] = ordinal++;
        expectLineEnd();
        skipNewlines();
    }
    if (!check(TokenType::DEDENT)) பிழை("கெல-292", peek().line);
    advance();
    return nullptr;
}

// "வடிவமைப்பு" Name ":" then method signatures, each optionally followed by
// ":" and "விடு" on the same line or on an indented line of its own.
StatementPtr Parser::parseAbstractStructStatement() {
    advance();  // "வடிவமைப்பு"
    if (!check(TokenType::IDENTIFIER)) பிழை("கெல-210", peek().line);
    Token name = advance();
    expectBlockStart();
    std::vector<AbstractMethod> methods;
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        if (!checkKeyword("செயல்")) பிழை("கெல-210", peek().line);
        advance();
        if (!check(TokenType::IDENTIFIER)) பிழை("கெல-231", peek().line);
        AbstractMethod method;
        method.name = advance();
        method.params = parseParameterList(method.name.line);
        checkSelfParameter(method.params, method.name.line);
        bool indentedBody = false;
        if (check(TokenType::COLON)) {
            advance();
            skipNewlines();
            if (check(TokenType::INDENT)) {
                advance();
                indentedBody = true;
            }
            if (!checkKeyword("விடு")) பிழை("கெல-210", peek().line);
            advance();
        }
        methods.push_back(std::move(method));
        expectLineEnd();
        if (indentedBody && check(TokenType::DEDENT)) advance();
        skipNewlines();
    }
    if (!check(TokenType::DEDENT)) பிழை("கெல-292", peek().line);
    advance();
    int line = name.line;
    auto node = std::make_unique<AbstractStructDefinitionStatement>(name, std::move(methods));
    node->line = line;
    abstractStructs[name.value] = node.get();
    return node;
}
