/*
 * Turns token lists into short strings for comparison, and reduces a child process's result to
 * status, raw output and parsed error box. lexDescribed lexes and describes in the calling
 * process, so it suits accepted text; lexInChild suits text whose error ends the process.
 */
#include "lex_helpers.h"

namespace {

const char* kindName(TokenType type) {
    switch (type) {
        case TokenType::KEYWORD: return "KW";
        case TokenType::IDENTIFIER: return "ID";
        case TokenType::NUMBER: return "NUM";
        case TokenType::STRING: return "STR";
        case TokenType::CHAR: return "CHAR";
        case TokenType::PERCENTAGE: return "PCT";
        case TokenType::OPERATOR: return "OP";
        case TokenType::INDENT: return "INDENT";
        case TokenType::DEDENT: return "DEDENT";
        case TokenType::NEWLINE: return "NL";
        case TokenType::END_OF_FILE: return "EOF";
        default: return nullptr;
    }
}

}  // namespace

std::string describe(const Token& token) {
    const char* name = kindName(token.type);
    // A type without a short name shows its enum number, so expectations such as "#141:=@1" depend
    // on the numeric values of TokenType.
    std::string kind = name ? name : "#" + std::to_string(static_cast<int>(token.type));
    return kind + ":" + token.value + "@" + std::to_string(token.line);
}

std::vector<std::string> describeAll(const std::vector<Token>& tokens) {
    std::vector<std::string> result;
    for (const Token& token : tokens) result.push_back(describe(token));
    return result;
}

std::vector<std::string> lexDescribed(const std::string& source) { return describeAll(lex(source)); }

std::vector<TokenType> kinds(const std::vector<Token>& tokens) {
    std::vector<TokenType> result;
    for (const Token& token : tokens) result.push_back(token.type);
    return result;
}

LexOutcome lexInChild(const std::string& source) {
    // The tokens are dropped in the child; only its exit status and output come back.
    ChildResult child = runInChild([&] { lex(source); });
    LexOutcome outcome;
    outcome.status = child.status;
    outcome.output = child.out;
    outcome.box = parseBox(child.out);
    return outcome;
}
