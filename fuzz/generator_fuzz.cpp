// Programs the lexer and the parser accept into the generator; the C++ it
// writes must pass the checks of generated_code_check.h.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "generated_code_check.h"
#include "generator/generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Parser> parser;
    Program program;
    if (!parses(text, parser, program)) return 0;
    std::string code;
    const bool generated = runStage("generator", [&] {
        Generator generator(program, parser->functionSignatures, parser->structs, parser->abstractStructs, text,
                            kFuzzFileName);
        code = generator.generate();
    });
    if (!generated) return 0;
    const std::string problem = checkGeneratedCode(code);
    if (!problem.empty()) finding("generator", problem);
    return 0;
}
