// Parameters that only ever receive one kind of number. A function that
// returns a number (result_kinds.h) takes such a parameter as a `long long`
// or a `long double`: a call passes `1.0` as it is instead of boxing it, and
// the body computes with it as with an unboxed local.
//
// A parameter qualifies when every call of its function in the program is a
// direct call by the function's name whose argument at that place has the
// same kind by its form alone (a literal, a formula of literals), and the
// body only reads the parameter as a value (unboxed_locals.h's rules: never
// assigned, never handed on as a variable, never seen by a lambda or a
// nested function). A function named anywhere but as the callee of a call
// (a function value, an assignment, a nested function of the same name), a
// by-reference parameter, and a program that imports modules or holds what
// the scan does not know have none.
#ifndef KELA_GENERATOR_PARAMETER_KINDS_H
#define KELA_GENERATOR_PARAMETER_KINDS_H

#include <cstddef>
#include <map>
#include <vector>

#include "generator/cpp_kind.h"
#include "generator/global_kinds.h"
#include "generator/scope_facts.h"
#include "parser/ast.h"

struct ParameterKinds {
    std::map<const FunctionDefinitionStatement*, std::vector<CppKind>> functions;  // INTEGER, DECIMAL or ANY each

    // The kind every value of the function's parameter at `index` has, ANY
    // when it may hold any.
    CppKind of(const FunctionDefinitionStatement* function, std::size_t index) const;
};

ParameterKinds parameterKinds(const Program& program, const ScopeFacts& scopes, const GlobalScope& scope);

#endif  // KELA_GENERATOR_PARAMETER_KINDS_H
