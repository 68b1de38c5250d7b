// Arbitrary input must end in tokens or in a catalogue error: never a crash,
// a hang or a token list that breaks the lexer's own promises.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "error_codes.h"
#include "lex_helpers.h"
#include "lexer/characters.h"

namespace {

// Must differ from 0 and 1, the two statuses the test accepts, so that a broken invariant fails
// the status check.
const int INVARIANT_BROKEN = 3;

// Accepts a list that ends in its only END_OF_FILE, whose line numbers start at 1 or later and
// never go back, and whose indents balance. INDENT, DEDENT, DEDENT takes depth through 1, 0 and -1
// and fails at the third token, even if a later INDENT would restore the balance.
bool invariantsHold(const std::vector<Token>& tokens) {
    if (tokens.empty() || tokens.back().type != TokenType::END_OF_FILE) return false;
    int depth = 0, lastLine = 1;
    for (const Token& token : tokens) {
        if (token.type == TokenType::INDENT) ++depth;
        if (token.type == TokenType::DEDENT) --depth;
        if (depth < 0 || token.line < lastLine) return false;
        // Compares addresses, so the token's position decides; this needs the loop to bind by
        // reference.
        if (token.type == TokenType::END_OF_FILE && &token != &tokens.back()) return false;
        lastLine = token.line;
    }
    return depth == 0;
}

// Pieces that reach the scanner's deeper paths more often than plain noise.
const std::vector<std::string> FRAGMENTS = {
    "அ", "ஆ", "ா", "்", "ஜ", "ஃ", "ஃஃ", "௧", "௫", "\"", "'", "\n", "\r\n", "\r", " ", "    ", "\t", ";",
    "=", "=>", ".", "%", "1", "2.5", "அச்சிடு", "அச் சிடு", "அச்சிட", "நிகழ்நேர.", "தரவுசேர்", "எனில்",
    "\xE2\x80\x8C", "\xE2\x80\x8B", "\xEF\xBB\xBF", "\xC2\xAD", "\x80", "\xE0\xAE", "\xF4\x90\x80\x80",
    std::string("\0", 1), "(", ")", "[", "]", "{", "}", ":", "?", ",", "*", "!", "_", "x",
};

std::string randomText(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 40);
    std::string text;
    int count = length(random);
    // Drawn once per text, so a text is either raw bytes (about one in three) or fragments, not a
    // mix. The count may be 0, which gives an empty text.
    bool noise = random() % 3 == 0;
    for (int i = 0; i < count; ++i) {
        if (noise) {
            text.push_back(static_cast<char>(random() % 256));
        } else {
            text += FRAGMENTS[random() % FRAGMENTS.size()];
        }
    }
    return text;
}

}  // namespace

TEST(Robustness, RandomTextEndsInTokensOrACatalogueError) {
    // The fixed seed repeats the same texts on each run with the same standard library, so the
    // iteration number in a failure identifies its input.
    std::mt19937 random(20240611);
    for (int iteration = 0; iteration < 1000; ++iteration) {
        std::string text = randomText(random);
        ChildResult child = runInChild([&] {
            alarm(5);  // a hang ends the child with SIGALRM
            // A refused text ends the child inside lex, so the invariants are checked on accepted
            // text only.
            if (!invariantsHold(lex(text))) _exit(INVARIANT_BROKEN);
        });
        ASSERT_TRUE(child.status == 0 || child.status == 1)
            << "iteration " << iteration << " status " << child.status;
        if (child.status == 1) {
            BoxReport box = parseBox(child.out);
            ASSERT_TRUE(box.found) << "iteration " << iteration;
            ASSERT_EQ(பிழை_அகராதி.count(box.code), 1u) << box.code;
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            ASSERT_EQ(box.code.rfind("கெல-1", 0), 0u) << "not a lexical code: " << box.code;
        }
    }
}

// The typo check's shortcut must agree with the full edit-distance table.
TEST(Robustness, OneEditApartAgreesWithEditDistance) {
    // table[i][j] holds the fewest edits between the first i characters of a and the first j of b.
    // For "ab" and "b", table[1][0] is 1 and the equal last letters copy it to table[2][1], so the
    // distance is 1.
    auto distance = [](const std::u32string& a, const std::u32string& b) {
        std::vector<std::vector<int>> table(a.size() + 1, std::vector<int>(b.size() + 1));
        for (std::size_t i = 0; i <= a.size(); ++i) table[i][0] = static_cast<int>(i);
        for (std::size_t j = 0; j <= b.size(); ++j) table[0][j] = static_cast<int>(j);
        for (std::size_t i = 1; i <= a.size(); ++i) {
            for (std::size_t j = 1; j <= b.size(); ++j) {
                table[i][j] = a[i - 1] == b[j - 1]
                                  ? table[i - 1][j - 1]
                                  : 1 + std::min({table[i - 1][j], table[i][j - 1], table[i - 1][j - 1]});
            }
        }
        return table[a.size()][b.size()];
    };
    std::mt19937 random(7);
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::u32string a, b;
        // Lengths of 0 to 5 over three letters make equal, empty and nearly equal pairs common.
        // The length is drawn once, when the loop starts.
        for (std::size_t n = random() % 6; n > 0; --n) a.push_back(U'a' + random() % 3);
        for (std::size_t n = random() % 6; n > 0; --n) b.push_back(U'a' + random() % 3);
        // Equal strings have distance 0, so the shortcut must return false for them too.
        EXPECT_EQ(oneEditApart(a, b), distance(a, b) == 1) << iteration;
    }
}
