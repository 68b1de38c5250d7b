/*
 * Checks generated C++ in two passes, first its bytes, then its comments, literals and brackets.
 * checkGeneratedCode hands the text to Scanner only when badByte found nothing. The scanner moves
 * one position, at_, forward: a step skips a whole comment or literal, so that brackets inside it
 * do not count, or handles one byte. Opening brackets wait on a stack for their partner. The first
 * problem ends the scan and becomes the result.
 */
#include "generated_code_check.h"

#include <cctype>
#include <vector>

namespace {

// Keeps a reference to the text, so the text must outlive the scanner. One object serves one run,
// as its position, stack and problem are not reset.
class Scanner {
public:
    explicit Scanner(const std::string& code) : code_(code) {}

    std::string run() {
        while (at_ < code_.size() && problem_.empty()) step();
        if (problem_.empty() && !open_.empty()) fail(std::string("unclosed '") + open_.back().bracket + "'", open_.back().at);
        return problem_;
    }

private:
    struct Open {
        char bracket;
        std::size_t at;
    };

    const std::string& code_;
    std::size_t at_ = 0;
    std::vector<Open> open_;
    std::string problem_;

    // Setting problem_ is what stops the loop in run, so callers may leave at_ anywhere.
    void fail(const std::string& what, std::size_t where) {
        std::size_t line = 1;
        for (std::size_t i = 0; i < where && i < code_.size(); ++i) line += code_[i] == '\n';
        std::size_t start = code_.rfind('\n', where == 0 ? 0 : where - 1);
        start = start == std::string::npos ? 0 : start + 1;
        std::size_t end = code_.find('\n', where);
        problem_ = what + " at generated line " + std::to_string(line) + ": " +
                   code_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }

    // Gives NUL past the end, which cannot be confused with a byte of the text because badByte has
    // already refused NULs.
    char at(std::size_t index) const { return index < code_.size() ? code_[index] : '\0'; }

    static bool identifierByte(char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
    }

    void step() {
        const char c = code_[at_];
        if (c == '/' && at(at_ + 1) == '/') return skipTo("\n", "line comment", false);
        if (c == '/' && at(at_ + 1) == '*') {
            at_ += 2;
            return skipTo("*/", "block comment", true);
        }
        // Must come before the plain literal test: skipLiteral would treat a raw string's
        // backslashes as escapes and its line breaks as errors.
        if (c == '"' && rawStringStarts()) return skipRawString();
        if (c == '"' || (c == '\'' && !digitSeparator())) return skipLiteral(c);
        if (c == '(' || c == '[' || c == '{') open_.push_back({c, at_});
        if (c == ')' || c == ']' || c == '}') close(c);
        ++at_;
    }

    void skipTo(const char* end, const char* what, bool required) {
        std::size_t found = code_.find(end, at_);
        if (found == std::string::npos) {
            if (required) fail(std::string("unclosed ") + what, at_);
            at_ = code_.size();
            return;
        }
        at_ = found + std::string(end).size();
    }

    // R"x(...)x", also after an encoding prefix (u8R, LR, uR, UR).
    bool rawStringStarts() const {
        // The R was passed as an ordinary byte before the quote was reached, so the prefix is read
        // backwards. A longer identifier that merely ends in R does not count.
        if (at_ == 0 || code_[at_ - 1] != 'R') return false;
        std::size_t prefix = at_ - 1;
        if (prefix >= 2 && code_.compare(prefix - 2, 2, "u8") == 0) prefix -= 2;
        else if (prefix >= 1 && (code_[prefix - 1] == 'L' || code_[prefix - 1] == 'u' || code_[prefix - 1] == 'U')) prefix -= 1;
        return prefix == 0 || !identifierByte(code_[prefix - 1]);
    }

    void skipRawString() {
        const std::size_t start = at_;
        const std::size_t paren = code_.find('(', at_);
        // The distance is the quote plus the delimiter, so 17 allows the 16 delimiter characters
        // C++ permits.
        if (paren == std::string::npos || paren - at_ > 17) return fail("malformed raw string", start);
        const std::string closing = ")" + code_.substr(at_ + 1, paren - at_ - 1) + "\"";
        const std::size_t end = code_.find(closing, paren);
        if (end == std::string::npos) return fail("unclosed raw string", start);
        at_ = end + closing.size();
    }

    // 1'000'000: a quote between two digits of a number.
    bool digitSeparator() const {
        return at_ > 0 && std::isxdigit(static_cast<unsigned char>(code_[at_ - 1])) &&
               std::isxdigit(static_cast<unsigned char>(at(at_ + 1))) && startsNumber();
    }

    // Walks back to the first byte of the token. In u8'a' the quote stands between two hexadecimal
    // digits, 8 and a, but the token starts with u, so the quote opens a literal.
    bool startsNumber() const {
        std::size_t i = at_;
        while (i > 0 && (identifierByte(code_[i - 1]) || code_[i - 1] == '\'')) --i;
        return std::isdigit(static_cast<unsigned char>(code_[i])) != 0;
    }

    void skipLiteral(char quote) {
        const std::size_t start = at_;
        for (++at_; at_ < code_.size(); ++at_) {
            const char c = code_[at_];
            if (c == '\\') {
                // Stepping over the escaped byte keeps an escaped quote from ending the literal.
                ++at_;
                if (at(at_) == '\n') return fail("line break after a backslash in a literal", start);
            } else if (c == quote) {
                ++at_;
                return;
            } else if (c == '\n') {
                return fail("line break inside a literal", start);
            }
        }
        fail("unclosed literal", start);
    }

    void close(char bracket) {
        const char wanted = bracket == ')' ? '(' : bracket == ']' ? '[' : '{';
        if (open_.empty()) return fail(std::string("'") + bracket + "' closes nothing", at_);
        if (open_.back().bracket != wanted) {
            return fail(std::string("'") + bracket + "' closes '" + open_.back().bracket + "'", at_);
        }
        open_.pop_back();
    }
};

// Where the text stops being well-formed UTF-8 or holds a NUL; npos if never.
std::size_t badByte(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0) return i;
        std::size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // Lead bytes C0 and C1 could only spell ASCII in two bytes. A sequence cut off by the end
        // is refused here, before the loop below reads its bytes.
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > text.size()) return i;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        }
        i += length;
    }
    return std::string::npos;
}

}  // namespace

std::string checkGeneratedCode(const std::string& code) {
    const std::size_t bad = badByte(code);
    if (bad != std::string::npos) return "a NUL or malformed UTF-8 at byte " + std::to_string(bad);
    return Scanner(code).run();
}
