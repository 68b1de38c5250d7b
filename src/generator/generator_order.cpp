// Left-to-right evaluation. C++ evaluates the operands of a call in an order
// of its own choosing; the language evaluates them as written. Operands are
// put into temporaries, in order, only where the difference could show: when
// one of them has an effect (a call, an assignment) and another is not a
// constant, or when two of them are operations that may raise an error.
// Everywhere else the operation is written directly.
#include "generator/emit_text.h"
#include "generator/expression_effects.h"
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

ExpressionEffects Generator::expressionEffects() const {
    return ExpressionEffects([this](const std::string& name) {
        return (current.locals.count(name) && current.localFunctions.count(name)) ||
               tables.functionSignatures.count(name) || writingStruct.written.count(name);
    });
}

std::string Generator::sequenceOperands(std::vector<Rendered>& operands, const std::vector<const Expression*>& sources,
                                        const std::vector<bool>& references, bool readsInPlace) {
    int effecting = 0;
    int variable = 0;
    int failing = 0;  // operations, each of which may raise a run-time error
    const KindOf kindOf = [this](const std::string& name) { return nameKind(name); };
    const ExpressionEffects effects = expressionEffects();
    for (const Expression* source : sources) {
        effecting += effects.hasEffects(source) ? 1 : 0;
        variable += isConstant(source) ? 0 : 1;
        failing += cannotFail(source, kindOf) ? 0 : 1;
    }
    // Two operands that may each fail are an effect too: the error of the
    // first one written is the one the program reports.
    if ((effecting == 0 || variable < 2) && failing < 2) return "";
    std::string prologue;
    for (std::size_t i = 0; i < operands.size(); ++i) {
        if (isConstant(sources[i]) || (i < references.size() && references[i])) continue;
        if (as<VariableAccess>(sources[i]) && effects.nothingLaterWrites(sources, i)) continue;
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
