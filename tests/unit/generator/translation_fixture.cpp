/*
 * Carries one source text through lexer, parser and generator and gives tests the outcome in the
 * form they need. All helpers end up in translateWith, which builds a new lexer, parser and
 * generator per call. They differ in how they take the ending: a box from a child process, an
 * exception caught in place, or the output of a built program.
 */
#include "translation_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "generator/generator.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace {

std::string translateWith(const std::string& source, PageFacts* facts, std::vector<BuildWarning>* warnings) {
    Lexer lexer(source, kTestSourceName);
    const std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, kTestSourceName);
    const Program program = parser.parse();
    // The signatures and structure tables are members of the parser, so parse() has to run before
    // they are read here.
    Generator generator(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source,
                        kTestSourceName);
    std::string unit = generator.generate();
    if (facts) *facts = generator.pageFacts();
    if (warnings) *warnings = generator.warnings();
    return unit;
}

}  // namespace

std::string translate(const std::string& source, PageFacts* facts) {
    return translateWith(source, facts, nullptr);
}

std::vector<BuildWarning> translationWarnings(const std::string& source) {
    std::vector<BuildWarning> warnings;
    translateWith(source, nullptr, &warnings);
    return warnings;
}

BoxReport translationBox(const std::string& source) {
    const ChildResult result = runInChild([&] { translate(source); });
    BoxReport box = parseBox(stripAnsi(result.out));
    if (box.found) {
        // A box must come with exit status 1, since translation stops there.
        EXPECT_EQ(result.status, 1);
    }
    return box;
}

std::string translationException(const std::string& source) {
    try {
        translate(source);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

ProgramRun runTranslated(const std::string& source, const std::string& input) {
    const std::string executable = buildProgramText(translate(source));
    if (executable.empty()) return ProgramRun();
    return runProgram(executable, {}, input, source);
}
