// Left-to-right evaluation. C++ evaluates the operands of a call in an order
// of its own choosing; the language evaluates them as written. Operands are
// put into temporaries, in order, only where the difference could show: when
// one of them has an effect (a call, an assignment) and another is not a
// constant, or when two of them are operations that may raise an error.
// Everywhere else the operation is written directly.
#include "generator/generator.h"

namespace {

bool isConstant(const Expression* e) {
    return dynamic_cast<const NumberLiteral*>(e) || dynamic_cast<const DoubleLiteral*>(e) ||
           dynamic_cast<const StringLiteral*>(e) || dynamic_cast<const CharLiteral*>(e) ||
           dynamic_cast<const BooleanLiteral*>(e) || dynamic_cast<const LambdaExpression*>(e);
}

}  // namespace

bool Generator::hasEffects(const Expression* e) const {
    if (e == nullptr || isConstant(e) || dynamic_cast<const VariableAccess*>(e)) return false;
    if (dynamic_cast<const CallExpression*>(e) || dynamic_cast<const AssignmentExpression*>(e) ||
        dynamic_cast<const SetMemberExpression*>(e) || widgetOf(e) != nullptr) {
        return true;
    }
    if (auto* b = dynamic_cast<const BinaryExpression*>(e)) return hasEffects(b->left.get()) || hasEffects(b->right.get());
    if (auto* l = dynamic_cast<const LogicalExpression*>(e)) return hasEffects(l->left.get()) || hasEffects(l->right.get());
    if (auto* u = dynamic_cast<const UnaryExpression*>(e)) return hasEffects(u->operand.get());
    if (auto* g = dynamic_cast<const GroupingExpression*>(e)) return hasEffects(g->expression.get());
    if (auto* t = dynamic_cast<const TernaryExpression*>(e)) {
        return hasEffects(t->condition.get()) || hasEffects(t->thenExpr.get()) || hasEffects(t->elseExpr.get());
    }
    if (auto* i = dynamic_cast<const IndexExpression*>(e)) return hasEffects(i->object.get()) || hasEffects(i->index.get());
    if (auto* get = dynamic_cast<const GetExpression*>(e)) return hasEffects(get->object.get());
    if (auto* list = dynamic_cast<const ListLiteral*>(e)) {
        for (const ExpressionPtr& element : list->elements) {
            if (hasEffects(element.get())) return true;
        }
        return false;
    }
    if (auto* map = dynamic_cast<const MapLiteral*>(e)) {
        for (const auto& entry : map->entries) {
            if (hasEffects(entry.second.get())) return true;
        }
        return false;
    }
    return true;  // anything unknown is taken to have effects
}

std::string Generator::sequenceOperands(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources,
                                        const std::vector<bool>& references, bool readsInPlace) {
    int effects = 0;
    int variable = 0;
    int failing = 0;  // operations, each of which may raise a run-time error
    const KindOf kindOf = [this](const std::string& name) { return unboxedKind(name); };
    for (const Expression* source : sources) {
        effects += hasEffects(source) ? 1 : 0;
        variable += isConstant(source) ? 0 : 1;
        failing += cannotFail(source, kindOf) ? 0 : 1;
    }
    // Two operands that may each fail are an effect too: the error of the
    // first one written is the one the program reports.
    if ((effects == 0 || variable < 2) && failing < 2) return "";
    std::string prologue;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (isConstant(sources[i]) || (i < references.size() && references[i])) continue;
        const std::string name = nextTemporary("v");
        // A number or a truth value keeps its own type: nothing is boxed
        // only to be read again by the operation.
        const char* plain = plainType(operands[i].kind);
        if (plain != nullptr) {
            prologue += std::string(plain) + " " + name + " = " + operands[i].text + "; ";
            operands[i].text = name;
            continue;
        }
        const std::string held = readsInPlace ? heldElement(operands[i], sources, i, name) : "";
        prologue += held.empty() ? "std::any " + name + " = " + anyText(operands[i]) + "; " : held;
        operands[i] = Rendered{name, CppKind::ANY};
    }
    return prologue;
}

std::string Generator::withPrologue(const std::string& prologue, const std::string& text, CppKind& kind) {
    if (prologue.empty()) return text;
    if (const char* plain = plainType(kind)) return "[&]() -> " + std::string(plain) + " { " + prologue + "return " + text + "; }()";
    kind = CppKind::ANY;
    return "[&]() -> std::any { " + prologue + "return std::any(" + text + "); }()";
}

// The C++ type of a value of a kind held as it is, or null for the others.
const char* Generator::plainType(CppKind kind) {
    switch (kind) {
    case CppKind::INTEGER:
        return "long long";
    case CppKind::DECIMAL:
        return "long double";
    case CppKind::BOOLEAN:
        return "bool";
    default:
        return nullptr;
    }
}

std::string Generator::joinTexts(const std::vector<Rendered>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + anyText(values[i]);
    return text;
}
