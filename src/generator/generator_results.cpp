// Functions whose value is always a number of one kind. A function whose
// every return gives a whole number, or every return a decimal, and whose
// body ends in a return, is written as a C++ function returning that number
// (`long long` or `long double`): a call in arithmetic takes it as it is,
// with no box made on the heap and opened again. The program's name stays a
// function of std::any values, one line that boxes the number, for the
// places that hold any kind (a variable, a list, a function value).
#include "generator/generator.h"
#include "generator/value_kinds.h"
#include "generator/statement_walk.h"

namespace {

using Kind = Generator::CppKind;

// The values of a body's own returns (not those of its nested functions).
// Refused when a return gives nothing, or when the body holds a statement
// that may hold returns of some other function (a web app's parts).
struct ReturnScan : StatementWalk<ReturnScan> {
    std::vector<const Expression*> values;
    bool refused = false;

    void expression(const Expression*) {}
    void loopVariable(const std::string&) {}
    void caught(const std::string&) {}
    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: {
                const Expression* value = cast<ReturnStatement>(s)->value.get();
                if (value == nullptr) refused = true;
                values.push_back(value);
                return;
            }
            case StatementKind::Block: block(cast<BlockStatement>(s)); return;
            case StatementKind::FunctionDefinition: case StatementKind::VarDeclaration: case StatementKind::Set:
            case StatementKind::CompoundAssignment: case StatementKind::Increment: case StatementKind::Break:
            case StatementKind::Continue: case StatementKind::Pass:
                return;
            default: refused = true; return;
        }
    }
};

bool isResultNumberKind(Kind kind) { return kind == Kind::INTEGER || kind == Kind::DECIMAL; }

}  // namespace

// The kind every value of the top-level function has, or ANY. Names count as
// holding any kind: only the form of each returned expression decides.
Generator::CppKind Generator::resultKind(const FunctionDefinitionStatement* function) {
    auto known = resultKinds.find(function);
    if (known != resultKinds.end()) return known->second;
    Kind kind = Kind::ANY;
    const BlockStatement* body = function->body.get();
    const bool endsInReturn = body != nullptr && !body->statements.empty() && body->statements.back() != nullptr &&
                              body->statements.back()->nodeKind == StatementKind::Return;
    ReturnScan scan;
    if (endsInReturn) scan.block(body);
    if (endsInReturn && !scan.refused) {
        const KindOf anyName = [](const std::string&) { return Kind::ANY; };
        kind = valueKind(scan.values.front(), anyName);
        for (const Expression* value : scan.values) {
            if (valueKind(value, anyName) != kind) kind = Kind::ANY;
        }
        if (!isResultNumberKind(kind)) kind = Kind::ANY;
    }
    resultKinds[function] = kind;
    return kind;
}

// The kind a call of the program-wide function `name` gives, as the function
// the call reaches is written.
Generator::CppKind Generator::callResultKind(const std::string& name) {
    analyseScopes();
    auto definition = lastFunctionDefinition.find(name);
    if (definition == lastFunctionDefinition.end() || structNames.count(name)) return Kind::ANY;
    return resultKind(definition->second);
}

std::string Generator::numberFunctionName(const FunctionDefinitionStatement* function) {
    return cppNames.numberFunctionName(function->name.value);
}

// The declaration of the number-returning function, without the ";" or body.
std::string Generator::numberFunctionHead(const FunctionDefinitionStatement* function, const std::string& parameters) {
    return std::string(plainType(resultKind(function))) + " " + numberFunctionName(function) + "(" + parameters + ")";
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
    out << "    return " << anyText(Rendered{numberFunctionName(function) + "(" + arguments + ")", resultKind(function)})
        << ";\n}\n\n";
}
