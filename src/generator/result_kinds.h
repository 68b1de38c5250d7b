// Functions whose value is always a number of one kind. A function whose
// every return gives a whole number, or every return a decimal, and whose
// body ends in a return, is written as a C++ function returning that number
// (`long long` or `long double`): a call in arithmetic takes it as it is,
// with no box made on the heap and opened again. The program's name stays a
// function of std::any values, one line that boxes the number, for the
// places that hold any kind (a variable, a list, a function value).
#ifndef KELA_GENERATOR_RESULT_KINDS_H
#define KELA_GENERATOR_RESULT_KINDS_H

#include <functional>
#include <map>
#include <string>

#include "generator/cpp_kind.h"
#include "parser/ast.h"

// The kind every value of the function has: INTEGER, DECIMAL or ANY. Only
// the form of each returned expression decides, with the kinds `kindOf`
// gives names (a parameter that only ever receives one kind, a program
// variable held unboxed); a null `kindOf` counts every name as any value.
CppKind numberResultKind(const FunctionDefinitionStatement* function,
                         const std::function<CppKind(const std::string&)>& kindOf = nullptr);

// numberResultKind of each function asked about, found once, with the kind
// `nameKind` gives each name the function reads (when set).
struct ResultKinds {
    std::map<const FunctionDefinitionStatement*, CppKind> kinds;
    std::function<CppKind(const FunctionDefinitionStatement*, const std::string&)> nameKind;

    CppKind of(const FunctionDefinitionStatement* function);
};

#endif  // KELA_GENERATOR_RESULT_KINDS_H
