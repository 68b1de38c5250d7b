// Where each variable lives. A name that the top level of the program assigns
// is program-wide: it stays in global_vars, and every function that assigns
// it updates that one value. A name that only function bodies assign is local
// to each call of the function, so a recursive call cannot overwrite the
// caller's value. Functions defined inside blocks of the top level are
// emitted beside the other functions, since the parser made them global.
#ifndef KELA_GENERATOR_SCOPE_FACTS_H
#define KELA_GENERATOR_SCOPE_FACTS_H

#include <map>
#include <string>
#include <vector>

#include "parser/ast.h"

struct ScopeFacts {
    std::map<std::string, bool> topLevelAssigned;  // names the top level assigns
    std::map<std::string, bool> anywhereAssigned;  // names assigned anywhere
    // The definition a call of each program-wide function reaches: the last
    // one written, at the top level or in one of its blocks.
    std::map<std::string, const FunctionDefinitionStatement*> lastFunctionDefinition;
    std::vector<const FunctionDefinitionStatement*> hoistedFunctions;  // defined in top-level blocks

    bool assignedAtTopLevel(const std::string& name) const { return topLevelAssigned.count(name) > 0; }
    bool assignedAnywhere(const std::string& name) const { return anywhereAssigned.count(name) > 0; }
    // Null for a name no program-wide function has.
    const FunctionDefinitionStatement* lastDefinition(const std::string& name) const;
    bool isHoisted(const FunctionDefinitionStatement* function) const;
};

ScopeFacts analyseScopes(const Program& program);

// The names a function body makes its own: those it assigns that the top
// level does not, and its nested functions (also added to
// `nestedFunctions`), but not its parameters.
std::map<std::string, bool> bodyLocalNames(const BlockStatement* body, const std::vector<Param>& params,
                                           const ScopeFacts& scopes, std::map<std::string, bool>& nestedFunctions);

#endif  // KELA_GENERATOR_SCOPE_FACTS_H
