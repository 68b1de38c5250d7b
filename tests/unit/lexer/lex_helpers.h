// Shared helpers of the lexer tests: token lists in a compact form, and lexing
// in a child process for inputs that end the run with an error box.
#pragma once

#include <string>
#include <vector>

#include "child_process.h"
#include "lexer/lexer.h"

inline std::vector<Token> lex(const std::string& source) {
    Lexer lexer(source, "சோதனை.உல்வெ");
    return lexer.tokenize();
}

// "KIND:value@line" for each token, so an expectation reads like the source.
std::string describe(const Token& token);
std::vector<std::string> describeAll(const std::vector<Token>& tokens);
std::vector<std::string> lexDescribed(const std::string& source);

// Kinds only, for tests that care about structure rather than text.
std::vector<TokenType> kinds(const std::vector<Token>& tokens);

struct LexOutcome {
    int status = -1;
    BoxReport box;
    std::string output;
};

// Lexes in a child: status 0 and no box when the text is accepted.
LexOutcome lexInChild(const std::string& source);
