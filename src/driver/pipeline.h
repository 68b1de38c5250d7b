// One pass of the front end: lexer, parser and generator over one source
// text. Every pass, the first and each rebuild of a watch loop, builds its
// own objects.
#ifndef KELA_DRIVER_PIPELINE_H
#define KELA_DRIVER_PIPELINE_H

#include <map>
#include <string>
#include <vector>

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
    Stage failedStage = Stage::None;
    std::string failure;  // the message of the exception that stopped it

    Pass(const std::string& source, const std::string& fileName);

    // Frees the tokens, the syntax tree and the translation, once the
    // translation is written out and only the build is left to do.
    void dropFrontEnd();
};

// Each stage returns false when it threw a standard exception; the stage and
// the message are kept in the pass. A catalogue error ends the process inside
// the stage instead, with its boxed report.
bool lexPass(Pass& pass);
bool parsePass(Pass& pass);
bool generatePass(Pass& pass);

// All three stages, stopping at the first that fails.
bool runFrontEnd(Pass& pass);

#endif  // KELA_DRIVER_PIPELINE_H
