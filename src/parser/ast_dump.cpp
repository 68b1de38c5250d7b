#include "parser/ast_dump.h"

#include <typeinfo>

namespace {

std::string join(const ExpressionList& list) {
    std::string text;
    for (const ExpressionPtr& e : list) text += " " + dumpExpression(e.get());
    return text;
}

std::string dumpParams(const std::vector<Param>& params) {
    std::string text = "(";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) text += " ";
        text += (params[i].isByRef ? "&" : "") + params[i].name.value;
    }
    return text + ")";
}

std::string dumpLiteral(const Expression* e) {
    if (auto* n = dynamic_cast<const NumberLiteral*>(e)) return n->value;
    if (auto* d = dynamic_cast<const DoubleLiteral*>(e)) return d->value;
    if (auto* s = dynamic_cast<const StringLiteral*>(e)) return "\"" + s->value + "\"";
    if (auto* c = dynamic_cast<const CharLiteral*>(e)) return "'" + c->value + "'";
    if (auto* b = dynamic_cast<const BooleanLiteral*>(e)) return b->value;
    if (auto* p = dynamic_cast<const PercentageLiteral*>(e)) return p->value;
    if (auto* v = dynamic_cast<const VariableAccess*>(e)) return v->name;
    if (auto* c = dynamic_cast<const ColorExpression*>(e)) {
        return c->isHex ? "(color " + c->hexValue + ")" : "(color " + c->colorName + ")";
    }
    return "";
}

std::string dumpOperation(const Expression* e) {
    if (auto* b = dynamic_cast<const BinaryExpression*>(e)) {
        return "(" + b->op.value + " " + dumpExpression(b->left.get()) + " " +
               dumpExpression(b->right.get()) + ")";
    }
    if (auto* l = dynamic_cast<const LogicalExpression*>(e)) {
        return "(" + l->op.value + " " + dumpExpression(l->left.get()) + " " +
               dumpExpression(l->right.get()) + ")";
    }
    if (auto* u = dynamic_cast<const UnaryExpression*>(e)) {
        return "(" + u->op.value + " " + dumpExpression(u->operand.get()) + ")";
    }
    if (auto* t = dynamic_cast<const TernaryExpression*>(e)) {
        return "(? " + dumpExpression(t->condition.get()) + " " + dumpExpression(t->thenExpr.get()) +
               " " + dumpExpression(t->elseExpr.get()) + ")";
    }
    if (auto* a = dynamic_cast<const AssignmentExpression*>(e)) {
        return "(" + a->op.value + " " + a->name + " " + dumpExpression(a->value.get()) + ")";
    }
    if (auto* s = dynamic_cast<const SetMemberExpression*>(e)) {
        return "(set " + dumpExpression(s->object.get()) + "." + s->member.value + " " +
               dumpExpression(s->value.get()) + ")";
    }
    return "";
}

std::string dumpStructured(const Expression* e) {
    if (auto* g = dynamic_cast<const GetExpression*>(e)) {
        return "(. " + dumpExpression(g->object.get()) + " " + g->member.value + ")";
    }
    if (auto* i = dynamic_cast<const IndexExpression*>(e)) {
        return "([] " + dumpExpression(i->object.get()) + " " + dumpExpression(i->index.get()) + ")";
    }
    if (auto* c = dynamic_cast<const CallExpression*>(e)) {
        return "(call " + dumpExpression(c->callee.get()) + join(c->arguments) + ")";
    }
    if (auto* g = dynamic_cast<const GroupingExpression*>(e)) {
        return "(group " + dumpExpression(g->expression.get()) + ")";
    }
    if (auto* l = dynamic_cast<const ListLiteral*>(e)) return "[" + join(l->elements) + " ]";
    if (auto* m = dynamic_cast<const MapLiteral*>(e)) {
        std::string text = "{";
        for (const auto& entry : m->entries) {
            text += " " + entry.first + ": " + dumpExpression(entry.second.get());
        }
        return text + " }";
    }
    if (auto* l = dynamic_cast<const LambdaExpression*>(e)) {
        std::string text = "(lambda (";
        for (std::size_t i = 0; i < l->params.size(); ++i) {
            text += (i > 0 ? " " : "") + l->params[i].value;
        }
        return text + ") " + dumpExpression(l->body.get()) + ")";
    }
    if (dynamic_cast<const WidgetExpression*>(e)) {
        const WidgetNode* widget = widgetOf(e);
        return widget ? dumpStatement(widget) : "(widget)";
    }
    return "";
}

std::string dumpBlock(const BlockStatement* block) {
    if (!block) return "{}";
    std::string text = "{";
    for (std::size_t i = 0; i < block->statements.size(); ++i) {
        text += (i > 0 ? "; " : "") + dumpStatement(block->statements[i].get());
    }
    return text + "}";
}

std::string dumpControl(const Statement* s) {
    if (auto* i = dynamic_cast<const IfStatement*>(s)) {
        std::string text = "(if " + dumpExpression(i->condition.get()) + " " + dumpBlock(i->thenBlock.get());
        if (i->elseBranch) text += " " + dumpStatement(i->elseBranch.get());
        return text + ")";
    }
    if (auto* w = dynamic_cast<const WhileStatement*>(s)) {
        return "(while " + dumpExpression(w->condition.get()) + " " + dumpBlock(w->body.get()) + ")";
    }
    if (auto* f = dynamic_cast<const ForStatement*>(s)) {
        return "(for " + f->variable.value + " " + dumpExpression(f->iterable.get()) + " " +
               dumpBlock(f->body.get()) + ")";
    }
    if (auto* sw = dynamic_cast<const SwitchStatement*>(s)) {
        std::string text = "(switch " + dumpExpression(sw->subject.get());
        for (const CaseBlock& c : sw->cases) {
            text += " (case " + dumpExpression(c.value.get()) + " " + dumpBlock(c.body.get()) + ")";
        }
        if (sw->defaultBlock) text += " (default " + dumpBlock(sw->defaultBlock.get()) + ")";
        return text + ")";
    }
    if (auto* t = dynamic_cast<const TryCatchStatement*>(s)) {
        return "(try " + dumpBlock(t->tryBlock.get()) + " " + t->errorName + " " +
               dumpBlock(t->catchBlock.get()) + ")";
    }
    if (auto* r = dynamic_cast<const ReturnStatement*>(s)) {
        return r->value ? "(return " + dumpExpression(r->value.get()) + ")" : "(return)";
    }
    if (dynamic_cast<const BreakStatement*>(s)) return "(break)";
    if (dynamic_cast<const ContinueStatement*>(s)) return "(continue)";
    if (dynamic_cast<const PassStatement*>(s)) return "(pass)";
    if (dynamic_cast<const SetStateStatement*>(s)) return "(refresh)";
    if (auto* w = dynamic_cast<const WaitStatement*>(s)) {
        return "(wait " + dumpExpression(w->duration.get()) + ")";
    }
    if (auto* p = dynamic_cast<const PrintStatement*>(s)) return "(print" + join(p->expressions) + ")";
    return "";
}

std::string dumpFunction(const FunctionDefinitionStatement* f) {
    return std::string(f->isPrivate ? "(private fn " : "(fn ") + f->name.value + " " +
           dumpParams(f->params) + " " + dumpBlock(f->body.get()) + ")";
}

std::string dumpDeclaration(const Statement* s) {
    if (auto* f = dynamic_cast<const FunctionDefinitionStatement*>(s)) return dumpFunction(f);
    if (auto* v = dynamic_cast<const VarDeclaration*>(s)) {
        return std::string(v->isPrivate ? "(private var " : "(var ") + v->name + " " +
               dumpExpression(v->initializer.get()) + ")";
    }
    if (auto* st = dynamic_cast<const StructDefinitionStatement*>(s)) {
        std::string text = "(struct " + st->name.value;
        if (st->hasParent) text += " : " + st->parent.value;
        for (const auto& field : st->fields) text += " " + dumpStatement(field.get());
        for (const auto& method : st->methods) text += " " + dumpFunction(method.get());
        return text + ")";
    }
    if (auto* a = dynamic_cast<const AbstractStructDefinitionStatement*>(s)) {
        std::string text = "(interface " + a->name.value;
        for (const AbstractMethod& m : a->methods) text += " " + m.name.value + dumpParams(m.params);
        return text + ")";
    }
    if (auto* e = dynamic_cast<const ExpressionStatement*>(s)) return dumpExpression(e->expression.get());
    if (auto* b = dynamic_cast<const BlockStatement*>(s)) return dumpBlock(b);
    if (auto* w = dynamic_cast<const WidgetNode*>(s)) return "(widget " + w->kind + ")";
    return "";
}

}  // namespace

std::string dumpExpression(const Expression* e) {
    if (!e) return "null";
    std::string text = dumpLiteral(e);
    if (text.empty()) text = dumpOperation(e);
    if (text.empty()) text = dumpStructured(e);
    return text.empty() ? std::string("(? ") + typeid(*e).name() + ")" : text;
}

std::string dumpStatement(const Statement* s) {
    if (!s) return "null";
    std::string text = dumpControl(s);
    if (text.empty()) text = dumpDeclaration(s);
    return text.empty() ? std::string("(? ") + typeid(*s).name() + ")" : text;
}

std::string dumpProgram(const Program& program) {
    std::string text;
    for (const StatementPtr& s : program.statements) text += dumpStatement(s.get()) + "\n";
    return text;
}
