// The scan of a body that finds, for each of some names, its assignments and
// whether it is ever reached otherwise than read as a value: the locals of a
// function (unboxed_locals.h) and the globals of a program (global_kinds.h)
// held unboxed are decided from it.
#ifndef KELA_GENERATOR_UNBOXED_SCAN_H
#define KELA_GENERATOR_UNBOXED_SCAN_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "generator/statement_walk.h"
#include "generator/unboxed_locals.h"
#include "generator/value_kinds.h"

namespace unboxed_scan {

using Kind = CppKind;

// One assignment of a candidate: its word, its value (null: the number 1),
// and the counting loops around it, whose variables it may read.
struct Assignment {
    std::string op;
    const Expression* value;
    std::vector<const ForStatement*> loops;
};

struct Candidate {
    const BlockStatement* owner = nullptr;  // the block of the first assignment
    bool seen = false;
    bool closed = false;  // its block has ended: any later mention disqualifies
    bool refused = false;
    std::vector<Assignment> assignments;
};

inline bool isCounting(const ForStatement* loop) {
    const CallExpression* range = as<CallExpression>(loop->iterable.get());
    const VariableAccess* callee = range ? as<VariableAccess>(range->callee.get()) : nullptr;
    return callee && callee->name == "வரம்பு";
}

struct UnboxedScan {
    UnboxedScan(const std::set<std::string>& candidateNames, const UnboxedScope& scope) : scope(scope) {
        for (const std::string& name : candidateNames) candidates[name];
    }

    std::map<std::string, Candidate> candidates;
    std::set<const ForStatement*> refusedLoops;
    std::vector<const ForStatement*> countingLoops;
    std::set<std::string> boundInside;  // names of nested functions and of their and lambdas' parameters
    bool failed = false;  // a statement or expression the scan does not know

    // For a body that runs only after every candidate has a value (a function
    // reading the program's globals): no mention of one comes too early.
    void takeAsAssigned() {
        for (auto& entry : candidates) entry.second.seen = true;
    }

    void block(const BlockStatement* body) {
        if (body == nullptr) return;
        blocks.push_back(body);
        for (const StatementPtr& s : body->statements) statement(s.get());
        blocks.pop_back();
        for (auto& entry : candidates) {
            if (entry.second.owner == body) entry.second.closed = true;
        }
    }

    const UnboxedScope& scope;
    std::vector<const BlockStatement*> blocks;
    std::vector<const ForStatement*> loops;  // every for-loop around the point reached, outermost first
    int poisoned = 0;                        // inside a lambda or a nested function

    enum class Use { VALUE, VARIABLE };

    const ForStatement* loopOf(const std::string& name) const {
        for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop) {
            if ((*loop)->variable.value == name) return *loop;
        }
        return nullptr;
    }

    void refuse(const std::string& name) {
        auto found = candidates.find(name);
        if (found != candidates.end()) found->second.refused = true;
        if (const ForStatement* loop = loopOf(name)) refusedLoops.insert(loop);
    }

    void mention(const std::string& name, Use use) {
        if (poisoned > 0 || use == Use::VARIABLE) return refuse(name);
        auto found = candidates.find(name);
        if (found != candidates.end() && (!found->second.seen || found->second.closed)) found->second.refused = true;
    }

    std::vector<const ForStatement*> countingLoopsAround() const {
        std::vector<const ForStatement*> around;
        for (const ForStatement* loop : loops) {
            if (isCounting(loop)) around.push_back(loop);
        }
        return around;
    }

    // A candidate's assignment written as a statement of its own.
    void assignment(const AssignmentExpression* a) {
        auto found = candidates.find(a->name);
        if (found == candidates.end() || poisoned > 0) return expression(a);
        Candidate& candidate = found->second;
        if (!candidate.seen) {
            expression(a->value.get());  // a mention of the name itself comes before it is assigned
            if (a->op.value != "=") candidate.refused = true;
            candidate.seen = true;
            candidate.owner = blocks.empty() ? nullptr : blocks.back();
        } else {
            mention(a->name, Use::VALUE);
            expression(a->value.get());
        }
        candidate.assignments.push_back({a->op.value, a->value.get(), countingLoopsAround()});
    }

    void expressionStatement(const ExpressionStatement* e) {
        if (const AssignmentExpression* a = as<AssignmentExpression>(e->expression.get())) return assignment(a);
        expression(e->expression.get());
    }

    void statement(const Statement* s) {
        if (s == nullptr) return;
        switch (s->nodeKind) {
            case StatementKind::Expression: return expressionStatement(cast<ExpressionStatement>(s));
            case StatementKind::Print:
                for (const ExpressionPtr& value : cast<PrintStatement>(s)->expressions) expression(value.get());
                return;
            case StatementKind::If: {
                auto* i = cast<IfStatement>(s);
                expression(i->condition.get());
                block(i->thenBlock.get());
                return statement(i->elseBranch.get());
            }
            case StatementKind::While: {
                auto* w = cast<WhileStatement>(s);
                expression(w->condition.get());
                return block(w->body.get());
            }
            case StatementKind::For: return forLoop(cast<ForStatement>(s));
            case StatementKind::Switch: return switchStatement(cast<SwitchStatement>(s));
            case StatementKind::TryCatch: {
                auto* t = cast<TryCatchStatement>(s);
                block(t->tryBlock.get());
                refuse(t->errorName);
                return block(t->catchBlock.get());
            }
            case StatementKind::Return: return expression(cast<ReturnStatement>(s)->value.get());
            case StatementKind::Block: return block(cast<BlockStatement>(s));
            case StatementKind::FunctionDefinition: return nestedFunction(cast<FunctionDefinitionStatement>(s));
            case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass: return;
            case StatementKind::VarDeclaration: case StatementKind::Set: case StatementKind::CompoundAssignment:
            case StatementKind::Increment: case StatementKind::SetState: case StatementKind::Wait:
            case StatementKind::StructDefinition: case StatementKind::AbstractStructDefinition:
            case StatementKind::Widget: case StatementKind::WebApp: case StatementKind::DatabaseManager:
            case StatementKind::FirebaseConfig: case StatementKind::LogicBlock: case StatementKind::RTDBRead:
                failed = true;
                return;
        }
        failed = true;
    }

    void switchStatement(const SwitchStatement* sw) {
        expression(sw->subject.get());
        for (const CaseBlock& c : sw->cases) {
            expression(c.value.get());
            block(c.body.get());
        }
        block(sw->defaultBlock.get());
    }

    void nestedFunction(const FunctionDefinitionStatement* fn) {
        refuse(fn->name.value);
        boundInside.insert(fn->name.value);
        ++poisoned;
        for (const Param& param : fn->params) {
            refuse(param.name.value);
            boundInside.insert(param.name.value);
        }
        block(fn->body.get());
        --poisoned;
    }

    // The loop's variable is its own only when no local of the function and
    // no loop around it has that name; it is then written to, by the loop.
    void forLoop(const ForStatement* f) {
        const std::string& name = f->variable.value;
        const bool counting = isCounting(f);
        refuse(name);
        if (counting) {
            for (const ExpressionPtr& bound : cast<CallExpression>(f->iterable.get())->arguments) {
                expression(bound.get());
            }
        } else {
            argument(f->iterable.get(), Use::VARIABLE);
        }
        if (!counting || poisoned > 0 || scope.locals.count(name) || candidates.count(name)) refusedLoops.insert(f);
        loops.push_back(f);
        if (counting) countingLoops.push_back(f);
        block(f->body.get());
        loops.pop_back();
    }

    // An argument that the callee may receive as the variable itself.
    void argument(const Expression* e, Use use) {
        if (use == Use::VALUE) return expression(e);
        if (const VariableAccess* variable = as<VariableAccess>(e)) return mention(variable->name, Use::VARIABLE);
        if (const IndexExpression* index = as<IndexExpression>(e)) {
            argument(index->object.get(), Use::VARIABLE);
            return expression(index->index.get());
        }
        expression(e);
    }

    // How the call receives its argument at each place.
    std::function<Use(std::size_t)> argumentUse(const VariableAccess* callee) const {
        const std::string& name = callee->name;
        auto signature = scope.functionSignatures.find(name);
        if (scope.locals.count(name) && scope.localFunctions.count(name)) {
            return [](std::size_t) { return Use::VALUE; };
        }
        if (signature != scope.functionSignatures.end()) {
            const std::vector<Param>& params = signature->second;
            return [&params](std::size_t i) {
                return i < params.size() && params[i].isByRef ? Use::VARIABLE : Use::VALUE;
            };
        }
        if (!scope.structNames.count(name)) {
            return [name](std::size_t i) { return builtinTakesValue(name, i) ? Use::VALUE : Use::VARIABLE; };
        }
        return [](std::size_t) { return Use::VARIABLE; };
    }

    void call(const CallExpression* c) {
        const Expression* callee = c->callee.get();
        std::function<Use(std::size_t)> useOf = [](std::size_t) { return Use::VARIABLE; };
        if (const GetExpression* member = as<GetExpression>(callee)) {
            argument(member->object.get(), Use::VARIABLE);
            useOf = [](std::size_t) { return Use::VALUE; };
        } else if (const VariableAccess* variable = as<VariableAccess>(callee)) {
            mention(variable->name, Use::VARIABLE);
            useOf = argumentUse(variable);
        } else {
            expression(callee);
        }
        for (std::size_t i = 0; i < c->arguments.size(); ++i) argument(c->arguments[i].get(), useOf(i));
    }

    void lambda(const LambdaExpression* l) {
        ++poisoned;
        for (const Token& param : l->params) {
            refuse(param.value);
            boundInside.insert(param.value);
        }
        expression(l->body.get());
        --poisoned;
    }

    void expression(const Expression* e) {
        if (e == nullptr || walkOperands(*this, e)) return;
        switch (e->nodeKind) {
            case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
            case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Color:
                return;
            case ExpressionKind::Variable: return mention(cast<VariableAccess>(e)->name, Use::VALUE);
            case ExpressionKind::Assignment: {
                auto* a = cast<AssignmentExpression>(e);
                refuse(a->name);  // an assignment inside an expression leaves a value behind
                return expression(a->value.get());
            }
            case ExpressionKind::Call: return call(cast<CallExpression>(e));
            case ExpressionKind::Get: return argument(cast<GetExpression>(e)->object.get(), Use::VARIABLE);
            case ExpressionKind::SetMember: {
                auto* set = cast<SetMemberExpression>(e);
                argument(set->object.get(), Use::VARIABLE);
                return expression(set->value.get());
            }
            case ExpressionKind::Lambda: return lambda(cast<LambdaExpression>(e));
            case ExpressionKind::Binary: case ExpressionKind::Logical: case ExpressionKind::Unary:
            case ExpressionKind::Grouping: case ExpressionKind::Ternary: case ExpressionKind::Index:
            case ExpressionKind::List: case ExpressionKind::Map:
                return;  // walkOperands took them
            case ExpressionKind::Percentage: case ExpressionKind::Widget: case ExpressionKind::RTDBInsert:
            case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
                failed = true;
                return;
        }
        failed = true;
    }
};


// The kind a name's assignments agree on, with the kinds of `kinds` for the
// other names and its own `current` kind for a compound assignment.
// A call of another name than the count's gives the kind `callKind` says,
// when set.
Kind agreedKind(const std::vector<Assignment>& assignments, Kind current, const std::map<std::string, Kind>& kinds,
                const std::set<const ForStatement*>& unboxedLoops, bool lengthIsBuiltin,
                const std::function<Kind(const std::string&)>& callKind);

// The kind each name of `assignments` settles on: INTEGER, DECIMAL or ANY.
std::map<std::string, Kind> settledKinds(const std::map<std::string, std::vector<Assignment>>& assignments,
                                         const std::set<const ForStatement*>& unboxedLoops, bool lengthIsBuiltin,
                                         const std::function<Kind(const std::string&)>& callKind = nullptr);

}  // namespace unboxed_scan

#endif  // KELA_GENERATOR_UNBOXED_SCAN_H
