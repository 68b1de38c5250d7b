#include "driver/pipeline.h"

#include <exception>
#include <utility>

Pass::Pass(const std::string& source, const std::string& fileName) : source(source), fileName(fileName) {}

void Pass::dropFrontEnd() {
    std::vector<Token>().swap(tokens);
    parser.reset();  // its tables point into the program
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
        pass.parser = std::make_unique<Parser>(pass.tokens, pass.source, pass.fileName);
        pass.program = pass.parser->parse();
    } catch (const std::exception& error) {
        return fail(pass, Stage::Parsing, error);
    }
    return true;
}

bool generatePass(Pass& pass) {
    try {
        Generator generator(pass.program, pass.parser->functionSignatures, pass.parser->structs,
                            pass.parser->abstractStructs, pass.source, pass.fileName);
        pass.generated = generator.generate();
        pass.pageFacts = std::move(generator.pageFacts);
    } catch (const std::exception& error) {
        return fail(pass, Stage::Generation, error);
    }
    return true;
}

bool runFrontEnd(Pass& pass) {
    return lexPass(pass) && parsePass(pass) && generatePass(pass);
}
