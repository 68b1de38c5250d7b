// Colours of web programs as the generator reads them: a hexadecimal colour
// text such as "#FF8000" or "#00FF0080", or one of the sixteen Tamil colour
// names. They are resolved at generation time and written into the emitted
// code as nanovg colour constructors.
#ifndef KELA_WIDGETS_COLOURS_H
#define KELA_WIDGETS_COLOURS_H

#include <map>
#include <string>

// Four components from 0 to 1; alpha 1 is opaque.
struct UlvexColor {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

// The named colours, matched exactly by their UTF-8 names.
extern const std::map<std::string, UlvexColor> ulvex_colors;

// The colour of a text. With `isHex`, one leading "#" is dropped and the rest
// is read as RRGGBBAA when it is exactly eight characters long, as RRGGBB
// when it is longer than five (the rest ignored, alpha opaque), and not at
// all otherwise; each component is one or two hexadecimal digits of either
// case, and reading stops at the first component that has none, leaving it
// and the ones after it at their starting values (black, opaque). Without
// `isHex` the text is a colour name. Whatever cannot be read is opaque black.
UlvexColor parseUlvexColor(std::string text, bool isHex);

// The head's background as the page's style sheet gets it: "#RGB", "#RRGGBB"
// or "#RRGGBBAA" (hexadecimal digits of either case) as written, a colour
// name as its "#rrggbb"; "" for any other text, which is no colour and must
// never reach the page.
std::string pageColourText(const std::string& text);

// A colour pageColourText let through, as the canvas paints it: "#abc" is
// "#aabbcc", as the style sheet reads it.
UlvexColor pageCanvasColour(const std::string& checked);

// "nvgRGBA(r, g, b, a)": each component as 255 times its value, truncated.
std::string nvgRGBAText(const UlvexColor& colour);

// "nvgRGBAf(r, g, b, a)": each component as a float literal with three
// decimals ("1.000f").
std::string nvgRGBAfText(const UlvexColor& colour);

#endif  // KELA_WIDGETS_COLOURS_H
