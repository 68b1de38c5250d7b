// Literals of the language as C++ text, and user names as C++ identifiers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "generator/names.h"
#include "runtime/prelude_text.h"
#include "cpp_text/translation_text.h"
#include "translation_fixture.h"

namespace {

TEST(TranslationText, TextLiteralsKeepTheirMeaning) {
    // An escape the language does not know keeps its backslash, as in \q or a path, and so does
    // one at the very end. Pairs are consumed from left to right: two backslashes and an n give
    // one backslash and the letter n, not a line break.
    const std::pair<std::string, std::string> cases[] = {
        {"a\\nb", "a\nb"},          {"a\\tb", "a\tb"},     {"a\\\\b", "a\\b"},
        {"C:\\பாதை", "C:\\பாதை"},    {"end\\", "end\\"},    {"\\\\n", "\\n"},
        {"line\nbreak", "line\nbreak"}, {"\\q\\\"", "\\q\\\""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeTextLiteral(c.first), c.second) << c.first;
    // The way back: the quote and the backslash in the decoded text are escaped again for the C++
    // literal.
    EXPECT_EQ(cppTextExpression("a\"b\\"), "std::string(u8\"a\\\"b\\\\\")");
}

TEST(TranslationText, IntegerLiteralsAreDecimalAndInRange) {
    // Leading zeros must go, because C++ would read 010 as octal 8. They do not count towards the
    // range either: the largest long long, 2^63 - 1, is accepted with three zeros before it. Tamil
    // digits come out as ASCII ones.
    const std::pair<std::string, std::string> accepted[] = {
        {"0", "0"}, {"010", "10"}, {"000", "0"}, {"௧௦", "10"}, {"௦௭", "7"},
        {"9223372036854775807", "9223372036854775807"}, {"0009223372036854775807", "9223372036854775807"},
    };
    for (const auto& c : accepted) {
        std::string digits;
        EXPECT_TRUE(integerLiteralDigits(c.first, digits)) << c.first;
        EXPECT_EQ(digits, c.second);
    }
    // The first is 2^63, one too many. The second is 2^64, which would wrap round to 0 in an
    // unsigned 64-bit sum, so a check made only on the final sum would miss it.
    for (const std::string lexeme : {"9223372036854775808", "18446744073709551616", "99999999999999999999999", "1a"}) {
        std::string digits;
        EXPECT_FALSE(integerLiteralDigits(lexeme, digits)) << lexeme;
    }
    EXPECT_EQ(decimalLiteralDigits("5."), "5.");
    EXPECT_EQ(decimalLiteralDigits(".5"), "0.5");
    EXPECT_EQ(decimalLiteralDigits("௧.௫"), "1.5");
}

TEST(TranslationText, IdentifierCharacters) {
    for (const std::string name : {"x", "_a1", "புள்ளி", "பெயர்_எண்௧", "a௦"}) {
        EXPECT_TRUE(hasIdentifierCharactersOnly(name)) << name;
    }
    // Characters one of the compilers refuses inside identifiers.
    for (const std::string name : {"", "a×b", "a\u00a0b", "😀", "௰", "a-b", "a\xff"}) {
        EXPECT_FALSE(hasIdentifierCharactersOnly(name)) << name;
    }
    // In UTF-8 the letter a is the byte 61 and the multiplication sign the two bytes c3 97.
    EXPECT_EQ(hexBytes("a×"), "61c397");
}

// Emitted identifiers are distinct for distinct names and kinds, and none is
// a name the prelude already uses.
TEST(TranslationNames, NeverCollide) {
    NameTable table;
    // One set for locals, functions, methods and structures, so a clash between two kinds fails
    // just as one within a kind does.
    std::set<std::string> seen;
    auto claim = [&](const std::string& identifier) {
        EXPECT_TRUE(seen.insert(identifier).second) << identifier;
        EXPECT_TRUE(hasIdentifierCharactersOnly(identifier)) << identifier;
        EXPECT_NE(identifier[0], '_') << identifier;
    };
    for (const std::string name : {"int", "new", "pair", "_iterable", "std", "e", "v_x", "x", "a×b", "fn_x"}) {
        claim(table.localName(name));
    }
    for (const std::string name : {"நீளம்", "any_to_string", "a_b", "x", "main", "a×b"}) claim(table.functionName(name));
    claim(table.methodName("a", "b"));
    // Joined by a single underscore, this method and the next would both end in a_b_c.
    claim(table.methodName("a_b", "c"));
    claim(table.methodName("a", "b_c"));
    for (const std::string name : {"புள்ளி", "CallTracker", "int", "திரை_அகலம்", "v_புள்ளி", "a×b"}) {
        claim(table.structTypeName(name));
        claim(table.structAliasName(name));
    }
    // Asking again gives the same identifier.
    EXPECT_EQ(table.functionName("நீளம்"), table.functionName("நீளம்"));
    EXPECT_EQ(table.structTypeName("புள்ளி"), "புள்ளி");
    // Other functions are written as fn_ and their name, as f becomes fn_f; this name must get
    // something else.
    EXPECT_NE(table.functionName("நீளம்"), "fn_நீளம்");
    EXPECT_EQ(table.localName("x"), "v_x");
    // Locals shadow nothing: no name of the prelude starts as they do.
    const std::string prelude(preludeText());
    // A search of the text: v_ after a space or an opening bracket is where a declaration or
    // parameter would show.
    EXPECT_EQ(prelude.find(" v_"), std::string::npos);
    EXPECT_EQ(prelude.find("(v_"), std::string::npos);
}

// A translation depends on nothing but the program.
TEST(TranslationNames, TranslationIsDeterministic) {
    const std::string source =
        "கட்டமைப்பு ப:\n    x = 1\nசெயல் f(a):\n    b = a\n    திரும்பு b\n"
        "ஒவ்வொன்றாக i இல் [1]:\n    அச்சிடு f(i), ப().x\n";
    // Both runs share one process, so state left over from the first, such as a running counter,
    // would show as a difference.
    EXPECT_EQ(translate(source), translate(source));
}

}  // namespace
