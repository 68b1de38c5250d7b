// The recursive-descent parser: tokens of one source file in, a Program and
// the tables of functions, structs and interfaces out. Imported modules are
// lexed and parsed by parsers of their own and merged in.
//
// Every syntax error goes through பிழை(), which throws it as a CatalogueError
// for the driver to print; parsing never resumes after one.
#ifndef KELA_PARSER_PARSER_H
#define KELA_PARSER_PARSER_H

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lexer/token.h"
#include "parser/ast.h"

struct StructParts;  // a struct body while it is being read

class Parser {
public:
    // Tables handed to the generator. Function signatures cover functions
    // defined outside struct bodies and outside other functions; the struct and
    // interface tables point into the Program.
    std::map<std::string, std::vector<Param>> functionSignatures;
    std::map<std::string, StructDefinitionStatement*> structs;
    std::map<std::string, AbstractStructDefinitionStatement*> abstractStructs;

    // Canonical paths of the files already loaded in this compilation (the
    // main file included); passed down to module parsers and back.
    std::set<std::string> importedFiles;
    StatementList importedStatements;  // top-level statements of imported modules
    // The files whose imports led to this one, the main program first.
    std::vector<std::string> importChain;
    std::map<const Statement*, SourceOrigin> importedOrigins;

    std::vector<Token> tokens;  // always ends with exactly one END_OF_FILE
    std::string source;         // for the line excerpts of error boxes
    std::string fileName;
    int current = 0;

    std::map<std::string, std::map<std::string, int>> enums;  // enum → member → ordinal
    int functionDepth = 0;  // function or method bodies around the cursor
    int loopDepth = 0;      // loops around the cursor, within the innermost function
    int nestingDepth = 0;   // active nested constructs, see NestingGuard
    // The widgets whose groups are being read, innermost last: a group left
    // open is reported at its widget's word and line.
    std::vector<Token> openWidgets;

    // Where imports are looked for after the working directory. Empty means the
    // folder of the running tool.
    static std::string libraryDirectory;

    // Deeper nesting than this (brackets, prefix chains, blocks, imports) is a
    // syntax error rather than a risk to the stack.
    static constexpr int kMaxNesting = 200;
    // Longest run of one operator level, else-if chain or postfix chain.
    static constexpr int kMaxChain = 2000;

    Parser(const std::vector<Token>& tokens, const std::string& source, const std::string& fileName);

    Program parse();

    // ---- cursor
    Token& peek();
    Token& advance();
    bool is_at_end() const;
    bool check(TokenType type) const;
    bool checkKeyword(const std::string& word) const;
    bool checkNext(TokenType type) const;  // the token after the current one
    bool match(const std::vector<std::string>& words);
    Token consume(TokenType type, const std::string& code, int line = -1);
    void skipNewlines();
    bool previousIsDedent() const;

    // ---- layout inside bracketed constructs
    // Steps over INDENT and DEDENT tokens of a parenthesised web group, counting
    // them into `depth`; a DEDENT that takes the depth below 0 means the group's
    // ")" is missing.
    bool handleIndentation(int& depth);
    // Steps over NEWLINE, INDENT and DEDENT tokens, counting the depth like
    // handleIndentation but without an error.
    void skipLayout(int& depth);
    // Call after the closing bracket of a construct that stepped over layout
    // tokens with net `depth`. The DEDENTs still owed to those INDENTs are
    // defused, so they cannot close the enclosing block; a closing bracket less
    // indented than its construct's line is an indentation error at
    // `closingLine`.
    void settleLayout(int depth, int closingLine);

    // ---- errors
    std::string getLineText(int line) const;
    [[noreturn]] void பிழை(const std::string& code, int line);
    // The same, with `detail` after the title in brackets.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& detail);
    // The same, with `hint` in place of the catalogue's where the cause is known.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& detail,
                          const std::string& hint);
    // The value of a number text (ASCII or Tamil digits, at most one '.'); a
    // text that is not such a number is reported with `code` at `line`.
    // கெல-291 for nesting past kMaxNesting. The cause is known, so the box
    // says so, and how deep is allowed, instead of the catalogue's endless loop.
    // When most of the depth is modules importing one another, the box names
    // that chain instead of brackets.
    [[noreturn]] void nestingTooDeep(int line);
    double numberValue(const std::string& text, const std::string& code, int line);
    int intValue(const std::string& text, const std::string& code, int line);

    // ---- statements (parser_core.cpp, parser_statements.cpp)
    StatementPtr parseStatement(bool inStruct);
    std::unique_ptr<BlockStatement> parseBlockStatement(bool inStruct);
    // After a block header's ":" and line end: its body must be indented.
    void expectIndent(int colonLine);
    StatementPtr parseExpressionStatement(ExpressionPtr expression);
    StatementPtr parseIfStatement();
    StatementPtr parseWhileStatement();
    StatementPtr parseForStatement();
    StatementPtr parseSwitchStatement();
    StatementPtr parseTryCatchStatement();
    StatementPtr parseReturnStatement();
    StatementPtr parseBreakStatement();
    StatementPtr parseContinueStatement();
    StatementPtr parsePassStatement();
    StatementPtr parseWaitStatement();
    StatementPtr parsePrintStatement();

    // ---- declarations (parser_declarations.cpp)
    StatementPtr parseFunctionDefinitionStatement(bool inStruct);
    StatementPtr parseVagaiStatement();
    StatementPtr parseAbstractStructStatement();
    StatementPtr parseStructDefinitionStatement();

    // ---- modules (parser_modules.cpp)
    StatementPtr parseImportStatement();

    // ---- expressions (parser_expressions.cpp)
    ExpressionPtr parseExpression();
    ExpressionPtr parseAssignment();
    ExpressionPtr parseTernary();
    ExpressionPtr parseLogicalOr();
    ExpressionPtr parseLogicalAnd();
    ExpressionPtr parseBitwiseOr();
    ExpressionPtr parseBitwiseXor();
    ExpressionPtr parseBitwiseAnd();
    ExpressionPtr parseEquality();
    ExpressionPtr parseComparison();
    ExpressionPtr parseShift();
    ExpressionPtr parseTerm();
    ExpressionPtr parseFactor();
    ExpressionPtr parseUnary();
    ExpressionPtr parseCall();
    ExpressionList parseArguments(int parenLine);
    ExpressionPtr parseIndexExpression(ExpressionPtr indexed, int bracketLine);
    ExpressionPtr parsePrimary();
    ExpressionPtr parseListLiteral(int bracketLine);
    ExpressionPtr parseMapLiteral(int braceLine);
    ExpressionPtr parseLambdaExpression();

private:
    StatementPtr dispatchStatement(bool inStruct);
    void checkStatementLine();
    StatementPtr parseFieldOrExpression(bool inStruct);
    std::unique_ptr<BlockStatement> parseBodyAfterColon(const std::string& missingColonCode);
    std::unique_ptr<BlockStatement> parseFunctionBody();
    std::vector<Param> parseParameterList(int nameLine);
    void checkSelfParameter(const std::vector<Param>& params, int nameLine);
    void expectBlockStart();
    void expectLineEnd();
    void parseStructMember(StructParts& parts);
    void parseStructSection(StructParts& parts, bool isPrivate);
    void addStructMember(StructParts& parts, StatementPtr member, bool isPrivate);
    void checkStructParent(const StructParts& parts);
    void registerOwnFile();
    ExpressionPtr parseBinaryLevel(int level);
    bool arrowAt(std::size_t index) const;
    bool lambdaStartsHere() const;
    ExpressionPtr parseArrowLambda();
    ExpressionPtr parseAssignmentValue();
    ExpressionPtr buildAssignment(ExpressionPtr target, const Token& op, ExpressionPtr value);
    ExpressionPtr parseMember(ExpressionPtr object);
};

// Counts one level of nesting for as long as it lives; past
// Parser::kMaxNesting the parse ends with a syntax error at `line`.
// An expression node made by a parse step, with the line it starts on.
template <typename Node>
ExpressionPtr withLine(std::unique_ptr<Node> node, int line) {
    node->line = line;
    return node;
}

class NestingGuard {
public:
    NestingGuard(Parser& parser, int line);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    Parser& parser_;
};

// Token predicates shared by the statement, expression and widget parsers.
bool isWidgetToken(const Token& token);
bool isValidVariableName(const Token& token);

// The value of a number text written with ASCII or Tamil digits and at most
// one '.'; nothing for any other text.
std::optional<double> numberTextValue(const std::string& text);

// The module name an import string stands for ("வலைதளம்" is the web library;
// ".உல்வெ" is added unless the name already ends in it or in ".ulvex").
std::string normaliseModuleName(const std::string& text);

// The library directory imports fall back to (see Parser::libraryDirectory).
std::string moduleLibraryDirectory();

#endif  // KELA_PARSER_PARSER_H
