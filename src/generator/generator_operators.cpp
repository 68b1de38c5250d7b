// Operators. Arithmetic takes the direct C++ form only when the C++ type of
// both operands is certain (literals, and operations on them); any other
// operand is a std::any whose kind is known only at run time, and the
// operation goes through a run-time helper that handles every kind of
// number and reports the rest. Integer results are checked for overflow.
#include <utility>

#include "cpp_text/cpp_literal.h"
#include "generator/emit_text.h"
#include "generator/generator.h"
#include "cpp_text/translation_text.h"

namespace {

using Kind = Generator::CppKind;

struct OperatorForms {
    const char* word;
    const char* integers;  // both operands long long
    const char* decimals;  // numbers, at least one long double
    const char* booleans;  // both operands bool
    const char* values;    // anything else: run-time helper on two values
};

// Forms are "f" for a call f(a, b), "@x" for the infix text (a x b), and
// "!x" for a bool made of (a x b); an empty form falls back to the helper.
const OperatorForms kOperators[] = {
    {"கூட்டு", "fn_add_int", "@+", "", "fn_add_any"},
    {"கழி", "fn_sub_int", "@-", "", "fn_sub_any"},
    {"பெருக்கு", "fn_mul_int", "@*", "", "fn_mul_any"},
    {"வகு", "fn_div_int", "fn_div_real", "", "fn_div_any"},
    {"மீதி", "fn_mod_int", "fn_mod_real", "", "fn_mod_any"},
    {"பெருக்குஇருமை", "@&", "", "!&", "fn_bitand_any"},
    {"கூட்டுஇருமை", "@|", "", "!|", "fn_bitor_any"},
    {"வேறுஇருமை", "@^", "", "!^", "fn_bitxor_any"},
    {"இடதுஇருமை", "fn_shl_int", "", "", "fn_shl_any"},
    {"வலதுஇருமை", "fn_shr_int", "", "", "fn_shr_any"},
};

const char* const kComparisons[] = {"சமம்", "சமமில்லை", "பெரிது", "சிறிது", "பெரிதுசமம்", "சிறிதுசமம்"};
const char* const kArithmetic[] = {"கூட்டு", "கழி", "பெருக்கு", "வகு", "மீதி"};

// The run-time code of a comparison word, decided here once.
std::string compareCode(const std::string& word) {
    static const std::pair<const char*, const char*> codes[] = {
        {"சமம்", "EQ"}, {"சமமில்லை", "NE"}, {"பெரிது", "GT"}, {"சிறிது", "LT"}, {"பெரிதுசமம்", "GE"}, {"சிறிதுசமம்", "LE"},
    };
    for (const auto& entry : codes) {
        if (word == entry.first) return std::string("_UlvexCompare::") + entry.second;
    }
    return "_UlvexCompare::NONE";
}

bool isNumberKind(Kind kind) { return kind == Kind::INTEGER || kind == Kind::DECIMAL; }

bool isCollection(VarType type) {
    return type == VarType::LIST || type == VarType::MAP || type == VarType::OBJECT;
}

bool isNumberType(VarType type) { return type == VarType::INTEGER || type == VarType::DECIMAL; }

bool isLiteralZero(const Expression* e) {
    if (auto* n = as<NumberLiteral>(e)) return n->value == "0";
    if (auto* d = as<DoubleLiteral>(e)) return d->value == "0.0" || d->value == "0.";
    return false;
}

// A decimal and a value of any kind: the value is read as a number, which
// fails as the helper's reading of it would. Not in an addition (a text or a
// list on either side joins both as text), nor for a value divided by a
// decimal (the helper tests the divisor for zero before it reads the value).
bool decimalWithValue(const std::string& word, Kind a, Kind b) {
    if (a == Kind::NUMBER) a = Kind::ANY;
    if (b == Kind::NUMBER) b = Kind::ANY;
    if (a == Kind::DECIMAL && b == Kind::ANY) return word == "கழி" || word == "பெருக்கு" || word == "வகு" || word == "மீதி";
    if (a == Kind::ANY && b == Kind::DECIMAL) return word == "கழி" || word == "பெருக்கு";
    return false;
}

std::string decimalOperand(const Generator::Rendered& value) {
    const bool held = value.kind == Kind::ANY || value.kind == Kind::NUMBER;
    return held ? "fn_decimal_operand(" + value.text + ")" : value.text;
}

// The operations whose result two decimals give in hand, by word.
const char* numberHelper(const std::string& word) {
    static const std::pair<const char*, const char*> helpers[] = {
        {"கூட்டு", "fn_number_add"}, {"கழி", "fn_number_sub"}, {"பெருக்கு", "fn_number_mul"}, {"வகு", "fn_number_div"},
    };
    for (const auto& entry : helpers) {
        if (word == entry.first) return entry.second;
    }
    return nullptr;
}

// Values, results in hand and numbers, at least one of them not a number
// whose kind is certain.
bool numberOperands(Kind a, Kind b) {
    auto fits = [](Kind kind) { return kind == Kind::ANY || kind == Kind::NUMBER || isNumberKind(kind); };
    return fits(a) && fits(b) && (!isNumberKind(a) || !isNumberKind(b));
}

std::string applyForm(const std::string& form, const std::string& a, const std::string& b) {
    if (form[0] == '@') return "(" + a + " " + form.substr(1) + " " + b + ")";
    if (form[0] == '!') return "static_cast<bool>(" + a + " " + form.substr(1) + " " + b + ")";
    return form + "(" + a + ", " + b + ")";
}

}  // namespace

// A text or a letter written out, as one C++ string literal.
bool writtenText(const Generator::Rendered& value, std::string& literal) {
    if (value.kind == Kind::TEXT) return textLiteralOf(value.text, literal);
    const std::string head = "_UlvexChar{", tail = "}";
    const std::string& text = value.text;
    if (value.kind != Kind::CHARACTER || text.size() < head.size() + tail.size() ||
        text.compare(0, head.size(), head) != 0 || text.compare(text.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    return textLiteralOf(text.substr(head.size(), text.size() - head.size() - tail.size()), literal);
}

// A chain of operations written one after another, a + b + c + ..., would
// nest its C++ text as deep as it is long, and em++'s compiler stops at 256
// brackets: a chain longer than this is computed one operation a statement,
// left to right, each on the value of the ones before.
const std::size_t kLongestNestedChain = 32;

void Generator::checkOperands(const BinaryExpression* expression) {
    const std::string& word = expression->op.value;
    const int line = lineOf(expression);
    const VarType leftType = inferExpressionType(expression->left.get());
    const VarType rightType = inferExpressionType(expression->right.get());
    const bool arithmetic = isOneOf(kArithmetic, word);
    if (arithmetic && (isCollection(leftType) || isCollection(rightType))) பிழை("கெல-304", line, "");
    if (word == "வகு" && isLiteralZero(expression->right.get())) பிழை("கெல-301", line, "");
    if (arithmetic && ((leftType == VarType::STRING && isNumberType(rightType)) ||
                       (rightType == VarType::STRING && isNumberType(leftType)))) {
        refuseTextWithNumber(word, line);
    }
    if (word == "கூட்டு") checkFieldTextSum(expression);
}

// Text and number together is most often a text being built: `இணை` joins
// any two values as text.
void Generator::refuseTextWithNumber(const std::string& word, int line) {
    if (word != "கூட்டு") பிழை("கெல-303", line, "");
    பிழை("கெல-303", line, "உரையோடு எண்ணைக் 'கூட்டு' சேர்க்காது",
        "உரையோடு எண்ணை ஒட்டணும்னா 'இணை' பயன்படுத்து மச்சி (எ.கா: \"மொத்தம்: \" இணை 5); கணக்குப் போடணும்னா "
        "முதல்ல எண்(உரை) வச்சு உரையை எண்ணா மாத்து.");
}

// An operand of an operation, or the value of a store that takes a result
// in hand: an operation there leaves its result unboxed. The flag is read
// by the very next operation rendered, before anything inside it.
Generator::Rendered Generator::renderNumber(const Expression* expression) {
    const Expression* inner = expression;
    while (auto* group = as<GroupingExpression>(inner)) inner = group->expression.get();
    state.numberWanted = as<BinaryExpression>(inner) != nullptr;
    const Rendered rendered = render(expression);
    state.numberWanted = false;
    return rendered;
}

void Generator::visitBinaryExpression(const BinaryExpression* expression) {
    const bool wanted = std::exchange(state.numberWanted, false);
    // The chain's operations from the last written to the first.
    std::vector<const BinaryExpression*> chain;
    const Expression* first = expression;
    while (auto* operation = as<BinaryExpression>(first)) {
        chain.push_back(operation);
        first = operation->left.get();
        while (auto* group = as<GroupingExpression>(first)) first = group->expression.get();
    }
    if (chain.size() > kLongestNestedChain) {
        writeLongChain(chain, first);
        return;
    }
    checkOperands(expression);
    std::vector<Rendered> operands{renderNumber(expression->left.get()), renderNumber(expression->right.get())};
    const std::string prologue =
        sequenceOperands(operands, {expression->left.get(), expression->right.get()}, {}, true);
    readElementsInPlace(operands, {expression->left.get(), expression->right.get()});
    CppKind kind = CppKind::ANY;
    const bool inHand = wanted || operands[0].kind == CppKind::NUMBER || operands[1].kind == CppKind::NUMBER;
    std::string text =
        withPrologue(prologue, operationText(expression->op.value, operands[0], operands[1], kind, inHand), kind);
    if (kind == CppKind::NUMBER && !wanted) {
        text = "fn_box_number(" + text + ")";
        kind = CppKind::ANY;
    }
    out << text;
    state.lastKind = kind;
}

// Each operation's left operand is then a variable that holds the value so
// far, so the order of its operands cannot show.
void Generator::writeLongChain(const std::vector<const BinaryExpression*>& chain, const Expression* first) {
    for (const BinaryExpression* operation : chain) checkOperands(operation);
    Rendered value = render(first);
    std::string steps;
    for (auto operation = chain.rbegin(); operation != chain.rend(); ++operation) {
        const Rendered right = render((*operation)->right.get());
        CppKind kind = CppKind::ANY;
        const std::string text = operationText((*operation)->op.value, value, right, kind);
        value = Rendered{nextTemporary("chain"), kind};
        steps += "auto " + value.text + " = " + text + "; ";
    }
    if (value.kind == CppKind::NUMBER) value = Rendered{"fn_box_number(std::move(" + value.text + "))", CppKind::ANY};
    out << "[&]() { " << steps << "return " << value.text << "; }()";
    state.lastKind = value.kind;
}

// A text with anything after it is a text (the addition writes the other
// side as it is printed) and stays one: a key made for one use is looked up
// or stored by its text, not boxed into a value first.
std::string joinedText(const Rendered& text, const Rendered& other) {
    if (other.kind == CppKind::TEXT) return "std::string(" + text.text + " + " + other.text + ")";
    const std::string after = other.kind == CppKind::INTEGER ? other.text : boxedText(other);
    std::string literal;
    if (textLiteralOf(text.text, literal)) return "fn_join_literal(" + literal + ", " + after + ")";
    return "fn_join_text(" + text.text + ", " + after + ")";
}

// `inHand`: the result may be left in hand (NUMBER), for an operation or a
// store that takes it, or because an operand is in hand already.
std::string Generator::operationText(const std::string& word, const Rendered& a, const Rendered& b, CppKind& kind,
                                     bool inHand) {
    const bool integers = a.kind == CppKind::INTEGER && b.kind == CppKind::INTEGER;
    const bool numbers = isNumberKind(a.kind) && isNumberKind(b.kind);
    if (word == "இணை") {
        kind = CppKind::TEXT;
        auto text = [&](const Rendered& value) {
            return value.kind == CppKind::TEXT ? value.text : "fn_any_to_string(" + boxedText(value) + ")";
        };
        return "std::string(" + text(a) + " + " + text(b) + ")";
    }
    if (isOneOf(kComparisons, word)) {
        const bool booleans = a.kind == CppKind::BOOLEAN && b.kind == CppKind::BOOLEAN &&
                              (word == "சமம்" || word == "சமமில்லை");
        kind = CppKind::BOOLEAN;
        if (numbers || booleans) return "(" + a.text + " " + mapOperator(word) + " " + b.text + ")";
        std::string literal;
        if (a.kind == CppKind::ANY && writtenText(b, literal)) {
            return "fn_compare_text_literal(" + a.text + ", " + literal + ", " + compareCode(word) + ")";
        }
        if (b.kind == CppKind::ANY && writtenText(a, literal)) {
            return "fn_compare_text_literal(" + b.text + ", " + literal + ", " + compareCode(word) + ")";
        }
        if (a.kind == CppKind::ANY && b.kind == CppKind::INTEGER) {
            return "fn_compare_any_whole(" + a.text + ", " + b.text + ", " + compareCode(word) + ")";
        }
        if (a.kind == CppKind::INTEGER && b.kind == CppKind::ANY) {
            return "fn_compare_whole_any(" + a.text + ", " + b.text + ", " + compareCode(word) + ")";
        }
        if (a.kind == CppKind::ANY && b.kind == CppKind::DECIMAL) {
            return "fn_compare_any_decimal(" + a.text + ", " + b.text + ", " + compareCode(word) + ")";
        }
        if (a.kind == CppKind::DECIMAL && b.kind == CppKind::ANY) {
            return "fn_compare_decimal_any(" + a.text + ", " + b.text + ", " + compareCode(word) + ")";
        }
        return "fn_compare_any(" + boxedText(a) + ", " + boxedText(b) + ", " + compareCode(word) + ")";
    }
    if (word == "கூட்டு" && a.kind == CppKind::TEXT) {
        kind = CppKind::TEXT;
        return joinedText(a, b);
    }
    for (const OperatorForms& forms : kOperators) {
        if (word != forms.word) continue;
        const bool booleans = a.kind == CppKind::BOOLEAN && b.kind == CppKind::BOOLEAN;
        if (integers) {
            kind = CppKind::INTEGER;
            return applyForm(forms.integers, a.text, b.text);
        }
        if (numbers && forms.decimals[0] != '\0') {
            kind = CppKind::DECIMAL;
            return applyForm(forms.decimals, a.text, b.text);
        }
        if (decimalWithValue(word, a.kind, b.kind) && forms.decimals[0] != '\0') {
            kind = CppKind::DECIMAL;
            return applyForm(forms.decimals, decimalOperand(a), decimalOperand(b));
        }
        if (booleans && forms.booleans[0] != '\0') {
            kind = CppKind::BOOLEAN;
            return applyForm(forms.booleans, a.text, b.text);
        }
        if (inHand && numberHelper(word) != nullptr && numberOperands(a.kind, b.kind)) {
            kind = CppKind::NUMBER;
            return applyForm(numberHelper(word), a.text, b.text);
        }
        kind = CppKind::ANY;
        // A value and a whole number: the helpers that have a form for it
        // take the number as it is.
        const std::string helper = forms.values;
        if ((a.kind == CppKind::ANY || a.kind == CppKind::NUMBER) && b.kind == CppKind::INTEGER &&
            (helper == "fn_add_any" || helper == "fn_sub_any" || helper == "fn_mul_any" || helper == "fn_mod_any")) {
            return applyForm(helper + "_whole", boxedText(a), b.text);
        }
        return applyForm(forms.values, boxedText(a), boxedText(b));
    }
    mapOperator(word);  // an unknown word is reported there
    பிழை("கெல-304", state.currentStatementLine, "Operator: " + word);
}

void Generator::visitLogicalExpression(const LogicalExpression* expression) {
    const std::string op = mapOperator(expression->op.value);
    const std::string left = conditionText(expression->left.get());
    const std::string right = conditionText(expression->right.get());
    out << "(" << left << " " << op << " " << right << ")";
    state.lastKind = CppKind::BOOLEAN;
}

void Generator::visitUnaryExpression(const UnaryExpression* expression) {
    const Token& op = expression->op;
    const Rendered x = render(expression->operand.get());
    if (op.value == "இல்லை") {
        out << "fn_logic_not(" << boxedText(x) << ")";
        state.lastKind = CppKind::ANY;
    } else if (op.type == TokenType::BITWISE_NOT || op.value == "எதிர்இருமை") {
        const bool integer = x.kind == CppKind::INTEGER;
        out << (integer ? "(~" + x.text + ")" : "fn_bitnot_any(" + boxedText(x) + ")");
        state.lastKind = integer ? CppKind::INTEGER : CppKind::ANY;
    } else if (op.type == TokenType::UNARY_MINUS || op.value == "கழி") {
        if (x.kind == CppKind::INTEGER) {
            out << "fn_neg_int(" << x.text << ")";
        } else if (x.kind == CppKind::DECIMAL) {
            out << "(-" << x.text << ")";
        } else {
            out << "fn_neg_any(" << boxedText(x) << ")";
        }
        state.lastKind = isNumberKind(x.kind) ? x.kind : CppKind::ANY;
    } else if (op.type == TokenType::UNARY_PLUS) {
        out << (isNumberKind(x.kind) ? "(+" + x.text + ")" : "fn_plus_any(" + boxedText(x) + ")");
        state.lastKind = isNumberKind(x.kind) ? x.kind : CppKind::ANY;
    } else {
        mapOperator(op.value);  // an unknown word is reported there
        பிழை("கெல-304", lineOf(expression), "Operator: " + op.value);
    }
}
