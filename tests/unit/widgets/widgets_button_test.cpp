// The button's emitted code: the settings it settles while generating (the
// label and its style, the hover shade, the border), the program's sizes and
// the handler. How it then draws is the browser tests'.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// Checks the C++ text generated for a button, without compiling or drawing it. button() indents
// the widget to the depth of a page body and returns the frame's code; setting() picks one value
// out of the UlvexButtonStyle initialiser in that code. The tests compare those values, then
// search the text around them for calls and their order. Expected values are source text, so
// strings keep their quotes and colours their braces. kFields must keep the order in which the
// settings are written, or a value is compared under the wrong name. The last test reads the
// translator's error report instead of the code.
std::string button(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

// The fields of the prelude's UlvexButtonStyle, in order.
const char* const kFields[] = {"label",  "textSize",   "weight", "fontPath",    "face",   "radius", "shadow",
                               "fill",   "text",       "hoverShade", "hover", "borderWidth", "border",
                               "widthWritten"};

// The settled value of `field` in the button's settings; "" when the button
// leaves it to the prelude's default.
std::string setting(const std::string& frame, const std::string& field) {
    // The initialiser carries no field names, so a value is found by position: radius is sixth in
    // kFields and is read from fields[5]. When the button writes just its label, fields has one
    // entry and radius gives "".
    const std::vector<std::string> fields = settingsOf(frame, "UlvexButtonStyle");
    // Both bounds are needed: the list may stop early, and a list longer than kFields must not
    // index past the array.
    for (std::size_t i = 0; i < fields.size() && i < std::size(kFields); ++i) {
        if (field == kFields[i]) return fields[i];
    }
    // A name that is not in kFields also ends here, so a row expecting "" depends on the exact
    // spelling of its field.
    return "";
}

TEST(ButtonWidget, SettingsEndAtTheLastThatIsNotTheDefault) {
    // The comma and braces inside the label must not split it: the whole string is one setting,
    // and the list ends after it.
    EXPECT_EQ(settingsOf(button("பொத்தான்(\"அ, {ஆ}\")"), "UlvexButtonStyle"), std::vector<std::string>{"\"அ, {ஆ}\""});
    const std::string everything = button("பொத்தான்(\"அ\", பொ_பாணி(அகலம்: 50))");
    // widthWritten is the last field, so setting it forces the thirteen before it to be written
    // too. That is how the defaults of radius and fill become visible below.
    EXPECT_EQ(settingsOf(everything, "UlvexButtonStyle").size(), std::size(kFields)) << everything.substr(0, 3000);
    EXPECT_EQ(setting(everything, "radius"), "8.000f");
    EXPECT_EQ(setting(everything, "fill"), "{33, 150, 243, 255}");
    EXPECT_EQ(setting(everything, "widthWritten"), "true");
}

TEST(ButtonWidget, LabelFaceAndColour) {
    const struct {
        const char* name;
        const char* widget;
        // The text with its own quotes, as it stands in the generated code.
        const char* label;
        const char* face;
        const char* textColour;
    } cases[] = {
        {"own text: bold face, white", "பொத்தான்(\"சரி\", அகலம்: 90)", "\"சரி\"", "\"tamil_font\"",
         "{255, 255, 255}"},
        {"no text", "பொத்தான்(அகலம்: 90)", "\"Click\"", "\"tamil_font\"", "{255, 255, 255}"},
        {"text child: its colour, regular face", "பொத்தான்(உரை(\"அ\"))", "\"அ\"", "\"sans\"", "{0, 0, 0}"},
        {"text child with a name keeps Click", "பொத்தான்(உரை(எண்))", "\"Click\"", "\"sans\"", "{0, 0, 0}"},
        {"label colour of the button", "பொத்தான்(\"அ\", பொ_பாணி(எழுத்து_நிறம்: \"#ff0000\"))", "\"அ\"",
         "\"tamil_font\"", "{255, 0, 0}"},
    };
    // A row that expects a default gives the button a width, so that the list is written out to
    // its end; without one, setting() would return "" in place of "tamil_font" or white.
    for (const auto& c : cases) {
        const std::string frame = button(c.widget);
        EXPECT_EQ(setting(frame, "label"), c.label) << c.name << "\n" << frame.substr(0, 3000);
        EXPECT_EQ(setting(frame, "face"), c.face) << c.name;
        EXPECT_EQ(setting(frame, "text"), c.textColour) << c.name;
    }
}

TEST(ButtonWidget, RadiusBorderHoverAndSizes) {
    // Where the style and the button both give a value, the style's is expected: radius 20 over 4,
    // and 50% over a width of 90, which must then not appear at all. The button's height of 40
    // stays, since the style names none.
    const struct {
        const char* name;
        const char* widget;
        const char* field;
        const char* value;
        const char* present;  // in the button's code, "" for none
        const char* absent;
    } cases[] = {
        {"default radius", "பொத்தான்(\"அ\", அகலம்: 90)", "radius", "8.000f", "", ""},
        {"style radius wins", "பொத்தான்(\"அ\", பொ_பாணி(வளைவு: ௨௦), வளைவு: 4)", "radius", "20.000f", "", ""},
        {"no border by default", "பொத்தான்(\"அ\", அகலம்: 90)", "borderWidth", "-1", "", ""},
        {"border needs its width", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\"), அகலம்: 90)", "borderWidth", "-1",
         "", ""},
        {"border", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௩))", "borderWidth", "3.0f", "", ""},
        {"border colour", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௩))", "border",
         "{1.000f, 0.000f, 0.000f, 1.000f}", "", ""},
        {"darkens without a hover colour", "பொத்தான்(\"அ\", அகலம்: 90)", "hoverShade", "ULVEX_HOVER_DARKEN", "", ""},
        {"hover colour", "பொத்தான்(\"அ\", பொ_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#102030\"))", "hover", "{16, 32, 48}", "", ""},
        {"hover colour used", "பொத்தான்(\"அ\", பொ_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#102030\"))", "hoverShade",
         "ULVEX_HOVER_COLOUR", "", ""},
        {"no hover colour under an animation",
         "பொத்தான்(\"அ\", பொ_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#102030\"), அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 200, "
         "இலக்கு: (விரிவு: 1.1)))",
         "hoverShade", "ULVEX_HOVER_NONE", "{{ULVEX_MOTION_SCALE, 1.100f}}", ""},
        {"size properties", "பொத்தான்(\"அ\", பொ_பாணி(அகலம்: 50%), அகலம்: 90, உயரம்: 40)", "widthWritten", "true",
         "forcedH, nullptr, responsiveW(((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f), winWidth, 40.0f), "
         "40.0f);",
         "90"},
        {"label by the shared rule", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: 1))",
         "widthWritten", "", "ulvex_button_place(kButton, 0.0f, 0.0f, forcedW, forcedH);", ""},
        {"window read only for the program's sizes", "பொத்தான்(\"அ\")", "widthWritten", "", "", "float winWidth"},
    };
    for (const auto& c : cases) {
        const std::string frame = button(c.widget);
        EXPECT_EQ(setting(frame, c.field), c.value) << c.name << "\n" << frame.substr(0, 6000);
        // The search starts at the first kButton, so code ahead of the settings counts neither as
        // present nor as absent. If the name is missing, substr throws and the test fails.
        const std::string code = frame.substr(frame.find("kButton"));
        if (*c.present) {
            EXPECT_NE(code.find(c.present), std::string::npos) << c.name;
        }
        // The guard is required: an empty string is found at position 0, so an unguarded row
        // without an absent text would fail.
        if (*c.absent) {
            EXPECT_EQ(code.find(c.absent), std::string::npos) << c.name;
        }
    }
}

// What an animation moves is handed to the prelude as data: its clock, the
// steps of the box in key order (a word that moves nothing left out) and the
// fills it mixes; the maths is tested in tests/unit/drawing/prelude_controls_test.cpp.
TEST(ButtonWidget, AnAnimationIsItsClockItsStepsAndItsFills) {
    // Four targets are given, but two become steps: the width and the shift. The background goes
    // to the fills, and ஒளி yields no entry.
    const std::string frame = button(
        "பொத்தான்(\"அ\", அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 250, வகை: \"easeOutQuad\", "
        "இலக்கு: (அகலம்: 120, கி_நகர்வு: 5, ஒளி: 3, பின்னணி: \"#ff0000\")))");
    // The clock is written as curve, trigger, time, whatever order the program uses; #ff0000
    // becomes the fractions 1, 0, 0 with full opacity.
    EXPECT_NE(frame.find("static const UlvexButtonMotion kMotion = {{\"easeOutQuad\", \"hover\", 250}, "
                         "{{ULVEX_MOTION_WIDTH, 120.000f}, {ULVEX_MOTION_SHIFT_X, 5.000f}}, "
                         "{nvgRGBAf(1.000f, 0.000f, 0.000f, 1.000f)}};"),
              std::string::npos)
        << frame.substr(0, 4000);
    // Moved after it is placed and sized, before the pointer reads it.
    EXPECT_LT(frame.find("UlvexButton b = ulvex_button_place("), frame.find("ulvex_button_animate(kMotion, b, 1ULL);"));
    // find gives npos, the largest value, for a missing text, so this also fails if the animate
    // call was never written, which the comparison above would let pass.
    EXPECT_LT(frame.find("ulvex_button_animate("), frame.find("ulvex_button(kButton, b);"));
}

TEST(ButtonWidget, TamilDigitsOutOfRangeAreReportedAtTheirLine) {
    const BoxReport box = translationBox(widgetApp("        பொத்தான்(\"அ\",\n            பொ_பாணி(கரை_நிறம்: \"#ff0000\", "
                                                   "கரை_அளவு: ௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯))"));
    // Stops here without a report, as its code and line would then mean nothing.
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.code, "கெல-305");
    EXPECT_EQ(box.line, 7);
}

}  // namespace
