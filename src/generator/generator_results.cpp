// Functions whose value is always a number of one kind (result_kinds.h finds
// them) are written as a C++ function returning that number, and under the
// program's name a function that boxes it.
#include "generator/emit_text.h"
#include "generator/generator.h"

// The kind a call of the program-wide function `name` gives, as the function
// the call reaches is written.
Generator::CppKind Generator::callResultKind(const std::string& name) {
    const FunctionDefinitionStatement* definition = scopes().lastDefinition(name);
    if (definition == nullptr || writingStruct.written.count(name)) return CppKind::ANY;
    return analyses.resultKinds.of(definition);
}

std::string Generator::numberFunctionName(const FunctionDefinitionStatement* function) {
    return cppNames.numberFunctionName(function->name.value);
}

// The declaration of the number-returning function, without the ";" or body.
std::string Generator::numberFunctionHead(const FunctionDefinitionStatement* function, const std::string& parameters) {
    return std::string(plainType(analyses.resultKinds.of(function))) + " " + numberFunctionName(function) + "(" + parameters + ")";
}

// The program's name for a number-returning function: it boxes the number.
void Generator::writeBoxingFunction(const FunctionDefinitionStatement* function) {
    std::string parameters;
    std::string arguments;
    for (std::size_t i = 0; i < function->params.size(); ++i) {
        const std::string type = parameterType(function, i);
        const std::string name = "_p" + std::to_string(i);
        parameters += (i > 0 ? ", " : "") + type + " " + name;
        arguments += (i > 0 ? ", " : "") + (type == "std::any" ? "std::move(" + name + ")" : name);
    }
    out << "std::any " << cppNames.functionName(function->name.value) << "(" << parameters << ") {\n";
    out << "    return " << boxedText(Rendered{numberFunctionName(function) + "(" + arguments + ")", analyses.resultKinds.of(function)})
        << ";\n}\n\n";
}
