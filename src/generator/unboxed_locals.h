// Locals held in their own C++ type. A value of the language lives in a
// std::any, and a decimal in one is a block of the heap; a local that can only
// ever hold whole numbers, or only decimals, is a `long long` or a `long double`
// instead, and is boxed only where its value leaves for a place that holds any
// kind (a list, a map, a call).
//
// A local qualifies when the scan of its function's body proves three things
// of it: it is first met as a plain assignment, in a block that every later
// mention lies inside (so no read can see it unassigned, and a read of an
// unassigned name, which gives nothing, never happens); every assignment gives
// it the same kind; and it is only ever read as a value, never handed on as a
// variable (a by-reference argument, an indexed or appended store, a member,
// the callee of a call) nor mentioned by a lambda or a nested function. A
// counting loop's variable qualifies when its body only reads it.
#ifndef KELA_GENERATOR_UNBOXED_LOCALS_H
#define KELA_GENERATOR_UNBOXED_LOCALS_H

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/cpp_kind.h"
#include "parser/ast.h"

// The names around a function body that decide how its calls receive their
// arguments: the program's functions and structs, and the function's own
// parameters and captured locals with those of them that hold a function.
struct UnboxedScope {
    const std::map<std::string, std::vector<Param>>& functionSignatures;
    const std::map<std::string, bool>& structNames;
    const std::map<std::string, bool>& locals;
    const std::map<std::string, bool>& localFunctions;
    // The kind a call by the name gives (ANY for any value), when known.
    std::function<CppKind(const std::string&)> callKind = nullptr;
};

// Which locals of one function body, and which of its counting loops, hold
// their values unboxed. The writer of the body adds and removes the variable
// of each counting loop it writes as one.
struct UnboxedFacts {
    std::map<std::string, CppKind> locals;  // each INTEGER or DECIMAL
    std::set<const ForStatement*> loops;    // counting loops whose variable is a long long

    // The local's kind, ANY for one held in a std::any.
    CppKind kindOf(const std::string& name) const;
    bool countsUnboxed(const ForStatement* loop) const { return loops.count(loop) > 0; }
};

// Decides it for the body's own locals named by `candidateNames`; nothing for
// a null body or one holding a statement or expression the scan does not know.
UnboxedFacts unboxedLocals(const BlockStatement* body, const std::set<std::string>& candidateNames,
                           const UnboxedScope& scope);

// Whether the built-in receives its argument at `index` as a value (not the
// variable itself); false for a name that is no built-in. Kept with the table
// of built-ins (generator_builtins.cpp).
bool builtinTakesValue(const std::string& name, std::size_t index);

#endif  // KELA_GENERATOR_UNBOXED_LOCALS_H
