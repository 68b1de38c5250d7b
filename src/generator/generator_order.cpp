// Left-to-right evaluation. C++ evaluates the operands of a call in an order
// of its own choosing; the language evaluates them as written. Operands are
// put into temporaries, in order, only where the difference could show: when
// one of them has an effect (a call, an assignment) and another is not a
// constant, or when two of them are operations that may raise an error.
// Everywhere else the operation is written directly.
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "generator/value_kinds.h"

namespace {

bool isConstant(const Expression* e) {
    if (e == nullptr) return false;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Lambda: return true;
        case ExpressionKind::Percentage: case ExpressionKind::Variable: case ExpressionKind::List:
        case ExpressionKind::Map: case ExpressionKind::Color: case ExpressionKind::Grouping:
        case ExpressionKind::Unary: case ExpressionKind::Binary: case ExpressionKind::Logical:
        case ExpressionKind::Ternary: case ExpressionKind::Assignment: case ExpressionKind::SetMember:
        case ExpressionKind::Get: case ExpressionKind::Index: case ExpressionKind::Call:
        case ExpressionKind::Widget: case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate:
        case ExpressionKind::RTDBDelete:
            return false;
    }
    return false;
}

}  // namespace

bool Generator::hasEffects(const Expression* e) const { return effectsOf(e, true); }

bool Generator::writesNothing(const Expression* e) const { return !effectsOf(e, false); }

bool Generator::effectsOf(const Expression* e, bool readingCallsAct) const {
    if (e == nullptr) return false;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Lambda:
        case ExpressionKind::Variable: return false;
        case ExpressionKind::Call: {
            auto* call = cast<CallExpression>(e);
            if (readingCallsAct || !callsReadingBuiltin(call)) return true;
            for (const ExpressionPtr& argument : call->arguments) {
                if (effectsOf(argument.get(), readingCallsAct)) return true;
            }
            return false;
        }
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Widget: return true;
        case ExpressionKind::Binary: {
            auto* b = cast<BinaryExpression>(e);
            return effectsOf(b->left.get(), readingCallsAct) || effectsOf(b->right.get(), readingCallsAct);
        }
        case ExpressionKind::Logical: {
            auto* l = cast<LogicalExpression>(e);
            return effectsOf(l->left.get(), readingCallsAct) || effectsOf(l->right.get(), readingCallsAct);
        }
        case ExpressionKind::Unary: return effectsOf(cast<UnaryExpression>(e)->operand.get(), readingCallsAct);
        case ExpressionKind::Grouping: return effectsOf(cast<GroupingExpression>(e)->expression.get(), readingCallsAct);
        case ExpressionKind::Ternary: {
            auto* t = cast<TernaryExpression>(e);
            return effectsOf(t->condition.get(), readingCallsAct) || effectsOf(t->thenExpr.get(), readingCallsAct) ||
                   effectsOf(t->elseExpr.get(), readingCallsAct);
        }
        case ExpressionKind::Index: {
            auto* i = cast<IndexExpression>(e);
            return effectsOf(i->object.get(), readingCallsAct) || effectsOf(i->index.get(), readingCallsAct);
        }
        case ExpressionKind::Get: return effectsOf(cast<GetExpression>(e)->object.get(), readingCallsAct);
        case ExpressionKind::List:
            for (const ExpressionPtr& element : cast<ListLiteral>(e)->elements) {
                if (effectsOf(element.get(), readingCallsAct)) return true;
            }
            return false;
        case ExpressionKind::Map:
            for (const auto& entry : cast<MapLiteral>(e)->entries) {
                if (effectsOf(entry.second.get(), readingCallsAct)) return true;
            }
            return false;
        case ExpressionKind::Percentage: case ExpressionKind::Color: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return true;  // anything unknown is taken to have effects
    }
    return true;
}

// A call that reaches a built-in (as the translation of calls decides it)
// that only reads its operands.
bool Generator::callsReadingBuiltin(const CallExpression* call) const {
    auto* variable = as<VariableAccess>(call->callee.get());
    if (variable == nullptr) return false;
    const std::string& name = variable->name;
    if ((current.locals.count(name) && current.localFunctions.count(name)) || tables.functionSignatures.count(name) ||
        writingStruct.written.count(name)) {
        return false;
    }
    return isReadingBuiltin(name);
}

bool Generator::nothingLaterWrites(const std::vector<const Expression*>& sources, std::size_t index) const {
    for (std::size_t later = index + 1; later < sources.size(); ++later) {
        if (!writesNothing(sources[later])) return false;
    }
    return true;
}

std::string Generator::sequenceOperands(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources,
                                        const std::vector<bool>& references, bool readsInPlace) {
    int effects = 0;
    int variable = 0;
    int failing = 0;  // operations, each of which may raise a run-time error
    const KindOf kindOf = [this](const std::string& name) { return current.unboxed.kindOf(name); };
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
        if (as<VariableAccess>(sources[i]) && nothingLaterWrites(sources, i)) continue;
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
        prologue += held.empty() ? "std::any " + name + " = " + boxedText(operands[i]) + "; " : held;
        operands[i] = Rendered{name, CppKind::ANY};
    }
    return prologue;
}

std::string withPrologue(const std::string& prologue, const std::string& text, CppKind& kind) {
    if (prologue.empty()) return text;
    if (const char* plain = plainType(kind)) return "[&]() -> " + std::string(plain) + " { " + prologue + "return " + text + "; }()";
    kind = CppKind::ANY;
    return "[&]() -> std::any { " + prologue + "return std::any(" + text + "); }()";
}

// The C++ type of a value of a kind held as it is, or null for the others.
const char* plainType(CppKind kind) {
    switch (kind) {
    case CppKind::INTEGER:
        return "long long";
    case CppKind::DECIMAL:
        return "long double";
    case CppKind::BOOLEAN:
        return "bool";
    case CppKind::NUMBER:
        return "_UlvexNumber";
    default:
        return nullptr;
    }
}

std::string joinTexts(const std::vector<Rendered>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? ", " : "") + boxedText(values[i]);
    return text;
}
