// Sizes as the widget code writes them: a size expression of the program as
// the text of a C++ float expression, an alignment as unit coordinates, and a
// float known while generating as a C++ float literal.
//
// Free functions that only read the syntax tree and return text; they keep no
// state and write nothing to the generator's output.
//
// Errors: a size the program writes that cannot be used as a number is thrown
// as a SizeError (catalogue code and source line). The widget code runs its
// size computations through withSizeReport, which turns the error into the
// generator's boxed report at that line; no other exception leaves these
// functions for a size of the program.
#ifndef KELA_WIDGETS_SIZES_H
#define KELA_WIDGETS_SIZES_H

#include <stdexcept>
#include <string>
#include <utility>

#include "parser/ast.h"
#include "widgets/context.h"

// A size literal that cannot be used: "கெல-252" when its text is no number
// ("abc%", "%"), "கெல-305" when its value is beyond what the target type
// holds. `detail` is the text as written.
struct SizeError : std::runtime_error {
    std::string code;
    int line;
    std::string detail;
    SizeError(std::string code, int line, std::string detail);
};

// Reports `error` through the context's பிழை, which throws its catalogue error.
[[noreturn]] void reportSizeError(WidgetContext& context, const SizeError& error);

// Runs one size computation (processPercentage, a metric, ...) for the
// generator; a SizeError becomes the generator's report at its line.
template <typename Compute>
auto withSizeReport(WidgetContext& context, Compute compute) -> decltype(compute()) {
    try {
        return compute();
    } catch (const SizeError& error) {
        reportSizeError(context, error);
    }
}

// The value of a number written with ASCII or Tamil digits and at most one
// "." (a number literal's text, or a percentage's without its "%").
// Throws SizeError "கெல-252" for any other text and "கெல-305" for a value
// beyond a float's range.
float sizeNumberValue(const std::string& text, int line);

// The same for a whole count read as an int; "கெல-305" beyond an int.
int countNumberValue(const std::string& text, int line);

// The C++ text of a size expression of type float (long double where a
// program variable is read), relative to `reference`, the C++ text of the
// length a percentage is taken of (pasted once per percentage, unchanged):
//   percentage p%          (reference * q.qqqqqqf), q = p / 100 in float
//   text "p%"              as the percentage p%
//   number n / decimal d   n.0f / d.f, Tamil digits written as ASCII ones
//   (e)                    (e)
//   c ? a : b              (c ? a : b)
//   a word b               (a op b) for the arithmetic and comparison words,
//                          fmodf(a, b) for the remainder word
//   திரை_அகலம் / திரை_உயரம்  winWidth / winHeight (locals of render_frame)
//   any other name N       fn_get_double(global_vars["N"])
// The empty string when the expression is null or no usable size: any other
// node, another operator word, or any part of it that is no usable size;
// callers then keep their own default.
std::string processPercentage(const Expression* expr, const std::string& reference);

// The unit coordinates (x, y) of an alignment, each -1, 0 or 1: x from left to
// right, y from top to bottom. A value outside the nine gives (-1, -1).
std::pair<float, float> getAlignmentCoords(சீரமைப்பு_வகை alignment);

// `value` as a C++ float literal with three decimals ("1.500f"), written in
// the classic locale. Infinities and NaN, which have no literal, are written
// as HUGE_VALF, -HUGE_VALF and NAN.
std::string to_fstr(float value);

#endif  // KELA_WIDGETS_SIZES_H
