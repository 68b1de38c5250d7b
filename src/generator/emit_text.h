// Helpers of the translation's files that need nothing of the generator's
// state: texts the translation writes and reads back, and the shapes of
// nodes it tells apart.
#ifndef KELA_GENERATOR_EMIT_TEXT_H
#define KELA_GENERATOR_EMIT_TEXT_H

#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "generator/generator.h"

using Rendered = Generator::Rendered;

// The value as a std::any: a number, truth or text held as it is is boxed.
std::string boxedText(const Rendered& value);

// The store of the value into the std::any `target`.
std::string assignText(const std::string& target, const Rendered& value);

// The values as arguments of a call, each a std::any.
std::string joinTexts(const std::vector<Rendered>& values);

// The key of an element read: a whole number as one, a text as it is.
std::string keyText(const Rendered& key);

// A text with another value joined after it.
std::string joinedText(const Rendered& text, const Rendered& other);

// A value for an unboxed local of `kind`: as it is when it has that kind
// already, else taken out of its box (the analysis proved what it holds).
std::string unboxedValue(const Rendered& value, CppKind kind);

// The operation `text` after its operands' declarations `prologue` ("" for
// none), as one expression; `kind` becomes ANY where the result is boxed.
std::string withPrologue(const std::string& prologue, const std::string& text, CppKind& kind);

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

// Each operand that reads an element takes it where it stands (readInPlace),
// for an operation or call whose operands were left unsequenced.
void readElementsInPlace(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources);

// The literal of a text written as one C++ string literal, `std::string(u8"...")`.
bool textLiteralOf(const std::string& text, std::string& literal);

// A text or a letter written out (kind TEXT or CHARACTER) as that literal.
bool writtenText(const Generator::Rendered& value, std::string& literal);

// A formula of decimals that one expression may compute (generator_decimal_trees.cpp).
bool isDecimalTreeShape(const Expression* expression);

// The C++ function that a built-in function of decimals (sine, cosine,
// tangent, logarithm, square root) is on a decimal in hand, or null for any
// other name. On a decimal none of them fails.
const char* decimalFunctionInHand(const std::string& name);

// The text and kind of a literal (a number, decimal, text, letter, truth or
// colour) as the unit holds it; false for a number too large for its kind,
// and for any other expression.
bool literalRendered(const Expression* e, Generator::Rendered& literal);

// A definition of a function or structure, written before the program's statements.
bool isDeclaration(const Statement* statement);

#endif  // KELA_GENERATOR_EMIT_TEXT_H
