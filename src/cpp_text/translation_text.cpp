/*
 * Converts literals, operator words and names of the source language into text for generated C++,
 * and tells whether a number or name can be carried over. Text is handled as UTF-8 bytes, and the
 * only lasting state is constant tables. Both number conversions begin with asciiDigits, so later
 * checks see ASCII digits; decimalInRange expects the output of decimalLiteralDigits. Names are
 * read one code point at a time, each checked against the allowed ranges and against the one
 * before it.
 */
#include "cpp_text/translation_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "cpp_text/cpp_literal.h"

std::string decodeTextLiteral(const std::string& raw) {
    std::string value;
    value.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        const char next = i + 1 < raw.size() ? raw[i + 1] : '\0';
        // Both bytes of an escape are consumed together, so two backslashes and an n give one
        // backslash and an n, not a line feed. A final backslash sees NUL as next and is kept.
        if (c == '\\' && (next == 'n' || next == 't' || next == '\\')) {
            value += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
            ++i;
        } else {
            value += c;
        }
    }
    return value;
}

std::string cppTextExpression(const std::string& value) {
    return "std::string(u8" + cppStringLiteral(value) + ")";
}

namespace {

// Tamil digits zero to nine are U+0BE6 to U+0BEF: E0 AF A6 to E0 AF AF.
bool tamilDigitAt(const std::string& text, std::size_t i) {
    return i + 2 < text.size() && static_cast<unsigned char>(text[i]) == 0xE0 &&
           static_cast<unsigned char>(text[i + 1]) == 0xAF && static_cast<unsigned char>(text[i + 2]) >= 0xA6 &&
           static_cast<unsigned char>(text[i + 2]) <= 0xAF;
}

// The code point at `i` and its length in bytes; length 0 for a malformed
// sequence.
char32_t codePointAt(const std::string& text, std::size_t i, std::size_t& length) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    // Failure shows in length, not in the returned 0, which is also the code point of a NUL byte.
    if (length == 0 || i + length > text.size()) {
        length = 0;
        return 0;
    }
    // The mask leaves the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // E0 AE 95 goes from 0 to 0x2E to 0x0B95.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[i + k]);
        if ((byte & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    return cp;
}

// The assigned letters, vowel signs, virama and digits of the Tamil block:
// the characters both compilers accept inside identifiers.
const char32_t kTamilRanges[][2] = {
    {0x0B82, 0x0B83}, {0x0B85, 0x0B8A}, {0x0B8E, 0x0B90}, {0x0B92, 0x0B95}, {0x0B99, 0x0B9A},
    {0x0B9C, 0x0B9C}, {0x0B9E, 0x0B9F}, {0x0BA3, 0x0BA4}, {0x0BA8, 0x0BAA}, {0x0BAE, 0x0BB9},
    {0x0BBE, 0x0BC2}, {0x0BC6, 0x0BC8}, {0x0BCA, 0x0BCD}, {0x0BD0, 0x0BD0}, {0x0BD7, 0x0BD7},
    {0x0BE6, 0x0BEF},
};

bool isIdentifierCodePoint(char32_t cp) {
    if (cp < 0x80) {
        return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') || cp == '_';
    }
    for (const auto& range : kTamilRanges) {
        if (cp >= range[0] && cp <= range[1]) return true;
    }
    return false;
}

// Whether `first` followed by `second` has a single letter in normal form C:
// the Tamil vowel signs ொ, ோ, ௌ and the letter ஔ written in two parts. g++
// warns about an identifier written so.
bool composesWith(char32_t first, char32_t second) {
    // U+0BC6 and U+0BBE compose to U+0BCA, U+0BC7 and U+0BBE to U+0BCB; below, U+0BD7 makes U+0BCC
    // after U+0BC6 and U+0B94 after U+0B92.
    if (second == 0x0BBE) return first == 0x0BC6 || first == 0x0BC7;
    if (second == 0x0BD7) return first == 0x0BC6 || first == 0x0B92;
    return false;
}

}  // namespace

std::string asciiDigits(const std::string& lexeme) {
    std::string result;
    for (std::size_t i = 0; i < lexeme.size(); ++i) {
        if (tamilDigitAt(lexeme, i)) {
            // The last byte alone tells the digit: E0 AF A9 gives A9 - A6 = 3. Bytes that are not
            // part of a Tamil digit are copied unchecked, so validation is left to the callers.
            result += static_cast<char>('0' + (static_cast<unsigned char>(lexeme[i + 2]) - 0xA6));
            i += 2;
        } else {
            result += lexeme[i];
        }
    }
    return result;
}

bool integerLiteralDigits(const std::string& lexeme, std::string& digits) {
    const std::string ascii = asciiDigits(lexeme);
    if (ascii.empty()) return false;
    // The last digit is never dropped, so "000" becomes "0" and not an empty text.
    std::size_t first = 0;
    while (first + 1 < ascii.size() && ascii[first] == '0') ++first;
    // The output is written before it is checked, so after a false return it may hold unusable
    // text.
    digits = ascii.substr(first);
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
    }
    static const std::string kLargest = "9223372036854775807";
    // Without leading zeros, a shorter number is smaller, and equal lengths compare as text just
    // as they do as numbers. Nothing is converted, so nothing can overflow: 9223372036854775808
    // has the same length but sorts after the limit.
    return digits.size() < kLargest.size() || (digits.size() == kLargest.size() && digits <= kLargest);
}

std::string decimalLiteralDigits(const std::string& lexeme) {
    std::string digits = asciiDigits(lexeme);
    // ".5" becomes "0.5" and an empty lexeme "0"; "5." stays, as C++ accepts it.
    if (digits.empty() || digits[0] == '.') digits.insert(0, "0");
    return digits;
}

bool decimalInRange(const std::string& digits) {
    char* end = nullptr;
    // strtold leaves errno alone on success, so an old ERANGE would otherwise be taken for its
    // own.
    errno = 0;
    const long double value = std::strtold(digits.c_str(), &end);
    if (std::isinf(value)) return false;
    // A value too small to be told from zero; a written zero is fine.
    const bool writtenZero = digits.find_first_not_of("0.") == std::string::npos;
    // ERANGE alone is not enough to refuse, since it may also be set for tiny values that are
    // still above zero.
    return !(errno == ERANGE && value == 0.0L && !writtenZero);
}

bool hasIdentifierCharactersOnly(const std::string& name) {
    if (name.empty()) return false;
    char32_t previous = 0;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t length = 0;
        const char32_t cp = codePointAt(name, i, length);
        // The length test comes first because a malformed sequence has no usable code point, and
        // adding its length of 0 to i would loop forever. Position is not judged: "1a" passes.
        if (length == 0 || !isIdentifierCodePoint(cp) || composesWith(previous, cp)) return false;
        previous = cp;
        i += length;
    }
    return true;
}

bool isAsciiOnly(const std::string& name) {
    for (char c : name) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

std::string hexBytes(const std::string& text) {
    static const char* const digits = "0123456789abcdef";
    std::string hex;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        // High half first, two digits a byte, so "A" gives "41". The unsigned copy keeps bytes
        // from 0x80 up from becoming negative indexes.
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

const char* cppOperatorSymbol(const std::string& word) {
    static const std::map<std::string, std::string> operators = {
        {"கூட்டு", "+"},         {"கழி", "-"},           {"பெருக்கு", "*"},      {"வகு", "/"},
        {"மீதி", "%"},           {"சமம்", "=="},          {"சமமில்லை", "!="},     {"பெரிது", ">"},
        {"சிறிது", "<"},          {"பெரிதுசமம்", ">="},      {"சிறிதுசமம்", "<="},      {"மற்றும்", "&&"},
        {"அல்லது", "||"},        {"இல்லை", "!"},          {"பெருக்குஇருமை", "&"}, {"கூட்டுஇருமை", "|"},
        {"வேறுஇருமை", "^"},      {"எதிர்இருமை", "~"},      {"இடதுஇருமை", "<<"},   {"வலதுஇருமை", ">>"},
        {"கூட்டிசேர்", "+="},     {"கழிசேர்", "-="},        {"பெருக்குசேர்", "*="},  {"வகுசேர்", "/="},
        {"மீதிசேர்", "%="},       {"பெஇசேர்", "&="},        {"கூட்டுஇசேர்", "|="},   {"வேஇசேர்", "^="},
        {"இடதுஇசேர்", "<<="},     {"வலதுஇசேர்", ">>="},      {"ஒன்றுசேர்", "++"},     {"ஒன்றுகழி", "--"},
    };
    // The returned pointer stays valid after the call because the table is static and never
    // changes.
    auto found = operators.find(word);
    return found == operators.end() ? nullptr : found->second.c_str();
}
