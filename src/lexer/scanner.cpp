// The token scanner: one token from the current position, inside a line.
// Literals, numbers, punctuation and comments live here; words and their
// checks are in words.cpp.
#include <algorithm>

#include "lexer/characters.h"
#include "lexer/lexer.h"

namespace {

// ';' shares its type with a line break, but its token keeps the text ";" and the line count does
// not move.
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

// Null means the byte is not in the table: getNextToken() uses that as a test, and
// scanPunctuation() counts on a match.
const Punctuation* findPunctuation(unsigned char c) {
    for (const Punctuation& p : PUNCTUATION) {
        if (static_cast<unsigned char>(p.character) == c) return &p;
    }
    return nullptr;
}

}  // namespace

// Comments yield no token: the loop starts over after one, so blanks behind it are skipped as
// well. Whatever the tests leave unclaimed, bad bytes included, falls to scanWord(), which throws
// on what it cannot read.
Token Lexer::getNextToken() {
    for (;;) {
        skipWhitespace();
        if (atEnd()) return make(TokenType::END_OF_FILE, "");
        unsigned char c = byteAt(position);
        if (c == '\n') {
            ++position;
            // Made before the line count goes up, so make() still sees the line this break ends.
            // The text is two characters, a backslash and an n.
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
        // A full stop is in the table, so ".5" gives a DOT and then the NUMBER "5": a number has
        // to begin with a digit.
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
    // Comes before the test for a missing quote, so a string with both faults is reported for its
    // bad byte.
    rejectBadBytes(bodyStart, bodyEnd);
    if (close == std::string::npos) பிழை("கெல-102");
    // Made before passLines() goes over the line ends in the body, so make() sees the line of the
    // opening quote. With that quote at byte 4, "ab" has its body at bytes 5 and 6, and scanning
    // resumes at 8.
    Token token = make(TokenType::STRING, source.substr(static_cast<std::size_t>(bodyStart),
                                                        static_cast<std::size_t>(bodyEnd - bodyStart)));
    passLines(bodyStart, bodyEnd);
    position = bodyEnd + 1;
    return token;
}

// Takes what stands between the quotes on one line without counting letters, so a Tamil consonant
// with its vowel sign, six bytes, passes whole. An empty pair of quotes has an error of its own.
Token Lexer::scanChar() {
    int bodyStart = position + 1;
    if (byteAt(bodyStart) == '\'') பிழை("கெல-105");
    int bodyEnd = bodyStart;
    while (bodyEnd < static_cast<int>(source.size()) && byteAt(bodyEnd) != '\'' && byteAt(bodyEnd) != '\n') {
        ++bodyEnd;
    }
    rejectBadBytes(bodyStart, bodyEnd);
    // The loop stops at a quote, a line end or the end of the text; byteAt() gives 0 there, so one
    // test covers both unclosed cases.
    if (byteAt(bodyEnd) != '\'') பிழை("கெல-103");
    position = bodyEnd + 1;
    return make(TokenType::CHAR, source.substr(static_cast<std::size_t>(bodyStart),
                                               static_cast<std::size_t>(bodyEnd - bodyStart)));
}

// A number must not run into a name or a stray sign: "12அ", "5_", "5+1".
void Lexer::rejectGluedNumber() {
    // A Tamil digit here means two digit systems in one number, as in "1௨", and must be told apart
    // before the general error at the end.
    if (isTamilDigitAt(source, position)) பிழை("கெல-109");
    unsigned char c = byteAt(position);
    if (c >= 0x80 && wellFormedLength(source, position) == 0) பிழை("கெல-101");
    // The callers have ruled out the end of the text, so a 0 is a real zero byte in the source.
    if (c == 0) பிழை("கெல-101");
    பிழை("கெல-108");
}

// The decimal text of digits × 10^exponent ("1.5", -3 → "0.0015"); empty when
// it would be too long to be a useful example.
static std::string decimalForm(const std::string& digits, int exponent) {
    std::string plain;
    int point = -1;
    for (char c : digits) {
        if (c == '.') {
            point = static_cast<int>(plain.size());
        } else {
            plain.push_back(c);
        }
    }
    if (point < 0) point = static_cast<int>(plain.size());
    // Bounds the zeros added below; the caller leaves the example out of its hint on an empty
    // result.
    if (exponent > 30 || exponent < -30) return "";
    point += exponent;
    if (point <= 0) {
        // Pads so that one digit stands before the point: for "1.5" and -3, plain is "15" and
        // point 1 - 3 = -2, so three zeros give "00015", split after the first.
        plain = std::string(static_cast<std::size_t>(1 - point), '0') + plain;
        point = 1;
    } else if (point > static_cast<int>(plain.size())) {
        // For "1.5" and 3 the point moves to 4, so "15" grows to "1500" and no fraction is left.
        plain += std::string(static_cast<std::size_t>(point) - plain.size(), '0');
    }
    std::string whole = plain.substr(0, static_cast<std::size_t>(point));
    std::string fraction = plain.substr(static_cast<std::size_t>(point));
    // Leading zeros go, but the last digit stays, so "000" becomes "0" and not an empty text.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    // With nothing but zeros the search gives npos, and npos + 1 wraps to 0, so the whole fraction
    // is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// "1.5e-3": the language writes numbers out in full, so the box shows the
// number so written.
void Lexer::rejectExponent(const std::string& digits) {
    // Expects position at the "e" with a digit known to follow, perhaps after a sign. The
    // look-ahead uses end and leaves position alone.
    int end = position + 1;
    bool negative = byteAt(end) == '-';
    if (byteAt(end) == '-' || byteAt(end) == '+') ++end;
    long exponent = 0;
    while (isAsciiDigit(byteAt(end))) {
        // Stops growing once it reaches 1000, so a long run of digits cannot overflow; end still
        // passes them all, and the message quotes the number in full.
        if (exponent < 1000) exponent = exponent * 10 + (byteAt(end) - '0');
        ++end;
    }
    const std::string written = digits + source.substr(static_cast<std::size_t>(position),
                                                       static_cast<std::size_t>(end - position));
    const std::string form = decimalForm(digits, static_cast<int>(negative ? -exponent : exponent));
    std::string hint = "எண்ணை அடுக்குக்குறி (e) இல்லாமல், இலக்கங்களால் முழுசா எழுது";
    hint += form.empty() ? "." : ": " + written + " அல்ல, " + form + ".";
    பிழை("கெல-108", written + ": எண்ணில் அடுக்குக்குறி (e) எழுத முடியாது", hint);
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
    // Tested before the stop characters, so the sign joins the number: "50%" is one PERCENTAGE
    // token.
    if (byteAt(position) == '%') {
        ++position;
        return make(TokenType::PERCENTAGE, digits + "%");
    }
    if (!atEnd() && !isWhiteSpace(byteAt(position)) && !isNumberStopChar(byteAt(position))) {
        unsigned char mark = byteAt(position);
        unsigned char next = byteAt(position + 1);
        bool hasSign = next == '-' || next == '+';
        // An "e" counts as an exponent when a digit follows, directly or after a sign: "12e5" and
        // "12e-5" do, while "12em" is reported as a number glued to a name.
        if ((mark == 'e' || mark == 'E') && isAsciiDigit(hasSign ? byteAt(position + 2) : next)) {
            rejectExponent(digits);
        }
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
    // ASCII digits after Tamil ones, as in "௧2", get the same error that rejectGluedNumber() gives
    // for the opposite order.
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
    // Never null here: getNextToken() comes this way for "=", handled above, or for a byte it has
    // found in the table.
    return make(findPunctuation(c)->type, std::string(1, static_cast<char>(c)));
}
