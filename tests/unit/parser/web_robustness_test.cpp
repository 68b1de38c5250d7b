// Arbitrary tokens inside a web-app block: the parser either accepts them or
// ends with a boxed catalogue error, and never crashes or hangs.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "parse_helpers.h"

namespace {

// Feeds broken web programs to the parser and accepts two endings: success, or status 1 with an
// error box in the output. The fixture's tokens supply both the word list for random programs and
// the original that gets damaged, and expectCleanEnd judges each of those results. The last test
// builds source text with extreme nesting instead and expects one particular error code.
std::vector<Token> fixtureTokens() {
    std::ifstream in(std::string(KELA_SOURCE_DIR) + "/tests/unit/parser/fixtures/web_app.உல்வெ",
                     std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return lexSource(text.str());
}

// Every distinct token of the fixture, plus the layout tokens.
std::vector<Token> vocabulary(const std::vector<Token>& tokens) {
    // The line number is not part of the key, so a word used on many lines is kept once.
    std::set<std::pair<int, std::string>> seen;
    std::vector<Token> words;
    for (const Token& token : tokens) {
        // END_OF_FILE stays out of the words so that it can't be drawn into the middle of a
        // program.
        if (token.type == TokenType::END_OF_FILE) continue;
        if (seen.insert({static_cast<int>(token.type), token.value}).second) words.push_back(token);
    }
    words.push_back(tok(TokenType::INDENT, "4"));
    words.push_back(tok(TokenType::DEDENT, "0"));
    words.push_back(tok(TokenType::NEWLINE, "\\n"));
    return words;
}

void expectCleanEnd(const std::vector<Token>& tokens, const std::string& what) {
    ParseOutcome outcome = parseTokensInChild(tokens);
    if (outcome.status == 0) return;
    EXPECT_EQ(outcome.status, 1) << what << "\n" << outcome.output;
    EXPECT_TRUE(outcome.box.found) << what << "\n" << outcome.output;
}

std::string describe(const std::vector<Token>& tokens) {
    std::string text;
    for (const Token& token : tokens) text += token.value + " ";
    return text;
}

TEST(WebRobustness, RandomTokensInsideAWebAppBlock) {
    const std::vector<Token> words = vocabulary(fixtureTokens());
    // The fixed seed makes each run draw the same programs, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 150; ++round) {
        std::vector<Token> tokens{tok(TokenType::WEB_APP, "வலைதளம்"), tok(TokenType::LEFT_PAREN, "(")};
        int count = 1 + static_cast<int>(random() % 60);
        int line = 1;
        for (int i = 0; i < count; ++i) {
            Token token = words[random() % words.size()];
            // Moves to the next line for about one token in four; line numbers never go backwards.
            if (random() % 4 == 0) ++line;
            token.line = line;
            tokens.push_back(token);
        }
        tokens.push_back(tok(TokenType::RIGHT_PAREN, ")", line));
        tokens.push_back(tok(TokenType::END_OF_FILE, "", line));
        expectCleanEnd(tokens, describe(tokens));
        if (HasFailure()) return;
    }
}

TEST(WebRobustness, DamagedCopiesOfAWholeWebProgram) {
    const std::vector<Token> original = fixtureTokens();
    const std::vector<Token> words = vocabulary(original);
    std::mt19937 random(7);
    for (int round = 0; round < 150; ++round) {
        std::vector<Token> tokens = original;
        int damage = 1 + static_cast<int>(random() % 3);
        for (int d = 0; d < damage; ++d) {
            std::size_t at = random() % (tokens.size() - 1);  // never the END_OF_FILE
            switch (random() % 4) {
            case 0: tokens.erase(tokens.begin() + at); break;
            case 1: tokens.insert(tokens.begin() + at, tokens[at]); break;
            // The token just before END_OF_FILE is swapped with itself, which keeps the end marker
            // last: with 10 tokens and at = 8, at + 1 = 9 is not below 9, so at is used.
            case 2: std::swap(tokens[at], tokens[at + 1 < tokens.size() - 1 ? at + 1 : at]); break;
            default: {
                Token token = words[random() % words.size()];
                // The inserted word takes the line of the token it goes in front of, not the line
                // it had in the fixture.
                token.line = tokens[at].line;
                tokens.insert(tokens.begin() + at, token);
            }
            }
        }
        expectCleanEnd(tokens, "round " + std::to_string(round));
        if (HasFailure()) return;
    }
}

TEST(WebRobustness, DeeplyNestedWidgetsEndWithAnErrorNotAStackOverflow) {
    std::string columns = "அ = ";
    std::string texts = "அ = ";
    // columns nests through the list of children and texts through a property value, so the depth
    // limit is tested on both routes.
    for (int i = 0; i < 5000; ++i) {
        columns += "நெடுவரிசை(";
        texts += "உரை(தலைப்பு: ";
    }
    for (int i = 0; i < 5000; ++i) {
        columns += ")";
        texts += ")";
    }
    for (const std::string& source : {columns, texts}) {
        ParseOutcome outcome = parseInChild(source + "\n");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.box.code, "கெல-291");
    }
}

}  // namespace
