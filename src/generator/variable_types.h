// Static type inference: what the translator knows about an expression's
// value before the program runs. It chooses the checks of operations and of
// function results; it never decides how a value is stored. The types of
// variables are those their assignments gave them, as far as the translation
// has reached.
#ifndef KELA_GENERATOR_VARIABLE_TYPES_H
#define KELA_GENERATOR_VARIABLE_TYPES_H

#include <functional>
#include <map>
#include <string>

#include "parser/ast.h"
#include "parser/var_type.h"

struct TypeFacts {
    // The type each program-wide variable, and each local made by an
    // assignment, was last given.
    std::map<std::string, VarType> recorded;

    bool isRecorded(const std::string& name) const { return recorded.count(name) > 0; }
    // The type of a read of the name where `locals` are the function's and
    // `assignedLocals` those of them made by assignment.
    VarType typeOf(const std::string& name, const std::map<std::string, bool>& locals,
                   const std::map<std::string, bool>& assignedLocals) const;
};

// The point the translation has reached, as the inference sees it.
struct TypeScope {
    const TypeFacts& facts;
    const std::map<std::string, bool>& locals;
    const std::map<std::string, bool>& assignedLocals;
    const std::map<std::string, bool>& structNames;
    bool inStruct;  // inside a structure's methods, where the self word is an object
    // Reports the self word read outside a structure; does not return.
    std::function<void(const Expression*)> refuseSelf;
};

VarType inferType(const Expression* expression, const TypeScope& scope);

// The type of a two-operand operation with the word `word` on values of the
// given types (also the type a compound assignment leaves behind).
VarType operationType(const std::string& word, VarType left, VarType right);

// The word a method reads its own object by.
bool isSelfWord(const std::string& name);

#endif  // KELA_GENERATOR_VARIABLE_TYPES_H
