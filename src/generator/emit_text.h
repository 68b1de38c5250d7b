// Helpers of the translation's files that need nothing of the generator's
// state: texts the translation writes and reads back, and the shapes of
// nodes it tells apart.
#ifndef KELA_GENERATOR_EMIT_TEXT_H
#define KELA_GENERATOR_EMIT_TEXT_H

#include <locale>
#include <map>
#include <sstream>
#include <string>

#include "generator/generator.h"

// While one lives, what is written to `out` goes to a stream of its own.
class Diverted {
public:
    explicit Diverted(std::stringstream& out) : out(out) {
        stream.imbue(std::locale::classic());
        out.swap(stream);
    }
    ~Diverted() { out.swap(stream); }
    Diverted(const Diverted&) = delete;
    Diverted& operator=(const Diverted&) = delete;

private:
    std::stringstream& out;
    std::stringstream stream;
};

// What a formula of decimals reads (generator_decimal_trees.cpp).
struct DecimalReads {
    std::string tests;                          // the operands' tests, in the order they are read
    int operations = 0;
    std::map<std::string, std::string> byText;  // a variable read twice is tested once
};

// The C++ type of a value of a kind held as it is, or null for the others.
const char* plainType(CppKind kind);

// An element read (`x[i]`) as the element where it stands instead of a
// copy, for a use that only reads it before anything else can change
// what holds it; any other text as it is.
std::string readInPlace(const Expression* source, const std::string& text);

// The literal of a text written as one C++ string literal, `std::string(u8"...")`.
bool textLiteralOf(const std::string& text, std::string& literal);

// A text or a letter written out (kind TEXT or CHARACTER) as that literal.
bool writtenText(const Generator::Rendered& value, std::string& literal);

// A formula of decimals that one expression may compute (generator_decimal_trees.cpp).
bool isDecimalTreeShape(const Expression* expression);

// The text and kind of a literal (a number, decimal, text, letter, truth or
// colour) as the unit holds it; false for a number too large for its kind,
// and for any other expression.
bool literalRendered(const Expression* e, Generator::Rendered& literal);

// A definition of a function or structure, written before the program's statements.
bool isDeclaration(const Statement* statement);

#endif  // KELA_GENERATOR_EMIT_TEXT_H
