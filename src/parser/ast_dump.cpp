/*
 * Renders syntax trees as compact prefix text by walking them recursively and returning strings.
 * dumpProgram hands each top-level statement to dumpStatement, which switches on the node kind and
 * either formats the node itself or passes it to a helper in the anonymous namespace. Those
 * helpers call back into dumpStatement and dumpExpression for their children, and expressions
 * re-enter the statement side only through widgets. No state is kept between calls and the tree is
 * only read, so any subtree can be dumped on its own. Null children and node kinds without a form
 * of their own still produce text.
 */
#include "parser/ast_dump.h"

#include <typeinfo>

namespace {

// Each item brings its own leading space, so callers append the result directly after an opening
// word: no items give "(print)", two give "(call f 1 2)". This is also why lists close with " ]":
// [1, 2] becomes "[ 1 2 ]" and an empty list "[ ]".
std::string join(const ExpressionList& list) {
    std::string text;
    for (const ExpressionPtr& e : list) text += " " + dumpExpression(e.get());
    return text;
}

// Separators go before every parameter but the first, and by-reference ones get a "&": a and
// by-reference b give "(a &b)", no parameters give "()".
std::string dumpParams(const std::vector<Param>& params) {
    std::string text = "(";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i > 0) text += " ";
        text += (params[i].isByRef ? "&" : "") + params[i].name.value;
    }
    return text + ")";
}

std::string dumpColor(const ColorExpression* c) {
    return c->isHex ? "(color " + c->hexValue + ")" : "(color " + c->colorName + ")";
}

std::string dumpInfix(const Token& op, const Expression* left, const Expression* right) {
    return "(" + op.value + " " + dumpExpression(left) + " " + dumpExpression(right) + ")";
}

std::string dumpTernary(const TernaryExpression* t) {
    return "(? " + dumpExpression(t->condition.get()) + " " + dumpExpression(t->thenExpr.get()) + " " +
           dumpExpression(t->elseExpr.get()) + ")";
}

// Entries are separated only by spaces, in the order the node stores them: one entry k with value
// 1 gives "{ k: 1 }", an empty map "{ }". The inner spaces keep an empty map distinct from an
// empty block, which is "{}".
std::string dumpMap(const MapLiteral* m) {
    std::string text = "{";
    for (const auto& entry : m->entries) text += " " + entry.first + ": " + dumpExpression(entry.second.get());
    return text + " }";
}

std::string dumpLambda(const LambdaExpression* l) {
    std::string text = "(lambda (";
    for (std::size_t i = 0; i < l->params.size(); ++i) text += (i > 0 ? " " : "") + l->params[i].value;
    return text + ") " + dumpExpression(l->body.get()) + ")";
}

// Goes through dumpStatement so that a widget in an expression slot reads the same as a widget
// statement; the bare "(widget)" stands in when widgetOf finds none.
std::string dumpWidgetSlot(const Expression* e) {
    const WidgetNode* widget = widgetOf(e);
    return widget ? dumpStatement(widget) : "(widget)";
}

// A missing block and an empty one both print "{}", so the text cannot tell them apart.
std::string dumpBlock(const BlockStatement* block) {
    if (!block) return "{}";
    std::string text = "{";
    for (std::size_t i = 0; i < block->statements.size(); ++i) {
        text += (i > 0 ? "; " : "") + dumpStatement(block->statements[i].get());
    }
    return text + "}";
}

std::string dumpIf(const IfStatement* i) {
    std::string text = "(if " + dumpExpression(i->condition.get()) + " " + dumpBlock(i->thenBlock.get());
    // The else branch is a general statement, so an else-if nests as "(if a {x} (if b {y}))" while
    // a plain else block prints as "{y}".
    if (i->elseBranch) text += " " + dumpStatement(i->elseBranch.get());
    return text + ")";
}

std::string dumpFor(const ForStatement* f) {
    return "(for " + f->variable.value + " " + dumpExpression(f->iterable.get()) + " " + dumpBlock(f->body.get()) +
           ")";
}

std::string dumpSwitch(const SwitchStatement* sw) {
    std::string text = "(switch " + dumpExpression(sw->subject.get());
    for (const CaseBlock& c : sw->cases) {
        text += " (case " + dumpExpression(c.value.get()) + " " + dumpBlock(c.body.get()) + ")";
    }
    // The default block is held apart from the cases, so it is printed last.
    if (sw->defaultBlock) text += " (default " + dumpBlock(sw->defaultBlock.get()) + ")";
    return text + ")";
}

std::string dumpTry(const TryCatchStatement* t) {
    return "(try " + dumpBlock(t->tryBlock.get()) + " " + t->errorName + " " + dumpBlock(t->catchBlock.get()) + ")";
}

std::string dumpFunction(const FunctionDefinitionStatement* f) {
    return std::string(f->isPrivate ? "(private fn " : "(fn ") + f->name.value + " " +
           dumpParams(f->params) + " " + dumpBlock(f->body.get()) + ")";
}

std::string dumpVar(const VarDeclaration* v) {
    // A declaration without an initializer relies on dumpExpression's null text: "(var x null)".
    return std::string(v->isPrivate ? "(private var " : "(var ") + v->name + " " +
           dumpExpression(v->initializer.get()) + ")";
}

std::string dumpStruct(const StructDefinitionStatement* st) {
    std::string text = "(struct " + st->name.value;
    if (st->hasParent) text += " : " + st->parent.value;
    // Fields come first, then methods, each group in its stored order; how the two were
    // interleaved in the source is not shown.
    for (const auto& field : st->fields) text += " " + dumpStatement(field.get());
    for (const auto& method : st->methods) text += " " + dumpFunction(method.get());
    return text + ")";
}

std::string dumpInterface(const AbstractStructDefinitionStatement* a) {
    std::string text = "(interface " + a->name.value;
    // Here the parameter list touches the name, as in "m(a b)", unlike the "(fn m (a b) {})" form
    // of a function with a body.
    for (const AbstractMethod& m : a->methods) text += " " + m.name.value + dumpParams(m.params);
    return text + ")";
}

}  // namespace

std::string dumpExpression(const Expression* e) {
    if (!e) return "null";
    // There is no default label, so compilers that check enum switches can point out a newly added
    // kind. Kinds that break out of the switch reach the fallback at the end.
    switch (e->nodeKind) {
        case ExpressionKind::Number: return cast<NumberLiteral>(e)->value;
        case ExpressionKind::Double: return cast<DoubleLiteral>(e)->value;
        case ExpressionKind::String: return "\"" + cast<StringLiteral>(e)->value + "\"";
        case ExpressionKind::Char: return "'" + cast<CharLiteral>(e)->value + "'";
        case ExpressionKind::Boolean: return cast<BooleanLiteral>(e)->value;
        case ExpressionKind::Percentage: return cast<PercentageLiteral>(e)->value;
        case ExpressionKind::Variable: return cast<VariableAccess>(e)->name;
        case ExpressionKind::Color: return dumpColor(cast<ColorExpression>(e));
        // Binary and logical nodes share one operator-first form; nesting shows how the parser
        // grouped the operands.
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            return dumpInfix(b->op, b->left.get(), b->right.get());
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            return dumpInfix(l->op, l->left.get(), l->right.get());
        }
        case ExpressionKind::Unary: {
            auto* u = cast<UnaryExpression>(e);
            return "(" + u->op.value + " " + dumpExpression(u->operand.get()) + ")";
        }
        case ExpressionKind::Ternary: return dumpTernary(cast<TernaryExpression>(e));
        // Only assignments to a plain variable arrive here, and a compound one keeps its own
        // operator word. The parser rewrites index targets into calls, so a[0] = 5 prints "(call
        // _set_index_internal a 0 5)".
        case ExpressionKind::Assignment: {
            auto* a = cast<AssignmentExpression>(e);
            return "(" + a->op.value + " " + a->name + " " + dumpExpression(a->value.get()) + ")";
        }
        // A compound assignment to a member has already been expanded by the parser: x.n
        // கூட்டிசேர் 1 prints "(set x.n (கூட்டு (. x n) 1))".
        case ExpressionKind::SetMember: {
            auto* s = cast<SetMemberExpression>(e);
            return "(set " + dumpExpression(s->object.get()) + "." + s->member.value + " " +
                   dumpExpression(s->value.get()) + ")";
        }
        case ExpressionKind::Get: {
            auto* g = cast<GetExpression>(e);
            return "(. " + dumpExpression(g->object.get()) + " " + g->member.value + ")";
        }
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            return "([] " + dumpExpression(i->object.get()) + " " + dumpExpression(i->index.get()) + ")";
        }
        case ExpressionKind::Call: {
            auto* c = cast<CallExpression>(e);
            return "(call " + dumpExpression(c->callee.get()) + join(c->arguments) + ")";
        }
        // Source brackets are nodes of their own and stay visible, so an explicitly bracketed
        // operand differs from one grouped by precedence.
        case ExpressionKind::Grouping:
            return "(group " + dumpExpression(cast<GroupingExpression>(e)->expression.get()) + ")";
        case ExpressionKind::List: return "[" + join(cast<ListLiteral>(e)->elements) + " ]";
        case ExpressionKind::Map: return dumpMap(cast<MapLiteral>(e));
        case ExpressionKind::Lambda: return dumpLambda(cast<LambdaExpression>(e));
        case ExpressionKind::Widget: return dumpWidgetSlot(e);
        case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete: break;
    }
    // The std::string is needed because two character pointers cannot be added. The result of
    // name() is implementation-defined; GCC and Clang give a mangled form such as
    // "20RTDBInsertExpression", so expected texts should not depend on its exact spelling.
    return std::string("(? ") + typeid(*e).name() + ")";
}

std::string dumpStatement(const Statement* s) {
    if (!s) return "null";
    switch (s->nodeKind) {
        case StatementKind::If: return dumpIf(cast<IfStatement>(s));
        case StatementKind::While: {
            auto* w = cast<WhileStatement>(s);
            return "(while " + dumpExpression(w->condition.get()) + " " + dumpBlock(w->body.get()) + ")";
        }
        case StatementKind::For: return dumpFor(cast<ForStatement>(s));
        case StatementKind::Switch: return dumpSwitch(cast<SwitchStatement>(s));
        case StatementKind::TryCatch: return dumpTry(cast<TryCatchStatement>(s));
        case StatementKind::Return: {
            auto* r = cast<ReturnStatement>(s);
            // A bare return prints "(return)" rather than letting the missing value show as
            // "null".
            return r->value ? "(return " + dumpExpression(r->value.get()) + ")" : "(return)";
        }
        case StatementKind::Break: return "(break)";
        case StatementKind::Continue: return "(continue)";
        case StatementKind::Pass: return "(pass)";
        case StatementKind::SetState: return "(refresh)";
        case StatementKind::Wait: return "(wait " + dumpExpression(cast<WaitStatement>(s)->duration.get()) + ")";
        case StatementKind::Print: return "(print" + join(cast<PrintStatement>(s)->expressions) + ")";
        case StatementKind::FunctionDefinition: return dumpFunction(cast<FunctionDefinitionStatement>(s));
        case StatementKind::VarDeclaration: return dumpVar(cast<VarDeclaration>(s));
        case StatementKind::StructDefinition: return dumpStruct(cast<StructDefinitionStatement>(s));
        case StatementKind::AbstractStructDefinition:
            return dumpInterface(cast<AbstractStructDefinitionStatement>(s));
        // No wrapper is added, so an expression used as a statement prints exactly like the
        // expression alone.
        case StatementKind::Expression: return dumpExpression(cast<ExpressionStatement>(s)->expression.get());
        case StatementKind::Block: return dumpBlock(cast<BlockStatement>(s));
        // Only the kind word is shown; children and properties are left out.
        case StatementKind::Widget: return "(widget " + cast<WidgetNode>(s)->kind + ")";
        case StatementKind::Set: case StatementKind::CompoundAssignment: case StatementKind::Increment:
        case StatementKind::WebApp: case StatementKind::DatabaseManager: case StatementKind::FirebaseConfig:
        case StatementKind::LogicBlock: case StatementKind::RTDBRead:
            break;
    }
    return std::string("(? ") + typeid(*s).name() + ")";
}

std::string dumpProgram(const Program& program) {
    std::string text;
    // Every statement ends with a newline, the last included, and an empty program gives an empty
    // string.
    for (const StatementPtr& s : program.statements) text += dumpStatement(s.get()) + "\n";
    return text;
}
