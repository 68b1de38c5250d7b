// Texts that translation pastes into C++: literals of the language turned into
// C++ literals, and user names checked for use as C++ identifiers.
#ifndef KELA_CPP_TEXT_TRANSLATION_TEXT_H
#define KELA_CPP_TEXT_TRANSLATION_TEXT_H

#include <cstddef>
#include <string>

// Whether word is one of the words of a list.
template <std::size_t N>
bool isOneOf(const char* const (&words)[N], const std::string& word) {
    for (const char* candidate : words) {
        if (word == candidate) return true;
    }
    return false;
}

// The value of a text literal as written between its quotes: "\n", "\t" and
// "\\" are a line feed, a tab and one backslash; every other backslash stays
// as written, and so does a raw line break.
std::string decodeTextLiteral(const std::string& raw);

// A C++ expression of type std::string holding exactly `value`.
std::string cppTextExpression(const std::string& value);

// The lexeme with every Tamil digit replaced by its ASCII digit.
std::string asciiDigits(const std::string& lexeme);

// The C++ digits of an integer literal, without leading zeros (so "010" is
// ten, never octal). False when the value does not fit a signed 64-bit
// integer or the lexeme holds anything but digits.
bool integerLiteralDigits(const std::string& lexeme, std::string& digits);

// The C++ text of a decimal literal's value ("5." and ".5" included).
std::string decimalLiteralDigits(const std::string& lexeme);

// Whether decimalLiteralDigits' text stands for a finite long double that is
// not zero unless written as zero.
bool decimalInRange(const std::string& digits);

// Whether every character may stand in a C++ identifier under both g++ and
// clang: ASCII letters, digits and "_", and the letters, signs and digits of
// the Tamil block. A name whose Tamil letters are not in normal form C
// (a vowel sign written in two parts) does not, as compilers warn about it.
bool hasIdentifierCharactersOnly(const std::string& name);

bool isAsciiOnly(const std::string& name);

// Lower-case hexadecimal of every byte.
std::string hexBytes(const std::string& text);

// The C++ operator text of one of the language's operator words (the table
// behind Generator::mapOperator), or null for a word outside it.
const char* cppOperatorSymbol(const std::string& word);

#endif  // KELA_CPP_TEXT_TRANSLATION_TEXT_H
