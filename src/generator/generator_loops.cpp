// For loops. The loop variable is an ordinary value inside the body (so the
// body may read, pass or assign it like any other); a range counts with its
// own C++ integer, and a for-each walks a copy of the list's elements or of
// the map's keys, so a body that changes the collection cannot break the walk;
// a body that cannot change it walks the collection itself.
#include "generator/generator.h"

void Generator::visitForStatement(const ForStatement* statement) {
    auto* range = as<CallExpression>(statement->iterable.get());
    auto* callee = range ? as<VariableAccess>(range->callee.get()) : nullptr;
    if (callee && callee->name == "வரம்பு") {
        writeRangeLoop(statement, range);
    } else {
        writeEachLoop(statement);
    }
}

// Declares the loop variable for the body, or reuses the local of that name.
void Generator::writeLoopVariable(const std::string& variable, bool wasLocal, const std::string& value) {
    indent();
    out << (wasLocal ? "" : "std::any ") << cppNames.localName(variable) << " = " << value << ";\n";
    current.locals[variable] = true;
}

namespace {

// Keeps the loop variable a plain local for the loop's duration.
struct LoopScope {
    std::map<std::string, bool>& locals;
    std::map<std::string, bool>& assigned;
    std::string name;
    bool wasLocal;
    bool wasAssigned;
    LoopScope(std::map<std::string, bool>& l, std::map<std::string, bool>& a, const std::string& n)
        : locals(l), assigned(a), name(n), wasLocal(l.count(n) > 0), wasAssigned(a.count(n) > 0) {
        assigned.erase(name);
    }
    ~LoopScope() {
        if (!wasLocal) locals.erase(name);
        if (wasAssigned) assigned[name] = true;
    }
    LoopScope(const LoopScope&) = delete;
    LoopScope& operator=(const LoopScope&) = delete;
};

}  // namespace

void Generator::writeRangeLoop(const ForStatement* statement, const CallExpression* range) {
    const std::size_t count = range->arguments.size();
    if (count != 1 && count != 2) throw_static_error("கெல-331", "'வரம்பு' 1 அல்லது 2 arguments-ஐ மட்டுமே ஏற்கும்.");
    auto bound = [&](const Expression* argument) {
        const Rendered value = render(argument);
        const bool direct =
            value.kind == CppKind::ANY || value.kind == CppKind::INTEGER || value.kind == CppKind::DECIMAL;
        return "fn_index(" + (direct ? value.text : "std::any(" + value.text + ")") + ")";
    };
    // The bounds belong to the code around the loop, not to its variable.
    const std::string start = count == 1 ? "0" : bound(range->arguments[0].get());
    const std::string end = bound(range->arguments[count - 1].get());
    const std::string counter = nextTemporary("i");
    const std::string& variable = statement->variable.value;
    LoopScope scope(current.locals, current.assignedLocals, variable);
    markStatementLine(statement);
    indent();
    // The end is taken once, before the first pass, as the range is made
    // once: a body that changes its variable does not move it, and a call
    // in it runs once.
    out << "for (long long " << counter << " = " << start << ", " << counter << "_end = " << end << "; " << counter
        << " < " << counter << "_end; ++" << counter << ") {\n";
    ++indentLevel;
    // A variable the body only reads is the counter's value itself.
    const bool ownCounter = !scope.wasLocal && current.unboxed.countsUnboxed(statement);
    if (ownCounter) {
        indent();
        out << "const long long " << cppNames.localName(variable) << " = " << counter << ";\n";
        current.locals[variable] = true;
        current.unboxed.locals[variable] = CppKind::INTEGER;
    } else {
        writeLoopVariable(variable, scope.wasLocal, "std::any(" + counter + ")");
    }
    if (statement->body) visitBlockStatement(statement->body.get());
    if (ownCounter) current.unboxed.locals.erase(variable);
    --indentLevel;
    indent();
    out << "}\n";
}

namespace {

// The variable an indexed store or a read starts from: `x` of `x[i][j]`.
const VariableAccess* rootVariable(const Expression* e) {
    while (auto* index = as<IndexExpression>(e)) e = index->object.get();
    return as<VariableAccess>(e);
}

// Tells whether running a loop's body can change the variable `name` or
// anything in it. A call counts as a change unless `quietCall` (the
// generator's knowledge of the program's functions) says it cannot reach
// the variable; anything else it does not know counts as a change.
struct LeaveAlone {
    const std::string& name;
    const std::function<bool(const CallExpression*)>& quietCall;

    bool all(const ExpressionList& list) const {
        for (const ExpressionPtr& e : list) {
            if (!expression(e.get())) return false;
        }
        return true;
    }

    // Calls nothing that may change the variable, and assigns and stores
    // into other variables only.
    bool expression(const Expression* e) const {
        if (e == nullptr) return true;
        switch (e->nodeKind) {
            case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
            case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Variable: return true;
            case ExpressionKind::Binary: {
                auto* b = cast<BinaryExpression>(e);
                return expression(b->left.get()) && expression(b->right.get());
            }
            case ExpressionKind::Logical: {
                auto* l = cast<LogicalExpression>(e);
                return expression(l->left.get()) && expression(l->right.get());
            }
            case ExpressionKind::Unary: return expression(cast<UnaryExpression>(e)->operand.get());
            case ExpressionKind::Grouping: return expression(cast<GroupingExpression>(e)->expression.get());
            case ExpressionKind::Index: {
                auto* i = cast<IndexExpression>(e);
                return expression(i->object.get()) && expression(i->index.get());
            }
            case ExpressionKind::Assignment: {
                auto* a = cast<AssignmentExpression>(e);
                return a->name != name && expression(a->value.get());
            }
            case ExpressionKind::Call: return call(cast<CallExpression>(e));
            case ExpressionKind::Percentage: case ExpressionKind::List: case ExpressionKind::Map:
            case ExpressionKind::Color: case ExpressionKind::Ternary: case ExpressionKind::SetMember:
            case ExpressionKind::Get: case ExpressionKind::Lambda: case ExpressionKind::Widget:
            case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
                return false;
        }
        return false;
    }

    // A store into another variable, an append to another variable's list,
    // or a call that cannot reach the variable.
    bool call(const CallExpression* call) const {
        if (!all(call->arguments)) return false;
        auto* callee = as<VariableAccess>(call->callee.get());
        if (callee != nullptr && callee->name == "_set_index_internal" && callee->line == 0) {
            const VariableAccess* stored = call->arguments.empty() ? nullptr : rootVariable(call->arguments[0].get());
            return stored != nullptr && stored->name != name;
        }
        if (auto* member = as<GetExpression>(call->callee.get())) {
            auto* list = as<VariableAccess>(member->object.get());
            if (member->member.value == "சேர்" && list != nullptr && list->name == name) return false;
        }
        return quietCall(call);
    }

    bool statement(const Statement* s) const {
        if (s == nullptr) return false;
        switch (s->nodeKind) {
            case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass: return true;
            case StatementKind::Expression: return expression(cast<ExpressionStatement>(s)->expression.get());
            case StatementKind::Print: return all(cast<PrintStatement>(s)->expressions);
            case StatementKind::Return: return expression(cast<ReturnStatement>(s)->value.get());
            case StatementKind::Block: return block(cast<BlockStatement>(s));
            case StatementKind::If: {
                auto* i = cast<IfStatement>(s);
                return expression(i->condition.get()) && block(i->thenBlock.get()) &&
                       (i->elseBranch == nullptr || statement(i->elseBranch.get()));
            }
            case StatementKind::While: {
                auto* w = cast<WhileStatement>(s);
                return expression(w->condition.get()) && block(w->body.get());
            }
            case StatementKind::For: {
                auto* f = cast<ForStatement>(s);
                return f->variable.value != name && expression(f->iterable.get()) && block(f->body.get());
            }
            case StatementKind::VarDeclaration: case StatementKind::Set:
            case StatementKind::CompoundAssignment: case StatementKind::Increment: case StatementKind::Switch:
            case StatementKind::TryCatch: case StatementKind::SetState: case StatementKind::Wait:
            case StatementKind::FunctionDefinition: case StatementKind::StructDefinition:
            case StatementKind::AbstractStructDefinition: case StatementKind::Widget:
            case StatementKind::WebApp: case StatementKind::DatabaseManager:
            case StatementKind::FirebaseConfig: case StatementKind::LogicBlock: case StatementKind::RTDBRead:
                return false;
        }
        return false;
    }

    bool block(const BlockStatement* b) const {
        if (b == nullptr) return true;
        for (const StatementPtr& s : b->statements) {
            if (!statement(s.get())) return false;
        }
        return true;
    }
};

}  // namespace

bool Generator::bodyLeavesAlone(const BlockStatement* body, const std::string& name) {
    // A call that cannot change any variable of the caller, whatever its
    // arguments: a built-in that only reads its operands, an append to a list
    // that is not an object's method, or a program-wide function that writes
    // nothing but its own locals (whose parameters, when written, are copies).
    const std::function<bool(const CallExpression*)> quiet = [this](const CallExpression* call) {
        if (auto* member = as<GetExpression>(call->callee.get())) {
            return member->member.value == "சேர்" && as<VariableAccess>(member->object.get()) != nullptr &&
                   inferExpressionType(member->object.get()) != VarType::OBJECT;
        }
        auto* callee = as<VariableAccess>(call->callee.get());
        if (callee == nullptr) return false;
        const std::string& name = callee->name;
        if (current.locals.count(name) && current.localFunctions.count(name)) return false;
        if (tables.functionSignatures.count(name)) {
            const SharingFacts& facts = sharing();  // found now, with the structures known so far
            const FunctionDefinitionStatement* definition = scopes().lastDefinition(name);
            return definition != nullptr && facts.writesOnlyItsOwn(definition);
        }
        return !writingStruct.written.count(name) && isReadingBuiltin(name);
    };
    return LeaveAlone{name, quiet}.block(body);
}

void Generator::writeEachLoop(const ForStatement* statement) {
    const std::string iterable = anyText(statement->iterable.get());
    const std::string& variable = statement->variable.value;
    // A variable's list or map that the body leaves alone is walked where it
    // stands: no copy of its elements is made for the walk. Not where a
    // by-reference parameter may be another name for it.
    auto* walked = as<VariableAccess>(statement->iterable.get());
    const bool inPlace = walked != nullptr && walked->name != variable && current.referenceParameters.empty() &&
                         bodyLeavesAlone(statement->body.get(), walked->name);
    const std::string walk = nextTemporary(inPlace ? "walk" : "items");
    const std::string item = inPlace ? walk + ".item()" : nextTemporary("item");
    LoopScope scope(current.locals, current.assignedLocals, variable);
    markStatementLine(statement);
    indent();
    out << "{\n";
    ++indentLevel;
    indent();
    if (inPlace) {
        out << "_UlvexWalk " << walk << "(" << iterable << ", " << fileLiteral() << ", " << state.currentStatementLine
            << ");\n";
        indent();
        out << "while (" << walk << ".next()) {\n";
    } else {
        out << "std::vector<std::any> " << walk << " = fn_iteration_items(" << iterable << ", " << fileLiteral()
            << ", " << state.currentStatementLine << ");\n";
        indent();
        out << "for (std::any& " << item << " : " << walk << ") {\n";
    }
    ++indentLevel;
    if (inPlace && !scope.wasLocal && bodyLeavesAlone(statement->body.get(), variable)) {
        // A variable the body only reads is the item itself.
        indent();
        out << "const std::any& " << cppNames.localName(variable) << " = " << item << ";\n";
        current.locals[variable] = true;
    } else {
        // A copied walk is the loop's own: each item is moved into the variable.
        writeLoopVariable(variable, scope.wasLocal, inPlace ? item : "std::move(" + item + ")");
    }
    if (statement->body) visitBlockStatement(statement->body.get());
    --indentLevel;
    indent();
    out << "}\n";
    --indentLevel;
    indent();
    out << "}\n";
}
