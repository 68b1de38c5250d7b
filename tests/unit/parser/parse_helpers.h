// Shared helpers of the parser tests: parse source text with the real lexer,
// show trees in their compact text form, and parse in a child process where
// the input ends the run with an error box.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "lexer/lexer.h"
#include "parser/ast_dump.h"
#include "parser/parser.h"

std::vector<Token> lexSource(const std::string& source, const std::string& file = "சோதனை.உல்வெ");

struct Parsed {
    std::unique_ptr<Parser> parser;
    Program program;
};

Parsed parseSource(const std::string& source, const std::string& file = "சோதனை.உல்வெ");

// The program's statements in the compact dump, one per line.
std::string dumpSource(const std::string& source);

// The first (or only) statement's dump.
std::string dumpFirst(const std::string& source);

// Each top-level statement's web-tree dump on one line (a line feed and the
// indentation after it become one blank), joined by " | ".
std::string webTree(const std::string& source);

struct ParseOutcome {
    int status = -1;
    BoxReport box;
    std::string output;
};

// Lexes and parses in a child; status 0 and no box when the text is accepted.
ParseOutcome parseInChild(const std::string& source, const std::string& file = "சோதனை.உல்வெ");
ParseOutcome parseTokensInChild(const std::vector<Token>& tokens, const std::string& source = "");

// A token built by hand, for sequences the lexer would not produce.
Token tok(TokenType type, const std::string& value = "", int line = 1);

// Makes a fresh temporary directory the working directory for one test and
// restores the old one afterwards.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file (creating its folders) relative to the directory.
    void write(const std::string& relative, const std::string& text) const;

private:
    std::string path_;
    std::string previous_;
};
