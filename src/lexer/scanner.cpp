// The token scanner: one token from the current position, inside a line.
// Literals, numbers, punctuation and comments live here; words and their
// checks are in words.cpp.
#include "lexer/characters.h"
#include "lexer/lexer.h"

namespace {

struct Punctuation {
    char character;
    TokenType type;
};

// "=" is not here: it may begin the arrow "=>".
const Punctuation PUNCTUATION[] = {
    {'(', TokenType::LEFT_PAREN},    {')', TokenType::RIGHT_PAREN},  {':', TokenType::COLON},
    {'?', TokenType::QUESTION},      {';', TokenType::NEWLINE},      {',', TokenType::COMMA},
    {'.', TokenType::DOT},           {'[', TokenType::LEFT_BRACKET}, {']', TokenType::RIGHT_BRACKET},
    {'{', TokenType::LEFT_BRACE},    {'}', TokenType::RIGHT_BRACE},  {'*', TokenType::STAR},
};

const Punctuation* findPunctuation(unsigned char c) {
    for (const Punctuation& p : PUNCTUATION) {
        if (static_cast<unsigned char>(p.character) == c) return &p;
    }
    return nullptr;
}

}  // namespace

Token Lexer::getNextToken() {
    for (;;) {
        skipWhitespace();
        if (atEnd()) return make(TokenType::END_OF_FILE, "");
        unsigned char c = byteAt(position);
        if (c == '\n') {
            ++position;
            Token newline = make(TokenType::NEWLINE, "\\n");
            ++line;
            return newline;
        }
        if (startsWith(position, BLOCK_COMMENT_MARK)) {
            skipBlockComment();
            continue;
        }
        if (startsWith(position, COMMENT_MARK)) {
            skipLineComment();
            continue;
        }
        if (c == '"') return scanString();
        if (c == '\'') return scanChar();
        if (isTamilDigitAt(source, position)) return scanTamilNumber();
        if (c == '=' || findPunctuation(c)) return scanPunctuation();
        if (isAsciiDigit(c)) return scanAsciiNumber();
        return scanWord();
    }
}

// No escapes: a string runs to the next double quote, across line ends.
Token Lexer::scanString() {
    int bodyStart = position + 1;
    std::size_t close = source.find('"', static_cast<std::size_t>(bodyStart));
    int bodyEnd = close == std::string::npos ? static_cast<int>(source.size()) : static_cast<int>(close);
    rejectBadBytes(bodyStart, bodyEnd);
    if (close == std::string::npos) பிழை("கெல-102");
    Token token = make(TokenType::STRING, source.substr(static_cast<std::size_t>(bodyStart),
                                                        static_cast<std::size_t>(bodyEnd - bodyStart)));
    passLines(bodyStart, bodyEnd);
    position = bodyEnd + 1;
    return token;
}

Token Lexer::scanChar() {
    int bodyStart = position + 1;
    if (byteAt(bodyStart) == '\'') பிழை("கெல-105");
    int bodyEnd = bodyStart;
    while (bodyEnd < static_cast<int>(source.size()) && byteAt(bodyEnd) != '\'' && byteAt(bodyEnd) != '\n') {
        ++bodyEnd;
    }
    rejectBadBytes(bodyStart, bodyEnd);
    if (byteAt(bodyEnd) != '\'') பிழை("கெல-103");
    position = bodyEnd + 1;
    return make(TokenType::CHAR, source.substr(static_cast<std::size_t>(bodyStart),
                                               static_cast<std::size_t>(bodyEnd - bodyStart)));
}

// A number must not run into a name or a stray sign: "12அ", "5_", "5+1".
void Lexer::rejectGluedNumber() {
    if (isTamilDigitAt(source, position)) பிழை("கெல-109");
    unsigned char c = byteAt(position);
    if (c >= 0x80 && wellFormedLength(source, position) == 0) பிழை("கெல-101");
    if (c == 0) பிழை("கெல-101");
    பிழை("கெல-108");
}

Token Lexer::scanAsciiNumber() {
    std::string digits;
    bool seenPoint = false;
    while (isAsciiDigit(byteAt(position)) || byteAt(position) == '.') {
        if (byteAt(position) == '.') {
            if (seenPoint) பிழை("கெல-104");
            seenPoint = true;
        }
        digits.push_back(source[static_cast<std::size_t>(position++)]);
    }
    if (byteAt(position) == '%') {
        ++position;
        return make(TokenType::PERCENTAGE, digits + "%");
    }
    if (!atEnd() && !isWhiteSpace(byteAt(position)) && !isNumberStopChar(byteAt(position))) {
        rejectGluedNumber();
    }
    return make(TokenType::NUMBER, digits);
}

// Tamil numerals keep their own digits; later stages see them as written.
Token Lexer::scanTamilNumber() {
    int start = position;
    while (isTamilDigitAt(source, position)) position += 3;
    std::string digits = source.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start));
    unsigned char c = byteAt(position);
    if (c == '%') {
        ++position;
        return make(TokenType::PERCENTAGE, digits + "%");
    }
    if (isAsciiDigit(c)) பிழை("கெல-109");
    if (!atEnd() && !isWhiteSpace(c) && !isStopChar(c)) rejectGluedNumber();
    return make(TokenType::NUMBER, digits);
}

Token Lexer::scanPunctuation() {
    unsigned char c = byteAt(position);
    ++position;
    if (c == '=') {
        if (byteAt(position) == '>') {
            ++position;
            return make(TokenType::OPERATOR, "=>");
        }
        return make(TokenType::EQUALS, "=");
    }
    return make(findPunctuation(c)->type, std::string(1, static_cast<char>(c)));
}
