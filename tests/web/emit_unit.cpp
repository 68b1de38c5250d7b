// The front end alone, for the browser tests: reads a program and writes the
// C++ unit the generator makes of it, which the tests then build with em++
// the way the tool's web build does.
//
// usage: kela_emit_unit PROGRAM.உல்வெ OUTPUT.cpp
#include <filesystem>
#include <fstream>
#include <iostream>
#include <locale>

#include "driver/pipeline.h"
#include "driver/source_file.h"

namespace {

const char* stageName(Stage stage) {
    switch (stage) {
        case Stage::Lexing: return "lexing";
        case Stage::Parsing: return "parsing";
        case Stage::Generation: return "generation";
        case Stage::None: break;
    }
    return "front end";
}

}  // namespace

int main(int argc, char** argv) {
    // As in the tool: a user's locale must not reach the generated numbers.
    std::locale::global(std::locale::classic());
    if (argc != 3) {
        std::cerr << "usage: kela_emit_unit PROGRAM OUTPUT\n";
        return 2;
    }
    std::string source;
    if (!readSourceFile(argv[1], source)) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    // The file name as given, so that messages name it as the tool would.
    Pass pass(source, argv[1]);
    if (!runFrontEnd(pass)) {
        std::cerr << stageName(pass.failedStage) << " failed: " << pass.failure << '\n';
        return 1;
    }
    std::ofstream out(std::filesystem::u8path(argv[2]), std::ios::binary);
    out << pass.generated;
    out.close();
    if (!out) {
        std::cerr << "cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
