// Where each variable lives (scope_facts.h), as the translation asks it: the
// program's scopes, found once on first use, and the functions they make
// program-wide, declared and written beside the others.
#include "generator/function_writer.h"
#include "generator/generator.h"
#include "generator/parameter_writer.h"

const ScopeFacts& Generator::scopes() {
    if (!analyses.scopes) analyses.scopes = analyseScopes(program);
    return *analyses.scopes;
}

bool Generator::isKnownVariable(const std::string& name) {
    return current.locals.count(name) > 0 || types.isRecorded(name) || scopes().assignedAnywhere(name);
}

// Every function that is emitted at file scope is declared first, so that
// functions and methods may call each other in any order.
void FunctionWriter::writeFunctionPrototypes() {
    const ScopeFacts& facts = generator.scopes();
    for (const auto& entry : facts.lastFunctionDefinition) {
        const FunctionDefinitionStatement* function = entry.second;
        ParameterWriter parameters(generator);
        std::string types;
        std::string heldTypes;
        for (std::size_t i = 0; i < function->params.size(); ++i) {
            types += (i > 0 ? ", " : "") + parameters.parameterType(function, i);
            heldTypes += (i > 0 ? ", " : "") + parameters.heldParameterType(function, i);
        }
        out << "std::any " << generator.cppNames.functionName(function->name.value) << "(" << types << ");\n";
        if (generator.analyses.resultKinds.of(function) != CppKind::ANY) {
            out << numberFunctionHead(function, heldTypes) << ";\n";
        }
    }
    if (!facts.lastFunctionDefinition.empty()) out << "\n";
}

void FunctionWriter::writeHoistedFunctions() {
    for (const FunctionDefinitionStatement* function : generator.scopes().hoistedFunctions) {
        if (generator.scopes().lastDefinition(function->name.value) == function) writeTopLevelFunction(function);
    }
}
