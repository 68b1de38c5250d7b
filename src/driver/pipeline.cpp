/*
 * Takes one Pass through three stages, each reading what the one before stored in it: the tokens,
 * then the syntax tree with its tables, then the translation. A shared wrapper turns a stage's
 * exception into a false return and keeps the cause in the pass. The stages must therefore run in
 * order and stop at the first false.
 */
#include "driver/pipeline.h"

#include <exception>
#include <iostream>
#include <utility>

#include "driver/messages.h"

Pass::Pass(const std::string& source, const std::string& fileName) : source(source), fileName(fileName) {}

void Pass::dropFrontEnd() {
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<Token>().swap(tokens);
    // The tables point into the program.
    functionSignatures.clear();
    structs.clear();
    abstractStructs.clear();
    program = Program();
    std::string().swap(generated);
    pageFacts = PageFacts();
}

static bool fail(Pass& pass, Stage stage, const std::exception& error) {
    pass.failedStage = stage;
    pass.failure = error.what();
    return false;
}

// Runs one stage; a catalogue error or a standard exception it throws ends
// the stage, kept in the pass.
template <typename Body>
static bool runStage(Pass& pass, Stage stage, Body body) {
    // Other exception types pass through to the caller.
    try {
        body();
    } catch (const CatalogueError& error) {
        pass.failedStage = stage;
        pass.box = error.box;
        return false;
    } catch (const std::exception& error) {
        return fail(pass, stage, error);
    }
    return true;
}

bool lexPass(Pass& pass) {
    return runStage(pass, Stage::Lexing, [&] {
        Lexer lexer(pass.source, pass.fileName);
        pass.tokens = lexer.tokenize();
    });
}

bool parsePass(Pass& pass) {
    return runStage(pass, Stage::Parsing, [&] {
        Parser parser(pass.tokens, pass.source, pass.fileName);
        pass.program = parser.parse();
        // The parser ends with this body, so its tables are moved out first.
        pass.functionSignatures = std::move(parser.functionSignatures);
        pass.structs = std::move(parser.structs);
        pass.abstractStructs = std::move(parser.abstractStructs);
    });
}

bool generatePass(Pass& pass) {
    return runStage(pass, Stage::Generation, [&] {
        Generator generator(pass.program, pass.functionSignatures, pass.structs, pass.abstractStructs, pass.source,
                            pass.fileName);
        pass.generated = generator.generate();
        pass.pageFacts = generator.pageFacts();
        // Reached only when generate() returned, so a failed generation adds no warnings to the
        // pass.
        pass.warnings = generator.warnings();
    });
}

bool runFrontEnd(Pass& pass) {
    return lexPass(pass) && parsePass(pass) && generatePass(pass);
}

void printWarnings(const Pass& pass) {
    for (const BuildWarning& warning : pass.warnings) {
        std::cerr << kBuildWarningBefore << warning.line << kBuildWarningMiddle << "'" << warning.word << "': "
                  << warning.reason << kBuildWarningAfter;
    }
    std::cerr << std::flush;
}

bool printFailureBox(const Pass& pass) {
    // The box is also empty after a plain standard exception; its message is then in `failure`.
    if (!pass.box) return false;
    ErrorHandler::writeBox(*pass.box);
    return true;
}
