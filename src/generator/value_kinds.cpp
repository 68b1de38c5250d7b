// The kinds of values as the form of an expression gives them.
#include "generator/value_kinds.h"

#include "cpp_text/translation_text.h"

namespace {

using Kind = CppKind;

const char* const kComparisonWords[] = {"சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"};
const char* const kBitWords[] = {"பெருக்குஇருமை", "கூட்டுஇருமை", "வேறுஇருமை", "இடதுஇருமை", "வலதுஇருமை"};

template <std::size_t N>
bool isWordOf(const char* const (&words)[N], const std::string& word) {
    for (const char* entry : words) {
        if (word == entry) return true;
    }
    return false;
}

bool isArithmeticWord(const std::string& word) {
    return word == "கூட்டு" || word == "கழி" || word == "பெருக்கு" || word == "வகு" || word == "மீதி";
}

struct CompoundForm {
    const char* compound;
    const char* operation;
};

const CompoundForm kCompoundForms[] = {
    {"ஒன்றுசேர்", "கூட்டு"}, {"கூட்டிசேர்", "கூட்டு"}, {"+=", "கூட்டு"},  {"ஒன்றுகழி", "கழி"},
    {"கழிசேர்", "கழி"},     {"-=", "கழி"},         {"பெருக்குசேர்", "பெருக்கு"}, {"*=", "பெருக்கு"},
    {"வகுசேர்", "வகு"},     {"/=", "வகு"},         {"மீதிசேர்", "மீதி"},     {"%=", "மீதி"},
};

Kind unaryKind(const UnaryExpression* unary, const KindOf& kindOf) {
    const Kind operand = valueKind(unary->operand.get(), kindOf);
    const Token& op = unary->op;
    const bool sign = op.type == TokenType::UNARY_MINUS || op.value == "கழி" || op.type == TokenType::UNARY_PLUS;
    const bool complement = op.type == TokenType::BITWISE_NOT || op.value == "எதிர்இருமை";
    if (operand == kPendingKind && (sign || complement)) return kPendingKind;
    if (sign && isNumberKind(operand)) return operand;
    if (complement && operand == Kind::INTEGER) return Kind::INTEGER;
    return Kind::ANY;
}

// A count is a whole number where the name is the built-in's, and a call of
// a function of the program may give a number of one kind: `kindOf` answers
// for the call as for a name no variable can have.
Kind callKind(const CallExpression* call, const KindOf& kindOf) {
    const VariableAccess* callee = as<VariableAccess>(call->callee.get());
    if (callee == nullptr || (callee->name == "நீளம்" && call->arguments.size() != 1)) return Kind::ANY;
    return kindOf(callKey(callee->name));
}

// A whole number divided by a whole literal that is not 0 cannot fail.
bool dividesByWholeLiteral(const BinaryExpression* binary) {
    const NumberLiteral* divisor = as<NumberLiteral>(binary->right.get());
    std::string digits;
    return divisor != nullptr && integerLiteralDigits(divisor->value, digits) && digits != "0";
}

bool binaryCannotFail(const BinaryExpression* binary, const KindOf& kindOf) {
    const std::string& word = binary->op.value;
    const Kind left = valueKind(binary->left.get(), kindOf);
    const Kind right = valueKind(binary->right.get(), kindOf);
    if (!isNumberKind(left) || !isNumberKind(right) || !cannotFail(binary->left.get(), kindOf) ||
        !cannotFail(binary->right.get(), kindOf)) {
        return false;
    }
    if (isWordOf(kComparisonWords, word)) return true;
    if (word == "கூட்டு" || word == "கழி" || word == "பெருக்கு") return left == Kind::DECIMAL || right == Kind::DECIMAL;
    return (word == "வகு" || word == "மீதி") && left == Kind::INTEGER && dividesByWholeLiteral(binary);
}

}  // namespace

std::string compoundOperation(const std::string& word) {
    for (const CompoundForm& form : kCompoundForms) {
        if (word == form.compound) return form.operation;
    }
    return "";
}

// Two whole numbers stay whole, a decimal with a number is a decimal, and so
// is a decimal with any value but in an addition, which joins a text or a
// list instead.
CppKind operationKind(const std::string& word, CppKind left, CppKind right) {
    if (isWordOf(kComparisonWords, word)) return Kind::BOOLEAN;
    if (word == "இணை") return Kind::TEXT;
    if (left == kPendingKind || right == kPendingKind) return kPendingKind;
    if (isWordOf(kBitWords, word)) return left == Kind::INTEGER && right == Kind::INTEGER ? Kind::INTEGER : Kind::ANY;
    if (!isArithmeticWord(word)) return Kind::ANY;
    if (left == Kind::INTEGER && right == Kind::INTEGER) return Kind::INTEGER;
    if (isNumberKind(left) && isNumberKind(right)) return Kind::DECIMAL;
    const bool decimalWithValue =
        (left == Kind::DECIMAL && right == Kind::ANY) || (left == Kind::ANY && right == Kind::DECIMAL);
    return decimalWithValue && word != "கூட்டு" ? Kind::DECIMAL : Kind::ANY;
}

CppKind valueKind(const Expression* e, const KindOf& kindOf) {
    if (e == nullptr) return Kind::ANY;
    switch (e->nodeKind) {
        case ExpressionKind::Number: return Kind::INTEGER;
        case ExpressionKind::Double: return Kind::DECIMAL;
        case ExpressionKind::String: return Kind::TEXT;
        case ExpressionKind::Boolean: case ExpressionKind::Logical: return Kind::BOOLEAN;
        case ExpressionKind::Variable: return kindOf(cast<VariableAccess>(e)->name);
        case ExpressionKind::Grouping: return valueKind(cast<GroupingExpression>(e)->expression.get(), kindOf);
        case ExpressionKind::Unary: return unaryKind(cast<UnaryExpression>(e), kindOf);
        case ExpressionKind::Binary: {
            auto* binary = cast<BinaryExpression>(e);
            return operationKind(binary->op.value, valueKind(binary->left.get(), kindOf),
                                 valueKind(binary->right.get(), kindOf));
        }
        case ExpressionKind::Call: return callKind(cast<CallExpression>(e), kindOf);
        case ExpressionKind::Char: case ExpressionKind::Percentage: case ExpressionKind::List:
        case ExpressionKind::Map: case ExpressionKind::Color: case ExpressionKind::Ternary:
        case ExpressionKind::Assignment: case ExpressionKind::SetMember: case ExpressionKind::Get:
        case ExpressionKind::Index: case ExpressionKind::Lambda: case ExpressionKind::Widget:
        case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return Kind::ANY;
    }
    return Kind::ANY;
}

// Constants, reads of variables, comparisons of numbers, additions,
// subtractions and products of numbers of which one is a decimal (decimals
// have no overflow), and a whole number divided by a whole literal that is
// not 0.
bool cannotFail(const Expression* e, const KindOf& kindOf) {
    if (e == nullptr) return false;
    switch (e->nodeKind) {
        case ExpressionKind::Number: case ExpressionKind::Double: case ExpressionKind::String:
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::Lambda:
        case ExpressionKind::Variable:
            return true;
        case ExpressionKind::Grouping: return cannotFail(cast<GroupingExpression>(e)->expression.get(), kindOf);
        case ExpressionKind::Binary: return binaryCannotFail(cast<BinaryExpression>(e), kindOf);
        case ExpressionKind::Percentage: case ExpressionKind::List: case ExpressionKind::Map:
        case ExpressionKind::Color: case ExpressionKind::Unary: case ExpressionKind::Logical:
        case ExpressionKind::Ternary: case ExpressionKind::Assignment: case ExpressionKind::SetMember:
        case ExpressionKind::Get: case ExpressionKind::Index: case ExpressionKind::Call:
        case ExpressionKind::Widget: case ExpressionKind::RTDBInsert: case ExpressionKind::RTDBUpdate:
        case ExpressionKind::RTDBDelete:
            return false;
    }
    return false;
}
