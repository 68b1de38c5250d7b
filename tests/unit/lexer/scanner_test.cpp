// Tokens inside a line: literals, numbers, punctuation, comments and words.
#include <gtest/gtest.h>

#include "lex_helpers.h"

using Lines = std::vector<std::string>;

namespace {

struct Accepted {
    const char* source;
    Lines tokens;  // without the final END_OF_FILE
};

void expectTokens(const Accepted& c) {
    Lines described = lexDescribed(c.source);
    ASSERT_FALSE(described.empty());
    described.pop_back();
    EXPECT_EQ(described, c.tokens) << c.source;
}

}  // namespace

TEST(Scanner, Literals) {
    const Accepted cases[] = {
        {"\"வணக்கம் உலகம்\"", {"STR:வணக்கம் உலகம்@1"}},
        {"\"a\\nb\"", {"STR:a\\nb@1"}},                 // no escapes: the backslash stays
        {"\"ஜன்னல்\"", {"STR:ஜன்னல்@1"}},             // no spelling checks inside strings
        {"\"\"", {"STR:@1"}},
        {"'அ'", {"CHAR:அ@1"}},
        {"'அப'", {"CHAR:அப@1"}},
        {"மெய் பொய்", {"#5:மெய்@1", "#5:பொய்@1"}},
    };
    for (const Accepted& c : cases) expectTokens(c);
}

TEST(Scanner, Numbers) {
    const Accepted cases[] = {
        {"42", {"NUM:42@1"}},
        {"3.14", {"NUM:3.14@1"}},
        {"5.", {"NUM:5.@1"}},
        {"007", {"NUM:007@1"}},
        {".5", {"#14:.@1", "NUM:5@1"}},
        {"50%", {"PCT:50%@1"}},
        {"2.5%", {"PCT:2.5%@1"}},
        {"௧௨", {"NUM:௧௨@1"}},
        {"௫%", {"PCT:௫%@1"}},
        {"௧.௫", {"NUM:௧@1", "#14:.@1", "NUM:௫@1"}},
        {"(1,௨)", {"#9:(@1", "NUM:1@1", "#140:,@1", "NUM:௨@1", "#10:)@1"}},
        {"1*2", {"NUM:1@1", "#143:*@1", "NUM:2@1"}},
    };
    for (const Accepted& c : cases) expectTokens(c);
}

TEST(Scanner, Punctuation) {
    const Accepted cases[] = {
        {"அ=>ஆ", {"ID:அ@1", "OP:=>@1", "ID:ஆ@1"}},
        {"அ==ஆ", {"ID:அ@1", "#141:=@1", "#141:=@1", "ID:ஆ@1"}},
        {"(){}[]:?,.*;",
         {"#9:(@1", "#10:)@1", "#17:{@1", "#18:}@1", "#15:[@1", "#16:]@1", "#11::@1", "#12:?@1", "#140:,@1",
          "#14:.@1", "#143:*@1", "NL:;@1"}},
    };
    for (const Accepted& c : cases) expectTokens(c);
}

TEST(Scanner, Comments) {
    const Accepted cases[] = {
        {"அ ஃ the rest is ignored: ! $ \"\nஆ", {"ID:அ@1", "NL:\\n@1", "ID:ஆ@2"}},
        {"அ ஃஃ one\ntwo\nthree ஃஃ ஆ\nஇ", {"ID:அ@1", "ID:ஆ@3", "NL:\\n@3", "ID:இ@4"}},
        {"அஃது", {"ID:அஃது@1"}},  // inside a word ஃ is a letter
        {"அ ஃஃஃஃ ஆ", {"ID:அ@1", "ID:ஆ@1"}},
    };
    for (const Accepted& c : cases) expectTokens(c);
}

TEST(Scanner, Words) {
    const Accepted cases[] = {
        {"பெயர்_1 x_y", {"ID:பெயர்_1@1", "ID:x_y@1"}},
        {"நில", {"ID:நில@1"}},            // three letters: never checked for typos
        {"அகலம்", {"#36:அகலம்@1"}},      // a keyword is not checked for typos
        {"அச்சிடு சிடு", {"KW:அச்சிடு@1", "ID:சிடு@1"}},  // a keyword followed by a name
        {"நிகழ்நேர.தரவுசேர்(", {"#96:நிகழ்நேர.தரவுசேர்@1", "#9:(@1"}},
        {"நிகழ்நேர.தரவுஅழி", {"#98:நிகழ்நேர.தரவுஅழி@1"}},
        {"நிகழ்நேர", {"ID:நிகழ்நேர@1"}},
        {"நிகழ்நேர.அளவு", {"ID:நிகழ்நேர@1", "#14:.@1", "#35:அளவு@1"}},
    };
    for (const Accepted& c : cases) expectTokens(c);
}

// A multi-line string keeps its line feed, and the lines after it stay right.
TEST(Scanner, LinesAfterMultiLineString) {
    EXPECT_EQ(lexDescribed("அ = \"ஒன்று\nஇரண்டு\"\nஆ\n"),
              Lines({"ID:அ@1", "#141:=@1", "STR:ஒன்று\nஇரண்டு@1", "NL:\\n@2", "ID:ஆ@3", "NL:\\n@3", "EOF:@4"}));
    LexOutcome outcome = lexInChild("அ = \"ஒன்று\nஇரண்டு\" !\n");
    EXPECT_EQ(outcome.box.code, "கெல-101");
    EXPECT_EQ(outcome.box.line, 2);
    EXPECT_EQ(outcome.box.lineText, "இரண்டு\" !");
}

TEST(Scanner, ErrorsNameTheirCodeAndLine) {
    struct Case {
        std::string source;
        const char* code;
        int line;
    };
    const Case cases[] = {
        {"அ = 1\nஆ = ! 2", "கெல-101", 2},
        {"அ = 1\nஆ = $", "கெல-101", 2},
        {"அ = 1\nஆ = 1 + 2", "கெல-101", 2},  // the plus sign begins no token
        {"அ\nஆ = \"open\nstill open", "கெல-102", 2},
        {"அ\n'அ\n'", "கெல-103", 2},
        {"'அ", "கெல-103", 1},
        {"அ\nஆ = 1.2.3", "கெல-104", 2},
        {"அ\n''", "கெல-105", 2},
        {"அ\nாஅ", "கெல-106", 2},
        {"அ\n்க", "கெல-106", 2},
        {"அ\n12அ", "கெல-108", 2},
        {"அ\n5_", "கெல-108", 2},
        {"அ\n௧அ", "கெல-108", 2},
        {"அ\n5+1", "கெல-108", 2},
        {"அ\n12௧", "கெல-109", 2},
        {"அ\n௧2", "கெல-109", 2},
        {"அ\nஅச் சிடு \"x\"", "கெல-112", 2},
        {"அ\nஇல்லைஎ\tனில்", "கெல-112", 2},
        {"அ\nஅச்சிட \"x\"", "கெல-113", 2},
        {"அ\nவிலை = 5", "கெல-113", 2},
        {"அ\nதிரும்ப 5", "கெல-113", 2},
        {"அ\nஅா", "கெல-114", 2},
        {"அ\nஜன்னல்", "கெல-115", 2},
        {"அ\nஎலிவேஷன்கள்", "கெல-115", 2},
        {"அ\nஅ\xE2\x80\x8Cஇ", "கெல-117", 2},
        {"அ\n\xE2\x80\x8Fஇ", "கெல-117", 2},
        {"அ\nஃஃ open\n\nstill open", "கெல-118", 2},
        {"அ ஃஃ open", "கெல-118", 1},
    };
    for (const Case& c : cases) {
        LexOutcome outcome = lexInChild(c.source);
        EXPECT_EQ(outcome.status, 1) << c.source;
        EXPECT_EQ(outcome.box.code, c.code) << c.source;
        EXPECT_EQ(outcome.box.line, c.line) << c.source;
    }
}

// The words of the language spelt with a Grantha letter are read whole; a name
// of the program that merely contains, extends or shortens one is still a
// name with a Grantha letter.
TEST(Scanner, LanguageWordsWithGranthaLetters) {
    struct Case {
        const char* word;
        TokenType type;
    };
    const Case words[] = {
        {"காஸ்", TokenType::IDENTIFIER},
        {"பின்னணி_விட்ஜெட்", TokenType::IDENTIFIER},
        {"மவுஸ்_மேலே", TokenType::IDENTIFIER},
        {"எலிவேஷன்", TokenType::ELEVATION},
    };
    for (const Case& c : words) {
        std::vector<Token> tokens = lex(std::string("அ = ") + c.word + ": (1)\n");
        ASSERT_GT(tokens.size(), 4u) << c.word;
        EXPECT_EQ(tokens[2].type, c.type) << c.word;
        EXPECT_EQ(tokens[2].value, c.word);
        EXPECT_EQ(tokens[3].type, TokenType::COLON) << c.word;
    }
    const char* names[] = {"காஸ்_இரண்டு", "அகாஸ்", "காஸ்2", "மவுஸ்", "விட்ஜெட்", "பின்னணி_விட்ஜெட்டு", "எலிவேஷ"};
    for (const char* name : names) {
        LexOutcome outcome = lexInChild(std::string("அ\n") + name + " = 1\n");
        EXPECT_EQ(outcome.box.code, "கெல-115") << name;
        EXPECT_EQ(outcome.box.line, 2) << name;
    }
}

// The split-keyword look-ahead must not consume the following word.
TEST(Scanner, SplitCheckLeavesThePosition) {
    EXPECT_EQ(lexDescribed("பெயர் மதிப்பு"), Lines({"ID:பெயர்@1", "ID:மதிப்பு@1", "EOF:@1"}));
}

// Invisible format characters make look-alike names; none may stand in a name.
TEST(Scanner, InvisibleCharactersInNames) {
    const char* marks[] = {"\xE2\x80\x8B", "\xE2\x80\x8C", "\xE2\x80\x8D", "\xE2\x80\x8E",
                           "\xE2\x80\x8F", "\xE2\x81\xA0", "\xEF\xBB\xBF", "\xC2\xAD"};
    for (const char* mark : marks) {
        LexOutcome outcome = lexInChild(std::string("அ\nபெயர்") + mark + "ஒன்று = 1\n");
        EXPECT_EQ(outcome.box.code, "கெல-117") << mark;
        EXPECT_EQ(outcome.box.line, 2) << mark;
        EXPECT_EQ(lexDescribed(std::string("\"") + mark + "\"").size(), 2u) << "accepted in strings";
    }
}

// NUL and malformed UTF-8 are refused wherever they stand, at their own line.
TEST(Scanner, BadBytesAreRefusedAtTheirLine) {
    const char NUL = '\0';
    struct Case {
        std::string source;
        int line;
    };
    const Case cases[] = {
        {std::string("அ\nஆ\n") + NUL + "இ\n", 3},
        {std::string("அ = 1") + NUL + "\n", 1},
        {std::string("அ = \"ஒன்று\nஇ") + NUL + "\"\n", 2},
        {std::string("ஃஃ one\ntwo") + NUL + " ஃஃ\n", 2},
        {std::string("அ ஃ x") + NUL + "\n", 1},
        {std::string("'") + NUL + "'", 1},
        {"அ\n\x80", 2},                   // stray continuation byte
        {"அ\nஆ\xE0\xAE", 2},              // sequence cut short at the end
        {"அ\n\xE0\xAEஆ", 2},              // cut short before another character
        {"அ\n\"\xC0\xAF\"", 2},           // overlong form inside a string
        {"அ\n\xED\xA0\x80", 2},           // surrogate
        {"அ\n1\xFF", 2},                  // glued to a number
        {"நிகழ்நேர.\xF0\x28", 1},
    };
    for (const Case& c : cases) {
        LexOutcome outcome = lexInChild(c.source);
        EXPECT_EQ(outcome.status, 1) << c.line;
        EXPECT_EQ(outcome.box.code, "கெல-101") << c.line;
        EXPECT_EQ(outcome.box.line, c.line) << c.line;
    }
}

TEST(Scanner, ErrorBoxShowsFileAndLineText) {
    LexOutcome outcome = lexInChild("அ = 1\nஜாவா = 2\n");
    EXPECT_EQ(outcome.box.file, "சோதனை.உல்வெ");
    EXPECT_EQ(outcome.box.lineText, "ஜாவா = 2");
    EXPECT_FALSE(outcome.box.title.empty());
    EXPECT_FALSE(outcome.box.hint.empty());
}
