// Structs: fields, methods, private and public sections, and the parent rules.
#include <utility>

#include "parser/parser.h"

struct StructParts {
    Token name;
    Token parent;
    bool hasParent = false;
    std::vector<std::unique_ptr<VarDeclaration>> fields;
    std::vector<std::unique_ptr<FunctionDefinitionStatement>> methods;
    std::map<std::string, FunctionDefinitionStatement*> methodIndex;  // a later method wins
};

// "கட்டமைப்பு" Name ["(" Parent ")"] ":" then an indented body of members.
StatementPtr Parser::parseStructDefinitionStatement() {
    advance();  // "கட்டமைப்பு"
    if (!isValidVariableName(peek())) பிழை("கெல-210", peek().line);
    StructParts parts;
    parts.name = advance();
    parts.parent = parts.name;
    if (check(TokenType::LEFT_PAREN)) {
        int parenLine = advance().line;
        if (!check(TokenType::IDENTIFIER)) பிழை("கெல-210", peek().line);
        parts.parent = advance();
        parts.hasParent = true;
        consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    }
    expectBlockStart();
    while (!check(TokenType::DEDENT) && !is_at_end()) {
        int before = current;
        skipNewlines();
        if (check(TokenType::DEDENT) || is_at_end()) break;
        parseStructMember(parts);
        if (current == before) பிழை("கெல-291", peek().line);
    }
    if (!check(TokenType::DEDENT)) பிழை("கெல-292", peek().line);
    advance();
    checkStructParent(parts);
    int line = parts.name.line;
    auto node = std::make_unique<StructDefinitionStatement>(
        parts.name, parts.parent, parts.hasParent, std::move(parts.fields), std::move(parts.methods));
    node->line = line;
    structs[parts.name.value] = node.get();
    return node;
}

void Parser::parseStructMember(StructParts& parts) {
    if (checkKeyword("செயல்")) {
        // Written directly in the body, a method is named by an identifier
        // only; the word "பக்கம்" is a name only after a prefix or in a section.
        const Token& name = tokens[current + 1];
        if (name.type != TokenType::IDENTIFIER) பிழை("கெல-231", name.line);
        addStructMember(parts, parseFunctionDefinitionStatement(true), false);
        skipNewlines();
        return;
    }
    bool privateSection = check(TokenType::PRIVATE) && checkNext(TokenType::LEFT_PAREN);
    if (privateSection || (checkKeyword("பொது") && checkNext(TokenType::LEFT_PAREN))) {
        parseStructSection(parts, privateSection);
        return;
    }
    bool isPrivate = false;
    if (check(TokenType::PRIVATE)) {
        advance();
        isPrivate = true;
    } else if (checkKeyword("பொது")) {
        advance();
    }
    if (check(TokenType::IDENTIFIER) && checkNext(TokenType::EQUALS)) {
        int line = peek().line;
        std::string name = advance().value;
        advance();
        auto field = std::make_unique<VarDeclaration>(name, parseExpression(), VarType::NONE, isPrivate);
        field->line = line;
        parts.fields.push_back(std::move(field));
        expectLineEnd();
        skipNewlines();
        return;
    }
    StatementPtr member = parseStatement(true);
    bool produced = member != nullptr;
    addStructMember(parts, std::move(member), isPrivate);
    if (check(TokenType::DEDENT)) return;
    if (produced && !previousIsDedent()) {
        if (!check(TokenType::NEWLINE)) பிழை("கெல-202", peek().line);
        advance();
    }
    skipNewlines();
}

// "ரகசிய(" … ")" or "பொது(" … ")": every field and method inside gets the
// section's visibility. Sections do not nest.
void Parser::parseStructSection(StructParts& parts, bool isPrivate) {
    advance();  // the section word
    int parenLine = advance().line;
    int depth = 0;
    while (!check(TokenType::RIGHT_PAREN) && !is_at_end()) {
        int before = current;
        skipLayout(depth);
        if (check(TokenType::RIGHT_PAREN) || is_at_end()) break;
        if (checkKeyword("பொது")) பிழை("கெல-210", peek().line);
        addStructMember(parts, parseStatement(true), isPrivate);
        if (check(TokenType::NEWLINE)) advance();
        skipNewlines();
        if (current == before) பிழை("கெல-291", peek().line);
    }
    int closingLine = peek().line;
    consume(TokenType::RIGHT_PAREN, "கெல-204", parenLine);
    settleLayout(depth, closingLine);
    skipNewlines();
}

// Fields and methods join the struct; any other statement of its body is dropped.
void Parser::addStructMember(StructParts& parts, StatementPtr member, bool isPrivate) {
    if (auto* field = as<VarDeclaration>(member.get())) {
        field->isPrivate = isPrivate;
        parts.fields.emplace_back(static_cast<VarDeclaration*>(member.release()));
    } else if (auto* method = as<FunctionDefinitionStatement>(member.get())) {
        method->isPrivate = isPrivate;
        parts.methodIndex[method->name.value] = method;
        parts.methods.emplace_back(static_cast<FunctionDefinitionStatement*>(member.release()));
    }
}

// A parent is an interface, whose every method the struct must define with
// the same number of parameters, or a struct defined earlier.
void Parser::checkStructParent(const StructParts& parts) {
    if (!parts.hasParent) return;
    auto interface = abstractStructs.find(parts.parent.value);
    if (interface == abstractStructs.end()) {
        if (structs.count(parts.parent.value) == 0) பிழை("கெல-272", parts.name.line);
        return;
    }
    for (const AbstractMethod& required : interface->second->methods) {
        auto found = parts.methodIndex.find(required.name.value);
        if (found == parts.methodIndex.end() ||
            found->second->params.size() != required.params.size()) {
            பிழை("கெல-273", parts.name.line);
        }
    }
}
