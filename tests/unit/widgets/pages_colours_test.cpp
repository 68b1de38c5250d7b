// Colour texts as the generator reads them, and the nanovg constructors it
// writes for them.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>

#include "parser/ast.h"
#include "widgets/colours.h"

namespace {

struct ColourCase {
    const char* text;
    bool isHex;
    const char* written;  // nvgRGBAText of the parsed colour
};

const ColourCase kHexCases[] = {
    {"#FF0000", true, "nvgRGBA(255, 0, 0, 255)"},
    {"#00FF0080", true, "nvgRGBA(0, 255, 0, 128)"},
    {"#ff8000", true, "nvgRGBA(255, 128, 0, 255)"},
    {"#aBcDeF", true, "nvgRGBA(171, 205, 239, 255)"},
    {"FF0000", true, "nvgRGBA(255, 0, 0, 255)"},  // the "#" may be left out
    // No short forms: five digits or fewer read nothing.
    {"#FFF", true, "nvgRGBA(0, 0, 0, 255)"},
    {"#FFFFF", true, "nvgRGBA(0, 0, 0, 255)"},
    // Seven, nine or more digits read the first six, and alpha stays opaque.
    {"#1234567", true, "nvgRGBA(18, 52, 86, 255)"},
    {"#11223344AA", true, "nvgRGBA(17, 34, 51, 255)"},
    {"#00FF0080FF", true, "nvgRGBA(0, 255, 0, 255)"},
    // Only one "#" is dropped; the second one stops the reading.
    {"##FF0000", true, "nvgRGBA(0, 0, 0, 255)"},
    // Reading stops at the first component without a digit; one digit is
    // a component.
    {"#1G2345", true, "nvgRGBA(1, 0, 0, 255)"},
    {"#FFGG00", true, "nvgRGBA(255, 0, 0, 255)"},
    {"#FF00GG80", true, "nvgRGBA(255, 0, 0, 255)"},
    // Signs and blanks are no digits, so no component leaves 0..255.
    {"#-1-1-1", true, "nvgRGBA(0, 0, 0, 255)"},
    {"# FF0000", true, "nvgRGBA(0, 0, 0, 255)"},
    {"#1 பரிசு", true, "nvgRGBA(1, 0, 0, 255)"},
    {"", true, "nvgRGBA(0, 0, 0, 255)"},
    {"#", true, "nvgRGBA(0, 0, 0, 255)"},
};

TEST(ColourParsing, HexadecimalForms) {
    for (const ColourCase& c : kHexCases) {
        EXPECT_EQ(nvgRGBAText(parseUlvexColor(c.text, c.isHex)), c.written) << c.text;
    }
}

TEST(ColourParsing, ComponentsAreFractionsOfOne) {
    const UlvexColor red = parseUlvexColor("#FF0000", true);
    EXPECT_EQ(red.r, 1.0f);
    EXPECT_EQ(red.g, 0.0f);
    EXPECT_EQ(red.b, 0.0f);
    EXPECT_EQ(red.a, 1.0f);
    EXPECT_FLOAT_EQ(parseUlvexColor("#00FF0080", true).a, 128.0f / 255.0f);
    // Every two-digit value comes back unchanged.
    for (int n = 0; n < 256; ++n) {
        char text[10];
        std::snprintf(text, sizeof text, "#%02x0000", n);
        EXPECT_EQ(nvgRGBAText(parseUlvexColor(text, true)), "nvgRGBA(" + std::to_string(n) + ", 0, 0, 255)");
    }
}

const ColourCase kNamedCases[] = {
    {"வெள்ளை", false, "nvgRGBA(255, 255, 255, 255)"},
    {"கருப்பு", false, "nvgRGBA(0, 0, 0, 255)"},
    {"சிவப்பு", false, "nvgRGBA(255, 0, 0, 255)"},
    {"பச்சை", false, "nvgRGBA(0, 255, 0, 255)"},
    {"நீலம்", false, "nvgRGBA(0, 0, 255, 255)"},
    {"மஞ்சள்", false, "nvgRGBA(255, 255, 0, 255)"},
    {"ஆரஞ்சு", false, "nvgRGBA(255, 164, 0, 255)"},
    {"ஊதா", false, "nvgRGBA(127, 0, 127, 255)"},
    {"இளஞ்சிவப்பு", false, "nvgRGBA(255, 191, 204, 255)"},
    {"சாம்பல்", false, "nvgRGBA(127, 127, 127, 255)"},
    {"பழுப்பு", false, "nvgRGBA(165, 40, 40, 255)"},
    {"வானநீலம்", false, "nvgRGBA(135, 206, 234, 255)"},
    {"தங்கம்", false, "nvgRGBA(255, 214, 0, 255)"},
    {"வெள்ளி", false, "nvgRGBA(191, 191, 191, 255)"},
    {"சுண்ணாம்பு", false, "nvgRGBA(0, 255, 0, 255)"},
    {"கடல்நீலம்", false, "nvgRGBA(0, 104, 147, 255)"},
};

TEST(ColourParsing, NamedColours) {
    EXPECT_EQ(ulvex_colors.size(), std::size(kNamedCases));
    for (const ColourCase& c : kNamedCases) {
        EXPECT_EQ(ulvex_colors.count(c.text), 1u) << c.text;
        EXPECT_EQ(nvgRGBAText(parseUlvexColor(c.text, false)), c.written) << c.text;
    }
}

TEST(ColourParsing, WhatIsNoColourIsOpaqueBlack) {
    const ColourCase cases[] = {
        {"ரோஜா", false, ""},        // not one of the sixteen
        {"சிவப்பு", true, ""},       // a name read as hexadecimal
        {"#FF0000", false, ""},     // hexadecimal looked up as a name
        {"", false, ""},
        {" சிவப்பு", false, ""},     // names match exactly
    };
    for (const ColourCase& c : cases) {
        const UlvexColor colour = parseUlvexColor(c.text, c.isHex);
        EXPECT_EQ(nvgRGBAText(colour), "nvgRGBA(0, 0, 0, 255)") << c.text << " " << c.isHex;
        EXPECT_EQ(colour.a, 1.0f);
    }
}

TEST(ColourText, FloatConstructorHasThreeDecimals) {
    EXPECT_EQ(nvgRGBAfText(parseUlvexColor("#FF8000", true)), "nvgRGBAf(1.000f, 0.502f, 0.000f, 1.000f)");
    EXPECT_EQ(nvgRGBAfText(parseUlvexColor("#00FF0080", true)), "nvgRGBAf(0.000f, 1.000f, 0.000f, 0.502f)");
    EXPECT_EQ(nvgRGBAfText(parseUlvexColor("ஆரஞ்சு", false)), "nvgRGBAf(1.000f, 0.647f, 0.000f, 1.000f)");
}

// A colour literal's text (its hex value or its name) as the widgets read it.
TEST(ColourText, ColourLiteralGivesItsIntegerConstructor) {
    const struct {
        ColorExpression literal;
        const char* written;
    } cases[] = {
        {ColorExpression("#00FF0080", true), "nvgRGBA(0, 255, 0, 128)"},
        {ColorExpression("ஆரஞ்சு", false), "nvgRGBA(255, 164, 0, 255)"},
        {ColorExpression("#FFF", true), "nvgRGBA(0, 0, 0, 255)"},
    };
    for (const auto& c : cases) {
        const UlvexColor colour =
            parseUlvexColor(c.literal.isHex ? c.literal.hexValue : c.literal.colorName, c.literal.isHex);
        EXPECT_EQ(nvgRGBAText(colour), c.written);
    }
}

}  // namespace

namespace {

// What the page's style sheet receives for the head's background.
TEST(ColourText, PageColourIsTheCheckedColourOrNothing) {
    const struct {
        const char* text;
        const char* page;
    } cases[] = {
        {"#abc", "#abc"},         {"#A0b1C2", "#A0b1C2"}, {"#A0B1C2D3", "#A0B1C2D3"},
        {"சிவப்பு", "#ff0000"},   {"ஆரஞ்சு", "#ffa400"},  {"#FFFFFF;} body{display:none} /*", ""},
        {"#12345", ""},           {"#GGGGGG", ""},        {"red", ""},
        {"", ""},                 {"#", ""},              {"சிவப்பு ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pageColourText(c.text), c.page) << c.text;
}

}  // namespace
