// User functions: top-level functions and struct methods at file scope,
// nested functions as local function values, and return statements.
//
// A function's locals are declared at its start: its parameters, the names
// its body assigns that the top level does not (so every call has its own),
// and its nested functions. Declaring them up front keeps them valid in every
// block of the body, whatever block assigns them first.
#include "generator/emit_text.h"
#include "generator/function_writer.h"
#include "generator/generator.h"
#include "generator/parameter_writer.h"
#include "generator/variable_writer.h"

void Generator::visitFunctionDefinitionStatement(const FunctionDefinitionStatement* function) {
    if (!current.name.empty()) {
        FunctionWriter(*this).writeNestedFunction(function);
        return;
    }
    if (writingStruct.name.empty()) {
        // A later definition of the same name replaces this one.
        const FunctionDefinitionStatement* last = scopes().lastDefinition(function->name.value);
        if (last != nullptr && last != function) return;
    }
    FunctionWriter(*this).writeTopLevelFunction(function);
}

void Generator::checkParameterNames(const std::vector<std::string>& names, int line) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (names[i] == names[j]) பிழை("கெல-232", line, "'" + names[i] + "'");
        }
    }
}

FunctionWriter::FunctionWriter(Generator& generator)
    : generator(generator), out(generator.out), current(generator.current) {}

// Declares the parameters as locals. A method receives its object as the
// pointer `_self`; the self word is an ordinary local value holding it.
std::string FunctionWriter::parameterList(const FunctionDefinitionStatement* function, bool method) {
    std::vector<std::string> names;
    for (const Param& param : function->params) names.push_back(param.name.value);
    generator.checkParameterNames(names, function->line);
    std::string list;
    for (std::size_t i = 0; i < function->params.size(); ++i) {
        const Param& param = function->params[i];
        current.locals[param.name.value] = true;
        if (param.isByRef) current.referenceParameters.insert(param.name.value);
        if (i > 0) list += ", ";
        if (method && i == 0) {
            list += "std::shared_ptr<_StructBase> _self";
        } else {
            list += "[[maybe_unused]] " + (method ? std::string(param.isByRef ? "std::any&" : "std::any")
                                                  : ParameterWriter(generator).heldParameterType(function, i)) +
                    " " + generator.cppNames.localName(param.name.value);
        }
    }
    return list;
}

void FunctionWriter::writeTopLevelFunction(const FunctionDefinitionStatement* function) {
    const bool method = !generator.writingStruct.name.empty();
    const std::string emitted =
        method ? generator.cppNames.methodName(generator.writingStruct.name, function->name.value)
               : generator.cppNames.functionName(function->name.value);
    current.name = function->name.value;
    current.locals.clear();
    current.referenceParameters.clear();
    current.assignedLocals.clear();
    current.localFunctions.clear();
    generator.facts.functions.push_back(
        {method ? generator.writingStruct.name + "." + function->name.value : function->name.value, function->line});
    generator.state.emittedFunctions.push_back(emitted);
    current.returnKind = method ? CppKind::ANY : generator.analyses.resultKinds.of(function);
    if (current.returnKind != CppKind::ANY) {
        out << numberFunctionHead(function, parameterList(function, method)) << " {\n";
    } else {
        out << "std::any " << emitted << "(" << parameterList(function, method) << ") {\n";
    }
    ++generator.indentLevel;
    generator.indent();
    out << "CallTracker _tracker(" << generator.fileLiteral() << ");\n";
    generator.indent();
    out << "_StmtLineKeeper _line_keeper;\n";
    if (method && !function->params.empty()) {
        generator.indent();
        out << "std::any " << generator.cppNames.localName(function->params[0].name.value) << " = _self;\n";
    }
    // A number-returning body ends in a return: its end is never reached.
    writeFunctionBody(function,
                      current.returnKind != CppKind::ANY ? "return {};" : "return std::any(); // Default return");
    --generator.indentLevel;
    generator.indent();
    out << "}\n\n";
    if (current.returnKind != CppKind::ANY) writeBoxingFunction(function);
    current.returnKind = CppKind::ANY;
    current.name.clear();
    current.locals.clear();
    current.referenceParameters.clear();
    current.assignedLocals.clear();
    current.localFunctions.clear();
    current.unboxed = UnboxedFacts();
}

void FunctionWriter::writeFunctionBody(const FunctionDefinitionStatement* function,
                                       const std::string& defaultReturn) {
    std::map<std::string, bool> nested;
    const std::map<std::string, bool> names =
        bodyLocalNames(function->body.get(), function->params, generator.scopes(), nested);
    std::set<std::string> own;
    for (const auto& name : names) {
        if (!current.locals.count(name.first) && !nested.count(name.first)) own.insert(name.first);
    }
    // A call of a nested function, or of a function value, reaches no number function.
    const auto callKind = [&](const std::string& name) {
        return nested.count(name) || current.localFunctions.count(name) ? CppKind::ANY : generator.callResultKind(name);
    };
    current.unboxed = unboxedLocals(function->body.get(), own,
                                    UnboxedScope{generator.tables.functionSignatures, generator.writingStruct.written,
                                                 current.locals, current.localFunctions, callKind});
    ParameterWriter(generator).holdParameters(function);
    for (const auto& name : names) {
        if (current.locals.count(name.first)) continue;  // a parameter, or a captured local of the enclosing function
        generator.indent();
        const std::string declaration = VariableWriter(generator).unboxedDeclaration(name.first);
        out << (declaration.empty() ? "std::any " + generator.cppNames.localName(name.first) + ";" : declaration)
            << "\n";
        if (!nested.count(name.first)) {
            current.locals[name.first] = true;
            current.assignedLocals[name.first] = true;
        }
    }
    if (function->body) generator.visitBlockStatement(function->body.get());
    out << "\n";
    generator.indent();
    out << defaultReturn << "\n";
}

// A function defined inside another is a local value of that function. It
// sees the enclosing locals as they are when it is defined; by-reference
// marks do not apply to it.
void FunctionWriter::writeNestedFunction(const FunctionDefinitionStatement* function) {
    std::vector<std::string> names;
    for (const Param& param : function->params) names.push_back(param.name.value);
    generator.checkParameterNames(names, function->line);
    std::string types;
    std::string params;
    for (std::size_t i = 0; i < names.size(); ++i) {
        types += i > 0 ? ", std::any" : "std::any";
        params += (i > 0 ? ", [[maybe_unused]] std::any " : "[[maybe_unused]] std::any ") +
                  generator.cppNames.localName(names[i]);
    }
    generator.indent();
    out << generator.cppNames.localName(function->name.value) << " = std::any(std::function<std::any(" << types
        << ")>([=](" << params << ") mutable -> std::any {\n";
    ++generator.indentLevel;
    generator.indent();
    out << "CallTracker _tracker(" << generator.fileLiteral() << ");\n";
    generator.indent();
    out << "_StmtLineKeeper _line_keeper;\n";
    const std::string savedFunction = current.name;
    const auto savedUnboxed = current.unboxed;
    const auto savedLocals = current.locals;
    const auto savedAssigned = current.assignedLocals;
    const auto savedFunctions = current.localFunctions;
    const CppKind savedReturnKind = current.returnKind;
    current.returnKind = CppKind::ANY;
    current.name = function->name.value;
    for (const std::string& name : names) {
        current.locals[name] = true;
        current.assignedLocals.erase(name);
        current.localFunctions.erase(name);
    }
    writeFunctionBody(function, "return std::any();");
    current.returnKind = savedReturnKind;
    current.name = savedFunction;
    current.unboxed = savedUnboxed;
    current.locals = savedLocals;
    current.assignedLocals = savedAssigned;
    current.localFunctions = savedFunctions;
    --generator.indentLevel;
    generator.indent();
    out << "}));\n";
    current.locals[function->name.value] = true;
    current.localFunctions[function->name.value] = true;
    current.assignedLocals.erase(function->name.value);
}

// A function whose name promises a kind of result may not return another.
void FunctionWriter::checkReturnKind(const Expression* value) {
    const std::string& name = current.name;
    const VarType type = generator.inferExpressionType(value);
    auto fail = [&](const std::string& message) {
        generator.பிழை("கெல-334", generator.lineOf(value), "'" + name + message);
    };
    if (name.find("_எண்") != std::string::npos || name == "எண்") {
        if (type == VarType::STRING || type == VarType::LIST || type == VarType::MAP || type == VarType::OBJECT) {
            fail("' ஒரு 'எண்' (Number)-ஐ அனுப்ப வேண்டும், ஆனால் வேறொன்றை அனுப்பியுள்ளது.");
        }
    } else if (name.find("_உரை") != std::string::npos || name == "உரை") {
        if (type == VarType::INTEGER || type == VarType::DECIMAL || type == VarType::LIST || type == VarType::MAP) {
            fail("' ஒரு 'உரை' (String)-ஐ அனுப்ப வேண்டும், ஆனால் வேறொன்றை அனுப்பியுள்ளது.");
        }
    } else if (name.find("_பட்டியல்") != std::string::npos || name == "பட்டியல்") {
        if (type != VarType::LIST && type != VarType::ANY) fail("' ஒரு 'பட்டியல்' (List)-ஐ அனுப்ப வேண்டும்.");
    }
}

namespace {

// The statements of `[&]() -> std::any { BODY }()` when that call is the
// whole of `text`, else "". Braces inside literals are passed over.
std::string sequencedBody(const std::string& text) {
    const std::string opening = "[&]() -> std::any { ";
    const std::string closing = "}()";
    if (text.compare(0, opening.size(), opening) != 0 || text.size() < opening.size() + closing.size() ||
        text.compare(text.size() - closing.size(), closing.size(), closing) != 0) {
        return "";
    }
    int depth = 0;
    char quote = 0;
    for (std::size_t i = opening.size() - 2; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            if (i != text.size() - closing.size()) return "";
            return text.substr(opening.size(), i - opening.size());
        }
    }
    return "";
}

}  // namespace

void Generator::visitReturnStatement(const ReturnStatement* statement) {
    const Expression* value = statement->value.get();
    if (!current.name.empty() && value != nullptr) FunctionWriter(*this).checkReturnKind(value);
    if (current.name.empty() && state.inMainPart) {
        out << "return false";  // the part of main tells main to end
    } else if (current.name.empty()) {
        out << "return 0; // C++ main requires int";
    } else if (value != nullptr && current.returnKind != CppKind::ANY) {
        out << "return " << unboxedValue(render(value), current.returnKind);
    } else if (value != nullptr) {
        const std::string text = render(value).text;
        // A variable of the function itself is returned as it stands, so
        // that C++ moves it out (it dies with the call) instead of copying a
        // whole list or text. By-reference parameters and the values a nested
        // function keeps between calls are not its own: C++ copies those.
        const auto* variable = as<VariableAccess>(value);
        // Operands sequenced for the returned operation are the function's
        // own statements: no lambda is called for them.
        const std::string body = sequencedBody(text);
        if (variable && current.locals.count(variable->name) && text == cppNames.localName(variable->name)) {
            out << "return " << text;
        } else if (!body.empty()) {
            out << "{ " << body << "}";
        } else {
            out << "return std::any(" << text << ")";
        }
    } else {
        out << "return std::any()";
    }
}
