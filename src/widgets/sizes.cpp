#include "widgets/sizes.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <locale>
#include <sstream>

#include "cpp_text/cpp_literal.h"
#include "cpp_text/translation_text.h"

SizeError::SizeError(std::string code, int line, std::string detail)
    : std::runtime_error(code + " (line " + std::to_string(line) + "): " + detail),
      code(std::move(code)),
      line(line),
      detail(std::move(detail)) {}

void reportSizeError(WidgetContext& context, const SizeError& error) {
    context.பிழை(error.code, error.line, error.detail);
    throw error;  // பிழை throws first: this only keeps the promise not to return
}

namespace {

// Digits (ASCII, after the Tamil ones are replaced) with at most one "." and
// at least one digit: the shape of the language's number literals.
bool isNumberText(const std::string& ascii, bool allowPoint) {
    bool digit = false;
    bool point = false;
    for (char c : ascii) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && allowPoint && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// Written in the classic locale: the C library's locale is the user's, and
// its decimal comma would not be C++.
std::string fixedText(double value, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

// The value of `digits`; errors name the size as the program wrote it.
float readNumber(const std::string& digits, const std::string& written, int line) {
    const std::string ascii = asciiDigits(digits);
    if (!isNumberText(ascii, true)) throw SizeError("கெல-252", line, written);
    float value = 0;
    const char* end = ascii.data() + ascii.size();
    const std::from_chars_result read = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Too small for a float is nothing to report: the size is 0. Too
        // large is: a value of 1 or more has a non-zero digit before any ".".
        if (ascii.find_first_of("123456789") < ascii.find('.')) throw SizeError("கெல-305", line, written);
        return 0.0f;
    }
    if (read.ec != std::errc() || read.ptr != end) throw SizeError("கெல-252", line, written);
    return value;
}

std::string percentageText(const std::string& text, int line, const std::string& reference) {
    const float percent = readNumber(text.substr(0, text.size() - 1), text, line);
    const float quotient = percent / 100.0f;
    return "(" + reference + " * " + fixedText(quotient, 6) + "f)";
}

std::string numberText(const std::string& lexeme, int line) {
    sizeNumberValue(lexeme, line);  // a value no float holds would not compile
    return asciiDigits(lexeme) + ".0f";
}

std::string decimalText(const std::string& lexeme, int line) {
    // A value too small for a float is written as the 0 it becomes, which
    // the C++ compiler would otherwise warn about.
    if (sizeNumberValue(lexeme, line) == 0.0f) return "0.0f";
    return decimalLiteralDigits(lexeme) + "f";
}

// The C++ operators a size may be built with; the remainder word's "%" has no
// float form and is written as fmodf.
bool isSizeOperator(const char* symbol) {
    for (const char* usable : {"+", "-", "*", "/", "%", "==", "!=", ">", "<", ">=", "<="}) {
        if (std::strcmp(symbol, usable) == 0) return true;
    }
    return false;
}

std::string binaryText(const BinaryExpression* binary, const std::string& reference) {
    // Both operands are translated first, so that an unreadable literal in
    // either is reported whatever the operator turns out to be.
    const std::string left = processPercentage(binary->left.get(), reference);
    const std::string right = processPercentage(binary->right.get(), reference);
    const char* symbol = cppOperatorSymbol(binary->op.value);
    if (symbol == nullptr || !isSizeOperator(symbol) || left.empty() || right.empty()) return "";
    if (std::strcmp(symbol, "%") == 0) return "fmodf(" + left + ", " + right + ")";
    return "(" + left + " " + symbol + " " + right + ")";
}

std::string ternaryText(const TernaryExpression* ternary, const std::string& reference) {
    const std::string condition = processPercentage(ternary->condition.get(), reference);
    const std::string whenTrue = processPercentage(ternary->thenExpr.get(), reference);
    const std::string whenFalse = processPercentage(ternary->elseExpr.get(), reference);
    if (condition.empty() || whenTrue.empty() || whenFalse.empty()) return "";
    return "(" + condition + " ? " + whenTrue + " : " + whenFalse + ")";
}

std::string variableText(const std::string& name) {
    if (name == "திரை_அகலம்") return "winWidth";
    if (name == "திரை_உயரம்") return "winHeight";
    return "fn_get_double(global_vars[" + cppStringLiteral(name) + "])";
}

}  // namespace

float sizeNumberValue(const std::string& text, int line) { return readNumber(text, text, line); }

int countNumberValue(const std::string& text, int line) {
    const std::string ascii = asciiDigits(text);
    if (!isNumberText(ascii, false)) throw SizeError("கெல-252", line, text);
    int value = 0;
    const char* end = ascii.data() + ascii.size();
    const std::from_chars_result read = std::from_chars(ascii.data(), end, value);
    if (read.ec == std::errc::result_out_of_range) throw SizeError("கெல-305", line, text);
    if (read.ec != std::errc() || read.ptr != end) throw SizeError("கெல-252", line, text);
    return value;
}

std::string processPercentage(const Expression* expr, const std::string& reference) {
    if (expr == nullptr) return "";
    switch (expr->nodeKind) {
        case ExpressionKind::Percentage:
            return percentageText(cast<PercentageLiteral>(expr)->value, expr->line, reference);
        case ExpressionKind::String: {
            const std::string& text = cast<StringLiteral>(expr)->value;
            if (text.empty() || text.back() != '%') return "";
            return percentageText(text, expr->line, reference);
        }
        case ExpressionKind::Number: return numberText(cast<NumberLiteral>(expr)->value, expr->line);
        case ExpressionKind::Double: return decimalText(cast<DoubleLiteral>(expr)->value, expr->line);
        case ExpressionKind::Grouping: {
            const std::string inner = processPercentage(cast<GroupingExpression>(expr)->expression.get(), reference);
            return inner.empty() ? "" : "(" + inner + ")";
        }
        case ExpressionKind::Ternary: return ternaryText(cast<TernaryExpression>(expr), reference);
        case ExpressionKind::Binary: return binaryText(cast<BinaryExpression>(expr), reference);
        case ExpressionKind::Variable: return variableText(cast<VariableAccess>(expr)->name);
        case ExpressionKind::Char: case ExpressionKind::Boolean: case ExpressionKind::List:
        case ExpressionKind::Map: case ExpressionKind::Color: case ExpressionKind::Unary:
        case ExpressionKind::Logical: case ExpressionKind::Assignment: case ExpressionKind::SetMember:
        case ExpressionKind::Get: case ExpressionKind::Index: case ExpressionKind::Call:
        case ExpressionKind::Lambda: case ExpressionKind::Widget: case ExpressionKind::RTDBInsert:
        case ExpressionKind::RTDBUpdate: case ExpressionKind::RTDBDelete:
            return "";
    }
    return "";
}

std::pair<float, float> getAlignmentCoords(சீரமைப்பு_வகை alignment) {
    const int cell = static_cast<int>(alignment);
    if (cell < 0 || cell > 8) return {-1.0f, -1.0f};
    return {static_cast<float>(cell % 3 - 1), static_cast<float>(cell / 3 - 1)};
}

std::string to_fstr(float value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "HUGE_VALF" : "-HUGE_VALF";
    return fixedText(value, 3) + "f";
}
