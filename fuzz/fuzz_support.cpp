#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "lexer/lexer.h"

const char* const kFuzzFileName = "fuzz.உல்வெ";

namespace {

const char kInternalError[] = "கெல-399";
const char kCodePrefix[] = "கெல-";
// What the generator throws when asked to report a code the catalogue lacks;
// the catalogue's own கெல-399 title starts alike, so the words differ.
const char kUnknownCodeMessage[] = "கெல-399: அறியப்படாத பிழைக் குறியீடு (";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isCatalogueCode(const std::string& code) {
    return பிழை_அகராதி.count(code) != 0;
}

bool hasPathBytes(const std::string& text) {
    return text.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
}

}  // namespace

void finding(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "\n== fuzz finding: %s\n   %s\n", what.c_str(), detail.c_str());
    std::fflush(stderr);
    std::abort();
}

bool rejectedByCatalogue(const char* stage, const std::string& code) {
    if (!isCatalogueCode(code)) finding(std::string(stage) + ": error box with an unknown code", code);
    if (code == kInternalError) finding(std::string(stage) + ": internal error box", code);
    return false;
}

// The driver prints the message of any exception a stage throws; only a
// catalogue error raised that way (its message starts with its code) is a
// clear error for the user. கெல-399 raised this way is the generator's answer
// to constructs it does not translate (a call of what is not a name, a
// percentage outside a size), not a fault of its own.
bool rejectedByException(const char* stage, const char* what) {
    const std::string message = what;
    if (!startsWith(message, kCodePrefix)) unexpectedException(stage, what);
    if (startsWith(message, kUnknownCodeMessage)) finding(std::string(stage) + ": report of an unknown code", message);
    const std::string code = message.substr(0, message.find(':'));
    if (!isCatalogueCode(code)) finding(std::string(stage) + ": exception with an unknown code", message);
    return false;
}

void unexpectedException(const char* stage, const char* what) {
    finding(std::string(stage) + ": exception escaped the stage", what);
}

bool lexes(const std::string& text, std::vector<Token>& tokens) {
    return runStage("lexer", [&] {
        Lexer lexer(text, kFuzzFileName);
        tokens = lexer.tokenize();
    });
}

bool namesAPath(const std::vector<Token>& tokens) {
    bool video = false;
    for (const Token& token : tokens) video = video || token.value == "பின்னணிகாணொளி";
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].type != TokenType::STRING || !hasPathBytes(tokens[i].value)) continue;
        if (video) return true;
        if (i > 0 && tokens[i - 1].value == "நூஇறக்கி") return true;
    }
    return false;
}

bool parses(const std::string& text, std::unique_ptr<Parser>& parser, Program& program) {
    std::vector<Token> tokens;
    if (!lexes(text, tokens) || namesAPath(tokens)) return false;
    return runStage("parser", [&] {
        parser = std::make_unique<Parser>(tokens, text, kFuzzFileName);
        program = parser->parse();
    });
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (chdir(KELA_FUZZ_MODULE_DIR) != 0) {
        std::perror(KELA_FUZZ_MODULE_DIR);
        std::abort();
    }
    Parser::libraryDirectory = KELA_FUZZ_MODULE_DIR;
    return 0;
}
