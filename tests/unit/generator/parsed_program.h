// A small program parsed for the tests of the generator's analyses, which
// take the tree, not a generator.
#ifndef KELA_TEST_PARSED_PROGRAM_H
#define KELA_TEST_PARSED_PROGRAM_H

#include <map>
#include <string>
#include <vector>

#include "parser/ast.h"

struct ParsedProgram {
    Program program;
    std::map<std::string, std::vector<Param>> functionSignatures;
    std::map<std::string, bool> structNames;

    explicit ParsedProgram(const std::string& source);

    // The top-level function of that name; null when there is none.
    const FunctionDefinitionStatement* function(const std::string& name) const;
    // The value of the program's first statement, an assignment `x = value`.
    const Expression* firstAssignedValue() const;
};

#endif  // KELA_TEST_PARSED_PROGRAM_H
