// The user's functions as the generator writes them: the declarations of
// those at file scope, top-level functions and methods, nested functions as
// local values, and the kind a function's name promises its returns
// (generator_functions.cpp, generator_scopes.cpp); a function whose value is
// always a number of one kind returns it, and a function of the program's
// name boxes it (generator_results.cpp).
#ifndef KELA_GENERATOR_FUNCTION_WRITER_H
#define KELA_GENERATOR_FUNCTION_WRITER_H

#include <sstream>
#include <string>

class Generator;
struct Expression;
struct FunctionDefinitionStatement;
struct FunctionState;

// Writes into the generator's output at its indentation, keeps the function
// being written in its FunctionState, and has it translate the bodies.
class FunctionWriter {
public:
    explicit FunctionWriter(Generator& generator);

    void writeFunctionPrototypes();
    // The functions the scopes made program-wide from blocks of the top level.
    void writeHoistedFunctions();
    // A function, or the method of the struct being written, at file scope.
    void writeTopLevelFunction(const FunctionDefinitionStatement* function);
    void writeNestedFunction(const FunctionDefinitionStatement* function);
    void checkReturnKind(const Expression* value);

private:
    void writeFunctionBody(const FunctionDefinitionStatement* function, const std::string& defaultReturn);
    std::string parameterList(const FunctionDefinitionStatement* function, bool method);
    std::string numberFunctionHead(const FunctionDefinitionStatement* function, const std::string& parameters);
    void writeBoxingFunction(const FunctionDefinitionStatement* function);

    Generator& generator;
    std::stringstream& out;
    FunctionState& current;
};

#endif  // KELA_GENERATOR_FUNCTION_WRITER_H
