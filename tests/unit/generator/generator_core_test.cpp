// The generator seen through its doors: indentation, source lines, operator
// words, the two ways of reporting a catalogue error, and the outline of the
// translation unit.
#include <gtest/gtest.h>

#include <locale>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "error_codes.h"
#include "cpp_text/translation_text.h"
#include "generator/generator.h"
#include "runtime/prelude_text.h"
#include "generator/unit_parts.h"
#include "lexer/lexer.h"
#include "parser/parser.h"
#include "prelude_harness.h"

namespace {

// A generator over a program, with empty parser tables.
struct Fixture {
    // Members are initialised in declaration order, so the program and the three tables must stay
    // above `generator`, whose constructor receives them. Tests add statements to `program` after
    // construction and expect `generate()` to see them.
    Program program;
    std::map<std::string, std::vector<Param>> functions;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> interfaces;
    Generator generator;

    explicit Fixture(const std::string& source = "", const std::string& fileName = "நிரல்.உல்வெ")
        : generator(program, functions, structs, interfaces, source, fileName) {}
};

Token name(const std::string& text) {
    Token token;
    token.type = TokenType::IDENTIFIER;
    token.value = text;
    token.line = 1;
    return token;
}

// The unit of `source` parsed as the tool parses it, named `fileName`.
std::string unitOf(const std::string& source, const std::string& fileName) {
    Lexer lexer(source, fileName);
    const std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, fileName);
    const Program program = parser.parse();
    // The signatures and struct tables come from the same parser that produced `program`, so
    // `parse()` has to run before this line.
    Generator generator(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source,
                        fileName);
    return generator.generate();
}

TEST(GeneratorCore, NestedBlocksIndentFourSpacesPerLevel) {
    const std::string unit = unitOf("செயல் f(அ):\n    எனில் அ:\n        அச்சிடு 1\nf(1)\n", kTestSourceName);
    // The leading newline makes the match exact: four spaces and no more stand before the `if`.
    EXPECT_NE(unit.find("\n    if ("), std::string::npos);
    EXPECT_NE(unit.find("\n        g_current_stmt_line = 3;\n        fn_print_line("), std::string::npos);
}

TEST(GeneratorCore, SourceLineTextFindsOneLine) {
    const std::string twoLines = "முதல்\r\nஇரண்டாம்";
    // Lines are cut at `\n` alone, so the `\r` of a `\r\n` ending stays in the text.
    EXPECT_EQ(sourceLineText(twoLines, 1), "முதல்\r");
    EXPECT_EQ(sourceLineText(twoLines, 2), "இரண்டாம்");
    // A number past the last line gives empty text instead of an error, and so do zero and
    // negative numbers below.
    EXPECT_EQ(sourceLineText(twoLines, 3), "");
    EXPECT_EQ(sourceLineText(twoLines, 0), "");
    EXPECT_EQ(sourceLineText(twoLines, -4), "");
    const std::string blanks = "a\n\nc\n";
    EXPECT_EQ(sourceLineText(blanks, 2), "");
    EXPECT_EQ(sourceLineText(blanks, 3), "c");
    EXPECT_EQ(sourceLineText(blanks, 4), "");
}

TEST(GeneratorCore, MapsEveryOperatorWord) {
    const std::map<std::string, std::string> table = {
        {"கூட்டு", "+"},       {"கழி", "-"},          {"பெருக்கு", "*"},     {"வகு", "/"},
        {"மீதி", "%"},         {"சமம்", "=="},         {"சமமில்லை", "!="},    {"பெரிது", ">"},
        {"சிறிது", "<"},        {"பெரிதுசமம்", ">="},     {"சிறிதுசமம்", "<="},     {"மற்றும்", "&&"},
        {"அல்லது", "||"},      {"இல்லை", "!"},         {"பெருக்குஇருமை", "&"}, {"கூட்டுஇருமை", "|"},
        {"வேறுஇருமை", "^"},    {"எதிர்இருமை", "~"},     {"இடதுஇருமை", "<<"},   {"வலதுஇருமை", ">>"},
        {"கூட்டிசேர்", "+="},   {"கழிசேர்", "-="},       {"பெருக்குசேர்", "*="},  {"வகுசேர்", "/="},
        {"மீதிசேர்", "%="},     {"பெஇசேர்", "&="},       {"கூட்டுஇசேர்", "|="},   {"வேஇசேர்", "^="},
        {"இடதுஇசேர்", "<<="},   {"வலதுஇசேர்", ">>="},     {"ஒன்றுசேர்", "++"},     {"ஒன்றுகழி", "--"},
    };
    // A map keeps one entry per key, so a word listed twice above would bring the size under 32
    // and show here.
    ASSERT_EQ(table.size(), 32u);
    for (const auto& entry : table) {
        const char* symbol = cppOperatorSymbol(entry.first);
        // This must stop the test before the next line, because comparing a null `const char*`
        // with a `std::string` is undefined.
        ASSERT_NE(symbol, nullptr) << entry.first;
        EXPECT_EQ(symbol, entry.second) << entry.first;
    }
}

// A tree that no parser makes: an operation whose word is no operator.
TEST(GeneratorCore, UnknownOperatorWordIsReportedAtLineZero) {
    // The report ends the process with status 1, so generation runs in a child and the box is read
    // back from its output.
    const ChildResult result = runInChild([] {
        const std::string source = "அச்சிடு மெய் மற்றும் பொய்\n";
        Lexer lexer(source, kTestSourceName);
        const std::vector<Token> tokens = lexer.tokenize();
        Parser parser(tokens, source, kTestSourceName);
        Program program = parser.parse();
        // Casting to a reference throws `std::bad_cast` if the parser ever builds another tree
        // shape, so the wrong node cannot be changed unnoticed.
        auto& print = dynamic_cast<PrintStatement&>(*program.statements.at(0));
        // The program parses with a valid operator first; only then is the word replaced by one
        // that is not in the operator table tested above.
        dynamic_cast<LogicalExpression&>(*print.expressions.at(0)).op.value = "இணை";
        Generator generator(program, {}, {}, {}, source, kTestSourceName);
        generator.generate();
    });
    EXPECT_EQ(result.status, 1);
    const BoxReport box = parseBox(result.out);
    ASSERT_TRUE(box.found) << result.out;
    EXPECT_EQ(box.code, "கெல-304");
    EXPECT_EQ(box.line, 0);
    EXPECT_EQ(box.lineText, "");
    EXPECT_EQ(box.title, பிழை_அகராதி.at("கெல-304").விளக்கம் + " (Operator: இணை)");
}

// Errors found while writing widgets reach the generator's report through
// the door widgets/ and pages/ use.
TEST(GeneratorCore, SemanticErrorShowsTitleExtraHintAndSourceLine) {
    const ChildResult plain = runInChild([] {
        // The file name differs from the fixture's default, so the check on `box.file` shows that
        // the name given to the constructor is the one reported.
        Fixture f("ஒன்று\nஇரண்டு\n", "கோப்பு.உல்வெ");
        f.generator.widgetContext().பிழை("கெல-325", 2, "");
    });
    EXPECT_EQ(plain.status, 1);
    const BoxReport box = parseBox(plain.out);
    ASSERT_TRUE(box.found) << plain.out;
    EXPECT_EQ(box.code, "கெல-325");
    EXPECT_EQ(box.category, "பொருள் பிழை");
    EXPECT_EQ(box.file, "கோப்பு.உல்வெ");
    EXPECT_EQ(box.line, 2);
    EXPECT_EQ(box.lineText, "இரண்டு");
    EXPECT_EQ(box.title, பிழை_அகராதி.at("கெல-325").விளக்கம்);
    EXPECT_EQ(box.hint, பிழை_அகராதி.at("கெல-325").தீர்வு);

    const ChildResult extra = runInChild([] {
        Fixture f("ஒன்று\n");
        // Text in the last argument is added to the title in parentheses, after a space.
        f.generator.widgetContext().பிழை("கெல-323", 1, "'அப்பா'");
    });
    EXPECT_EQ(parseBox(extra.out).title, பிழை_அகராதி.at("கெல-323").விளக்கம் + " ('அப்பா')");
}

// No box can be drawn for a code the catalogue lacks: the tool's own fault
// reaches the driver as an exception's message.
TEST(GeneratorCore, UnknownCodeIsThrownAsTheToolsOwnError) {
    Fixture f;
    try {
        // This runs in the test process itself, since the call throws instead of printing a box
        // and exiting. The line and the extra text do not appear in the expected message.
        f.generator.widgetContext().பிழை("கெல-999", 3, "x");
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "கெல-399: அறியப்படாத பிழைக் குறியீடு (கெல-999)");
        // Returning here keeps the failure below for the case where nothing was thrown.
        return;
    }
    ADD_FAILURE() << "no exception";
}

TEST(GeneratorCore, StaticErrorCarriesTheCatalogueText) {
    const auto& entry = பிழை_அகராதி.at("கெல-399");
    try {
        throw_static_error("கெல-399", "Unknown statement type in generator");
        // `FAIL()` returns from the test, so it is reached only when the call above did not throw.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The message is built as code, description, remedy, and then the detail in parentheses.
        EXPECT_EQ(std::string(e.what()), "கெல-399: " + entry.விளக்கம் + " - " + entry.தீர்வு +
                                             " (Unknown statement type in generator)");
    }
    try {
        // With an empty detail the parentheses are left out altogether.
        throw_static_error("கெல-331", "");
        FAIL();
    } catch (const std::runtime_error& e) {
        const auto& arity = பிழை_அகராதி.at("கெல-331");
        EXPECT_EQ(std::string(e.what()), "கெல-331: " + arity.விளக்கம் + " - " + arity.தீர்வு);
    }
    try {
        // A code missing from the catalogue still raises `std::runtime_error` here, but with a
        // fixed text and the code, and the detail is dropped.
        throw_static_error("கெல-000", "x");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "அறியப்படாத பிழைக் குறியீடு: கெல-000");
    }
}

// Run-time calls name the source file as a C++ literal, and each numbered
// statement records its line; a statement without a line records none.
TEST(GeneratorCore, FileLiteralAndStatementLineMarks) {
    const std::string unit = unitOf("செயல் f(அ):\n    அச்சிடு அ[0]\n" + std::string(9, '\n') + "f([1])\n",
                                    "அடைவு\\\"நிரல்\".உல்வெ");
    // The backslashes are doubled twice: once for the literal in the unit and once for this test's
    // own literal. The final 2 is the line of the indexing.
    EXPECT_NE(unit.find("fn_எடு(v_அ, (long long)(0LL), \"அடைவு\\\\\\\"நிரல்\\\".உல்வெ\", 2)"), std::string::npos);
    EXPECT_NE(unit.find("\n    g_current_stmt_line = 12;\n"), std::string::npos);

    Fixture f;
    f.program.statements.push_back(std::make_unique<PassStatement>());
    const std::string unnumbered = f.generator.generate();
    // The search starts at the end of the declarations, so a mention of the variable in the
    // prelude cannot fail the check.
    const std::string main = unnumbered.substr(unnumbered.find(kDeclarationsEnd));
    EXPECT_EQ(main.find("g_current_stmt_line"), std::string::npos) << main;
}

// Digit grouping of a user's locale never reaches the generated numbers.
TEST(GeneratorCore, TheGlobalLocaleDoesNotReachTheUnit) {
    struct Grouping : std::numpunct<char> {
        char do_thousands_sep() const override { return ','; }
        // `"\3"` is a single character of value 3, meaning groups of three digits: under this
        // locale a plain stream would write 1234 as 1,234.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet, so the `new` needs no matching delete.
    // `std::locale::global` returns the previous locale, kept for restoring.
    const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Grouping));
    const std::string unit = unitOf(std::string(1233, '\n') + "அச்சிடு 1\n", kTestSourceName);
    // The global locale is shared by the whole process, so it is put back before the result is
    // checked.
    std::locale::global(saved);
    EXPECT_NE(unit.find("g_current_stmt_line = 1234;"), std::string::npos);
}

TEST(GeneratorLayout, EmptyProgramIsPreludeInitGlobalsAndMain) {
    Fixture f("", "வெற்று.உல்வெ");
    const std::string unit = f.generator.generate();
    const std::string prelude = renderPrelude("home", "வெற்று.உல்வெ");
    // The prelude must match in full before the next check, which uses its size as the offset of
    // the remaining text.
    ASSERT_EQ(unit.substr(0, prelude.size()), prelude);
    // The rest is compared as a whole, so any extra text or changed order in an empty program's
    // unit fails the test.
    EXPECT_EQ(unit.substr(prelude.size()), std::string(kDeclarationsEnd) + "void init_globals() {\n}\n\n" +
                                               kMainPartsBegin + kMainPartsEnd +
                                               "static int _ulvex_main() {\n    return 0;\n}\n\n"
                                               "int main() {\n    return ulvex_run_main(_ulvex_main);\n}\n");
}

// The unit of an empty program compiles and links with the diagnostics
// module and runs to status 0.
TEST(GeneratorLayout, EmptyProgramBuildsAndRuns) {
    Fixture f("", kTestSourceName);
    const std::string executable = buildProgramText(f.generator.generate());
    const ProgramRun run = runProgram(executable);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(GeneratorLayout, StructsPrecedeFunctionsAndMain) {
    Fixture f;
    // The struct has no fields and no methods, so only its own declaration is expected in the
    // unit.
    f.program.statements.push_back(std::make_unique<StructDefinitionStatement>(
        name("புள்ளி"), name("புள்ளி"), false, std::vector<std::unique_ptr<VarDeclaration>>(),
        std::vector<std::unique_ptr<FunctionDefinitionStatement>>()));
    const std::string unit = f.generator.generate();
    const std::size_t structAt = unit.find("struct புள்ளி : public _StructBase {");
    // A failed search gives `npos`, the largest `size_t`, which would pass the greater-than check
    // below; the test has to stop here first.
    ASSERT_NE(structAt, std::string::npos);
    EXPECT_GT(structAt, unit.find("void updateUI() {}"));
    EXPECT_LT(structAt, unit.find("void init_globals() {"));
    // Defining a struct adds no statement to the main function, whose body stays as in an empty
    // program.
    EXPECT_NE(unit.find("static int _ulvex_main() {\n    return 0;\n}\n"), std::string::npos);
}

// A statement of a kind that no translator knows (here a kind value outside the
// enum, which no switch can name) leaves generation with the catalogue
// exception, which the driver catches.
TEST(GeneratorLayout, UnknownStatementKindRaisesTheCatalogueException) {
    struct Strange : Statement {
        Strange() : Statement(static_cast<StatementKind>(-1)) {}
    };
    Fixture f;
    f.program.statements.push_back(std::make_unique<Strange>());
    try {
        f.generator.generate();
        FAIL();
    } catch (const std::runtime_error& e) {
        const std::string text = e.what();
        // `rfind` with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(text.rfind("கெல-399: ", 0), 0u) << text;
        EXPECT_NE(text.find("(Unknown statement type in generator)"), std::string::npos) << text;
    }
}

}  // namespace
