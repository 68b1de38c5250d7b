// A formula of sums, differences and products over values whose kinds are
// known only at run time (`d2 = dx * dx + dy * dy + dz * dz`). Taken one
// operation at a time, each result is written out as a number in hand and
// read back by the next operation; for decimals that is a store and a load of
// a ten-byte value per operation, and those chains cost more than the tests.
// When every operand turns out to be a decimal, the formula is computed in
// one C++ expression and the variable is written once; when one is not, the
// statement is taken as it stands.
//
// The operands are read in the order the statement reads them, and each is
// tested before the next is read. Sums, differences and products of decimals
// cannot fail, so an error while reading an operand is the one the statement
// would report, at the same point; an operand of another kind, or a divisor
// of zero, sends the statement back to the start, which reading cannot have
// changed, and the statement then fails where it would have.
#include "generator/decimal_tree_writer.h"
#include "generator/emit_text.h"
#include "generator/generator.h"

namespace {

bool isDecimalOperation(const std::string& word) {
    return word == "கூட்டு" || word == "கழி" || word == "பெருக்கு" || word == "வகு";
}

const Expression* ungrouped(const Expression* expression) {
    while (auto* group = as<GroupingExpression>(expression)) expression = group->expression.get();
    return expression;
}

bool isDecimalTreeOperand(const Expression* part);

// The operand of a call of a function of decimals by its name, or null.
const Expression* decimalFunctionCall(const CallExpression* call) {
    auto* callee = as<VariableAccess>(call->callee.get());
    if (callee == nullptr || call->arguments.size() != 1 || decimalFunctionInHand(callee->name) == nullptr) return nullptr;
    return isDecimalTreeOperand(call->arguments[0].get()) ? call->arguments[0].get() : nullptr;
}

}  // namespace

// Sums, differences, products and quotients (one at least) of variables, elements read
// without effects, decimals written out, and functions of decimals of those
// (`சைன்(a பெருக்கு b)`): the formulas this path may take.
// A whole number written out says the formula is most likely one of whole
// numbers (`n = n - 1`), which this path would only test and leave.
bool isDecimalTreeShape(const Expression* expression) {
    auto* operation = as<BinaryExpression>(ungrouped(expression));
    if (operation == nullptr || !isDecimalOperation(operation->op.value)) return false;
    return isDecimalTreeOperand(operation->left.get()) && isDecimalTreeOperand(operation->right.get());
}

namespace {

bool isDecimalTreeOperand(const Expression* part) {
    part = ungrouped(part);
    if (as<BinaryExpression>(part) != nullptr) return isDecimalTreeShape(part);
    if (auto* call = as<CallExpression>(part)) return decimalFunctionCall(call) != nullptr;
    return as<VariableAccess>(part) != nullptr || as<IndexExpression>(part) != nullptr ||
           as<DoubleLiteral>(part) != nullptr;
}

}  // namespace

DecimalTreeWriter::DecimalTreeWriter(Generator& generator) : generator(generator) {}

// The formula's C++ expression over the operands' decimals, declaring the
// tests of its operands into `reads`; "" when a part of it is not one this
// path takes.
std::string DecimalTreeWriter::decimalTreeText(const Expression* expression, DecimalReads& reads) {
    expression = ungrouped(expression);
    if (auto* operation = as<BinaryExpression>(expression)) {
        if (!isDecimalOperation(operation->op.value)) return "";
        ++reads.operations;
        const std::string a = decimalTreeText(operation->left.get(), reads);
        if (a.empty()) return "";
        const std::string b = decimalTreeText(operation->right.get(), reads);
        if (b.empty()) return "";
        // A divisor of zero sends the statement back to its usual way, which
        // fails where it always did. The divisor is computed once, for the
        // test and the quotient: it may hold a square root.
        if (operation->op.value == "வகு") {
            const std::string divisor = generator.nextTemporary("divisor");
            reads.tests += "if (const long double " + divisor + " = " + b + "; " + divisor + " != 0.0L) ";
            return "(" + a + " " + generator.mapOperator(operation->op.value) + " " + divisor + ")";
        }
        return "(" + a + " " + generator.mapOperator(operation->op.value) + " " + b + ")";
    }
    if (as<DoubleLiteral>(expression) != nullptr) return generator.render(expression).text;
    if (auto* call = as<CallExpression>(expression)) {
        // The built-in only: a function of the program or a value of that name is called as it is.
        const Expression* operand = decimalFunctionCall(call);
        if (operand == nullptr) return "";
        const std::string& name = as<VariableAccess>(call->callee.get())->name;
        if (!generator.callsBuiltin(name)) return "";
        ++reads.operations;
        const std::string a = decimalTreeText(operand, reads);
        return a.empty() ? "" : std::string(decimalFunctionInHand(name)) + "(" + a + ")";
    }
    const bool variable = as<VariableAccess>(expression) != nullptr;
    if (!variable &&
        (as<IndexExpression>(expression) == nullptr || generator.expressionEffects().hasEffects(expression))) {
        return "";
    }
    const Rendered operand = generator.render(expression);
    if (operand.kind != CppKind::ANY && operand.kind != CppKind::DECIMAL) return "";
    const std::string text = variable ? operand.text : readInPlace(expression, operand.text);
    if (!variable && text.rfind("fn_element_ref(", 0) != 0) return "";
    std::string& name = reads.byText[variable ? text : generator.nextTemporary("element")];
    if (name.empty()) {
        name = generator.nextTemporary("real");
        reads.tests += "if (const long double* " + name + " = fn_number_real(" + text + ")) ";
    }
    return "*" + name;
}

// `target = value` for a formula of decimals, or "" when it is not one.
std::string DecimalTreeWriter::decimalTreeAssignment(const std::string& target, const Expression* value,
                                                     const std::string& statement) {
    DecimalReads reads;
    const std::string formula = decimalTreeText(value, reads);
    if (formula.empty() || reads.operations == 0) return "";
    // The decimal is written where the variable holds one, not handed to a
    // function: an argument of that kind would go through memory.
    return "[&]() -> std::any& { " + reads.tests + "{ if (long double* _to = ulvex_as<long double>(&" + target +
           ")) *_to = " + formula + "; else fn_assign_decimal(" + target + ", " + formula + "); return " + target +
           "; } " + statement + "; return " + target + "; }()";
}

// `x[i][k] OP= value` for a formula of decimals into a decimal element, said
// before the element's usual change; "" when the value is not such a formula.
std::string DecimalTreeWriter::decimalElementUpdate(const std::string& word, const Expression* value) {
    if (!isDecimalTreeShape(value) || (word != "வகு" && !isDecimalOperation(word))) return "";
    DecimalReads reads;
    const std::string formula = decimalTreeText(value, reads);
    if (formula.empty()) return "";
    const std::string changed = word == "வகு" ? "fn_div_real(*_held, " + formula + ")"
                                              : "*_held " + generator.mapOperator(word) + " " + formula;
    return "if (long double* _held = ulvex_as<long double>(_element)) " + reads.tests + "{ *_held = " + changed +
           "; return *_element; } ";
}
