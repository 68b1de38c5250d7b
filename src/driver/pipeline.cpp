#include "driver/pipeline.h"

#include <exception>
#include <utility>

Pass::Pass(const std::string& source, const std::string& fileName) : source(source), fileName(fileName) {}

void Pass::dropFrontEnd() {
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

bool lexPass(Pass& pass) {
    try {
        Lexer lexer(pass.source, pass.fileName);
        pass.tokens = lexer.tokenize();
    } catch (const std::exception& error) {
        return fail(pass, Stage::Lexing, error);
    }
    return true;
}

bool parsePass(Pass& pass) {
    try {
        Parser parser(pass.tokens, pass.source, pass.fileName);
        pass.program = parser.parse();
        pass.functionSignatures = std::move(parser.functionSignatures);
        pass.structs = std::move(parser.structs);
        pass.abstractStructs = std::move(parser.abstractStructs);
    } catch (const std::exception& error) {
        return fail(pass, Stage::Parsing, error);
    }
    return true;
}

bool generatePass(Pass& pass) {
    try {
        Generator generator(pass.program, pass.functionSignatures, pass.structs, pass.abstractStructs, pass.source,
                            pass.fileName);
        pass.generated = generator.generate();
        pass.pageFacts = generator.pageFacts();
    } catch (const std::exception& error) {
        return fail(pass, Stage::Generation, error);
    }
    return true;
}

bool runFrontEnd(Pass& pass) {
    return lexPass(pass) && parsePass(pass) && generatePass(pass);
}
