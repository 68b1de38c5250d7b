/*
 * Turns program text or hand-made tokens into trees, dump text or error reports for the parser
 * tests. Text goes through the lexer and then, with the same source and file name, to a Parser,
 * either in the test process or in a child. Input that may be rejected has to take the child
 * route, because a syntax error ends the process it occurs in. The temporary directory changes
 * process-wide state, so its objects must be destroyed in the reverse order of their creation.
 */
#include "parse_helpers.h"

#include "parser/parser_web.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

std::vector<Token> lexSource(const std::string& source, const std::string& file) {
    Lexer lexer(source, file);
    return lexer.tokenize();
}

Parsed parseSource(const std::string& source, const std::string& file) {
    Parsed parsed;
    // The parser is kept beside the program so that tests can look into its tables after the
    // parse.
    parsed.parser = std::make_unique<Parser>(lexSource(source, file), source, file);
    parsed.program = parsed.parser->parse();
    return parsed;
}

std::string dumpSource(const std::string& source) {
    return dumpProgram(parseSource(source).program);
}

std::string dumpFirst(const std::string& source) {
    Parsed parsed = parseSource(source);
    if (parsed.program.statements.empty()) return "<none>";
    return dumpStatement(parsed.program.statements.front().get());
}

namespace {

// The box is read from standard output alone, after removing colour codes; both streams are joined
// just for failure messages.
ParseOutcome outcomeOf(const ChildResult& result) {
    ParseOutcome outcome;
    outcome.status = result.status;
    outcome.output = result.out + result.err;
    outcome.box = parseBox(stripAnsi(result.out));
    return outcome;
}

}  // namespace

ParseOutcome parseInChild(const std::string& source, const std::string& file) {
    return outcomeOf(runInChild([&] {
        alarm(20);  // a hang shows up as a signal, not a stuck test run
        Parser parser(lexSource(source, file), source, file);
        Program program = parser.parse();
    }));
}

ParseOutcome parseTokensInChild(const std::vector<Token>& tokens, const std::string& source) {
    return outcomeOf(runInChild([&] {
        alarm(20);
        Parser parser(tokens, source, "சோதனை.உல்வெ");
        Program program = parser.parse();
    }));
}

Token tok(TokenType type, const std::string& value, int line) {
    Token token;
    token.type = type;
    token.value = value;
    token.line = line;
    return token;
}

ScopedWorkDir::ScopedWorkDir() {
    previous_ = fs::current_path().string();
    std::string pattern = (fs::temp_directory_path() / "kela-parser-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so afterwards pattern holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::current_path(path_);
}

ScopedWorkDir::~ScopedWorkDir() {
    // Passing an error code keeps both calls from throwing out of a destructor.
    std::error_code error;
    fs::current_path(previous_, error);
    fs::remove_all(path_, error);
}

void ScopedWorkDir::write(const std::string& relative, const std::string& text) const {
    fs::path file = fs::path(path_) / fs::u8path(relative);
    fs::create_directories(file.parent_path());
    // Binary mode keeps \r\n as written, which the test of Windows line ends relies on.
    std::ofstream out(file, std::ios::binary);
    out << text;
}

namespace {

// Turns each line feed and the blanks after it into one blank: "(a\n    b)" becomes "(a b)".
std::string foldLines(const std::string& text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            folded += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        folded += ' ';
    }
    return folded;
}

}  // namespace

std::string webTree(const std::string& source) {
    Parsed parsed = parseSource(source);
    std::string text;
    for (const StatementPtr& statement : parsed.program.statements) {
        if (!text.empty()) text += " | ";
        text += foldLines(dumpWebTree(statement.get()));
    }
    return text;
}
