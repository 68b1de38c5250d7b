// Inputs that must never crash or hang the parser: nesting past the limit,
// very long chains, brackets that close at odd indentations, and random token
// sequences.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "parse_helpers.h"

namespace {

// Joins the given number of copies, so repeat("(", 3) is "(((". The size is reserved first because
// the callers ask for up to about a hundred thousand copies. The count must not be negative: the
// cast would turn it into a huge size.
std::string repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The source is an owned string here, unlike in the other case tables, because it is put together
// at run time.
struct DeepCase {
    const char* name;
    std::string source;
};

// Each of these nests far past any real program; the parse must end with the
// catalogue error, not with a stack overflow.
std::vector<DeepCase> deepCases() {
    // Well above the 1500 additions that RealisticNestingIsAccepted requires to parse, so the
    // limit for long chains has to lie between the two.
    const int n = 100000;
    // The rows reach depth in different ways. Brackets, prefixes, lambdas and assignments make the
    // parser call itself; binary_chain and postfix_chain can be read in a loop but build a tree
    // that is deep on its left side, which is costly for whatever walks it later. Several rows
    // leave their brackets open: the depth error must come before the missing bracket is noticed.
    return {
        {"parentheses", "அ = " + repeat("(", n) + "1" + repeat(")", n) + "\n"},
        {"prefix_chain", "அ = " + repeat("இல்லை ", n) + "1\n"},
        {"list_nesting", "அ = " + repeat("[", n) + "\n"},
        {"map_nesting", "அ = " + repeat("{க: ", n) + "\n"},
        {"assignment_chain", repeat("அ = ", n) + "1\n"},
        {"ternary_chain", "அ = " + repeat("ஆ ? 1 : ", n) + "2\n"},
        {"arrow_lambda_chain", "அ = " + repeat("x => ", n) + "1\n"},
        {"vinai_lambda_chain", "அச்சிடு " + repeat("வினை: ", n) + "1\n"},
        {"call_arguments", "அ = " + repeat("f(", n) + "\n"},
        {"binary_chain", "அ = 1" + repeat(" கூட்டு 1", n) + "\n"},
        {"postfix_chain", "அ = ஆ" + repeat(".இ", n) + "\n"},
    };
}

// Expectations tagged with the case name let the loop go on, so one run lists each shape that
// fails. Status 1 tells the orderly error exit from a child killed by a signal. A new recursive
// rule in the grammar deserves a row in deepCases.
TEST(Limits, DeepNestingIsASyntaxErrorNotACrash) {
    for (const DeepCase& c : deepCases()) {
        ParseOutcome outcome = parseInChild(c.source);
        EXPECT_EQ(outcome.status, 1) << c.name;
        EXPECT_EQ(outcome.box.code, "கெல-291") << c.name;
        EXPECT_EQ(outcome.box.line, 1) << c.name;
    }
}

// The guard is told as too deep a nesting, with the depth allowed: the
// parser is not looping.
TEST(Limits, DeepNestingSaysHowDeepIsAllowed) {
    // 199 pairs are already too many, while 60 are accepted further down. The title must speak of
    // depth and not of endlessness, and the hint must contain the current value of kMaxNesting, so
    // changing the constant needs no change here as long as 199 stays past the limit.
    ParseOutcome outcome = parseInChild("அ = " + repeat("(", 199) + "1" + repeat(")", 199) + "\n");
    EXPECT_EQ(outcome.box.code, "கெல-291");
    EXPECT_NE(outcome.box.title.find("ஆழம"), std::string::npos) << outcome.box.title;
    EXPECT_EQ(outcome.box.title.find("முடிவில்லாத"), std::string::npos) << outcome.box.title;
    EXPECT_NE(outcome.box.hint.find(std::to_string(Parser::kMaxNesting)), std::string::npos) << outcome.box.hint;
}

// Only a round that takes no token could loop: a long straight program is read.
TEST(Limits, AStraightProgramPastAHundredThousandStatementsIsRead) {
    // One statement before, 100001 repeated ones and one after give 100003. The program is flat,
    // so neither a nesting count nor a cap on the number of rounds may stop it.
    Parsed parsed = parseSource("அ = 0\n" + repeat("அ = அ கூட்டு 1\n", 100001) + "அச்சிடு அ\n");
    EXPECT_EQ(parsed.program.statements.size(), 100003u);
}

// Blocks go through the statement rules, not the expression rules, so they need a guard of their
// own or a shared one. Each level is indented four blanks further, up to 1200 for the innermost
// statement.
TEST(Limits, DeeplyNestedBlocksAreASyntaxError) {
    std::string source;
    for (int depth = 0; depth < 300; ++depth) source += std::string(4 * depth, ' ') + "எனில் அ:\n";
    source += std::string(4 * 300, ' ') + "விடு\n";
    ParseOutcome outcome = parseInChild(source);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.box.code, "கெல-291");
}

// The lower side of the limits: tightening them below these sizes breaks this test. The blocks are
// loops because the innermost statement, நிறுத்து, is an error outside one.
TEST(Limits, RealisticNestingIsAccepted) {
    std::string blocks;
    for (int depth = 0; depth < 40; ++depth) blocks += std::string(4 * depth, ' ') + "சுற்று அ:\n";
    blocks += std::string(4 * 40, ' ') + "நிறுத்து\n";
    EXPECT_NO_FATAL_FAILURE(parseSource(blocks));
    Parsed parens = parseSource("அ = " + repeat("(", 60) + "1" + repeat(")", 60) + "\n");
    EXPECT_EQ(parens.program.statements.size(), 1u);
    // 1500 operators pass although 199 brackets are refused, so a flat chain must not be charged
    // like nested brackets.
    Parsed sums = parseSource("அ = 1" + repeat(" கூட்டு 1", 1500) + "\n");
    EXPECT_EQ(sums.program.statements.size(), 1u);
}

// An else-if chain is read in a loop: a long one is fine.
TEST(Limits, LongElseIfChain) {
    // One if and 999 else-ifs make 1000 links, closed by an else. The print afterwards shows that
    // the chain ends where it should: the program has exactly two statements.
    std::string source = "எனில் அ சமம் 0:\n    விடு\n";
    for (int i = 1; i < 1000; ++i) {
        source += "இல்லைஎனில் அ சமம் " + std::to_string(i) + ":\n    அச்சிடு " + std::to_string(i) + "\n";
    }
    source += "இல்லை:\n    விடு\nஅச்சிடு \"பின்\"\n";
    Parsed parsed = parseSource(source);
    ASSERT_EQ(parsed.program.statements.size(), 2u);
    int links = 0;
    const Statement* s = parsed.program.statements[0].get();
    // Each else-if hangs in the elseBranch of the link before it, so the walk follows that pointer
    // until it meets something that is not an if, here the block of the final else.
    while (auto* link = dynamic_cast<const IfStatement*>(s)) {
        ++links;
        s = link->elseBranch.get();
    }
    EXPECT_EQ(links, 1000);
    EXPECT_NE(dynamic_cast<const BlockStatement*>(s), nullptr);
}

// The dump covers the whole program, since the statements after the bracket are what reveals a
// block that ended too early or too late.
struct LayoutCase {
    const char* name;
    const char* source;
    const char* dump;
};

// A bracket may close at another indentation than its line: the layout
// tokens it stepped over must not end, or fail to end, the enclosing block.
const LayoutCase kLayoutCases[] = {
    {"map_closing_deeper_inside_block",
     "எனில் அ:\n    ம = {\n        \"க\": 1}\n    அச்சிடு ம\nஅச்சிடு 2\n",
     "(if அ {(= ம { க: 1 }); (print ம)})\n(print 2)\n"},
    {"map_two_levels_deeper",
     "செயல் f():\n    ம = {\"க\":\n            {\"ங\":\n                2}}\n    திரும்பு ம\nஅச்சிடு 3\n",
     "(fn f () {(= ம { க: { ங: 2 } }); (return ம)})\n(print 3)\n"},
    {"map_closing_at_its_own_level",
     "எனில் அ:\n    ம = {\n        \"க\": 1\n    }\n    அச்சிடு ம\n",
     "(if அ {(= ம { க: 1 }); (print ம)})\n"},
    {"map_as_call_argument",
     "எனில் அ:\n    f({\n        \"க\": 1})\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if அ {(call f { க: 1 }); (print 1)})\n(print 2)\n"},
    {"map_closing_deeper_at_end_of_file", "எனில் அ:\n    ம = {\n        \"க\": 1}",
     "(if அ {(= ம { க: 1 })})\n"},
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

// In the first row the closing brace sits on a line indented deeper than the block. The print on
// the next line must still belong to the if, and the unindented one after it must not. Losing
// track of one INDENT or DEDENT would move one of them.
TEST_P(Layout, EnclosingBlockKeepsItsShape) {
    EXPECT_EQ(dumpSource(GetParam().source), GetParam().dump);
}

INSTANTIATE_TEST_SUITE_P(Brackets, Layout, ::testing::ValuesIn(kLayoutCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Layout, BracketClosingLeftOfItsBlockIsAnIndentationError) {
    ParseOutcome outcome = parseInChild("எனில் அ:\n    ம = {\"க\":\n1}\n    அச்சிடு ம\n");
    EXPECT_EQ(outcome.box.code, "கெல-111") << outcome.output;
    EXPECT_EQ(outcome.box.line, 3);
}

// The shapes random sequences are drawn from: every kind of token the
// grammar reacts to, with the texts that select statement and operator rules.
std::vector<Token> tokenPool() {
    using T = TokenType;
    // Drawing is uniform over the entries, so the number of copies of a token sets how often it
    // appears.
    std::vector<Token> pool;
    for (const char* word : {"அச்சிடு", "எனில்", "இல்லைஎனில்", "இல்லை", "சுற்று", "ஒவ்வொன்றாக", "இல்",
                             "தேர்வு", "நிலை", "மற்றவை", "முயற்சி", "பிடி", "திரும்பு", "நிறுத்து", "தொடர்",
                             "விடு", "காத்திரு", "செயல்", "மாற்று", "வகை", "வடிவமைப்பு", "கட்டமைப்பு",
                             "பொது", "வினை", "நூஇறக்கி", "வரம்பு"}) {
        pool.push_back(tok(T::KEYWORD, word));
    }
    for (const char* word : {"கூட்டு", "கழி", "பெருக்கு", "சமம்", "மற்றும்", "பெரிது", "=>"}) {
        pool.push_back(tok(T::OPERATOR, word));
    }
    for (const char* name : {"அ", "ஆ", "தான்", "காட்சி_நிலை", "மடிப்பு"}) pool.push_back(tok(T::IDENTIFIER, name));
    pool.push_back(tok(T::NUMBER, "1"));
    pool.push_back(tok(T::NUMBER, "2.5"));
    // The text of a string matters to the grammar: one that starts with # becomes a colour, and
    // one after நூஇறக்கி is taken as a module name.
    pool.push_back(tok(T::STRING, "உரை"));
    pool.push_back(tok(T::STRING, "#fff"));
    pool.push_back(tok(T::STRING, "இல்லாத_கோப்பு"));
    pool.push_back(tok(T::BOOLEAN, "மெய்"));
    pool.push_back(tok(T::CHAR, "அ"));
    pool.push_back(tok(T::PERCENTAGE, "5%"));
    pool.push_back(tok(T::COMPOUND_ASSIGN, "கூட்டிசேர்"));
    pool.push_back(tok(T::PRIVATE, "ரகசிய"));
    pool.push_back(tok(T::BITWISE_NOT, "எதிர்இருமை"));
    pool.push_back(tok(T::UNARY_MINUS, "குறை"));
    pool.push_back(tok(T::PAGE, "பக்கம்"));
    pool.push_back(tok(T::BACKGROUND, "நிறம்"));
    pool.push_back(tok(T::HEIGHT, "உயரம்"));
    pool.push_back(tok(T::REFRESH, "புதுப்பி"));
    // Each of these carries the same text, so the parser can tell them apart by type alone.
    for (T kind : {T::LEFT_PAREN, T::RIGHT_PAREN, T::LEFT_BRACKET, T::RIGHT_BRACKET, T::LEFT_BRACE,
                   T::RIGHT_BRACE, T::COLON, T::QUESTION, T::DOT, T::COMMA, T::EQUALS}) {
        pool.push_back(tok(kind, "?"));
    }
    // Four copies make each layout token four times as likely as any other single entry, so that
    // blocks open and close often enough within a short sequence.
    for (int i = 0; i < 4; ++i) {
        pool.push_back(tok(T::NEWLINE, "\\n"));
        pool.push_back(tok(T::INDENT, "4"));
        pool.push_back(tok(T::DEDENT, "0"));
    }
    return pool;
}

// Checks no tree, just that each sequence ends in one of two orderly ways. A crash or a hang hits
// the child, so the loop survives it and can name the round.
TEST(RandomTokens, NeverCrashOrHang) {
    std::vector<Token> pool = tokenPool();
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);
    std::uniform_int_distribution<int> length(1, 60);
    // KELA_PARSER_FUZZ_ROUNDS and KELA_PARSER_FUZZ_SEED widen a manual run.
    const char* rounds = std::getenv("KELA_PARSER_FUZZ_ROUNDS");
    const char* seed = std::getenv("KELA_PARSER_FUZZ_SEED");
    // A value that is not a number makes atoi return 0, and the loop then runs no rounds.
    const int total = rounds ? std::atoi(rounds) : 400;
    // Takes effect before the first draw, so the chosen seed alone fixes the sequence. Repeating a
    // failure also needs the same number of preceding rounds, since all rounds draw from one
    // generator.
    random.seed(seed ? static_cast<unsigned>(std::atoi(seed)) : 20240611u);
    for (int round = 0; round < total; ++round) {
        std::vector<Token> tokens;
        int line = 1;
        for (int i = length(random); i > 0; --i) {
            Token token = pool[pick(random)];
            token.line = line;
            // The line feed keeps the line it ends and the tokens after it get the next number, so
            // line numbers rise as they would in lexed text.
            if (token.type == TokenType::NEWLINE) ++line;
            tokens.push_back(token);
        }
        // Added outside the random part, so that each sequence has exactly one end marker and it
        // comes last.
        tokens.push_back(tok(TokenType::END_OF_FILE, "", line));
        // The text has two lines while the tokens may claim many more, so the box also has to cope
        // with a line that the source does not contain.
        ParseOutcome outcome = parseTokensInChild(tokens, "அ\nஆ\n");
        ASSERT_TRUE(outcome.status == 0 || (outcome.status == 1 && outcome.box.found))
            << "round " << round << " ended with status " << outcome.status << "\n" << outcome.output;
    }
}

// Real programs with a few tokens deleted, repeated or swapped: close to what
// a person mistypes, so they reach deep into the statement parsers.
TEST(RandomTokens, MutatedProgramsNeverCrashOrHang) {
    // One program that uses most statement forms, so that an edit can land inside an enum, an
    // interface, a struct section, a loop, a switch, a try or a literal spread over lines.
    const std::string source =
        "வகை நாள்:\n    திங்கள்\n    செவ்வாய்\n"
        "வடிவமைப்பு வடிவம்:\n    செயல் பரப்பு(தான்): விடு\n"
        "கட்டமைப்பு சதுரம்(வடிவம்):\n    பக்க = 1\n    ரகசிய(\n        மறை = 2\n    )\n"
        "    செயல் பரப்பு(தான்):\n        திரும்பு தான்.பக்க பெருக்கு தான்.பக்க\n"
        "செயல் f(அ, மாற்று ஆ):\n    ஒவ்வொன்றாக எ இல் வரம்பு(1, 5):\n        எனில் எ சமம் 2:\n"
        "            தொடர்\n        இல்லை:\n            ஆ கூட்டிசேர் எ\n    திரும்பு அ ? ஆ : நாள்.செவ்வாய்\n"
        "தேர்வு f(1, 2):\n    நிலை 1:\n        அச்சிடு {\"க\": [1, 2],\n            ங: x => x}\n"
        "    மற்றவை:\n        முயற்சி:\n            ப[0] = வினை (அ): அ\n        பிடி(பி):\n            விடு\n"
        "சுற்று இல்லை அ.ஆ:\n    காட்சி_நிலை.க: மெய்\n    நிறுத்து\n";
    const std::vector<Token> original = lexSource(source);
    const char* rounds = std::getenv("KELA_PARSER_FUZZ_ROUNDS");
    const char* seed = std::getenv("KELA_PARSER_FUZZ_SEED");
    const int total = rounds ? std::atoi(rounds) : 300;
    std::mt19937 random(seed ? static_cast<unsigned>(std::atoi(seed)) : 99u);
    for (int round = 0; round < total; ++round) {
        // The end marker is held back so that no edit can delete, copy or move it; it is appended
        // again after the edits.
        std::vector<Token> tokens(original.begin(), original.end() - 1);  // without END_OF_FILE
        // random() % 3 is 0 to 2, so there are one to three edits. The check for an empty list
        // guards the remainder operations below against a division by zero.
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0 && !tokens.empty(); --edits) {
            // Both positions are drawn in separate statements, which fixes the order of the draws
            // and keeps a seed repeatable.
            std::size_t at = random() % tokens.size();
            std::size_t other = random() % tokens.size();
            // Deletes a token, inserts a copy of another one before it, or exchanges the two. If
            // both positions are equal, the exchange changes nothing. Moved tokens keep their old
            // line numbers, so lines may run backwards.
            switch (random() % 3) {
            case 0: tokens.erase(tokens.begin() + static_cast<long>(at)); break;
            case 1: tokens.insert(tokens.begin() + static_cast<long>(at), tokens[other]); break;
            default: std::swap(tokens[at], tokens[other]); break;
            }
        }
        tokens.push_back(original.back());
        ParseOutcome outcome = parseTokensInChild(tokens, source);
        // A mutated program may still be legal, so status 0 is as good as an error, but status 1
        // counts just when a box was printed with it.
        ASSERT_TRUE(outcome.status == 0 || (outcome.status == 1 && outcome.box.found))
            << "round " << round << " ended with status " << outcome.status << "\n" << outcome.output;
    }
}

}  // namespace
