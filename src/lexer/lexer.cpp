// The lexer object: stepping through the text, what happens at the start of
// every line (indentation, blank and comment lines), the closing DEDENTs and
// the error report.
#include "lexer/lexer.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "error_handler.h"
#include "lexer/characters.h"
#include "lexer/keywords.h"

namespace {

const char BYTE_ORDER_MARK[] = "\xEF\xBB\xBF";

}  // namespace

// Sources written on Windows end lines with CR LF; they mean the same as LF.
// A text with no LF at all whose lines end in CR alone (as old Mac editors
// save them) has its CRs read as line ends; otherwise it would be one line.
std::string normaliseLineEnds(const std::string& text) {
    const bool crLines = text.find('\n') == std::string::npos;
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result.push_back(crLines && text[i] == '\r' ? '\n' : text[i]);
    }
    return result;
}

int getUTF8SequenceLength(char leadByte) {
    unsigned char c = static_cast<unsigned char>(leadByte);
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

std::vector<std::string> utf8Characters(const std::string& word) {
    std::vector<std::string> characters;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t length = static_cast<std::size_t>(getUTF8SequenceLength(word[i]));
        if (length > word.size() - i) length = word.size() - i;
        characters.push_back(word.substr(i, length));
        i += length;
    }
    return characters;
}

Lexer::Lexer(const std::string& source, const std::string& fileName)
    : source(normaliseLineEnds(source)), fileName(fileName) {
    // Positions are ints; a text they cannot address is refused outright.
    if (this->source.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - 8)) {
        throw std::length_error("source text too large");
    }
    if (startsWith(0, BYTE_ORDER_MARK)) position = lineStart = 3;
}

unsigned char Lexer::byteAt(int index) const {
    if (index < 0 || index >= static_cast<int>(source.size())) return 0;
    return static_cast<unsigned char>(source[static_cast<std::size_t>(index)]);
}

bool Lexer::startsWith(int index, const char* bytes) const {
    std::size_t length = std::strlen(bytes);
    if (index < 0 || static_cast<std::size_t>(index) + length > source.size()) return false;
    return source.compare(static_cast<std::size_t>(index), length, bytes) == 0;
}

char Lexer::peek() const { return static_cast<char>(byteAt(position)); }

char Lexer::advance() {
    if (atEnd()) return 0;
    char c = source[static_cast<std::size_t>(position)];
    int length = getUTF8SequenceLength(c);
    position += length;
    if (position > static_cast<int>(source.size())) position = static_cast<int>(source.size());
    return c;
}

void Lexer::skipWhitespace() {
    while (!atEnd() && isSkippedBlank(byteAt(position))) ++position;
}

// A carriage return that is not part of a line end counts as a blank of no
// width, so it neither indents a line nor mixes with spaces and tabs.
int Lexer::getCurrentIndent() const {
    int width = 0;
    for (int i = lineStart;; ++i) {
        unsigned char c = byteAt(i);
        if (c == ' ') {
            width += 1;
        } else if (c == '\t') {
            width += 4 - width % 4;
        } else if (c != '\r') {
            return width;
        }
    }
}

TokenType Lexer::lookupKeyword(const std::string& word) { return lookupKeywordKind(word); }

void Lexer::பிழை(const std::string& code) { பிழை(code, ""); }

void Lexer::பிழை(const std::string& code, const std::string& detail, const std::string& hint) {
    auto entry = பிழை_அகராதி.find(code);
    std::string title = entry != பிழை_அகராதி.end() ? entry->second.விளக்கம் : code;
    std::string shownHint = entry != பிழை_அகராதி.end() ? entry->second.தீர்வு : std::string();
    if (!detail.empty()) title += " (" + detail + ")";
    if (!hint.empty()) shownHint = hint;
    ErrorHandler::அறிக்கை(பிழைவகை::LEXICAL, code, title, fileName, line, currentLineText, shownHint);
}

// Makes the physical line that begins at `start` the one shown in error boxes.
void Lexer::enterLine(int start) {
    lineStart = start;
    std::size_t from = static_cast<std::size_t>(start);
    std::size_t end = source.find('\n', from);
    if (end == std::string::npos) end = source.size();
    currentLineText = source.substr(from, end - from);
}

// Counts the line feeds in [from, to) that a literal or comment passed over,
// and keeps the error box's line text on the line where reading goes on.
void Lexer::passLines(int from, int to) {
    int lastFeed = -1;
    for (int i = from; i < to; ++i) {
        if (byteAt(i) == '\n') {
            ++line;
            lastFeed = i;
        }
    }
    if (lastFeed >= 0) enterLine(lastFeed + 1);
}

// Reports an error found at a byte that may lie lines below the position.
void Lexer::failAt(int index, const std::string& code) {
    int from = position < index ? position : index;
    passLines(from, index);
    பிழை(code);
}

// A NUL or malformed UTF-8 inside a literal or comment would be copied into
// generated code, so it is refused there as anywhere else.
void Lexer::rejectBadBytes(int from, int to) {
    for (int i = from; i < to;) {
        unsigned char c = byteAt(i);
        if (c >= 0x01 && c < 0x80) {
            ++i;
            continue;
        }
        int length = wellFormedLength(source, i);
        if (length == 0) failAt(i, "கெல-101");
        i += length;
    }
}

void Lexer::skipLineComment() {
    std::size_t end = source.find('\n', static_cast<std::size_t>(position));
    int stop = end == std::string::npos ? static_cast<int>(source.size()) : static_cast<int>(end);
    rejectBadBytes(position, stop);
    position = stop;
}

void Lexer::skipBlockComment() {
    int bodyStart = position + 6;
    std::size_t close = source.find(BLOCK_COMMENT_MARK, static_cast<std::size_t>(bodyStart));
    int bodyEnd = close == std::string::npos ? static_cast<int>(source.size()) : static_cast<int>(close);
    rejectBadBytes(bodyStart, bodyEnd);
    if (close == std::string::npos) பிழை("கெல-118");
    passLines(bodyStart, bodyEnd);
    position = bodyEnd + 6;
}

// Steps over the comments that open a line. A line with code after them is
// an ordinary code line; one with nothing else is left at its line feed (or
// the end) and reads as blank.
void Lexer::skipCommentsAtLineStart() {
    while (startsWith(position, BLOCK_COMMENT_MARK)) {
        skipBlockComment();
        skipWhitespace();
    }
    if (startsWith(position, COMMENT_MARK)) skipLineComment();
}

void Lexer::checkMixedIndent(int from) {
    bool space = false, tab = false;
    for (int i = from; isSkippedBlank(byteAt(i)); ++i) {
        space = space || byteAt(i) == ' ';
        tab = tab || byteAt(i) == '\t';
    }
    if (space && tab) பிழை("கெல-110");
}

void Lexer::compareIndent(int width, std::vector<Token>& tokens) {
    if (width > indentStack.back()) {
        indentStack.push_back(width);
        tokens.push_back(make(TokenType::INDENT, std::to_string(width)));
        return;
    }
    while (width < indentStack.back()) {
        indentStack.pop_back();
        tokens.push_back(make(TokenType::DEDENT, std::to_string(indentStack.back())));
        if (indentStack.back() < width) பிழை("கெல-111");
    }
}

// The line-start rules. Returns true when the line holds code (indentation
// has been compared and the scanner reads on), false when it was blank or
// held only comments.
bool Lexer::startLine(std::vector<Token>& tokens) {
    enterLine(position);
    checkMixedIndent(position);
    int width = getCurrentIndent();
    skipWhitespace();
    if (startsWith(position, COMMENT_MARK)) skipCommentsAtLineStart();
    if (atEnd()) return false;
    if (byteAt(position) == '\n') {
        ++line;
        ++position;
        return false;
    }
    atLineStart = false;
    compareIndent(width, tokens);
    return true;
}

std::vector<Token> Lexer::tokenize() {
    std::vector<Token> tokens;
    while (!atEnd()) {
        if (atLineStart && !startLine(tokens)) continue;
        Token token = getNextToken();
        if (token.type == TokenType::END_OF_FILE) break;
        // A ";" only separates statements; indentation is measured at line
        // feeds alone.
        if (token.type == TokenType::NEWLINE && token.value != ";") atLineStart = true;
        tokens.push_back(std::move(token));
    }
    while (indentStack.back() > 0) {
        indentStack.pop_back();
        tokens.push_back(make(TokenType::DEDENT, "0"));
    }
    tokens.push_back(make(TokenType::END_OF_FILE, ""));
    return tokens;
}

Token Lexer::make(TokenType type, std::string value) const { return Token{type, std::move(value), line}; }
