// Parameters received without a copy. A value parameter is the callee's own
// copy of the argument; when the callee can never tell a copy from the
// caller's value, it receives that value itself (`const std::any&`) and a
// list passed down a recursion is not copied at every level.
//
// The callee cannot tell them apart when it never writes the parameter (nor
// an element of it) and nothing that runs during the call writes storage the
// caller's value may live in: the callee and every function it calls write
// only their own locals and program-wide variables named in their bodies,
// take nothing by reference, touch no object fields and call no function
// values, methods or constructors. Anything the scan does not know makes the
// function keep its copies. A call passes a copy of an argument that lives in
// a program-wide variable the call may write (generator_sharing.cpp): a
// function that adds up into a global still reads the lists given to it
// where they are.
#ifndef KELA_GENERATOR_SHARED_PARAMETERS_H
#define KELA_GENERATOR_SHARED_PARAMETERS_H

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/scope_facts.h"
#include "parser/ast.h"

// A built-in that reads its operands and writes nothing.
bool isReadingBuiltin(const std::string& name);

struct SharingFacts {
    // For each program-wide function that writes nothing of its callers',
    // whether each of its parameters is received without a copy.
    std::map<const FunctionDefinitionStatement*, std::vector<bool>> shared;
    // Of those, the program-wide variables each writes (or writes into),
    // itself or through the functions it calls; absent when there are none.
    std::map<const FunctionDefinitionStatement*, std::set<std::string>> globalsWritten;

    bool isShared(const FunctionDefinitionStatement* function, std::size_t index) const;
    // Whether a call may write the program-wide variable `name`: any name, for
    // a function whose writes are not all known.
    bool mayWrite(const FunctionDefinitionStatement* function, const std::string& name) const;
    // The function writes nothing but its own locals, nor does anything it calls.
    bool writesOnlyItsOwn(const FunctionDefinitionStatement* function) const {
        return shared.count(function) > 0 && globalsWritten.count(function) == 0;
    }
};

// For the program-wide functions of `scopes`; `structNames` are the
// structures known so far, whose names call constructors.
SharingFacts sharedParameters(const ScopeFacts& scopes,
                              const std::map<std::string, std::vector<Param>>& functionSignatures,
                              const std::map<std::string, bool>& structNames);

#endif  // KELA_GENERATOR_SHARED_PARAMETERS_H
