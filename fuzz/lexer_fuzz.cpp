// Any bytes into the lexer. A rejected text is fine; an accepted one must give
// a token list the parser can rely on: exactly one END_OF_FILE, at the end;
// INDENTs and DEDENTs that pair up; line numbers that start at 1 and never go
// back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace {

void checkTokens(const std::vector<Token>& tokens) {
    if (tokens.empty() || tokens.back().type != TokenType::END_OF_FILE) finding("lexer", "no END_OF_FILE at the end");
    int depth = 0;
    int line = 1;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.type == TokenType::END_OF_FILE && i + 1 != tokens.size()) finding("lexer", "END_OF_FILE before the end");
        if (token.type == TokenType::INDENT) ++depth;
        if (token.type == TokenType::DEDENT && --depth < 0) finding("lexer", "DEDENT without an INDENT");
        if (token.line < line) {
            finding("lexer", "token '" + token.value + "' on line " + std::to_string(token.line) + " after line " +
                                 std::to_string(line));
        }
        line = token.line;
    }
    if (depth != 0) finding("lexer", "INDENT without a DEDENT");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<Token> tokens;
    if (lexes(text, tokens)) checkTokens(tokens);
    return 0;
}
