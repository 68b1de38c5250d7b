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
    locals[variable] = true;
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
    LoopScope scope(locals, assignedLocals, variable);
    markStatementLine(statement);
    indent();
    // The end is taken once, before the first pass, as the range is made
    // once: a body that changes its variable does not move it, and a call
    // in it runs once.
    out << "for (long long " << counter << " = " << start << ", " << counter << "_end = " << end << "; " << counter
        << " < " << counter << "_end; ++" << counter << ") {\n";
    ++indentLevel;
    // A variable the body only reads is the counter's value itself.
    const bool ownCounter = !scope.wasLocal && unboxedLoops.count(statement) > 0;
    if (ownCounter) {
        indent();
        out << "const long long " << cppNames.localName(variable) << " = " << counter << ";\n";
        locals[variable] = true;
        unboxed[variable] = CppKind::INTEGER;
    } else {
        writeLoopVariable(variable, scope.wasLocal, "std::any(" + counter + ")");
    }
    if (statement->body) visitBlockStatement(statement->body.get());
    if (ownCounter) unboxed.erase(variable);
    --indentLevel;
    indent();
    out << "}\n";
}

namespace {

bool leavesAlone(const Expression* e, const std::string& name);

// The variable an indexed store or a read starts from: `x` of `x[i][j]`.
const VariableAccess* rootVariable(const Expression* e) {
    while (auto* index = as<IndexExpression>(e)) e = index->object.get();
    return as<VariableAccess>(e);
}

bool allLeaveAlone(const ExpressionList& list, const std::string& name) {
    for (const ExpressionPtr& e : list) {
        if (!leavesAlone(e.get(), name)) return false;
    }
    return true;
}

// True when evaluating `e` can change neither the variable `name` nor
// anything in it: it calls nothing but the indexed store, and assigns and
// stores into other variables only. Anything else counts as a change.
bool leavesAlone(const Expression* e, const std::string& name) {
    if (e == nullptr) return true;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Variable: return true;
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            return leavesAlone(b->left.get(), name) && leavesAlone(b->right.get(), name);
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            return leavesAlone(l->left.get(), name) && leavesAlone(l->right.get(), name);
        }
        case ExpressionKind::Unary: return leavesAlone(cast<UnaryExpression>(e)->operand.get(), name);
        case ExpressionKind::Grouping: return leavesAlone(cast<GroupingExpression>(e)->expression.get(), name);
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            return leavesAlone(i->object.get(), name) && leavesAlone(i->index.get(), name);
        }
        case ExpressionKind::Assignment: {
            auto* a = cast<AssignmentExpression>(e);
            return a->name != name && leavesAlone(a->value.get(), name);
        }
        case ExpressionKind::Call: {
            auto* call = cast<CallExpression>(e);
            auto* callee = as<VariableAccess>(call->callee.get());
            if (callee == nullptr || callee->name != "_set_index_internal" || callee->line != 0 ||
                call->arguments.empty()) {
                return false;
            }
            const VariableAccess* stored = rootVariable(call->arguments[0].get());
            return stored != nullptr && stored->name != name && allLeaveAlone(call->arguments, name);
        }
        case ExpressionKind::Percentage: case ExpressionKind::List: case ExpressionKind::Map:
        case ExpressionKind::Color: case ExpressionKind::Ternary: case ExpressionKind::SetMember:
        case ExpressionKind::Get: case ExpressionKind::Lambda: case ExpressionKind::Widget:
        case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return false;
    }
    return false;
}

bool blockLeavesAlone(const BlockStatement* block, const std::string& name);

bool statementLeavesAlone(const Statement* s, const std::string& name) {
    if (s == nullptr) return false;
    switch (s->nodeKind) {
        case StatementKind::Break: case StatementKind::Continue: case StatementKind::Pass: return true;
        case StatementKind::Expression: return leavesAlone(cast<ExpressionStatement>(s)->expression.get(), name);
        case StatementKind::Print: return allLeaveAlone(cast<PrintStatement>(s)->expressions, name);
        case StatementKind::Return: return leavesAlone(cast<ReturnStatement>(s)->value.get(), name);
        case StatementKind::Block: return blockLeavesAlone(cast<BlockStatement>(s), name);
        case StatementKind::If: {
            auto* i = cast<IfStatement>(s);
            return leavesAlone(i->condition.get(), name) && blockLeavesAlone(i->thenBlock.get(), name) &&
                   (i->elseBranch == nullptr || statementLeavesAlone(i->elseBranch.get(), name));
        }
        case StatementKind::While: {
            auto* w = cast<WhileStatement>(s);
            return leavesAlone(w->condition.get(), name) && blockLeavesAlone(w->body.get(), name);
        }
        case StatementKind::For: {
            auto* f = cast<ForStatement>(s);
            return f->variable.value != name && leavesAlone(f->iterable.get(), name) &&
                   blockLeavesAlone(f->body.get(), name);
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

bool blockLeavesAlone(const BlockStatement* block, const std::string& name) {
    if (block == nullptr) return true;
    for (const StatementPtr& s : block->statements) {
        if (!statementLeavesAlone(s.get(), name)) return false;
    }
    return true;
}

}  // namespace

void Generator::writeEachLoop(const ForStatement* statement) {
    const std::string iterable = anyText(statement->iterable.get());
    const std::string& variable = statement->variable.value;
    // A variable's list or map that the body leaves alone is walked where it
    // stands: no copy of its elements is made for the walk. Not where a
    // by-reference parameter may be another name for it.
    auto* walked = as<VariableAccess>(statement->iterable.get());
    const bool inPlace = walked != nullptr && walked->name != variable && referenceParameters.empty() &&
                         blockLeavesAlone(statement->body.get(), walked->name);
    const std::string walk = nextTemporary(inPlace ? "walk" : "items");
    const std::string item = inPlace ? walk + ".item()" : nextTemporary("item");
    LoopScope scope(locals, assignedLocals, variable);
    markStatementLine(statement);
    indent();
    out << "{\n";
    ++indentLevel;
    indent();
    if (inPlace) {
        out << "_UlvexWalk " << walk << "(" << iterable << ", " << fileLiteral() << ", " << currentStatementLine
            << ");\n";
        indent();
        out << "while (" << walk << ".next()) {\n";
    } else {
        out << "std::vector<std::any> " << walk << " = fn_iteration_items(" << iterable << ", " << fileLiteral()
            << ", " << currentStatementLine << ");\n";
        indent();
        out << "for (std::any& " << item << " : " << walk << ") {\n";
    }
    ++indentLevel;
    if (inPlace && !scope.wasLocal && blockLeavesAlone(statement->body.get(), variable)) {
        // A variable the body only reads is the item itself.
        indent();
        out << "const std::any& " << cppNames.localName(variable) << " = " << item << ";\n";
        locals[variable] = true;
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
