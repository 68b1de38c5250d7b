// One pass of the front end: lexer, parser and generator over one source
// text. Every pass, the first and each rebuild of a watch loop, builds its
// own objects.
#ifndef KELA_DRIVER_PIPELINE_H
#define KELA_DRIVER_PIPELINE_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "error_handler.h"
#include "generator/generator.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

enum class Stage { None, Lexing, Parsing, Generation };

class Pass {
public:
    std::string source;
    std::string fileName;
    std::vector<Token> tokens;
    Program program;
    // The parser's tables that the generator reads, taken out of the parser
    // when the parse ends; their entries point into `program`, and both live
    // as long as the pass.
    std::map<std::string, std::vector<Param>> functionSignatures;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;
    std::string generated;
    PageFacts pageFacts;  // a web program's, for its build
    std::vector<BuildWarning> warnings;  // the generator's, by line
    Stage failedStage = Stage::None;
    std::string failure;  // the message of the exception that stopped it
    // The box of the catalogue error that stopped it, when that was one.
    std::optional<ErrorBox> box;

    Pass(const std::string& source, const std::string& fileName);

    // Frees the tokens, the syntax tree and the translation, once the
    // translation is written out and only the build is left to do.
    void dropFrontEnd();
};

// Each stage returns false when it threw a catalogue error or a standard
// exception; the stage and the error's box or message are kept in the pass,
// for the driver to print.
bool lexPass(Pass& pass);
bool parsePass(Pass& pass);
bool generatePass(Pass& pass);

// All three stages, stopping at the first that fails.
bool runFrontEnd(Pass& pass);

// Prints the box of the catalogue error that stopped the pass, on standard
// output; false when no catalogue error stopped it.
bool printFailureBox(const Pass& pass);

// Prints the generator's warnings on standard error, each at its line.
void printWarnings(const Pass& pass);

#endif  // KELA_DRIVER_PIPELINE_H
