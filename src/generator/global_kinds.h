// Program variables held in their own C++ type. A program variable is an
// entry of the program's table of variables, shared by every function; a
// seed changed on every call (`விதை = (விதை பெருக்கு 3877 கூட்டு 29573) மீதி
// 139968`) is boxed and unboxed at each step there. One that can only ever
// hold whole numbers, or only decimals, is a `long long` or a `long double`
// of its own instead, as an unboxed local is (unboxed_locals.h).
//
// A variable qualifies when the scan of the whole program proves of it:
//   - its first mention at the top level is a plain assignment standing
//     directly at the top level, and no statement before it, nor its value,
//     can run code of the program (a function, a method, a function value,
//     a constructor), so no read can find it without a value;
//   - every assignment anywhere (the top level, every function) gives it the
//     same kind, read with the kinds of the other variables that qualify;
//   - it is only ever read as a value or assigned: never handed on as a
//     variable (a by-reference argument, an indexed or appended store, a
//     member, a loop's or a catch clause's name, the callee of a call), never
//     mentioned by a lambda, a nested function or a method, never the name of
//     a function, a structure or a parameter.
// A program that imports modules, names `காட்சி_நிலை` (whose members are
// program variables by their names) or holds a statement the scan does not
// know (web apps' parts, the database) has none.
#ifndef KELA_GENERATOR_GLOBAL_KINDS_H
#define KELA_GENERATOR_GLOBAL_KINDS_H

#include <map>
#include <string>
#include <vector>

#include "generator/cpp_kind.h"
#include "generator/scope_facts.h"
#include "parser/ast.h"

struct GlobalKinds {
    std::map<std::string, CppKind> globals;  // each INTEGER or DECIMAL

    // The variable's kind, ANY for one held in a std::any.
    CppKind kindOf(const std::string& name) const;
};

// The program's functions and structures as the parser found them.
struct GlobalScope {
    const std::map<std::string, std::vector<Param>>& functionSignatures;
    const std::map<std::string, bool>& structNames;
};

GlobalKinds globalKinds(const Program& program, const ScopeFacts& scopes, const GlobalScope& scope);

#endif  // KELA_GENERATOR_GLOBAL_KINDS_H
