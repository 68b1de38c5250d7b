// SVG document parser with the nanosvg interface, so that drawing code written
// against that interface compiles unchanged. Declarations are always visible;
// the implementation is compiled where NANOSVG_IMPLEMENTATION is defined
// before inclusion (exactly one translation unit).
//
// The result is flattened for drawing: every shape's points are already in
// image coordinates (all transforms and the viewBox applied), in the units
// asked for. What is not drawn is skipped quietly: text, images, <use>, clip
// paths, masks, markers, filters and CSS style sheets. Gradients are not
// interpolated: a url(#id) paint becomes the opacity-weighted mean colour of
// the gradient's stops (following xlink:href for inherited stops); when the
// reference is missing the paint's fallback colour is used, else none.
#ifndef NANOSVG_H
#define NANOSVG_H

#ifdef __cplusplus
extern "C" {
#endif

// setPaint and setSolid store NONE or COLOR and nothing else, so drawing code for this parser
// needs to handle just those two.
enum NSVGpaintType {
    NSVG_PAINT_UNDEF = -1,  // never produced; code written for newer nanosvg releases names it
    NSVG_PAINT_NONE = 0,
    NSVG_PAINT_COLOR = 1,
    NSVG_PAINT_LINEAR_GRADIENT = 2,
    NSVG_PAINT_RADIAL_GRADIENT = 3
};

enum NSVGspreadType { NSVG_SPREAD_PAD = 0, NSVG_SPREAD_REFLECT = 1, NSVG_SPREAD_REPEAT = 2 };

enum NSVGlineJoin { NSVG_JOIN_MITER = 0, NSVG_JOIN_ROUND = 1, NSVG_JOIN_BEVEL = 2 };

enum NSVGlineCap { NSVG_CAP_BUTT = 0, NSVG_CAP_ROUND = 1, NSVG_CAP_SQUARE = 2 };

enum NSVGfillRule { NSVG_FILLRULE_NONZERO = 0, NSVG_FILLRULE_EVENODD = 1 };

// A hidden shape stays in the list with this bit clear, so the drawing code has to test it.
enum NSVGflags { NSVG_FLAGS_VISIBLE = 0x01 };

typedef struct NSVGgradientStop {
    unsigned int color;
    float offset;
} NSVGgradientStop;

// Never produced by this parser (gradients become flat colours); kept so that
// code switching on the paint type compiles.
typedef struct NSVGgradient {
    float xform[6];
    char spread;
    float fx, fy;
    int nstops;
    NSVGgradientStop stops[1];
} NSVGgradient;

// type says which union member is meaningful; with NSVG_PAINT_NONE neither is.
typedef struct NSVGpaint {
    signed char type;
    union {
        unsigned int color;  // 0xAABBGGRR; alpha already includes fill-/stroke-opacity
        NSVGgradient* gradient;
    };
} NSVGpaint;

// Neighbouring segments share a point, so one line is stored as 4 points and two segments as 7.
// The path owns pts, which comes from malloc and is released with free.
typedef struct NSVGpath {
    float* pts;       // cubic segments: x0,y0, [cpx1,cpy1,cpx2,cpy2,x1,y1]*
    int npts;         // number of points (pairs), 1 + 3 * segments
    char closed;
    float bounds[4];  // minx, miny, maxx, maxy
    struct NSVGpath* next;
} NSVGpath;

// Shapes are linked in document order, which is painting order. Stroke width, dash lengths and
// dash offset are already scaled to image coordinates; the miter limit is a ratio and is left
// alone. The bounds cover the path outlines without the stroke's width.
typedef struct NSVGshape {
    char id[64];
    NSVGpaint fill;
    NSVGpaint stroke;
    // This is not folded into the paint colours: their alpha holds only fill or stroke opacity and
    // the colour's own alpha, so drawing code must apply this factor itself.
    float opacity;  // group and element opacity, multiplied down the tree
    float strokeWidth;
    float strokeDashOffset;
    float strokeDashArray[8];
    char strokeDashCount;
    char strokeLineJoin;
    char strokeLineCap;
    float miterLimit;
    char fillRule;
    unsigned char flags;
    float bounds[4];
    // Set for a url() paint whether or not the gradient was found, and cut to 63 characters.
    char fillGradient[64];  // id a url() fill referred to
    char strokeGradient[64];
    // Already applied to the points; applying it again while drawing would transform them twice.
    float xform[6];
    NSVGpath* paths;
    struct NSVGshape* next;
} NSVGshape;

typedef struct NSVGimage {
    float width;
    float height;
    NSVGshape* shapes;
} NSVGimage;

// NULL when the file cannot be read or its first element is not <svg>.
NSVGimage* nsvgParseFromFile(const char* filename, const char* units, float dpi);

// The input is only read, never modified.
NSVGimage* nsvgParse(char* input, const char* units, float dpi);

// Copies one path with its own point array and a null next. The copy belongs to no image, so the
// caller frees pts and then the path.
NSVGpath* nsvgDuplicatePath(NSVGpath* path);

// Frees the image with its shapes, paths and points. Null is accepted.
void nsvgDelete(NSVGimage* image);

#ifdef __cplusplus
}
#endif

#endif  // NANOSVG_H

#if defined(NANOSVG_IMPLEMENTATION) && !defined(NANOSVG_IMPLEMENTATION_INCLUDED)
#define NANOSVG_IMPLEMENTATION_INCLUDED

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nsvg_detail_parse {

using Text = std::string_view;

constexpr double kPi = 3.14159265358979323846;
constexpr float kKappa = 0.5522847498f;  // control distance of a quarter circle as one cubic
constexpr size_t kMaxDepth = 128;        // elements nested deeper are ignored
constexpr float kHuge = 1e30f;           // numbers saturate here instead of reaching inf

// ---------------------------------------------------------------- scanning

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline char toLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Folds ASCII letters only and ignores the C locale, so keywords compare the same in any
// environment.
inline bool sameText(Text a, Text b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (toLower(a[i]) != toLower(b[i])) return false;
    return true;
}

inline bool startsWithText(Text text, Text prefix) {
    return text.size() >= prefix.size() && sameText(text.substr(0, prefix.size()), prefix);
}

inline Text trim(Text t) {
    while (!t.empty() && isSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && isSpace(t.back())) t.remove_suffix(1);
    return t;
}

// Reads attribute text without ever looking past its end.
struct Cursor {
    // Two pointers into text owned elsewhere; a Cursor must not outlive the buffer behind it.
    const char* p;
    const char* end;
    explicit Cursor(Text t) : p(t.data()), end(t.data() + t.size()) {}
    bool done() const { return p >= end; }
    // Yields a zero byte at the end, so callers can compare against a wanted character without
    // testing done() first.
    char peek() const { return p < end ? *p : '\0'; }
    void skipSpace() {
        while (p < end && isSpace(*p)) ++p;
    }
    // Takes at most one comma. In "1,,2" the second comma is left in place and the number read
    // that follows fails.
    void skipSeparator() {
        skipSpace();
        if (p < end && *p == ',') ++p;
        skipSpace();
    }
    // Looks at one character only, so a lone "-" passes here and is refused later by readNumber.
    bool atNumber() const {
        char c = peek();
        return isDigit(c) || c == '.' || c == '-' || c == '+';
    }
};

// Narrowing a double beyond float's range would be undefined or give infinity; clamping first
// keeps later coordinate arithmetic finite for longer.
inline float saturate(double v) {
    if (v > kHuge) return kHuge;
    if (v < -kHuge) return -kHuge;
    return float(v);
}

// Digits gathered into a mantissa that keeps 18 significant digits; the rest
// only move the decimal exponent.
struct Decimal {
    // The number is mantissa times ten to the exponent. For "0.05" the zeros leave the mantissa at
    // 0, the 5 makes it 5, and two fraction digits bring the exponent to -2.
    double mantissa = 0;
    int exponent = 0, kept = 0;
    bool any = false;

    void add(char digit, bool fraction) {
        any = true;
        // Past the kept digits, an integer digit still multiplies the value by ten and so raises
        // the exponent, while a fraction digit is too small to matter and is dropped.
        if (kept >= 18) {
            if (!fraction) ++exponent;
            return;
        }
        mantissa = mantissa * 10 + (digit - '0');
        // Leading zeros do not use up the 18 digits, because counting begins once the mantissa is
        // nonzero.
        if (mantissa > 0) ++kept;
        if (fraction) --exponent;
    }

    double value() const {
        // Returning early matters for input such as "0e999": the power below would be infinite,
        // and zero times infinity is not a number.
        if (mantissa == 0) return 0;
        // Limits of 400 lie beyond double's range, so a huge exponent becomes infinity, which
        // saturate turns into kHuge, and a tiny one becomes zero.
        int e = std::max(-400, std::min(400, exponent));
        return e < 0 ? mantissa / std::pow(10.0, -e) : mantissa * std::pow(10.0, e);
    }
};

// "1e5" has an exponent, "1em" a unit.
inline const char* readExponent(const char* p, const char* end, int& exponent) {
    // Returning p unchanged means that no exponent was taken. That happens for "1em", where no
    // digit follows the e, so readLength still finds the whole unit.
    if (p >= end || (*p != 'e' && *p != 'E')) return p;
    const char* q = p + 1;
    bool negative = false;
    if (q < end && (*q == '+' || *q == '-')) negative = *q++ == '-';
    if (q >= end || !isDigit(*q)) return p;
    // Digits stop accumulating once e reaches 100000, which keeps it below a million and the int
    // from overflowing however long the exponent is.
    int e = 0;
    for (; q < end && isDigit(*q); ++q)
        if (e < 100000) e = e * 10 + (*q - '0');
    exponent += negative ? -e : e;
    return q;
}

// Our own reader rather than strtod: strtod follows the C locale, which a
// program may have changed, and it yields inf for absurd exponents.
inline bool readNumber(Cursor& c, float& out) {
    const char* p = c.p;
    const char* end = c.end;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    Decimal d;
    for (; p < end && isDigit(*p); ++p) d.add(*p, false);
    if (p < end && *p == '.')
        for (++p; p < end && isDigit(*p); ++p) d.add(*p, true);
    // The cursor has not moved yet, so failure consumes nothing. ".5" and "5." are accepted
    // because one digit on either side is enough; "." and "-" are not.
    if (!d.any) return false;
    c.p = readExponent(p, end, d.exponent);
    out = saturate(negative ? -d.value() : d.value());
    return true;
}

// Arc flags are single digits that may run into the next number ("a1 1 0 015 5").
inline bool readFlag(Cursor& c, float& out) {
    c.skipSeparator();
    if (c.peek() != '0' && c.peek() != '1') return false;
    out = float(*c.p++ - '0');
    return true;
}

// ------------------------------------------------------------------ colours

struct Color {
    unsigned rgb = 0;  // 0x00BBGGRR
    float alpha = 1;
};

// Each channel must already be in 0..255, or it would spill into its neighbour. Red lands in the
// lowest byte, the order NSVGpaint uses.
inline unsigned packRgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Written as a negated comparison so that NaN also becomes 0. The half added rounds to nearest:
// 0.5 gives 128.
inline unsigned alphaByte(float a) {
    if (!(a > 0)) return 0;
    return a >= 1 ? 255u : unsigned(a * 255 + 0.5f);
}

struct NamedColor {
    const char* name;
    unsigned rgb;  // 0xRRGGBB as written in CSS
};

// The CSS colour keywords.
const NamedColor kNamedColors[] = {
    {"aliceblue", 0xF0F8FF}, {"antiquewhite", 0xFAEBD7}, {"aqua", 0x00FFFF}, {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF}, {"beige", 0xF5F5DC}, {"bisque", 0xFFE4C4}, {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD}, {"blue", 0x0000FF}, {"blueviolet", 0x8A2BE2}, {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887}, {"cadetblue", 0x5F9EA0}, {"chartreuse", 0x7FFF00}, {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50}, {"cornflowerblue", 0x6495ED}, {"cornsilk", 0xFFF8DC}, {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF}, {"darkblue", 0x00008B}, {"darkcyan", 0x008B8B}, {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9}, {"darkgreen", 0x006400}, {"darkgrey", 0xA9A9A9}, {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B}, {"darkolivegreen", 0x556B2F}, {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC}, {"darkred", 0x8B0000}, {"darksalmon", 0xE9967A}, {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B}, {"darkslategray", 0x2F4F4F}, {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1}, {"darkviolet", 0x9400D3}, {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF}, {"dimgray", 0x696969}, {"dimgrey", 0x696969}, {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222}, {"floralwhite", 0xFFFAF0}, {"forestgreen", 0x228B22}, {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC}, {"ghostwhite", 0xF8F8FF}, {"gold", 0xFFD700}, {"goldenrod", 0xDAA520},
    {"gray", 0x808080}, {"green", 0x008000}, {"greenyellow", 0xADFF2F}, {"grey", 0x808080},
    {"honeydew", 0xF0FFF0}, {"hotpink", 0xFF69B4}, {"indianred", 0xCD5C5C}, {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0}, {"khaki", 0xF0E68C}, {"lavender", 0xE6E6FA}, {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00}, {"lemonchiffon", 0xFFFACD}, {"lightblue", 0xADD8E6}, {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF}, {"lightgoldenrodyellow", 0xFAFAD2}, {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90}, {"lightgrey", 0xD3D3D3}, {"lightpink", 0xFFB6C1}, {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA}, {"lightskyblue", 0x87CEFA}, {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899}, {"lightsteelblue", 0xB0C4DE}, {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00}, {"limegreen", 0x32CD32}, {"linen", 0xFAF0E6}, {"magenta", 0xFF00FF},
    {"maroon", 0x800000}, {"mediumaquamarine", 0x66CDAA}, {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3}, {"mediumpurple", 0x9370DB}, {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE}, {"mediumspringgreen", 0x00FA9A}, {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585}, {"midnightblue", 0x191970}, {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1}, {"moccasin", 0xFFE4B5}, {"navajowhite", 0xFFDEAD}, {"navy", 0x000080},
    {"oldlace", 0xFDF5E6}, {"olive", 0x808000}, {"olivedrab", 0x6B8E23}, {"orange", 0xFFA500},
    {"orangered", 0xFF4500}, {"orchid", 0xDA70D6}, {"palegoldenrod", 0xEEE8AA}, {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE}, {"palevioletred", 0xDB7093}, {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9}, {"peru", 0xCD853F}, {"pink", 0xFFC0CB}, {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6}, {"purple", 0x800080}, {"rebeccapurple", 0x663399}, {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F}, {"royalblue", 0x4169E1}, {"saddlebrown", 0x8B4513}, {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460}, {"seagreen", 0x2E8B57}, {"seashell", 0xFFF5EE}, {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0}, {"skyblue", 0x87CEEB}, {"slateblue", 0x6A5ACD}, {"slategray", 0x708090},
    {"slategrey", 0x708090}, {"snow", 0xFFFAFA}, {"springgreen", 0x00FF7F}, {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C}, {"teal", 0x008080}, {"thistle", 0xD8BFD8}, {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0}, {"violet", 0xEE82EE}, {"wheat", 0xF5DEB3}, {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5}, {"yellow", 0xFFFF00}, {"yellowgreen", 0x9ACD32},
};

// Returns -1 for a character that is not a hexadecimal digit.
inline int hexDigit(char c) {
    if (isDigit(c)) return c - '0';
    c = toLower(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// #rgb, #rgba, #rrggbb, #rrggbbaa (without the '#').
inline bool parseHexColor(Text t, Color& out) {
    unsigned v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (t.size() != 3 && t.size() != 4 && t.size() != 6 && t.size() != 8) return false;
    for (size_t i = 0; i < t.size(); ++i) {
        int d = hexDigit(t[i]);
        if (d < 0) return false;
        v[i] = unsigned(d);
    }
    bool shortForm = t.size() <= 4;
    // A short digit is doubled by multiplying by 17: a is 10, and 170 is 0xAA. The long form joins
    // two digits into one byte.
    auto channel = [&](int i) { return shortForm ? v[i] * 17 : v[2 * i] * 16 + v[2 * i + 1]; };
    out.rgb = packRgb(channel(0), channel(1), channel(2));
    out.alpha = (t.size() == 4 || t.size() == 8) ? channel(3) / 255.0f : 1.0f;
    return true;
}

// NaN fails the first comparison and comes out as 0.
inline float clampUnit(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }

// rgb()/rgba() with numbers or percentages, commas or spaces, optional "/ alpha".
inline bool parseColorFunction(Text args, Color& out) {
    Cursor c(args);
    float v[4] = {0, 0, 0, 1};
    int n = 0;
    // The first three numbers are colour channels and the fourth is alpha, which stays 1 when
    // absent. Reading ends at the first thing that is not a number.
    while (n < 4) {
        c.skipSeparator();
        // The slash is accepted before any value, not just before alpha.
        if (c.peek() == '/') ++c.p;
        c.skipSpace();
        if (!readNumber(c, v[n])) break;
        bool percent = c.peek() == '%';
        if (percent) ++c.p;
        // A percentage is scaled to 0..255 before clamping: 20% becomes 51, and 120% is held at
        // 255.
        if (n < 3) v[n] = std::min(255.0f, std::max(0.0f, percent ? v[n] * 2.55f : v[n]));
        else v[n] = clampUnit(percent ? v[n] / 100 : v[n]);
        ++n;
    }
    // With fewer than three channels out is left as it was, which parseColor's callers rely on.
    if (n < 3) return false;
    out.rgb = packRgb(unsigned(v[0] + 0.5f), unsigned(v[1] + 0.5f), unsigned(v[2] + 0.5f));
    out.alpha = v[3];
    return true;
}

// Writes out only on success, so a caller can pass a field that holds a default or inherited
// colour and ignore the result.
inline bool parseColor(Text value, Color& out) {
    Text t = trim(value);
    if (t.empty()) return false;
    if (t[0] == '#') return parseHexColor(t.substr(1), out);
    if (startsWithText(t, "rgb(") || startsWithText(t, "rgba(")) {
        size_t open = t.find('(');
        size_t close = t.find(')');
        // A missing closing parenthesis is tolerated: the rest of the text is taken as the
        // arguments.
        return parseColorFunction(t.substr(open + 1, close == Text::npos ? Text::npos : close - open - 1), out);
    }
    if (sameText(t, "transparent")) {
        // This is a real colour with alpha 0, not the absence of paint, so the shape still gets an
        // NSVG_PAINT_COLOR.
        out = Color{0, 0};
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (sameText(t, named.name)) {
            // The table is written as RRGGBB and the result is packed as BBGGRR, so red goes from
            // 0xFF0000 to 0x0000FF.
            out.rgb = packRgb(named.rgb >> 16, (named.rgb >> 8) & 0xFF, named.rgb & 0xFF);
            out.alpha = 1;
            return true;
        }
    }
    return false;
}

// A default Paint is solid opaque black, the initial fill in SVG; Style sets its stroke to None
// separately. For Url, color holds the fallback colour and fallbackKind says whether it counts.
struct Paint {
    enum Kind : char { None, Solid, Current, Url };
    Kind kind = Solid;
    Color color;
    std::string ref;             // Url: the referenced id
    Kind fallbackKind = None;    // Url: what to paint when the id is missing
};

// False leaves the inherited paint in place (unknown values, "inherit").
inline bool parsePaint(Text value, Paint& out) {
    Text v = trim(value);
    // The result is built here and moved to out at the end, so every failing branch leaves the
    // inherited paint untouched.
    Paint p;
    if (sameText(v, "none")) {
        p.kind = Paint::None;
    } else if (sameText(v, "currentColor")) {
        p.kind = Paint::Current;
    } else if (startsWithText(v, "url(")) {
        size_t close = v.find(')');
        if (close == Text::npos) return false;
        Text ref = trim(v.substr(4, close - 4));
        if (ref.size() >= 2 && (ref.front() == '"' || ref.front() == '\'')) ref = ref.substr(1, ref.size() - 2);
        if (!ref.empty() && ref.front() == '#') ref.remove_prefix(1);
        p.kind = Paint::Url;
        p.ref = std::string(ref);
        Text fallback = trim(v.substr(close + 1));
        // An unreadable fallback is treated like "none": fallbackKind keeps its default and the
        // paint still counts as a valid reference.
        if (!fallback.empty() && !sameText(fallback, "none") && parseColor(fallback, p.color))
            p.fallbackKind = Paint::Solid;
    } else if (!parseColor(v, p.color)) {
        return false;
    }
    out = std::move(p);
    return true;
}

// ------------------------------------------------------------------ lengths

struct Viewport {
    // Width and height are what percentages refer to: the viewBox size if the root has one,
    // otherwise the root's own size. Both are 0 until beginRoot has set them.
    float width = 0, height = 0, dpi = 96;
};

// Chooses the reference for a percentage: the width, the height, or the diagonal for lengths with
// no direction, such as a stroke width or a circle's radius.
enum class Axis { X, Y, Diagonal };

// Gives the number of user units in one of the named unit: at 96 dpi, 1in is 96 and 72pt is also
// 96. k is written only when the unit is known.
inline bool unitFactor(Text unit, const Viewport& vp, Axis axis, float& k) {
    if (unit.empty() || sameText(unit, "px")) k = 1;
    else if (sameText(unit, "pt")) k = vp.dpi / 72;
    else if (sameText(unit, "pc")) k = vp.dpi / 6;
    else if (sameText(unit, "mm")) k = vp.dpi / 25.4f;
    else if (sameText(unit, "cm")) k = vp.dpi / 2.54f;
    else if (sameText(unit, "in")) k = vp.dpi;
    else if (sameText(unit, "em")) k = 16;  // the initial font size; font-size is not tracked
    else if (sameText(unit, "ex")) k = 8;
    else if (unit == "%") {
        // The diagonal is divided by the square root of two, so a square viewport gives its side.
        // For 300 by 400 it is about 353.6, and 10% is about 35.4.
        float reference = axis == Axis::X   ? vp.width
                          : axis == Axis::Y ? vp.height
                                            : std::sqrt((vp.width * vp.width + vp.height * vp.height) / 2);
        k = reference / 100;
    } else {
        return false;
    }
    return true;
}

// Reads one length and leaves the cursor after its unit, so parseDashes can read a list with it.
// The unit is the run of letters and percent signs directly after the number.
inline bool readLength(Cursor& c, const Viewport& vp, Axis axis, float& out) {
    float v;
    if (!readNumber(c, v)) return false;
    const char* unitStart = c.p;
    while (c.p < c.end && (isAlpha(*c.p) || *c.p == '%')) ++c.p;
    float k;
    if (!unitFactor(Text(unitStart, size_t(c.p - unitStart)), vp, axis, k)) return false;
    out = saturate(double(v) * k);
    return true;
}

// The whole text has to be one length: "10px 5" is refused, because the cursor is not at the end.
inline bool parseLength(Text text, const Viewport& vp, Axis axis, float& out) {
    Cursor c(trim(text));
    return readLength(c, vp, axis, out) && c.done();
}

// Accepts "50%" as well as "0.5" and clamps to 0..1. out is untouched when no number can be read.
inline bool parseOpacity(Text text, float& out) {
    Cursor c(trim(text));
    float v;
    if (!readNumber(c, v)) return false;
    if (c.peek() == '%') v /= 100;
    out = clampUnit(v);
    return true;
}

// --------------------------------------------------------------- transforms
// [a b c d e f] maps (x, y) to (a x + c y + e, b x + d y + f).

inline void setIdentity(float* t) {
    t[0] = t[3] = 1;
    t[1] = t[2] = t[4] = t[5] = 0;
}

// out = outer after inner; out may alias either argument.
inline void compose(float* out, const float* outer, const float* inner) {
    // Computed into a local array first, since parseTransform and the element code pass the same
    // matrix as input and output.
    float r[6] = {
        outer[0] * inner[0] + outer[2] * inner[1], outer[1] * inner[0] + outer[3] * inner[1],
        outer[0] * inner[2] + outer[2] * inner[3], outer[1] * inner[2] + outer[3] * inner[3],
        outer[0] * inner[4] + outer[2] * inner[5] + outer[4], outer[1] * inner[4] + outer[3] * inner[5] + outer[5],
    };
    std::memcpy(out, r, sizeof r);
}

inline void applyXform(const float* t, float& x, float& y) {
    // The new x is held back because the y formula still needs the old one.
    float nx = t[0] * x + t[2] * y + t[4];
    y = t[1] * x + t[3] * y + t[5];
    x = nx;
}

// The factor lengths such as stroke widths grow by under the transform.
inline float averageScale(const float* t) {
    // The mean length of the two transformed axes. A rotation gives 1, and scale(2, 4) gives 3, so
    // an uneven scale yields one uniform stroke width between the two.
    return (std::sqrt(t[0] * t[0] + t[1] * t[1]) + std::sqrt(t[2] * t[2] + t[3] * t[3])) / 2;
}

// The argument count is part of the match, so rotate with two numbers is refused just like an
// unknown name, and parseTransform then rejects the whole list.
inline bool makeTransform(Text name, const float* a, int n, float* t) {
    setIdentity(t);
    if (name == "matrix" && n == 6) {
        std::memcpy(t, a, 6 * sizeof(float));
    } else if (name == "translate" && (n == 1 || n == 2)) {
        t[4] = a[0];
        t[5] = n == 2 ? a[1] : 0;
    } else if (name == "scale" && (n == 1 || n == 2)) {
        t[0] = a[0];
        t[3] = n == 2 ? a[1] : a[0];
    } else if (name == "rotate" && (n == 1 || n == 3)) {
        double r = a[0] * kPi / 180;
        float cs = float(std::cos(r)), sn = float(std::sin(r));
        float cx = n == 3 ? a[1] : 0, cy = n == 3 ? a[2] : 0;
        // Turning about (cx, cy) is a rotation plus the shift that keeps that point in place. For
        // rotate(90 10 0) the shift is (10, -10), and (10, 0) maps to itself.
        float m[6] = {cs, sn, -sn, cs, cx - cs * cx + sn * cy, cy - sn * cx - cs * cy};
        std::memcpy(t, m, sizeof m);
    } else if (name == "skewX" && n == 1) {
        t[2] = float(std::tan(a[0] * kPi / 180));
    } else if (name == "skewY" && n == 1) {
        t[1] = float(std::tan(a[0] * kPi / 180));
    } else {
        return false;
    }
    return true;
}

// A malformed list is ignored as a whole, as browsers do.
inline bool parseTransform(Text text, float* out) {
    // Starting from identity makes an empty list valid. On failure out may hold the transforms
    // read so far, so callers use it only when the result is true.
    setIdentity(out);
    Cursor c(text);
    for (;;) {
        c.skipSeparator();
        if (c.done()) return true;
        const char* nameStart = c.p;
        while (c.p < c.end && isAlpha(*c.p)) ++c.p;
        Text name(nameStart, size_t(c.p - nameStart));
        c.skipSpace();
        if (name.empty() || c.peek() != '(') return false;
        ++c.p;
        float args[6];
        int n = 0;
        // Reading stops after six numbers to stay inside args. A seventh then stands where the
        // closing parenthesis is expected, and the list is refused.
        for (c.skipSpace(); n < 6 && c.atNumber(); c.skipSeparator())
            if (!readNumber(c, args[n++])) return false;
        if (c.peek() != ')') return false;
        ++c.p;
        float t[6];
        if (!makeTransform(name, args, n, t)) return false;
        // Each new transform goes inside those before it, so the last one written is the first
        // applied to a point, as SVG requires.
        compose(out, out, t);
    }
}

// -------------------------------------------------------------------- paths

struct SubPath {
    // Holds the start point and then six floats per cubic segment, so the size is 2 + 6 *
    // segments.
    std::vector<float> pts;
    bool closed = false;
};

// Collects subpaths as cubic segments, the form NSVGpath stores.
class PathBuilder {
public:
    // Contains finished subpaths only. The one being drawn stays in current_ until finish or the
    // next moveTo.
    std::vector<SubPath> paths;

    bool open() const { return !current_.empty(); }
    // lastX and lastY need an open subpath; on an empty one they would index before the start of
    // the vector.
    float lastX() const { return current_[current_.size() - 2]; }
    float lastY() const { return current_.back(); }

    void moveTo(float x, float y) {
        // Starting a new subpath first stores the previous one as unclosed.
        finish(false);
        current_ = {x, y};
    }
    void lineTo(float x, float y) {
        float x0 = lastX(), y0 = lastY();
        // Control points at one third and two thirds of the line keep the cubic straight and
        // evenly paced: from 0 to 9 they are 3 and 6.
        cubicTo(x0 + (x - x0) / 3, y0 + (y - y0) / 3, x - (x - x0) / 3, y - (y - y0) / 3, x, y);
    }
    void cubicTo(float x1, float y1, float x2, float y2, float x, float y) {
        current_.insert(current_.end(), {x1, y1, x2, y2, x, y});
    }
    // A subpath without a segment draws nothing and is dropped.
    void finish(bool closed) {
        // Eight floats are a start point and one segment, the least that can be drawn.
        if (current_.size() >= 8) {
            // A closed subpath gets an explicit last segment unless it already ends exactly at its
            // start, so its first and last points coincide. This must run before current_ is moved
            // away.
            if (closed && (current_[0] != lastX() || current_[1] != lastY())) lineTo(current_[0], current_[1]);
            paths.push_back(SubPath{std::move(current_), closed});
        }
        // A moved-from vector has no guaranteed content, so clearing it is what makes open()
        // report false afterwards.
        current_.clear();
    }

private:
    std::vector<float> current_;
};

// An arc in centre form: an ellipse with radii rx, ry turned by (cs, sn), and
// the parameter range it covers.
struct Arc {
    // start and sweep are in radians of the ellipse's own parameter, measured before the turn by
    // cs and sn. The sign of sweep gives the direction.
    double cx, cy, rx, ry, cs, sn, start, sweep;

    void at(double t, double& x, double& y, double& dx, double& dy) const {
        double ct = std::cos(t), st = std::sin(t);
        x = cx + rx * ct * cs - ry * st * sn;
        y = cy + rx * ct * sn + ry * st * cs;
        // The derivative with respect to t, which arcTo uses as the tangent when it places control
        // points.
        dx = -rx * st * cs - ry * ct * sn;
        dy = -rx * st * sn + ry * ct * cs;
    }
};

// From the endpoint form of path data; radii too small to reach are grown.
inline Arc arcCentre(double x1, double y1, double x2, double y2, double rx, double ry, double angle, bool large,
                     bool sweep) {
    double phi = std::fmod(angle, 360.0) * kPi / 180, cs = std::cos(phi), sn = std::sin(phi);
    // Half the chord is turned into the ellipse's own axes, with the chord's midpoint as origin,
    // so the centre can be found for an unrotated ellipse.
    double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2;
    double px = cs * hx + sn * hy, py = -sn * hx + cs * hy;
    // A lambda above 1 means that the chord is longer than the ellipse can span. From (0,0) to
    // (10,0) with radius 2 it is 25 / 4 = 6.25, so the radii grow by 2.5 to 5, just enough to
    // reach.
    double lambda = (px * px) / (rx * rx) + (py * py) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    double num = rx * rx * ry * ry - rx * rx * py * py - ry * ry * px * px;
    double den = rx * rx * py * py + ry * ry * px * px;
    // Once the radii have been grown, num should be exactly zero but may round to slightly below
    // it; the max keeps the square root real.
    double coef = den > 0 ? std::sqrt(std::max(0.0, num / den)) : 0;
    // Two ellipses pass through both end points, with centres on opposite sides of the chord. The
    // two flags together choose the side.
    if (large == sweep) coef = -coef;
    double cpx = coef * rx * py / ry, cpy = -coef * ry * px / rx;
    double ux = (px - cpx) / rx, uy = (py - cpy) / ry, vx = (-px - cpx) / rx, vy = (-py - cpy) / ry;
    double turn = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    // atan2 gives the shorter way round, so a full turn is added or taken away when its sign
    // disagrees with the sweep flag.
    if (!sweep && turn > 0) turn -= 2 * kPi;
    if (sweep && turn < 0) turn += 2 * kPi;
    return Arc{cs * cpx - sn * cpy + (x1 + x2) / 2, sn * cpx + cs * cpy + (y1 + y2) / 2, rx, ry, cs, sn,
               std::atan2(uy, ux), turn};
}

// One elliptical arc as at most four cubics, each spanning a quarter turn or less.
inline void arcTo(PathBuilder& b, double rx, double ry, double angle, bool large, bool sweep, float x, float y) {
    double x1 = b.lastX(), y1 = b.lastY();
    // An arc that ends where it starts is omitted, as SVG specifies. It also keeps a zero chord
    // out of arcCentre.
    if (x1 == x && y1 == y) return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // A flat ellipse becomes a straight line, as SVG specifies. This also keeps arcCentre from
    // dividing by a zero radius, and catches values that are not finite.
    if (rx < 1e-6 || ry < 1e-6 || !std::isfinite(rx * ry * angle)) {
        b.lineTo(x, y);
        return;
    }
    Arc arc = arcCentre(x1, y1, x, y, rx, ry, angle, large, sweep);
    // The small subtraction absorbs rounding, so a half turn that comes out a hair over pi still
    // takes two cubics and not three.
    int segments = std::max(1, std::min(4, int(std::ceil(std::fabs(arc.sweep) / (kPi / 2) - 1e-6))));
    // This control distance makes each cubic follow the arc closely. For a quarter turn it is
    // about 0.5523, the value of kKappa. It takes the sign of step, so both directions work.
    double step = arc.sweep / segments, k = 4.0 / 3.0 * std::tan(step / 4);
    double ax, ay, adx, ady, bx, by, bdx, bdy;
    arc.at(arc.start, ax, ay, adx, ady);
    for (int i = 1; i <= segments; ++i) {
        arc.at(arc.start + step * i, bx, by, bdx, bdy);
        // The last point is set to the one the path asked for, so rounding in the trigonometry
        // leaves no gap before the next segment.
        if (i == segments) {
            bx = x;
            by = y;
        }
        b.cubicTo(float(ax + k * adx), float(ay + k * ady), float(bx - k * bdx), float(by - k * bdy), float(bx),
                  float(by));
        ax = bx;
        ay = by;
        adx = bdx;
        ady = bdy;
    }
}

// Returns -1 for z as well as for unknown letters; read() tells the two apart.
inline int argumentCount(char command) {
    switch (toLower(command)) {
        case 'm': case 'l': case 't': return 2;
        case 'h': case 'v': return 1;
        case 'c': return 6;
        case 's': case 'q': return 4;
        case 'a': return 7;
        default: return -1;
    }
}

// Fills a with one full set of arguments. After a failure a may be partly written, and read() then
// stops without executing the command.
inline bool readArguments(Cursor& c, char command, float* a) {
    int n = argumentCount(command);
    bool arc = toLower(command) == 'a';
    for (int i = 0; i < n; ++i) {
        if (arc && (i == 3 || i == 4)) {
            if (!readFlag(c, a[i])) return false;
            continue;
        }
        c.skipSeparator();
        if (!readNumber(c, a[i])) return false;
    }
    return true;
}

// Follows the path data grammar; at the first error the path keeps what was
// drawn before it, as browsers do.
class PathDataReader {
public:
    explicit PathDataReader(PathBuilder& out) : out_(out) {}

    void read(Text d) {
        Cursor c(d);
        // Kept across rounds, because numbers without a new letter repeat the last command: "L1 1
        // 2 2" draws two lines.
        char command = 0;
        for (;;) {
            c.skipSeparator();
            if (c.done()) break;
            if (isAlpha(*c.p)) {
                command = *c.p++;
                if (argumentCount(command) < 0 && toLower(command) != 'z') break;
                if (toLower(command) == 'z') {
                    closePath();
                    continue;
                }
            } else if (command == 0 || toLower(command) == 'z') {
                break;
            }
            // Path data has to begin with a move, so anything before the first one ends reading
            // with nothing drawn.
            if (!started_ && toLower(command) != 'm') break;
            float a[7];
            if (!readArguments(c, command, a)) break;
            execute(command, a);
            // Further pairs after a move are lines: "M0 0 10 10" moves and then draws to (10, 10),
            // in the same absolute or relative form.
            if (command == 'M') command = 'L';
            if (command == 'm') command = 'l';
        }
        // Reached after errors too, so the last open subpath is stored with whatever it contains.
        out_.finish(false);
    }

private:
    PathBuilder& out_;
    // The current point, the start of the subpath, and the last control point. The control point
    // means something only while previous_ names a curve of the matching kind.
    float x_ = 0, y_ = 0, startX_ = 0, startY_ = 0, controlX_ = 0, controlY_ = 0;
    char previous_ = 0;
    bool started_ = false;

    void closePath() {
        if (!started_) return;
        out_.finish(true);
        // The current point returns to the subpath's start, so a relative command after z is
        // measured from there.
        x_ = startX_;
        y_ = startY_;
        previous_ = 'Z';
    }

    // Drawing after Z continues from the closed subpath's start.
    void ensureOpen() {
        if (!out_.open()) out_.moveTo(x_, y_);
    }

    void execute(char command, float* a) {
        bool relative = command >= 'a' && command <= 'z';
        // Clearing this bit turns an ASCII lower-case letter into upper case, so one switch serves
        // both forms.
        char kind = char(command & ~0x20);
        // Relative coordinates count from the current point as it was before the command, so
        // within one curve all the points share the same offset.
        float ox = relative ? x_ : 0, oy = relative ? y_ : 0;
        if (kind == 'M') {
            x_ = startX_ = a[0] + ox;
            y_ = startY_ = a[1] + oy;
            out_.moveTo(x_, y_);
            started_ = true;
            previous_ = 'M';
            return;
        }
        // Must come before the switch, because lineTo and arcTo read the last point of the open
        // subpath.
        ensureOpen();
        switch (kind) {
            case 'L': lineTo(a[0] + ox, a[1] + oy); break;
            case 'H': lineTo(a[0] + ox, y_); break;
            case 'V': lineTo(x_, a[0] + oy); break;
            case 'C': cubic(a[0] + ox, a[1] + oy, a[2] + ox, a[3] + oy, a[4] + ox, a[5] + oy); break;
            case 'S': {
                // The first control point mirrors the previous one through the current point: with
                // the point at 10 and the control at 7 it is 13. After any other kind of command
                // it is the current point itself.
                bool follows = previous_ == 'C' || previous_ == 'S';
                cubic(follows ? 2 * x_ - controlX_ : x_, follows ? 2 * y_ - controlY_ : y_, a[0] + ox, a[1] + oy,
                      a[2] + ox, a[3] + oy);
                break;
            }
            case 'Q': quad(a[0] + ox, a[1] + oy, a[2] + ox, a[3] + oy); break;
            case 'T': {
                // T continues only from Q or T; after a cubic the stored control point belongs to
                // another kind of curve and is not mirrored.
                bool follows = previous_ == 'Q' || previous_ == 'T';
                quad(follows ? 2 * x_ - controlX_ : x_, follows ? 2 * y_ - controlY_ : y_, a[0] + ox, a[1] + oy);
                break;
            }
            case 'A':
                arcTo(out_, a[0], a[1], a[2], a[3] != 0, a[4] != 0, a[5] + ox, a[6] + oy);
                // arcTo works on the builder alone, so the reader's current point has to be
                // brought along here.
                x_ = a[5] + ox;
                y_ = a[6] + oy;
                break;
        }
        previous_ = kind;
    }

    void lineTo(float x, float y) {
        out_.lineTo(x, y);
        x_ = x;
        y_ = y;
    }
    void cubic(float x1, float y1, float x2, float y2, float x, float y) {
        out_.cubicTo(x1, y1, x2, y2, x, y);
        controlX_ = x2;
        controlY_ = y2;
        x_ = x;
        y_ = y;
    }
    void quad(float qx, float qy, float x, float y) {
        // The same curve raised from quadratic to cubic: each control point lies two thirds of the
        // way from an end to qx, qy. For 0, 3, 6 they are 2 and 4.
        out_.cubicTo(x_ + 2 * (qx - x_) / 3, y_ + 2 * (qy - y_) / 3, x + 2 * (qx - x) / 3, y + 2 * (qy - y) / 3, x, y);
        // Keeps the quadratic control point and not the cubic ones computed above, because that is
        // what a following T mirrors.
        controlX_ = qx;
        controlY_ = qy;
        x_ = x;
        y_ = y;
    }
};

// ------------------------------------------------------------ basic shapes

inline void ellipsePath(PathBuilder& b, float cx, float cy, float rx, float ry) {
    // Four quarter curves starting at the right-hand point. The last ends at the very same
    // coordinates, so finish(true) adds no closing line.
    float kx = rx * kKappa, ky = ry * kKappa;
    b.moveTo(cx + rx, cy);
    b.cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    b.cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    b.cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    b.cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    b.finish(true);
}

// Radii are expected to be at most half the side, which buildGeometry ensures. Larger ones would
// make the corners overlap.
inline void rectPath(PathBuilder& b, float x, float y, float w, float h, float rx, float ry) {
    if (rx <= 0 || ry <= 0) {
        b.moveTo(x, y);
        b.lineTo(x + w, y);
        b.lineTo(x + w, y + h);
        b.lineTo(x, y + h);
        b.finish(true);
        return;
    }
    float kx = rx * (1 - kKappa), ky = ry * (1 - kKappa);  // control points, measured from the corner
    float r = x + w, bottom = y + h;
    // Leaves out edges of no length. With a width of 20 and rx of 10, the top and bottom edges
    // vanish and the corner curves meet directly.
    auto edgeTo = [&](float ex, float ey) {
        if (b.lastX() != ex || b.lastY() != ey) b.lineTo(ex, ey);
    };
    b.moveTo(x + rx, y);
    edgeTo(r - rx, y);
    b.cubicTo(r - kx, y, r, y + ky, r, y + ry);
    edgeTo(r, bottom - ry);
    b.cubicTo(r, bottom - ky, r - kx, bottom, r - rx, bottom);
    edgeTo(x + rx, bottom);
    b.cubicTo(x + kx, bottom, x, bottom - ky, x, bottom - ry);
    edgeTo(x, y + ry);
    b.cubicTo(x, y + ky, x + kx, y, x + rx, y);
    b.finish(true);
}

inline void polyPath(PathBuilder& b, Text points, bool closed) {
    Cursor c(points);
    float x, y;
    bool first = true;
    for (;;) {
        c.skipSeparator();
        // A number without its partner at the end of the list is dropped, and the points before it
        // are kept.
        if (!readNumber(c, x)) break;
        c.skipSeparator();
        if (!readNumber(c, y)) break;
        if (first) b.moveTo(x, y);
        else b.lineTo(x, y);
        first = false;
    }
    b.finish(closed);
}

// ------------------------------------------------------------------ bounds

inline void growBounds(float* b, float x, float y) {
    // b must already hold a real point; bounds that start at zero would wrongly take in the
    // origin.
    b[0] = std::min(b[0], x);
    b[1] = std::min(b[1], y);
    b[2] = std::max(b[2], x);
    b[3] = std::max(b[3], y);
}

// Extremes of one coordinate of a cubic: its ends and where the derivative is zero.
inline void cubicExtremes(float v0, float v1, float v2, float v3, float* lo, float* hi) {
    double p = v1 - v0, q = v2 - v1, r = v3 - v2;
    // These are the coefficients of a t² + b t + c, one third of the curve's derivative, so its
    // roots are the turning points.
    double a = p - 2 * q + r, b = 2 * (q - p), c = p;
    double roots[2];
    int n = 0;
    // Without a square term the equation is linear. For 0, 4, 4, 0 a is 0 and the root is 0.5,
    // where the curve reaches 3: the bound is 3 and not the control value 4.
    if (std::fabs(a) < 1e-12) {
        if (std::fabs(b) > 1e-12) roots[n++] = -c / b;
    } else {
        double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            double s = std::sqrt(disc);
            roots[n++] = (-b + s) / (2 * a);
            roots[n++] = (-b - s) / (2 * a);
        }
    }
    *lo = std::min(v0, v3);
    *hi = std::max(v0, v3);
    for (int i = 0; i < n; ++i) {
        double t = roots[i];
        // Only turning points strictly inside the segment matter, since both ends are already
        // counted. The negated form drops NaN too.
        if (!(t > 0 && t < 1)) continue;
        double u = 1 - t;
        float v = float(u * u * u * v0 + 3 * u * u * t * v1 + 3 * u * t * t * v2 + t * t * t * v3);
        *lo = std::min(*lo, v);
        *hi = std::max(*hi, v);
    }
}

// Needs at least a start point. PathBuilder never stores an empty subpath, so pts[0] and pts[1]
// exist.
inline void pathBounds(const std::vector<float>& pts, float* b) {
    b[0] = b[2] = pts[0];
    b[1] = b[3] = pts[1];
    for (size_t i = 2; i + 5 < pts.size(); i += 6) {
        // Each segment begins with the point before it, so s reaches back to the end of the
        // previous segment.
        const float* s = &pts[i - 2];
        float lo, hi;
        cubicExtremes(s[0], s[2], s[4], s[6], &lo, &hi);
        b[0] = std::min(b[0], lo);
        b[2] = std::max(b[2], hi);
        cubicExtremes(s[1], s[3], s[5], s[7], &lo, &hi);
        b[1] = std::min(b[1], lo);
        b[3] = std::max(b[3], hi);
    }
}

// ------------------------------------------------------- presentation state

// What an element passes to its children.
struct Style {
    // Maps this element's user space straight to image coordinates, because every ancestor's
    // transform, the viewBox and the unit scale are already multiplied in.
    float xform[6] = {1, 0, 0, 1, 0, 0};
    Paint fill, stroke;
    float fillOpacity = 1, strokeOpacity = 1, opacity = 1;
    float strokeWidth = 1, miterLimit = 4, dashOffset = 0;
    float dashes[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int dashCount = 0;
    char lineJoin = NSVG_JOIN_MITER, lineCap = NSVG_CAP_BUTT, fillRule = NSVG_FILLRULE_NONZERO;
    Color color;               // what currentColor means
    bool displayed = true;     // display="none" hides the whole subtree
    bool visible = true;       // visibility may be turned back on by a child
    bool rendered = true;      // false inside defs, gradients, unknown elements
    // beginChild resets this for each child, so only a stop directly inside a gradient is
    // collected.
    int gradient = -1;         // index of the gradient whose stops are being read
    Style() { stroke.kind = Paint::None; }
};

// What belongs to the element alone.
struct Local {
    // Points into the input text; copyId or std::string copies it where it has to last.
    Text id;
    // Not inherited like a property but multiplied into the parent's accumulated opacity by
    // beginRoot and beginChild.
    float opacity = 1;
    Color stopColor;
    float stopOpacity = 1;
};

// Returns -1 for a word that is not in the list, which callers take as a sign to keep the
// inherited value.
inline int parseKeyword(Text v, std::initializer_list<std::pair<const char*, int>> words) {
    for (const auto& w : words)
        if (sameText(trim(v), w.first)) return w.second;
    return -1;
}

inline void parseDashes(Text value, const Viewport& vp, Style& s) {
    if (sameText(trim(value), "none")) {
        s.dashCount = 0;
        return;
    }
    // Collected locally so that an invalid entry leaves the inherited dashes whole. At most eight
    // are read, the size of the shape's array.
    float d[8];
    int n = 0;
    float sum = 0;
    Cursor c(value);
    for (c.skipSeparator(); !c.done() && n < 8; c.skipSeparator()) {
        if (!readLength(c, vp, Axis::Diagonal, d[n]) || d[n] < 0) return;  // invalid: keep the inherited
        sum += d[n++];
    }
    // Dashes that add up to zero would never advance along the line, so they mean a solid stroke.
    s.dashCount = sum > 0 ? n : 0;
    std::copy(d, d + n, s.dashes);
}

// The result says whether the name was recognised, not whether the value could be read, so a bad
// fill value does not fall through to the other property groups.
inline bool applyPaintProperty(Style& s, Local& l, Text name, Text value) {
    Color color;
    int k;
    if (name == "fill") parsePaint(value, s.fill);
    else if (name == "stroke") parsePaint(value, s.stroke);
    else if (name == "fill-opacity") parseOpacity(value, s.fillOpacity);
    else if (name == "stroke-opacity") parseOpacity(value, s.strokeOpacity);
    else if (name == "opacity") parseOpacity(value, l.opacity);
    else if (name == "stop-opacity") parseOpacity(value, l.stopOpacity);
    else if (name == "stop-color") parseColor(value, l.stopColor);
    else if (name == "color") {
        if (parseColor(value, color)) s.color = color;
    } else if (name == "fill-rule") {
        k = parseKeyword(value, {{"nonzero", NSVG_FILLRULE_NONZERO}, {"evenodd", NSVG_FILLRULE_EVENODD}});
        if (k >= 0) s.fillRule = char(k);
    } else {
        return false;
    }
    return true;
}

// Follows the same rule as applyPaintProperty: true for a known name even if its value was
// refused.
inline bool applyStrokeProperty(Style& s, Text name, Text value, const Viewport& vp) {
    float v;
    int k;
    if (name == "stroke-width") {
        if (parseLength(value, vp, Axis::Diagonal, v) && v >= 0) s.strokeWidth = v;
    } else if (name == "stroke-miterlimit") {
        // A miter limit below 1 is invalid in SVG and leaves the inherited one.
        if (parseLength(value, vp, Axis::Diagonal, v) && v >= 1) s.miterLimit = v;
    } else if (name == "stroke-dashoffset") {
        if (parseLength(value, vp, Axis::Diagonal, v)) s.dashOffset = v;
    } else if (name == "stroke-dasharray") {
        parseDashes(value, vp, s);
    } else if (name == "stroke-linejoin") {
        k = parseKeyword(value, {{"miter", NSVG_JOIN_MITER}, {"miter-clip", NSVG_JOIN_MITER}, {"arcs", NSVG_JOIN_MITER},
                                 {"round", NSVG_JOIN_ROUND}, {"bevel", NSVG_JOIN_BEVEL}});
        if (k >= 0) s.lineJoin = char(k);
    } else if (name == "stroke-linecap") {
        k = parseKeyword(value, {{"butt", NSVG_CAP_BUTT}, {"round", NSVG_CAP_ROUND}, {"square", NSVG_CAP_SQUARE}});
        if (k >= 0) s.lineCap = char(k);
    } else {
        return false;
    }
    return true;
}

// Values that cannot be read leave the inherited ones in place.
inline void applyProperty(Style& s, Local& l, Text name, Text value, const Viewport& vp) {
    if (applyPaintProperty(s, l, name, value) || applyStrokeProperty(s, name, value, vp)) return;
    if (name == "display") {
        // This can only switch display off. No value turns it back on, so a child cannot reappear
        // inside a hidden parent.
        if (sameText(trim(value), "none")) s.displayed = false;
    } else if (name == "visibility") {
        int k = parseKeyword(value, {{"visible", 1}, {"hidden", 0}, {"collapse", 0}});
        if (k >= 0) s.visible = k == 1;
    }
}

// "fill: red; stroke: blue" — a style attribute wins over presentation attributes.
inline void applyDeclarations(Style& s, Local& l, Text declarations, const Viewport& vp) {
    while (!declarations.empty()) {
        size_t end = declarations.find(';');
        Text item = declarations.substr(0, end);
        // The remainder is cut before the item is examined, so skipping an item with no colon
        // still makes progress.
        declarations = end == Text::npos ? Text() : declarations.substr(end + 1);
        size_t colon = item.find(':');
        if (colon == Text::npos) continue;
        Text value = trim(item.substr(colon + 1));
        // Removes "!important" so that the value can be parsed; it gives no extra priority, and a
        // later declaration of the same property wins.
        size_t important = value.find('!');
        if (important != Text::npos) value = trim(value.substr(0, important));
        applyProperty(s, l, trim(item.substr(0, colon)), value, vp);
    }
}

// ----------------------------------------------------------------- document

struct Attr {
    // Both are views into the input buffer, which has to stay alive while the document is parsed.
    Text name, value;
};

struct Stop {
    Color color;
    float opacity;
};

// Owns its strings and stops because it is kept until resolvePaints. href is the id of another
// gradient, without the leading hash.
struct Gradient {
    std::string id, href;
    std::vector<Stop> stops;
};

// A url() paint, resolved once every gradient has been read.
struct PendingPaint {
    // Stays valid because each shape is its own allocation and is never moved. Waiting until the
    // end lets a shape refer to a gradient defined further down.
    NSVGshape* shape;
    bool stroke;
    std::string ref;
    float opacity;
    Paint::Kind fallbackKind;
    Color fallback;
};

inline void copyId(char* out, Text id) {
    // Leaves room for the terminator in the 64-byte fields. PendingPaint keeps the full id, so a
    // longer one still finds its gradient.
    size_t n = std::min(id.size(), size_t(63));
    if (n > 0) std::memcpy(out, id.data(), n);
    out[n] = '\0';
}

// Multiplies the colour's own alpha by the property's opacity: an opaque colour at 0.5 gets 0x80
// in the top byte.
inline void setSolid(NSVGpaint& out, Color c, float opacity) {
    out.type = NSVG_PAINT_COLOR;
    out.color = c.rgb | (alphaByte(c.alpha * opacity) << 24);
}

inline float pixelsPerUnit(const char* units, float dpi) {
    if (!units) return 1;
    float k = 1;
    Viewport vp;
    vp.dpi = dpi;
    // A percentage has no meaning here, as no viewport is known yet. Missing and unknown units
    // count as pixels.
    if (std::strcmp(units, "%") == 0 || !unitFactor(units, vp, Axis::X, k) || !(k > 0)) return 1;
    return k;
}

// Parses in one pass over the text. Each start tag pushes a Style and each end tag pops one, while
// shapes are appended to image_ on the way. Call parse() first, and release() only if it returned
// true; release() resolves the waiting paints, completes the size and hands the image over.
class Document {
public:
    Document(const char* units, float dpi) {
        viewport_.dpi = dpi > 0 && std::isfinite(dpi) ? dpi : 96;
        // Lengths are computed in pixels and divided by the pixels in one requested unit. For "mm"
        // at 96 dpi the factor is about 0.265.
        unitScale_ = 1 / pixelsPerUnit(units, viewport_.dpi);
        image_ = static_cast<NSVGimage*>(std::calloc(1, sizeof(NSVGimage)));
    }
    // Frees the image if it was never released, for example when the input turned out not to be
    // SVG.
    ~Document() { nsvgDelete(image_); }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // False when the input is not an SVG document.
    bool parse(const char* p, const char* end) {
        // A failed allocation in the constructor is reported here, before anything uses image_.
        if (!image_) return false;
        while (p < end && !finished_) p = step(p, end);
        // Seeing the root element is enough: truncated input still returns the shapes read before
        // its end.
        return rootSeen_;
    }

    NSVGimage* release() {
        resolvePaints();
        if (!widthKnown_ || !heightKnown_) sizeFromShapes();
        NSVGimage* image = image_;
        // Ownership passes to the caller; without this the destructor would free the returned
        // image.
        image_ = nullptr;
        return image;
    }

private:
    NSVGimage* image_ = nullptr;
    // The tail of the shape list, so appending keeps document order without walking the list.
    NSVGshape* lastShape_ = nullptr;
    Viewport viewport_;
    float unitScale_ = 1;
    bool rootSeen_ = false, finished_ = false, widthKnown_ = false, heightKnown_ = false;
    size_t skipped_ = 0;  // open elements beyond the depth limit
    // One entry per open element, with the innermost last. Its xform, paints and flags already
    // include everything inherited.
    std::vector<Style> stack_;
    // The attributes of the tag being read; startTag clears and refills them, so attr() is valid
    // only while that element is being started.
    std::vector<Attr> attrs_;
    std::vector<Gradient> gradients_;
    std::vector<PendingPaint> pending_;

    // ---- markup

    static const char* find(const char* p, const char* end, Text needle) {
        // Gives end when nothing is found, so an unterminated comment or section consumes the rest
        // of the input.
        Text rest(p, size_t(end - p));
        size_t at = rest.find(needle);
        return at == Text::npos ? end : p + at;
    }

    static const char* skipPast(const char* p, const char* end, Text needle) {
        const char* at = find(p, end, needle);
        return at == end ? end : at + needle.size();
    }

    // <!DOCTYPE ...> may carry an internal subset in brackets.
    static const char* skipDeclaration(const char* p, const char* end) {
        // A '>' inside the bracketed subset belongs to an inner declaration and does not end the
        // outer one.
        int depth = 0;
        for (; p < end; ++p) {
            if (*p == '[') ++depth;
            else if (*p == ']') --depth;
            else if (*p == '>' && depth <= 0) return p + 1;
        }
        return end;
    }

    // Handles one piece of markup and returns where to go on, always beyond the '<' it found, so
    // the loop in parse() ends. Text between tags is skipped.
    const char* step(const char* p, const char* end) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!lt) return end;
        p = lt + 1;
        Text rest(p, size_t(end - p));
        if (rest.substr(0, 3) == "!--") return skipPast(p + 3, end, "-->");
        // Comments and CDATA also begin with '!', so they have to be tested before the general
        // declaration below.
        if (rest.substr(0, 8) == "![CDATA[") return skipPast(p + 8, end, "]]>");
        if (rest.substr(0, 1) == "?") return skipPast(p, end, "?>");
        if (rest.substr(0, 1) == "!") return skipDeclaration(p, end);
        if (rest.substr(0, 1) == "/") {
            // The end tag's name is not compared: it closes the innermost open element whatever it
            // says.
            endElement();
            return skipPast(p, end, ">");
        }
        return startTag(p, end);
    }

    const char* startTag(const char* p, const char* end) {
        const char* nameStart = p;
        while (p < end && !isSpace(*p) && *p != '/' && *p != '>') ++p;
        Text name(nameStart, size_t(p - nameStart));
        if (name.substr(0, 4) == "svg:") name.remove_prefix(4);
        attrs_.clear();
        bool selfClosing = false;
        while (p < end) {
            while (p < end && isSpace(*p)) ++p;
            if (p >= end) break;
            if (*p == '>') {
                ++p;
                break;
            }
            // Only a slash directly followed by '>' closes the element; a stray one is skipped.
            if (*p == '/') {
                if (++p < end && *p == '>') {
                    selfClosing = true;
                    ++p;
                    break;
                }
                continue;
            }
            p = attribute(p, end);
        }
        // Runs after all the attributes are collected, because the element code looks them up in
        // attrs_.
        startElement(name, selfClosing);
        // Style sheets and scripts may hold '<'; their text is not markup.
        if (!selfClosing && !finished_ && (name == "style" || name == "script"))
            p = find(p, end, name == "style" ? Text("</style") : Text("</script"));
        return p;
    }

    // An attribute without '=' is stored with an empty value. At least one character is consumed
    // on each call, which the loop in startTag needs in order to end.
    const char* attribute(const char* p, const char* end) {
        const char* nameStart = p;
        while (p < end && !isSpace(*p) && *p != '=' && *p != '>' && *p != '/') ++p;
        Text name(nameStart, size_t(p - nameStart));
        while (p < end && isSpace(*p)) ++p;
        Text value;
        if (p < end && *p == '=') {
            ++p;
            while (p < end && isSpace(*p)) ++p;
            if (p < end && (*p == '"' || *p == '\'')) {
                char quote = *p++;
                const char* valueStart = p;
                while (p < end && *p != quote) ++p;
                value = Text(valueStart, size_t(p - valueStart));
                if (p < end) ++p;
            } else {
                const char* valueStart = p;
                while (p < end && !isSpace(*p) && *p != '>') ++p;
                value = Text(valueStart, size_t(p - valueStart));
            }
        }
        if (!name.empty()) attrs_.push_back(Attr{name, value});
        return p;
    }

    // The first attribute of that name wins. A missing one and an empty one look the same to
    // callers.
    Text attr(Text name) const {
        for (const Attr& a : attrs_)
            if (a.name == name) return a.value;
        return Text();
    }

    bool length(Text name, Axis axis, float& out) const {
        Text v = attr(name);
        return !v.empty() && parseLength(v, viewport_, axis, out) && std::isfinite(out);
    }

    // A missing, empty or unreadable attribute gives the fallback, so one bad coordinate does not
    // drop the shape.
    float lengthOr(Text name, Axis axis, float fallback) const {
        float v;
        return length(name, axis, v) ? v : fallback;
    }

    // ---- elements

    void applyAttributes(Style& s, Local& l) const {
        // Held back until the loop is done, so the position of style among the attributes makes no
        // difference.
        Text declarations;
        for (const Attr& a : attrs_) {
            if (a.name == "style") {
                declarations = a.value;
            } else if (a.name == "id") {
                l.id = a.value;
            } else if (a.name == "transform") {
                float t[6];
                // The element's transform goes inside the inherited one. If it is malformed,
                // s.xform stays as inherited.
                if (parseTransform(a.value, t)) compose(s.xform, s.xform, t);
            } else {
                applyProperty(s, l, a.name, a.value, viewport_);
            }
        }
        applyDeclarations(s, l, declarations, viewport_);
    }

    void startElement(Text name, bool selfClosing) {
        if (!rootSeen_) {
            if (name != "svg") {
                // Any other first element stops the parse with rootSeen_ still false, and parse()
                // reports failure.
                finished_ = true;
                return;
            }
            rootSeen_ = true;
            beginRoot();
        } else if (skipped_ > 0 || stack_.size() >= kMaxDepth) {
            // Elements that are too deep are only counted, so that endElement matches their end
            // tags without popping a Style that belongs to an outer element.
            if (!selfClosing) ++skipped_;
            return;
        } else {
            beginChild(name);
        }
        // A self-closing tag gets no end tag, so its Style is popped at once.
        if (selfClosing) endElement();
    }

    void endElement() {
        if (!rootSeen_) return;
        if (skipped_ > 0) {
            --skipped_;
            return;
        }
        if (!stack_.empty()) stack_.pop_back();
        // Once the root is closed, the rest of the input is not read.
        if (stack_.empty()) finished_ = true;
    }

    bool rootSize(Text name, Axis axis, float& out) const {
        Text v = attr(name);
        // The root has no outer viewport to take a percentage of, so such a size counts as
        // missing.
        return v.find('%') == Text::npos && length(name, axis, out) && out > 0;
    }

    bool readViewBox(float* vb) const {
        Cursor c(attr("viewBox"));
        int n = 0;
        for (c.skipSeparator(); n < 4 && readNumber(c, vb[n]); c.skipSeparator()) ++n;
        // All four numbers are needed and both sizes must be positive, since fitViewBox and
        // completeSize divide by them.
        return n == 4 && vb[2] > 0 && vb[3] > 0;
    }

    // A missing width or height follows from the viewBox and its aspect ratio.
    void completeSize(const float* vb, float& w, float& h) {
        if (!widthKnown_ && !heightKnown_) {
            w = vb[2];
            h = vb[3];
        } else if (!widthKnown_) {
            // The missing side follows the viewBox's proportions: with a viewBox of 200 by 100 and
            // a height of 25, the width becomes 50.
            w = h * vb[2] / vb[3];
        } else if (!heightKnown_) {
            h = w * vb[3] / vb[2];
        }
        widthKnown_ = heightKnown_ = true;
    }

    void beginRoot() {
        float w = 0, h = 0, vb[4] = {0, 0, 0, 0}, fit[6] = {1, 0, 0, 1, 0, 0};
        widthKnown_ = rootSize("width", Axis::X, w);
        heightKnown_ = rootSize("height", Axis::Y, h);
        bool hasViewBox = readViewBox(vb);
        if (hasViewBox) {
            // Must run before fitViewBox, which divides the final width and height by the viewBox.
            // Without a viewBox a missing side stays 0 and is filled in by sizeFromShapes at
            // release.
            completeSize(vb, w, h);
            fitViewBox(vb, w, h, fit);
        }
        // From here on, percentages in child elements refer to the viewBox, because their
        // coordinates are in its units.
        viewport_.width = hasViewBox ? vb[2] : w;
        viewport_.height = hasViewBox ? vb[3] : h;
        image_->width = w * unitScale_;
        image_->height = h * unitScale_;
        Style s;
        float units[6] = {unitScale_, 0, 0, unitScale_, 0, 0};
        // A point goes through the viewBox fit first and the unit scale second. The root's own
        // transform is then added inside both by applyAttributes.
        compose(s.xform, units, fit);
        Local l;
        applyAttributes(s, l);
        s.opacity = l.opacity;
        stack_.push_back(std::move(s));
    }

    // preserveAspectRatio: alignment of the viewBox inside the viewport.
    void fitViewBox(const float* vb, float w, float h, float* fit) const {
        Text aspect = trim(attr("preserveAspectRatio"));
        if (startsWithText(aspect, "defer")) aspect = trim(aspect.substr(5));
        float sx = w / vb[2], sy = h / vb[3];
        // The default is centred in both directions with the smaller scale, which is what SVG
        // means by xMidYMid meet.
        float alignX = 0.5f, alignY = 0.5f;
        if (startsWithText(aspect, "none")) {
            // Both axes fill the viewport exactly, so nothing is left over to distribute.
            alignX = alignY = 0;
        } else {
            if (aspect.size() >= 8 && aspect[0] == 'x' && aspect[4] == 'Y') {
                // In "xMidYMid" the two words sit at offsets 1 and 5; a word other than Min or Max
                // is taken as Mid.
                Text ax = aspect.substr(1, 3), ay = aspect.substr(5, 3);
                alignX = ax == "Min" ? 0 : ax == "Max" ? 1 : 0.5f;
                alignY = ay == "Min" ? 0 : ay == "Max" ? 1 : 0.5f;
            }
            bool slice = aspect.find("slice") != Text::npos;
            // The larger scale covers the viewport and overflows it, the smaller one fits inside
            // it.
            sx = sy = slice ? std::max(sx, sy) : std::min(sx, sy);
        }
        fit[0] = sx;
        fit[3] = sy;
        // Moves the viewBox corner to the origin, then adds the aligned share of the free space. A
        // 100 by 100 box in 200 by 100 has scale 1 and 100 units spare, so centring shifts it by
        // 50.
        fit[4] = -vb[0] * sx + (w - vb[2] * sx) * alignX;
        fit[5] = -vb[1] * sy + (h - vb[3] * sy) * alignY;
    }

    void beginChild(Text name) {
        // A reference into stack_, valid only until the push_back at the end, which may move the
        // storage.
        const Style& parent = stack_.back();
        Style s = parent;
        s.gradient = -1;
        Local l;
        applyAttributes(s, l);
        s.opacity = parent.opacity * l.opacity;
        bool container = name == "g" || name == "a" || name == "switch" || name == "svg";
        if (name == "svg") {
            // A nested svg acts as a shift by x and y; its own width, height and viewBox are not
            // used.
            float t[6] = {1, 0, 0, 1, lengthOr("x", Axis::X, 0), lengthOr("y", Axis::Y, 0)};
            compose(s.xform, s.xform, t);
        } else if (name == "linearGradient" || name == "radialGradient") {
            s.gradient = beginGradient(l);
        } else if (name == "stop") {
            if (parent.gradient >= 0)
                gradients_[size_t(parent.gradient)].stops.push_back(Stop{l.stopColor, l.stopOpacity});
        } else if (s.rendered) {
            addShape(name, s, l);
        }
        // Children of anything but a container are not drawn, which is how shapes inside defs,
        // clip paths or masks stay out of the image. A container keeps the inherited flag, so a g
        // inside defs is hidden as well.
        if (!container) s.rendered = false;
        stack_.push_back(std::move(s));
    }

    // Returns an index, because gradients_ may move its elements as it grows while the gradient's
    // stops are still being read.
    int beginGradient(const Local& l) {
        Gradient g;
        g.id = std::string(l.id);
        Text href = attr("xlink:href");
        if (href.empty()) href = attr("href");
        href = trim(href);
        if (!href.empty() && href.front() == '#') href.remove_prefix(1);
        g.href = std::string(href);
        gradients_.push_back(std::move(g));
        return int(gradients_.size() - 1);
    }

    // ---- shapes

    bool buildGeometry(Text name, PathBuilder& b) const {
        const Axis X = Axis::X, Y = Axis::Y;
        if (name == "path") {
            PathDataReader(b).read(attr("d"));
        } else if (name == "rect") {
            float w = lengthOr("width", X, 0), h = lengthOr("height", Y, 0), rx = -1, ry = -1;
            // The negated test refuses zero, negative and NaN sizes alike. Such a rectangle draws
            // nothing.
            if (!(w > 0 && h > 0)) return false;
            if (!length("rx", X, rx) || rx < 0) rx = -1;
            if (!length("ry", Y, ry) || ry < 0) ry = -1;
            // A missing or negative radius takes the other one's value, so rx="8" alone rounds
            // both ways by 8; with neither, the corners are square.
            if (rx < 0) rx = ry < 0 ? 0 : ry;
            if (ry < 0) ry = rx;
            rectPath(b, lengthOr("x", X, 0), lengthOr("y", Y, 0), w, h, std::min(rx, w / 2), std::min(ry, h / 2));
        } else if (name == "circle") {
            float r = lengthOr("r", Axis::Diagonal, 0);
            if (!(r > 0)) return false;
            ellipsePath(b, lengthOr("cx", X, 0), lengthOr("cy", Y, 0), r, r);
        } else if (name == "ellipse") {
            float rx = lengthOr("rx", X, 0), ry = lengthOr("ry", Y, 0);
            if (!(rx > 0 && ry > 0)) return false;
            ellipsePath(b, lengthOr("cx", X, 0), lengthOr("cy", Y, 0), rx, ry);
        } else if (name == "line") {
            b.moveTo(lengthOr("x1", X, 0), lengthOr("y1", Y, 0));
            b.lineTo(lengthOr("x2", X, 0), lengthOr("y2", Y, 0));
            b.finish(false);
        } else if (name == "polyline" || name == "polygon") {
            polyPath(b, attr("points"), name == "polygon");
        } else {
            return false;
        }
        // A name may be known and still give nothing to draw, such as a path with only a move.
        return !b.paths.empty();
    }

    void addShape(Text name, const Style& s, const Local& l) {
        PathBuilder b;
        // Geometry comes first, so an unknown or empty element leaves no shape behind.
        if (!buildGeometry(name, b)) return;
        NSVGshape* shape = static_cast<NSVGshape*>(std::calloc(1, sizeof(NSVGshape)));
        if (!shape) return;
        copyId(shape->id, l.id);
        float scale = averageScale(s.xform);
        shape->opacity = s.opacity;
        shape->strokeWidth = s.strokeWidth * scale;
        shape->strokeDashOffset = s.dashOffset * scale;
        shape->strokeDashCount = char(s.dashCount);
        for (int i = 0; i < s.dashCount; ++i) shape->strokeDashArray[i] = s.dashes[i] * scale;
        shape->strokeLineJoin = s.lineJoin;
        shape->strokeLineCap = s.lineCap;
        shape->miterLimit = s.miterLimit;
        shape->fillRule = s.fillRule;
        shape->flags = (s.displayed && s.visible) ? NSVG_FLAGS_VISIBLE : 0;
        std::memcpy(shape->xform, s.xform, sizeof shape->xform);
        // These may queue a PendingPaint that points at this shape. Nothing after this point
        // returns early, so a queued shape always ends up in the image's list.
        setPaint(shape, false, s.fill, s.fillOpacity, s);
        setPaint(shape, true, s.stroke, s.strokeOpacity, s);
        addPaths(shape, b.paths, s.xform);
        if (lastShape_) lastShape_->next = shape;
        else image_->shapes = shape;
        lastShape_ = shape;
    }

    void setPaint(NSVGshape* shape, bool stroke, const Paint& p, float opacity, const Style& s) {
        NSVGpaint& out = stroke ? shape->stroke : shape->fill;
        // The default also covers a url() paint: it stays NONE unless resolvePaints finds a
        // gradient or a fallback colour.
        out.type = NSVG_PAINT_NONE;
        if (p.kind == Paint::Solid) setSolid(out, p.color, opacity);
        // Resolved with the colour of the element being drawn, so a child that changes color also
        // changes a currentColor paint it inherited.
        if (p.kind == Paint::Current) setSolid(out, s.color, opacity);
        if (p.kind == Paint::Url) {
            copyId(stroke ? shape->strokeGradient : shape->fillGradient, p.ref);
            pending_.push_back(PendingPaint{shape, stroke, p.ref, opacity, p.fallbackKind, p.color});
        }
    }

    static void addPaths(NSVGshape* shape, std::vector<SubPath>& paths, const float* xform) {
        NSVGpath* last = nullptr;
        for (SubPath& sp : paths) {
            // Transforms the points in place, before they are copied and measured, so both the
            // stored points and the bounds are in image coordinates.
            for (size_t i = 0; i + 1 < sp.pts.size(); i += 2) applyXform(xform, sp.pts[i], sp.pts[i + 1]);
            NSVGpath* path = static_cast<NSVGpath*>(std::calloc(1, sizeof(NSVGpath)));
            float* pts = static_cast<float*>(std::malloc(sp.pts.size() * sizeof(float)));
            // If memory runs out, only this subpath is lost. Freeing a null pointer has no effect,
            // so whichever allocation succeeded is released.
            if (!path || !pts) {
                std::free(path);
                std::free(pts);
                continue;
            }
            std::memcpy(pts, sp.pts.data(), sp.pts.size() * sizeof(float));
            path->pts = pts;
            path->npts = int(sp.pts.size() / 2);
            path->closed = sp.closed;
            pathBounds(sp.pts, path->bounds);
            if (last) {
                last->next = path;
                // Adds the path's minimum corner and then its maximum corner.
                for (int i = 0; i < 2; ++i) growBounds(shape->bounds, path->bounds[2 * i], path->bounds[2 * i + 1]);
            } else {
                shape->paths = path;
                // The first path sets the bounds outright, since growing from the zeroed struct
                // would pull in the origin.
                std::memcpy(shape->bounds, path->bounds, sizeof shape->bounds);
            }
            last = path;
        }
    }

    // ---- after the last element

    void resolvePaints() {
        std::unordered_map<std::string, size_t> byId;
        // emplace keeps the entry already there, so the first of several gradients with the same
        // id is used.
        for (size_t i = 0; i < gradients_.size(); ++i) byId.emplace(gradients_[i].id, i);
        auto lookup = [&](const std::string& id) -> const Gradient* {
            auto it = byId.find(id);
            return it == byId.end() ? nullptr : &gradients_[it->second];
        };
        for (const PendingPaint& p : pending_) {
            const Gradient* g = lookup(p.ref);
            // Follows references only while the current gradient has no stops of its own. The
            // limit of 16 ends the search when gradients refer to each other in a circle.
            for (int hops = 0; g && g->stops.empty() && !g->href.empty() && hops < 16; ++hops) g = lookup(g->href);
            NSVGpaint& out = p.stroke ? p.shape->stroke : p.shape->fill;
            // A gradient with stops takes precedence over the fallback colour. With neither, the
            // paint stays NONE from setPaint.
            if (g && !g->stops.empty()) meanColor(*g, out, p.opacity);
            else if (p.fallbackKind == Paint::Solid) setSolid(out, p.fallback, p.opacity);
        }
    }

    // Stops weighted by their opacity, so a fully transparent stop adds no tint.
    static void meanColor(const Gradient& g, NSVGpaint& out, float opacity) {
        double r = 0, gr = 0, b = 0, weight = 0;
        for (const Stop& s : g.stops) {
            double w = double(s.opacity) * s.color.alpha;
            r += w * (s.color.rgb & 0xFF);
            gr += w * ((s.color.rgb >> 8) & 0xFF);
            b += w * ((s.color.rgb >> 16) & 0xFF);
            weight += w;
        }
        // If all the stops are transparent there is no colour to average; the paint stays NONE and
        // the division below is avoided.
        if (weight <= 0) return;
        Color c;
        c.rgb = packRgb(unsigned(r / weight + 0.5), unsigned(gr / weight + 0.5), unsigned(b / weight + 0.5));
        // The mean opacity over all the stops. Opaque red with a fully transparent blue gives pure
        // red at alpha 0.5.
        c.alpha = float(weight / double(g.stops.size()));
        setSolid(out, c, opacity);
    }

    // Without a size or a viewBox the picture extends from the origin to the
    // far corner of what it draws.
    void sizeFromShapes() {
        // Starts at zero, so shapes lying wholly left of or above the origin add nothing. The
        // bounds are already in the requested unit, so no further scaling is needed.
        float right = 0, bottom = 0;
        for (NSVGshape* s = image_->shapes; s; s = s->next) {
            if (std::isfinite(s->bounds[2])) right = std::max(right, std::min(s->bounds[2], kHuge));
            if (std::isfinite(s->bounds[3])) bottom = std::max(bottom, std::min(s->bounds[3], kHuge));
        }
        // A size given on the root is kept; only the missing side comes from the shapes.
        if (!widthKnown_) image_->width = right;
        if (!heightKnown_) image_->height = bottom;
    }
};

inline NSVGimage* parseDocument(const char* begin, const char* end, const char* units, float dpi) {
    Document document(units, dpi);
    // On failure the local Document's destructor frees the partly built image.
    if (!document.parse(begin, end)) return nullptr;
    return document.release();
}

}  // namespace nsvg_detail_parse

NSVGimage* nsvgParse(char* input, const char* units, float dpi) {
    if (!input) return nullptr;
    // input has to be zero-terminated, because its length is found with strlen.
    return nsvg_detail_parse::parseDocument(input, input + std::strlen(input), units, dpi);
}

NSVGimage* nsvgParseFromFile(const char* filename, const char* units, float dpi) {
    if (!filename) return nullptr;
    std::FILE* file = std::fopen(filename, "rb");
    if (!file) return nullptr;
    std::string data;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) data.append(chunk, n);
    // Has to be asked before fclose, after which the stream may no longer be used. A read error
    // discards the partial data.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return nullptr;
    // The length is passed explicitly, so zero bytes in the file do not end the parse. data
    // outlives the call, which the parser's views into it need.
    return nsvg_detail_parse::parseDocument(data.data(), data.data() + data.size(), units, dpi);
}

NSVGpath* nsvgDuplicatePath(NSVGpath* path) {
    if (!path) return nullptr;
    NSVGpath* copy = static_cast<NSVGpath*>(std::calloc(1, sizeof(NSVGpath)));
    if (!copy) return nullptr;
    *copy = *path;
    // The struct copy above also took the link to the next path, which the copy must not share.
    copy->next = nullptr;
    // A separate array replaces the copied pointer; otherwise freeing both paths would release the
    // same points twice.
    copy->pts = static_cast<float*>(std::malloc(size_t(path->npts) * 2 * sizeof(float)));
    if (!copy->pts) {
        std::free(copy);
        return nullptr;
    }
    std::memcpy(copy->pts, path->pts, size_t(path->npts) * 2 * sizeof(float));
    return copy;
}

void nsvgDelete(NSVGimage* image) {
    if (!image) return;
    for (NSVGshape* shape = image->shapes; shape;) {
        for (NSVGpath* path = shape->paths; path;) {
            // Each next pointer is saved before its node is freed, here and for the shapes below.
            NSVGpath* next = path->next;
            std::free(path->pts);
            std::free(path);
            path = next;
        }
        NSVGshape* next = shape->next;
        std::free(shape);
        shape = next;
    }
    std::free(image);
}

#endif  // NANOSVG_IMPLEMENTATION
