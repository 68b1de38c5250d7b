// Calls, decided in a fixed order: methods of input fields, function values
// called on the spot, members (object methods, time texts, list append), user
// functions, struct constructors, built-ins, and function values held in
// variables. A nested function, being a local value, is called as one even
// where a program-wide function has its name.
#include "cpp_text/cpp_literal.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/parameter_writer.h"
#include "generator/struct_writer.h"

namespace {

const char* const kConstructor = "துவக்கம்";

std::string countText(std::size_t count) { return std::to_string(count); }

}  // namespace

void Generator::visitCallExpression(const CallExpression* call) {
    const Expression* callee = call->callee.get();
    auto* member = as<GetExpression>(callee);
    if (member && visitInputFieldCall(call, member)) return;
    if (as<LambdaExpression>(callee) || as<GroupingExpression>(callee)) {
        return writeValueCall(call, render(callee), callee);
    }
    if (member) return visitMemberCall(call, member);
    auto* variable = as<VariableAccess>(callee);
    if (variable == nullptr) throw_static_error("கெல-399", "Unknown call expression");
    const std::string& name = variable->name;
    // The parser writes an indexed assignment as a call of this name with a
    // callee that has no line; a user's function, struct or local of the same
    // name must not take the store over.
    if (name == "_set_index_internal" && variable->line == 0 && visitBuiltinCall(call, name)) return;
    const Rendered value{variableText(name, lineOf(call)), CppKind::ANY};
    if (current.locals.count(name) && current.localFunctions.count(name)) return writeValueCall(call, value, callee);
    if (tables.functionSignatures.count(name)) return visitUserFunctionCall(call, name);
    if (writingStruct.written.count(name)) return visitConstructorCall(call, name);
    if (visitBuiltinCall(call, name)) return;
    // A program-wide variable may hold a function even where it is called
    // before the statement that assigns it has been translated.
    if (current.locals.count(name) || types.isRecorded(name) || scopes().assignedAtTopLevel(name)) {
        return writeValueCall(call, value, callee);
    }
    // No function, structure, built-in or variable has the name anywhere.
    பிழை("கெல-332", lineOf(call), "'" + name + "' என்ற செயல் எங்கும் வரையறுக்கப்படவில்லை",
        "'" + name + "' ஐ அழைக்கும் முன்னாடி 'செயல் " + name +
            "(…):' என்று அதை வரையறு மச்சி; வேற கோப்புல இருந்தா அதை 'நூஇறக்கி' செய், இல்லைன்னா பெயரின் "
            "எழுத்துக்களைச் சரிபார்.");
}

// A call of the name reaches the built-in of that name, if there is one: no
// nested function, function of the program or structure has taken the name.
bool Generator::callsBuiltin(const std::string& name) {
    return !(current.locals.count(name) && current.localFunctions.count(name)) && !tables.functionSignatures.count(name) &&
           !writingStruct.written.count(name);
}

// A function value called with the arguments; a value that is not a function
// of that many parameters is the run-time error 332 at the call's line.
void Generator::writeValueCall(const CallExpression* call, const Rendered& callee, const Expression* calleeSource) {
    std::vector<Rendered> operands{callee};
    std::vector<const Expression*> sources{calleeSource};
    for (const ExpressionPtr& argument : call->arguments) {
        operands.push_back(render(argument.get()));
        sources.push_back(argument.get());
    }
    const std::string prologue = sequenceOperands(operands, sources, {});
    std::string text = "fn_call_value(" + boxedText(operands[0]) + ", " + fileLiteral() + ", " +
                       std::to_string(lineOf(call));
    for (std::size_t i = 1; i < operands.size(); ++i) text += ", " + boxedText(operands[i]);
    CppKind kind = CppKind::ANY;
    out << withPrologue(prologue, text + ")", kind);
    state.lastKind = kind;
}

bool Generator::visitInputFieldCall(const CallExpression* call, const GetExpression* member) {
    auto* field = as<VariableAccess>(member->object.get());
    const std::string& word = member->member.value;
    if (field == nullptr || (word != "பிழைசெய்தி" && word != "பிழை_அழி" && word != "கொண்டுள்ளது" &&
                             word != "தொடக்கம்" && word != "முடிவு")) {
        return false;
    }
    const std::string id = cppStringLiteral(field->name);
    const std::string text =
        "fn_any_to_string(" + (call->arguments.empty() ? "std::any(std::string())" : anyText(call->arguments[0].get())) + ")";
    if (word == "பிழைசெய்தி") {
        out << "(g_inputErrors[" << id << "] = " << text << ")";
        state.lastKind = CppKind::TEXT;
    } else if (word == "பிழை_அழி") {
        out << "g_inputErrors.erase(" << id << ")";
        state.lastKind = CppKind::OTHER;
    } else if (word == "கொண்டுள்ளது") {
        out << "std::any(g_inputValues[" << id << "].find(" << text << ") != std::string::npos)";
        state.lastKind = CppKind::ANY;
    } else if (word == "தொடக்கம்") {
        out << "std::any(g_inputValues[" << id << "].find(" << text << ") == 0)";
        state.lastKind = CppKind::ANY;
    } else {
        out << "([&]() -> std::any { std::string _s = g_inputValues[" << id << "]; std::string _sub = " << text
            << "; if (_s.length() >= _sub.length()) { return std::any(0 == _s.compare(_s.length() - _sub.length(), "
               "_sub.length(), _sub)); } return std::any(false); })()";
        state.lastKind = CppKind::ANY;
    }
    return true;
}

void Generator::visitMemberCall(const CallExpression* call, const GetExpression* member) {
    const std::string& word = member->member.value;
    const int line = lineOf(call);
    if (inferExpressionType(member->object.get()) == VarType::OBJECT) {
        CppKind kind = CppKind::ANY;
        const std::string access = StructWriter(*this).memberReadText(member, kind);
        return writeValueCall(call, Rendered{access, kind}, member);
    }
    auto* clock = as<VariableAccess>(member->object.get());
    if (clock && clock->name == "நேரம்" && word == "வினாடிகள்") {
        if (!call->arguments.empty()) throw_static_error("கெல-331", "'நேரம்.வினாடிகள்()' arguments எதையும் ஏற்காது.");
        out << "fn_நேரம்_வினாடிகள்()";
        state.lastKind = CppKind::ANY;
        return;
    }
    if (word == "தேதி" || word == "நேரம்" || word == "முழுவதும்") {
        out << "std::any(fn_" << word << "(std::any_cast<std::tm*>(" << anyText(member->object.get()) << ")))";
        state.lastKind = CppKind::ANY;
        return;
    }
    if (word == "சேர்") {
        if (call->arguments.size() != 1) பிழை("கெல-331", line, "'.சேர்()' 1 argument மட்டுமே ஏற்கும்.");
        const std::string list = referenceText(member->object.get());
        out << "fn_list_append(" << list << ", " << anyText(call->arguments[0].get()) << ", " << fileLiteral() << ", "
            << line << ")";
        state.lastKind = CppKind::ANY;
        return;
    }
    // A method is found only on an object whose structure is known here: a
    // variable given a constructor's value. Through a field, a parameter, a
    // list element or a return value it is not.
    பிழை("கெல-332", line,
        "'" + word + "' என்பது ஒரு function இல்லை; எந்தக் கட்டமைப்பு உருவாக்கிய பொருள் என்று தெரிந்த மாறியில் "
        "மட்டும் தான் செயல் முறையை அழைக்க முடியும்");
}

// A by-reference parameter receives the variable itself: the caller's local,
// or its entry in global_vars (made when missing).
std::string ParameterWriter::byReferenceArgument(const CallExpression* call, const Expression* argument) {
    auto* variable = as<VariableAccess>(argument);
    if (variable == nullptr || !generator.isKnownVariable(variable->name)) {
        generator.பிழை("கெல-331", generator.lineOf(call), "'மாற்று' parameter-க்கு ஒரு மாறி (Variable)-ஐ மட்டும் தான் அனுப்ப முடியும்.");
    }
    return generator.variableText(variable->name, generator.lineOf(call));
}

std::vector<Generator::Rendered> ParameterWriter::callArguments(const CallExpression* call,
                                                               const std::vector<Param>* params, std::size_t skip,
                                                               std::vector<bool>& references) {
    std::vector<Rendered> values;
    for (std::size_t i = 0; i < call->arguments.size(); ++i) {
        const Expression* argument = call->arguments[i].get();
        const bool byReference = params != nullptr && i + skip < params->size() && (*params)[i + skip].isByRef;
        values.push_back(byReference ? Rendered{byReferenceArgument(call, argument), CppKind::ANY}
                                     : generator.render(argument));
        references.push_back(byReference);
    }
    return values;
}

namespace {

std::vector<const Expression*> sourcesOf(const CallExpression* call) {
    std::vector<const Expression*> sources;
    for (const ExpressionPtr& argument : call->arguments) sources.push_back(argument.get());
    return sources;
}

}  // namespace

void Generator::visitUserFunctionCall(const CallExpression* call, const std::string& name) {
    const std::vector<Param>& params = tables.functionSignatures.at(name);
    const int line = lineOf(call);
    if (params.size() != call->arguments.size()) {
        பிழை("கெல-331", line,
             "'" + name + "' " + countText(params.size()) + " உள்ளீடுகளை ஏற்கும், ஆனால் " +
                 countText(call->arguments.size()) + " கொடுக்கப்பட்டுள்ளது.");
    }
    std::vector<bool> references;
    ParameterWriter parameters(*this);
    std::vector<Rendered> arguments = parameters.callArguments(call, &params, 0, references);
    const std::string prologue = sequenceOperands(arguments, sourcesOf(call), references);
    readElementsInPlace(arguments, sourcesOf(call));
    parameters.copyArgumentsTheCallWrites(arguments, call, scopes().lastDefinition(name));
    // A function whose value is always a number gives it unboxed, and takes
    // the parameters it holds unboxed as they are.
    CppKind kind = callResultKind(name);
    const std::string callee = kind == CppKind::ANY ? cppNames.functionName(name)
                                                    : numberFunctionName(scopes().lastDefinition(name));
    for (std::size_t i = 0; kind != CppKind::ANY && i < arguments.size(); ++i) {
        const CppKind held = parameters.heldParameterKind(scopes().lastDefinition(name), i);
        // Marked as a value of any kind, which the list of arguments writes as it is.
        if (held != CppKind::ANY) arguments[i] = Rendered{unboxedValue(arguments[i], held), CppKind::ANY};
    }
    const std::string text =
        "(g_current_call_line = " + std::to_string(line) + ", " + callee + "(" + joinTexts(arguments) + "))";
    out << withPrologue(prologue, text, kind);
    state.lastKind = kind;
}

// Builds an object: its fields and methods (the parent's first), then the
// constructor, the method fn_<struct>_துவக்கம் of the struct or of the nearest
// ancestor that has one.
void Generator::visitConstructorCall(const CallExpression* call, const std::string& name) {
    const int line = lineOf(call);
    const FunctionDefinitionStatement* constructor = nullptr;
    std::string owner;
    std::map<std::string, bool> seen;
    for (std::string current = name; tables.structs.count(current) && !seen.count(current);) {
        seen[current] = true;
        const StructDefinitionStatement* definition = tables.structs.at(current);
        for (const FunctionDefinitionStatement* method : effectiveMethods(definition)) {
            if (method->name.value == kConstructor) constructor = method;
        }
        if (constructor != nullptr) {
            owner = current;
            break;
        }
        if (!definition->hasParent) break;
        current = definition->parent.value;
    }
    const std::size_t expected = constructor == nullptr || constructor->params.empty() ? 0 : constructor->params.size() - 1;
    if (constructor == nullptr && !call->arguments.empty()) {
        பிழை("கெல-333", line, "'" + name + "' கட்டமைப்பில் 'துவக்கம்()' வரையறுக்கப்படவில்லை.");
    }
    if (constructor != nullptr && expected != call->arguments.size()) {
        பிழை("கெல-331", line,
             "'" + name + "' " + countText(expected) + " உள்ளீடுகளை ஏற்கும், ஆனால் " +
                 countText(call->arguments.size()) + " கொடுக்கப்பட்டுள்ளது.");
    }
    std::vector<bool> references;
    std::vector<Rendered> arguments;
    if (constructor != nullptr) {
        arguments = ParameterWriter(*this).callArguments(call, &constructor->params, 1, references);
    }
    const std::string prologue = sequenceOperands(arguments, sourcesOf(call), references);
    out << "[&]() -> std::any {\n";
    ++indentLevel;
    indent();
    out << "auto _obj = std::make_shared<" << cppNames.structTypeName(name) << ">();\n";
    StructWriter(*this).bindPropertiesAndMethods(name, "_obj");
    if (constructor != nullptr) {
        if (!prologue.empty()) {
            indent();
            out << prologue << "\n";
        }
        indent();
        out << "g_current_call_line = " << line << ";\n";
        indent();
        out << cppNames.methodName(owner, kConstructor) << "(std::static_pointer_cast<_StructBase>(_obj)"
            << (arguments.empty() ? "" : ", " + joinTexts(arguments)) << ");\n";
    }
    indent();
    out << "return std::any(std::static_pointer_cast<_StructBase>(_obj));\n";
    --indentLevel;
    indent();
    out << "}()";
    state.lastKind = CppKind::ANY;
}
