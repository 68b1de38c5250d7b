// What the generator knows of the function it is writing; empty between
// functions, and saved around a nested function while that is written.
#ifndef KELA_GENERATOR_FUNCTION_STATE_H
#define KELA_GENERATOR_FUNCTION_STATE_H

#include <map>
#include <set>
#include <string>

#include "generator/cpp_kind.h"
#include "generator/unboxed_locals.h"

struct FunctionState {
    std::string name;  // empty outside every function
    // The by-reference parameters: each may be another name for a program
    // variable or a caller's local.
    std::set<std::string> referenceParameters;
    // Its parameters and locals, with the variables of the loops being written.
    std::map<std::string, bool> locals;
    // Locals made by assignments; they keep their recorded types like
    // program-wide variables do.
    std::map<std::string, bool> assignedLocals;
    // Locals that hold a nested function; a call of such a name calls it.
    std::map<std::string, bool> localFunctions;
    CppKind returnKind = CppKind::ANY;  // what the returns of the body being written give
    UnboxedFacts unboxed;  // with the counting loop variables it writes
};

#endif  // KELA_GENERATOR_FUNCTION_STATE_H
