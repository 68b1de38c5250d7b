// Where each variable lives (scope_facts.h), as the translation asks it: the
// program's scopes, found once on first use, and the functions they make
// program-wide, declared and written beside the others.
#include "generator/generator.h"

const ScopeFacts& Generator::scopes() {
    if (!analyses.scopes) analyses.scopes = analyseScopes(program);
    return *analyses.scopes;
}

bool Generator::isKnownVariable(const std::string& name) {
    return current.locals.count(name) > 0 || types.isRecorded(name) || scopes().assignedAnywhere(name);
}

// Every function that is emitted at file scope is declared first, so that
// functions and methods may call each other in any order.
void Generator::writeFunctionPrototypes() {
    const ScopeFacts& facts = scopes();
    for (const auto& entry : facts.lastFunctionDefinition) {
        const FunctionDefinitionStatement* function = entry.second;
        std::string types;
        std::string heldTypes;
        for (std::size_t i = 0; i < function->params.size(); ++i) {
            types += (i > 0 ? ", " : "") + parameterType(function, i);
            heldTypes += (i > 0 ? ", " : "") + heldParameterType(function, i);
        }
        out << "std::any " << cppNames.functionName(function->name.value) << "(" << types << ");\n";
        if (analyses.resultKinds.of(function) != CppKind::ANY) out << numberFunctionHead(function, heldTypes) << ";\n";
    }
    if (!facts.lastFunctionDefinition.empty()) out << "\n";
}

void Generator::writeHoistedFunctions() {
    for (const FunctionDefinitionStatement* function : scopes().hoistedFunctions) {
        if (scopes().lastDefinition(function->name.value) == function) writeTopLevelFunction(function);
    }
}
