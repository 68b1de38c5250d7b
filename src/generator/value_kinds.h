// What the form of an expression tells of its value's kind before the
// program runs, and whether evaluating it can fail. The analyses of locals
// held unboxed, of functions that return a number and of the order of
// operands read it.
#ifndef KELA_GENERATOR_VALUE_KINDS_H
#define KELA_GENERATOR_VALUE_KINDS_H

#include <functional>
#include <string>

#include "generator/cpp_kind.h"
#include "parser/ast.h"

// The kind of a name's value as the caller knows it. It is also asked for
// the value of a call by the callee's name: `f()` for any call of `f`
// (kLengthCall for a count), a name no variable can have.
using KindOf = std::function<CppKind(const std::string&)>;

// What valueKind asks `kindOf` for a call of the built-in count.
inline constexpr char kLengthCall[] = "நீளம்()";

// The name whose kind is the value of a call of `callee`.
inline std::string callKey(const std::string& callee) { return callee + "()"; }

// A local whose kind an analysis has not settled yet.
inline constexpr CppKind kPendingKind = CppKind::OTHER;

inline bool isNumberKind(CppKind kind) { return kind == CppKind::INTEGER || kind == CppKind::DECIMAL; }

// The operation word a compound assignment applies, or "" for one whose
// result the kinds do not follow (bit operations, shifts).
std::string compoundOperation(const std::string& word);

// The kind a binary operation's value has whenever it has one (an operation
// that fails has none); kPendingKind when an operand's kind is pending.
CppKind operationKind(const std::string& word, CppKind left, CppKind right);

// The kind of an expression's value as the language has it at run time; ANY
// for a null expression.
CppKind valueKind(const Expression* e, const KindOf& kindOf);

// True when evaluating the expression can raise no error.
bool cannotFail(const Expression* e, const KindOf& kindOf);

#endif  // KELA_GENERATOR_VALUE_KINDS_H
