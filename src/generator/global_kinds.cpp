// The scan of a program that decides which of its variables are held unboxed
// (global_kinds.h says when one qualifies).
#include "generator/global_kinds.h"

#include <deque>
#include <memory>
#include <set>

#include "generator/statement_walk.h"
#include "generator/unboxed_scan.h"

using namespace unboxed_scan;

namespace {

// The value whose members are program variables by their names
// (`காட்சி_நிலை.x: 1` sets x).
const char* const kVariablesByName = "காட்சி_நிலை";

bool isDeclaration(const Statement* s) {
    return s->nodeKind == StatementKind::FunctionDefinition || s->nodeKind == StatementKind::StructDefinition ||
           s->nodeKind == StatementKind::AbstractStructDefinition;
}

// Whether running a top-level statement may run code of the program, which
// might read a variable not yet given its value. Built-ins run none; any
// form the scan does not know counts as one that may.
struct ProgramCodeScan : StatementWalk<ProgramCodeScan> {
    const std::set<std::string>& functionNames;  // of the program's functions and structures
    const std::set<std::string>& variables;      // each may hold a function
    bool reaches = false;

    ProgramCodeScan(const std::set<std::string>& functions, const std::set<std::string>& variables)
        : functionNames(functions), variables(variables) {}

    void loopVariable(const std::string&) {}
    void caught(const std::string&) {}
    void otherStatement(const Statement* s) {
        switch (s->nodeKind) {
            case StatementKind::Return: return expression(cast<ReturnStatement>(s)->value.get());
            case StatementKind::Block: return block(cast<BlockStatement>(s));
            case StatementKind::FunctionDefinition: case StatementKind::Break: case StatementKind::Continue:
            case StatementKind::Pass:
                return;  // a definition runs nothing until it is called
            default: reaches = true; return;
        }
    }

    void name(const std::string& name) {
        if (functionNames.count(name)) reaches = true;  // a function named as a value may be called by a built-in
    }
    void assigned(const std::string&) {}
    void called(const CallExpression*, const std::string& name) {
        if (functionNames.count(name) || variables.count(name)) reaches = true;
    }
    void callee(const Expression* callee) {
        // A method needs an object, which a constructor made.
        if (const GetExpression* member = as<GetExpression>(callee)) return expression(member->object.get());
        reaches = true;
    }
    void lambda(const LambdaExpression*) { reaches = true; }
    void unknown() { reaches = true; }
    void expression(const Expression* e) { walkNames(*this, e); }
};

// Whether any code of the program names `word`.
struct NameSearch : StatementWalk<NameSearch> {
    const std::string word;
    bool found = false;

    explicit NameSearch(const std::string& word) : word(word) {}

    void loopVariable(const std::string& name) { found = found || name == word; }
    void caught(const std::string& name) { found = found || name == word; }
    void otherStatement(const Statement* s) {
        if (auto* value = as<ReturnStatement>(s)) return expression(value->value.get());
        if (auto* nested = as<BlockStatement>(s)) return block(nested);
        if (auto* function = as<FunctionDefinitionStatement>(s)) return block(function->body.get());
    }
    void name(const std::string& name) { found = found || name == word; }
    void assigned(const std::string& name) { found = found || name == word; }
    void called(const CallExpression*, const std::string& name) { found = found || name == word; }
    void callee(const Expression* callee) { expression(callee); }
    void lambda(const LambdaExpression* lambda) { expression(lambda->body.get()); }
    void unknown() {}
    void expression(const Expression* e) { walkNames(*this, e); }

    void program(const Program& program) {
        for (const StatementPtr& statement : program.statements) {
            if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
                for (const auto& field : definition->fields) expression(field->initializer.get());
                for (const auto& method : definition->methods) block(method->body.get());
            } else {
                this->statement(statement.get());
            }
        }
    }
};

// The names of the program's functions and structures.
std::set<std::string> functionNames(const ScopeFacts& scopes, const GlobalScope& scope) {
    std::set<std::string> names;
    for (const auto& entry : scope.functionSignatures) names.insert(entry.first);
    for (const auto& entry : scope.structNames) names.insert(entry.first);
    for (const auto& entry : scopes.lastFunctionDefinition) names.insert(entry.first);
    return names;
}

// The variables whose first mention at the top level is a plain assignment
// standing there, before which no code of the program can have run.
std::set<std::string> assignedBeforeAnyCode(const Program& program, const std::set<std::string>& functions,
                                            const ScopeFacts& scopes) {
    std::set<std::string> variables;
    for (const auto& entry : scopes.anywhereAssigned) variables.insert(entry.first);
    std::set<std::string> first;
    std::set<std::string> met;
    ProgramCodeScan scan(functions, variables);
    for (const StatementPtr& statement : program.statements) {
        if (isDeclaration(statement.get())) continue;
        const auto* line = as<ExpressionStatement>(statement.get());
        const auto* assignment = line ? as<AssignmentExpression>(line->expression.get()) : nullptr;
        if (assignment != nullptr) scan.expression(assignment->value.get());
        if (assignment != nullptr && assignment->op.value == "=" && !scan.reaches && met.insert(assignment->name).second) {
            first.insert(assignment->name);
        }
        if (assignment != nullptr) met.insert(assignment->name);
        scan.statement(statement.get());
    }
    return first;
}

// The scans of the program's code: one of the top level, which also meets
// what its structures and nested functions mention, and one of each
// function's body, over the candidates its parameters do not hide.
struct ProgramScans {
    const GlobalScope& scope;
    const std::set<std::string>& candidates;
    const std::map<std::string, bool> noLocals;
    // Each scan keeps a reference to its scope, and each scope to its parameters.
    std::deque<std::map<std::string, bool>> parameterMaps;
    std::deque<UnboxedScope> bodyScopes;
    std::vector<std::unique_ptr<UnboxedScan>> scans;
    std::set<std::string> parameters;  // of every function
    UnboxedScan& top;

    ProgramScans(const GlobalScope& scope, const std::set<std::string>& candidates)
        : scope(scope),
          candidates(candidates),
          top(*scans.emplace_back(std::make_unique<UnboxedScan>(
              candidates, bodyScopes.emplace_back(UnboxedScope{scope.functionSignatures, scope.structNames,
                                                               noLocals, noLocals})))) {}

    // What a structure's code mentions, it reaches through an object.
    void structure(const StructDefinitionStatement* definition) {
        for (const auto& field : definition->fields) {
            top.refuse(field->name);
            ++top.poisoned;
            top.expression(field->initializer.get());
            --top.poisoned;
        }
        for (const auto& method : definition->methods) top.nestedFunction(method.get());
    }

    void function(const FunctionDefinitionStatement* function) {
        std::map<std::string, bool>& own = parameterMaps.emplace_back();
        std::set<std::string> reached = candidates;
        for (const Param& param : function->params) {
            own[param.name.value] = true;
            parameters.insert(param.name.value);
            reached.erase(param.name.value);
        }
        const UnboxedScope& bodyScope =
            bodyScopes.emplace_back(UnboxedScope{scope.functionSignatures, scope.structNames, own, noLocals});
        UnboxedScan& body = *scans.emplace_back(std::make_unique<UnboxedScan>(reached, bodyScope));
        body.takeAsAssigned();
        body.block(function->body.get());
    }

    void program(const Program& program) {
        for (const StatementPtr& statement : program.statements) {
            if (auto* definition = as<StructDefinitionStatement>(statement.get())) {
                structure(definition);
            } else if (auto* defined = as<FunctionDefinitionStatement>(statement.get())) {
                function(defined);
            } else if (!isDeclaration(statement.get())) {
                top.statement(statement.get());
            }
        }
    }

    // The assignments of each candidate no scan refused, or nothing when a
    // scan met what it does not know. The first value stands at the top.
    std::map<std::string, std::vector<Assignment>> assignments() const {
        std::map<std::string, std::vector<Assignment>> found;
        for (const auto& scan : scans) {
            if (scan->failed) return found;
        }
        for (const std::string& name : candidates) {
            bool refused = parameters.count(name) > 0 || top.candidates.at(name).owner != nullptr;
            std::vector<Assignment> all;
            for (const auto& scan : scans) {
                auto entry = scan->candidates.find(name);
                if (entry == scan->candidates.end()) continue;
                refused = refused || entry->second.refused;
                all.insert(all.end(), entry->second.assignments.begin(), entry->second.assignments.end());
            }
            if (!refused) found[name] = std::move(all);
        }
        return found;
    }

    bool binds(const std::string& name) const {
        if (parameters.count(name)) return true;
        for (const auto& scan : scans) {
            if (scan->boundInside.count(name)) return true;
        }
        return false;
    }
};

}  // namespace

CppKind GlobalKinds::kindOf(const std::string& name) const {
    auto found = globals.find(name);
    return found != globals.end() ? found->second : CppKind::ANY;
}

GlobalKinds globalKinds(const Program& program, const ScopeFacts& scopes, const GlobalScope& scope) {
    GlobalKinds facts;
    if (!program.origins.empty()) return facts;
    const std::set<std::string> functions = functionNames(scopes, scope);
    std::set<std::string> candidates = assignedBeforeAnyCode(program, functions, scopes);
    for (const std::string& name : functions) candidates.erase(name);
    if (candidates.empty()) return facts;
    NameSearch byName(kVariablesByName);
    byName.program(program);
    if (byName.found) return facts;
    ProgramScans scans(scope, candidates);
    scans.program(program);
    const bool lengthIsBuiltin =
        !functions.count("நீளம்") && !scans.binds("நீளம்") && !scopes.assignedAnywhere("நீளம்");
    for (const auto& entry : settledKinds(scans.assignments(), {}, lengthIsBuiltin)) {
        if (isNumberKind(entry.second)) facts.globals[entry.first] = entry.second;
    }
    return facts;
}
