// The scan of a program for the parameters that only ever receive one kind of
// number (parameter_kinds.h says when one qualifies).
#include "generator/parameter_kinds.h"

#include <set>
#include <string>

#include "generator/statement_walk.h"
#include "generator/unboxed_scan.h"

using namespace unboxed_scan;

namespace {

// Every direct call by name in the program, and every other mention of a
// name that could reach a function another way.
struct CallSiteScan : StatementWalk<CallSiteScan> {
    // Call sites by the name called, as pointers into the parsed program, which must outlive the
    // scan.
    std::map<std::string, std::vector<const CallExpression*>> calls;
    // A name in this set disqualifies the function that bears it, even when the mention is really
    // of a variable: the scan compares names alone and does not resolve scopes.
    std::set<std::string> otherwiseNamed;
    bool failed = false;  // a statement or expression the scan does not know

    void loopVariable(const std::string& name) { otherwiseNamed.insert(name); }
    void caught(const std::string& name) { otherwiseNamed.insert(name); }

    // Parameter names count as other mentions because a call inside the body by such a name may
    // reach the parameter's value and not the function.
    void function(const FunctionDefinitionStatement* fn) {
        for (const Param& param : fn->params) otherwiseNamed.insert(param.name.value);
        block(fn->body.get());
    }

    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: return expression(cast<ReturnStatement>(s)->value.get());
            case StatementKind::Block: return block(cast<BlockStatement>(s));
            case StatementKind::FunctionDefinition: {
                auto* nested = cast<FunctionDefinitionStatement>(s);
                // The nested function shares its name with any top-level one, so calls by that
                // name can't be told apart.
                otherwiseNamed.insert(nested->name.value);
                return function(nested);
            }
            case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass:
                return;
            // One unknown statement fails the whole scan, since it could hold a call that was
            // never collected.
            default: failed = true; return;
        }
    }

    void name(const std::string& name) { otherwiseNamed.insert(name); }
    void assigned(const std::string& name) { otherwiseNamed.insert(name); }
    void called(const CallExpression* call, const std::string& name) { calls[name].push_back(call); }
    void callee(const Expression* callee) { expression(callee); }
    void lambda(const LambdaExpression* lambda) {
        // A lambda's parameters can hide a function just as a function's own can.
        for (const Token& param : lambda->params) otherwiseNamed.insert(param.value);
        expression(lambda->body.get());
    }
    void unknown() { failed = true; }
    void expression(const Expression* e) { walkNames(*this, e); }

    void structure(const StructDefinitionStatement* definition) {
        for (const auto& field : definition->fields) expression(field->initializer.get());
        for (const auto& method : definition->methods) function(method.get());
    }
};

// The kind every call gives the argument at `index` by its form alone.
CppKind argumentKind(const std::vector<const CallExpression*>& calls, std::size_t index) {
    // Every variable reads as ANY here, so only the argument's form can settle its kind. A
    // recursive call that passes its own parameter on therefore leaves that parameter boxed.
    const KindOf anyName = [](const std::string&) { return CppKind::ANY; };
    CppKind agreed = CppKind::ANY;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // A call that leaves this argument out has no kind to agree with, so the parameter stays
        // ANY.
        if (index >= calls[i]->arguments.size()) return CppKind::ANY;
        const CppKind kind = valueKind(calls[i]->arguments[index].get(), anyName);
        // The first call sets the kind and later ones must match it. Arguments 1.0 and 2.5 agree
        // on DECIMAL; 1 and then 2.5 give INTEGER against DECIMAL, and the answer is ANY.
        if (!isNumberKind(kind) || (i > 0 && kind != agreed)) return CppKind::ANY;
        agreed = kind;
    }
    return agreed;
}

// The parameters the body only reads as values.
std::set<std::string> readOnlyParameters(const FunctionDefinitionStatement* function, const GlobalScope& scope) {
    std::set<std::string> names;
    std::map<std::string, bool> own;
    for (const Param& param : function->params) {
        names.insert(param.name.value);
        own[param.name.value] = true;
    }
    const std::map<std::string, bool> noLocals;
    // The scope refers to these maps and the scan to the scope, so they are declared first and
    // outlive it.
    const UnboxedScope bodyScope{scope.functionSignatures, scope.structNames, own, noLocals};
    UnboxedScan scan(names, bodyScope);
    // A parameter holds its argument from the start of the body, so reads need no assignment
    // before them.
    scan.takeAsAssigned();
    scan.block(function->body.get());
    std::set<std::string> readOnly;
    // The empty set makes every parameter of this function ANY, without affecting other functions.
    if (scan.failed) return readOnly;
    for (const auto& [name, candidate] : scan.candidates) {
        // A single assignment rules a parameter out, even one of the same kind.
        if (!candidate.refused && candidate.assignments.empty()) readOnly.insert(name);
    }
    return readOnly;
}

std::vector<CppKind> kindsOf(const FunctionDefinitionStatement* function,
                             const std::vector<const CallExpression*>& calls, const GlobalScope& scope) {
    // One entry for each parameter, in order, so an index into the parameters is also an index
    // here. Those that fail the test below stay ANY.
    std::vector<CppKind> kinds(function->params.size(), CppKind::ANY);
    const std::set<std::string> readOnly = readOnlyParameters(function, scope);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Param& param = function->params[i];
        if (!param.isByRef && readOnly.count(param.name.value)) kinds[i] = argumentKind(calls, i);
    }
    return kinds;
}

}  // namespace

// A function that was not recorded and an index past its parameters both answer ANY, so callers
// may ask about any function.
CppKind ParameterKinds::of(const FunctionDefinitionStatement* function, std::size_t index) const {
    auto found = functions.find(function);
    return found != functions.end() && index < found->second.size() ? found->second[index] : CppKind::ANY;
}

ParameterKinds parameterKinds(const Program& program, const ScopeFacts& scopes, const GlobalScope& scope) {
    ParameterKinds facts;
    // With imported modules no parameter gets a kind.
    if (!program.origins.empty()) return facts;
    // All calls are gathered before any function is judged, because a call may stand before or
    // after the definition, or in another function's body.
    CallSiteScan scan;
    for (const StatementPtr& statement : program.statements) {
        if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
            scan.structure(definition);
        } else if (auto* function = as<FunctionDefinitionStatement>(statement.get())) {
            scan.function(function);
        } else if (statement->nodeKind != StatementKind::AbstractStructDefinition) {
            scan.statement(statement.get());
        }
    }
    if (scan.failed) return facts;
    for (const StatementPtr& statement : program.statements) {
        auto* function = as<FunctionDefinitionStatement>(statement.get());
        // Calls are kept by name, so of several definitions with one name only the last can
        // receive kinds.
        if (function == nullptr || scopes.lastDefinition(function->name.value) != function) continue;
        const std::string& name = function->name.value;
        auto calls = scan.calls.find(name);
        // A function that is never called has no arguments to judge by, and one sharing its name
        // with a structure is left out as well.
        if (calls == scan.calls.end() || scan.otherwiseNamed.count(name) || scope.structNames.count(name)) continue;
        facts.functions[function] = kindsOf(function, calls->second, scope);
    }
    return facts;
}
