// The walk through the statements that hold other statements, shared by the
// scans over function bodies. Scan supplies expression(), otherStatement()
// for every statement that holds no others, loopVariable() and caught() for
// the names a loop and a catch clause give values to. walkOperands serves
// their expression() for the expressions that only combine others.
#pragma once

#include "parser/ast.h"

template <class Scan>
struct StatementWalk {
    void block(const BlockStatement* body) {
        if (body == nullptr) return;
        for (const StatementPtr& statement : body->statements) this->statement(statement.get());
    }

    void statements(const StatementList& list) {
        for (const StatementPtr& statement : list) this->statement(statement.get());
    }

    void statement(const Statement* s) {
        Scan& scan = static_cast<Scan&>(*this);
        if (s == nullptr) return;
        switch (s->nodeKind) {
            case StatementKind::Expression: scan.expression(cast<ExpressionStatement>(s)->expression.get()); return;
            case StatementKind::Print:
                for (const ExpressionPtr& value : cast<PrintStatement>(s)->expressions) scan.expression(value.get());
                return;
            case StatementKind::If: {
                auto* i = cast<IfStatement>(s);
                scan.expression(i->condition.get());
                block(i->thenBlock.get());
                statement(i->elseBranch.get());
                return;
            }
            case StatementKind::While: {
                auto* w = cast<WhileStatement>(s);
                scan.expression(w->condition.get());
                block(w->body.get());
                return;
            }
            case StatementKind::For: {
                auto* f = cast<ForStatement>(s);
                scan.loopVariable(f->variable.value);
                scan.expression(f->iterable.get());
                block(f->body.get());
                return;
            }
            case StatementKind::Switch: switchStatement(cast<SwitchStatement>(s)); return;
            case StatementKind::TryCatch: {
                auto* t = cast<TryCatchStatement>(s);
                block(t->tryBlock.get());
                scan.caught(t->errorName);
                block(t->catchBlock.get());
                return;
            }
            case StatementKind::Block: case StatementKind::VarDeclaration: case StatementKind::Set:
            case StatementKind::CompoundAssignment: case StatementKind::Increment:
            case StatementKind::Return: case StatementKind::Break: case StatementKind::Continue:
            case StatementKind::Pass: case StatementKind::SetState: case StatementKind::Wait:
            case StatementKind::FunctionDefinition: case StatementKind::StructDefinition:
            case StatementKind::AbstractStructDefinition: case StatementKind::Widget:
            case StatementKind::WebApp: case StatementKind::DatabaseManager:
            case StatementKind::FirebaseConfig: case StatementKind::LogicBlock:
            case StatementKind::RTDBRead:
                scan.otherStatement(s);
                return;
        }
        scan.otherStatement(s);
    }

    void switchStatement(const SwitchStatement* sw) {
        Scan& scan = static_cast<Scan&>(*this);
        scan.expression(sw->subject.get());
        for (const CaseBlock& c : sw->cases) {
            scan.expression(c.value.get());
            block(c.body.get());
        }
        block(sw->defaultBlock.get());
    }
};

// Hands each operand of an operator, a grouping, a conditional, an index or
// a list or map literal to scan.expression. False for any other expression.
template <class Scan>
bool walkOperands(Scan& scan, const Expression* e) {
    if (e == nullptr) return false;
    switch (e->nodeKind) {
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            scan.expression(b->left.get());
            scan.expression(b->right.get());
            return true;
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            scan.expression(l->left.get());
            scan.expression(l->right.get());
            return true;
        }
        case ExpressionKind::Unary: scan.expression(cast<UnaryExpression>(e)->operand.get()); return true;
        case ExpressionKind::Grouping: scan.expression(cast<GroupingExpression>(e)->expression.get()); return true;
        case ExpressionKind::Ternary: {
            auto* t = cast<TernaryExpression>(e);
            scan.expression(t->condition.get());
            scan.expression(t->thenExpr.get());
            scan.expression(t->elseExpr.get());
            return true;
        }
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            scan.expression(i->object.get());
            scan.expression(i->index.get());
            return true;
        }
        case ExpressionKind::List:
            for (const ExpressionPtr& element : cast<ListLiteral>(e)->elements) scan.expression(element.get());
            return true;
        case ExpressionKind::Map:
            for (const auto& entry : cast<MapLiteral>(e)->entries) scan.expression(entry.second.get());
            return true;
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Percentage:
        case ExpressionKind::Variable: case ExpressionKind::Color: case ExpressionKind::Assignment:
        case ExpressionKind::SetMember: case ExpressionKind::Get: case ExpressionKind::Call:
        case ExpressionKind::Lambda: case ExpressionKind::Widget: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return false;
    }
    return false;
}

// Hands what an expression reads, assigns and calls to the scan, for a scan
// that follows names through the whole program: name() for a variable read,
// assigned() for an assignment's name, called() for a call by a name and
// callee() for a call of anything else (the arguments are walked after
// either), lambda() for a function value, unknown() for a form it does not
// know. The operands of other expressions go to scan.expression.
template <class Scan>
void walkNames(Scan& scan, const Expression* e) {
    if (e == nullptr || walkOperands(scan, e)) return;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Color:
            return;
        case ExpressionKind::Variable: return scan.name(cast<VariableAccess>(e)->name);
        case ExpressionKind::Assignment: {
            auto* a = cast<AssignmentExpression>(e);
            scan.assigned(a->name);
            return scan.expression(a->value.get());
        }
        case ExpressionKind::Call: {
            auto* c = cast<CallExpression>(e);
            if (const VariableAccess* callee = as<VariableAccess>(c->callee.get())) {
                scan.called(c, callee->name);
            } else {
                scan.callee(c->callee.get());
            }
            for (const ExpressionPtr& argument : c->arguments) scan.expression(argument.get());
            return;
        }
        case ExpressionKind::Get: return scan.expression(cast<GetExpression>(e)->object.get());
        case ExpressionKind::SetMember: {
            auto* set = cast<SetMemberExpression>(e);
            scan.expression(set->object.get());
            return scan.expression(set->value.get());
        }
        case ExpressionKind::Lambda: return scan.lambda(cast<LambdaExpression>(e));
        case ExpressionKind::Percentage: case ExpressionKind::Widget: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return scan.unknown();
        case ExpressionKind::List: case ExpressionKind::Map: case ExpressionKind::Grouping:
        case ExpressionKind::Unary: case ExpressionKind::Binary: case ExpressionKind::Logical:
        case ExpressionKind::Ternary: case ExpressionKind::Index:
            return;  // walkOperands took them
    }
}
