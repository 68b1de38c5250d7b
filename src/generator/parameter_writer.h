// The parameters of the user's functions and the arguments of their calls as
// the generator writes them: received without a copy (generator_sharing.cpp),
// held unboxed by a number-returning function (generator_results.cpp), and
// passed by value or by reference (generator_calls.cpp).
#ifndef KELA_GENERATOR_PARAMETER_WRITER_H
#define KELA_GENERATOR_PARAMETER_WRITER_H

#include <cstddef>
#include <string>
#include <vector>

#include "generator/generator.h"

// Has the generator render the arguments; the texts it forms are handed
// back, not written.
class ParameterWriter {
public:
    using Rendered = Generator::Rendered;

    explicit ParameterWriter(Generator& generator);

    std::string parameterType(const FunctionDefinitionStatement* function, std::size_t index);
    CppKind heldParameterKind(const FunctionDefinitionStatement* function, std::size_t index);
    std::string heldParameterType(const FunctionDefinitionStatement* function, std::size_t index);
    void holdParameters(const FunctionDefinitionStatement* function);
    // The arguments as values, in order; a by-reference parameter gets the variable.
    std::vector<Rendered> callArguments(const CallExpression* call, const std::vector<Param>* params,
                                        std::size_t skip, std::vector<bool>& references);
    void copyArgumentsTheCallWrites(std::vector<Rendered>& arguments, const CallExpression* call,
                                    const FunctionDefinitionStatement* function);

private:
    std::string byReferenceArgument(const CallExpression* call, const Expression* argument);

    Generator& generator;
};

#endif  // KELA_GENERATOR_PARAMETER_WRITER_H
