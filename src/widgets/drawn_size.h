// A size a widget is drawn at, as the drawn width and height build it: a
// value known while generating, or the text of a C++ float expression that
// the frame computes. Sums and maxima of known sizes fold to one constant,
// so a subtree without anything measured costs the frame nothing.
#ifndef KELA_WIDGETS_DRAWN_SIZE_H
#define KELA_WIDGETS_DRAWN_SIZE_H

#include <algorithm>
#include <string>

#include "widgets/sizes.h"

namespace widgets {

struct DrawnSize {
    float value = 0;
    std::string text;  // empty: `value` is known
};

inline bool known(const DrawnSize& s) { return s.text.empty(); }

inline std::string textOf(const DrawnSize& s) { return known(s) ? to_fstr(s.value) : s.text; }

inline DrawnSize measured(std::string text) { return DrawnSize{0, std::move(text)}; }

// A size the program writes may read its variables, which are long double.
inline DrawnSize programSize(const std::string& sizeText) {
    return measured("static_cast<float>(" + sizeText + ")");
}

inline DrawnSize sum(const DrawnSize& a, const DrawnSize& b) {
    if (known(a) && known(b)) return DrawnSize{a.value + b.value, ""};
    if (known(a) && a.value == 0) return b;
    if (known(b) && b.value == 0) return a;
    return measured("(" + textOf(a) + " + " + textOf(b) + ")");
}

inline DrawnSize widest(const DrawnSize& a, const DrawnSize& b) {
    if (known(a) && known(b)) return DrawnSize{std::max(a.value, b.value), ""};
    return measured("std::max(" + textOf(a) + ", " + textOf(b) + ")");
}

}  // namespace widgets

#endif  // KELA_WIDGETS_DRAWN_SIZE_H
