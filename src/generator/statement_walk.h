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
