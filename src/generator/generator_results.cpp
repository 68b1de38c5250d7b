// Functions whose value is always a number of one kind (result_kinds.h finds
// them) are written as a C++ function returning that number, and under the
// program's name a function that boxes it.
#include "generator/emit_text.h"
#include "generator/function_writer.h"
#include "generator/generator.h"
#include "generator/parameter_writer.h"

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
std::string FunctionWriter::numberFunctionHead(const FunctionDefinitionStatement* function,
                                               const std::string& parameters) {
    return std::string(plainType(generator.analyses.resultKinds.of(function))) + " " +
           generator.numberFunctionName(function) + "(" + parameters + ")";
}

// The program's name for a number-returning function: it boxes the number.
// A parameter the number function holds unboxed is taken out of its box:
// every call passes that kind.
void FunctionWriter::writeBoxingFunction(const FunctionDefinitionStatement* function) {
    ParameterWriter writer(generator);
    std::string parameters;
    std::string arguments;
    for (std::size_t i = 0; i < function->params.size(); ++i) {
        const std::string type = writer.parameterType(function, i);
        const std::string name = "_p" + std::to_string(i);
        const CppKind held = writer.heldParameterKind(function, i);
        parameters += (i > 0 ? ", " : "") + type + " " + name;
        arguments += i > 0 ? ", " : "";
        if (held != CppKind::ANY) {
            arguments += unboxedValue(Rendered{name, CppKind::ANY}, held);
        } else {
            arguments += type == "std::any" ? "std::move(" + name + ")" : name;
        }
    }
    out << "std::any " << generator.cppNames.functionName(function->name.value) << "(" << parameters << ") {\n";
    const Rendered number{generator.numberFunctionName(function) + "(" + arguments + ")",
                          generator.analyses.resultKinds.of(function)};
    out << "    return " << boxedText(number) << ";\n}\n\n";
}

// Console programs only: a web app's table of functions calls them with
// values of any kind.
const ParameterKinds& Generator::parameterKinds() {
    if (!analyses.parameterKinds) {
        std::map<std::string, bool> structNames;
        for (const auto& entry : tables.structs) structNames[entry.first] = true;
        for (const auto& entry : tables.abstractStructs) structNames[entry.first] = true;
        analyses.parameterKinds =
            state.globalsInSlots ? ::parameterKinds(program, scopes(), GlobalScope{tables.functionSignatures, structNames})
                                 : ParameterKinds();
    }
    return *analyses.parameterKinds;
}

// What a name a function returns is known to hold: its parameter's kind, or
// a program variable's held unboxed.
Generator::CppKind Generator::resultNameKind(const FunctionDefinitionStatement* function, const std::string& name) {
    for (std::size_t i = 0; i < function->params.size(); ++i) {
        if (function->params[i].name.value == name) return parameterKinds().of(function, i);
    }
    return globalKinds().kindOf(name);
}

// The kind of a parameter a number-returning function holds unboxed; ANY
// for one it holds in a std::any.
CppKind ParameterWriter::heldParameterKind(const FunctionDefinitionStatement* function, std::size_t index) {
    if (generator.analyses.resultKinds.of(function) == CppKind::ANY) return CppKind::ANY;
    return generator.parameterKinds().of(function, index);
}

std::string ParameterWriter::heldParameterType(const FunctionDefinitionStatement* function, std::size_t index) {
    const char* plain = plainType(heldParameterKind(function, index));
    return plain != nullptr ? plain : parameterType(function, index);
}

// The body of a number-returning function reads its held parameters as
// unboxed locals.
void ParameterWriter::holdParameters(const FunctionDefinitionStatement* function) {
    if (generator.current.returnKind == CppKind::ANY) return;
    for (std::size_t i = 0; i < function->params.size(); ++i) {
        const CppKind held = heldParameterKind(function, i);
        if (held != CppKind::ANY) generator.current.unboxed.locals[function->params[i].name.value] = held;
    }
}
