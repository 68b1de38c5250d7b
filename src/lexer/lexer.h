#pragma once

#include <string>
#include <vector>

#include "lexer/token.h"

// The text with every CR LF pair read as a bare LF; a lone CR stays, unless
// the text has no LF at all: then every CR ends a line.
std::string normaliseLineEnds(const std::string& text);

// Turns the text of one source file into tokens. Build one per file and pass,
// call tokenize() once. Every lexical error is thrown as a CatalogueError for
// the driver to print; nothing is recovered.
class Lexer {
public:
    std::string source;           // UTF-8 bytes, CR LF pairs already read as LF
    std::string fileName;         // shown in error boxes
    int position = 0;             // next unread byte
    int line = 1;                 // 1-based
    std::string currentLineText;  // the line shown in an error box
    std::vector<int> indentStack{0};
    int lineStart = 0;
    bool atLineStart = true;

    Lexer(const std::string& source, const std::string& fileName);

    std::vector<Token> tokenize();

    // One token from the current position; END_OF_FILE when only blanks or
    // comments are left.
    Token getNextToken();

    char peek() const;
    char advance();
    void skipWhitespace();
    int getCurrentIndent() const;

    [[noreturn]] void பிழை(const std::string& code);
    // The same, with `detail` after the title in brackets, and `hint` in place
    // of the catalogue's when the fault is a particular case of the code's.
    [[noreturn]] void பிழை(const std::string& code, const std::string& detail, const std::string& hint = "");

    // Needs no lexer state; a member so the lexer's callers find it here.
    static TokenType lookupKeyword(const std::string& word);

    // Byte access that never reads past the text: 0 beyond the end.
    unsigned char byteAt(int index) const;
    bool atEnd() const { return position >= static_cast<int>(source.size()); }
    bool startsWith(int index, const char* bytes) const;

private:
    bool startLine(std::vector<Token>& tokens);
    void checkMixedIndent(int from);
    void compareIndent(int width, std::vector<Token>& tokens);
    void skipCommentsAtLineStart();
    void skipLineComment();
    void skipBlockComment();
    void enterLine(int start);
    void passLines(int from, int to);
    void rejectBadBytes(int from, int to);
    [[noreturn]] void failAt(int index, const std::string& code);

    Token scanString();
    Token scanChar();
    Token scanAsciiNumber();
    Token scanTamilNumber();
    Token scanPunctuation();
    Token scanWord();
    void readWordCharacters(std::string& word);
    void checkOrthography(const std::string& word, char32_t letter);
    void readRealtimeTail(std::string& word);
    void checkIdentifier(const std::string& word);
    [[noreturn]] void rejectKeywordTypo(const std::string& word, const std::string& keyword);
    void rejectGluedNumber();
    void rejectExponent(const std::string& digits);
    [[noreturn]] void rejectInvisibleMark(int index);
    Token make(TokenType type, std::string value) const;
};

// Length of the UTF-8 sequence that starts with this byte, taken from the
// lead byte alone; a stray continuation byte or 0xF8..0xFF counts as 1.
int getUTF8SequenceLength(char leadByte);

// The word split into its UTF-8 sequences.
std::vector<std::string> utf8Characters(const std::string& word);
