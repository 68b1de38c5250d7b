// Text the lexer accepts into the parser, and each tree it builds through the
// tree printer. Imports reach only the module folder (see fuzz_support.h).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "parser/ast_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Parser> parser;
    Program program;
    if (parses(text, parser, program)) dumpProgram(program);
    return 0;
}
