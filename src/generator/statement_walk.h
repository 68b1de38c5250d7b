// The walk through the statements that hold other statements, shared by the
// scans over function bodies. Scan supplies expression(), otherStatement()
// for every statement that holds no others, loopVariable() and caught() for
// the names a loop and a catch clause give values to.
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
