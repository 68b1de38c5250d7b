// What the three fuzz targets share: running a stage so that a rejected
// input is an ordinary return and anything else is a finding, and keeping
// the parser's imports inside the targets' own module folder.
#ifndef KELA_FUZZ_SUPPORT_H
#define KELA_FUZZ_SUPPORT_H

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "error_handler.h"
#include "lexer/token.h"
#include "parser/parser.h"

// The file name error boxes and generated code show for the fuzz input.
extern const char* const kFuzzFileName;

// Reports what went wrong on standard error and aborts, which libFuzzer
// records as a crash with the input that caused it.
[[noreturn]] void finding(const std::string& what, const std::string& detail);

// Runs one stage of the front end. True when it finished; false when it
// rejected the input the way the tool does (a catalogue error box, or a
// catalogue error the driver prints from an exception). An unknown catalogue
// code, an error box for கெல-399 or any other exception is a finding.
template <typename Stage>
bool runStage(const char* name, Stage stage);

// The lexer's tokens for the text; false when the lexer rejected it.
bool lexes(const std::string& text, std::vector<Token>& tokens);

// Whether parsing these tokens could open a file outside the module folder:
// an import whose name holds a path separator or a NUL, or a web page's
// background video (its path is checked for existence) with such a text.
bool namesAPath(const std::vector<Token>& tokens);

// Lexes and parses the text as the driver does; false when a stage rejected
// it or when it could name a file outside the module folder.
bool parses(const std::string& text, std::unique_ptr<Parser>& parser, Program& program);

// Every target starts (LLVMFuzzerInitialize) in the module folder
// (KELA_FUZZ_MODULE_DIR), which is also the parser's library directory, so
// that imports find only what is in it.

// ---- what runStage does with each way a stage can end

bool rejectedByCatalogue(const char* stage, const std::string& code);
bool rejectedByException(const char* stage, const char* what);
[[noreturn]] void unexpectedException(const char* stage, const char* what);

template <typename Stage>
bool runStage(const char* name, Stage stage) {
    try {
        stage();
        return true;
    } catch (const CatalogueError& error) {
        return rejectedByCatalogue(name, error.box.code);
    } catch (const std::exception& error) {
        return rejectedByException(name, error.what());
    } catch (...) {
        unexpectedException(name, "a value that is not a std::exception");
    }
}

#endif  // KELA_FUZZ_SUPPORT_H
