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
        if (auto* e = dynamic_cast<const ExpressionStatement*>(s)) {
            scan.expression(e->expression.get());
        } else if (auto* p = dynamic_cast<const PrintStatement*>(s)) {
            for (const ExpressionPtr& value : p->expressions) scan.expression(value.get());
        } else if (auto* i = dynamic_cast<const IfStatement*>(s)) {
            scan.expression(i->condition.get());
            block(i->thenBlock.get());
            statement(i->elseBranch.get());
        } else if (auto* w = dynamic_cast<const WhileStatement*>(s)) {
            scan.expression(w->condition.get());
            block(w->body.get());
        } else if (auto* f = dynamic_cast<const ForStatement*>(s)) {
            scan.loopVariable(f->variable.value);
            scan.expression(f->iterable.get());
            block(f->body.get());
        } else if (auto* sw = dynamic_cast<const SwitchStatement*>(s)) {
            scan.expression(sw->subject.get());
            for (const CaseBlock& c : sw->cases) {
                scan.expression(c.value.get());
                block(c.body.get());
            }
            block(sw->defaultBlock.get());
        } else if (auto* t = dynamic_cast<const TryCatchStatement*>(s)) {
            block(t->tryBlock.get());
            scan.caught(t->errorName);
            block(t->catchBlock.get());
        } else {
            scan.otherStatement(s);
        }
    }
};

// Hands each operand of an operator, a grouping, a conditional, an index or
// a list or map literal to scan.expression. False for any other expression.
template <class Scan>
bool walkOperands(Scan& scan, const Expression* e) {
    if (auto* b = dynamic_cast<const BinaryExpression*>(e)) {
        scan.expression(b->left.get());
        scan.expression(b->right.get());
    } else if (auto* l = dynamic_cast<const LogicalExpression*>(e)) {
        scan.expression(l->left.get());
        scan.expression(l->right.get());
    } else if (auto* u = dynamic_cast<const UnaryExpression*>(e)) {
        scan.expression(u->operand.get());
    } else if (auto* g = dynamic_cast<const GroupingExpression*>(e)) {
        scan.expression(g->expression.get());
    } else if (auto* t = dynamic_cast<const TernaryExpression*>(e)) {
        scan.expression(t->condition.get());
        scan.expression(t->thenExpr.get());
        scan.expression(t->elseExpr.get());
    } else if (auto* i = dynamic_cast<const IndexExpression*>(e)) {
        scan.expression(i->object.get());
        scan.expression(i->index.get());
    } else if (auto* list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExpressionPtr& element : list->elements) scan.expression(element.get());
    } else if (auto* map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries) scan.expression(entry.second.get());
    } else {
        return false;
    }
    return true;
}
