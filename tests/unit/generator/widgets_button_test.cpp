// The button's emitted code: the label and its style as settled while
// generating, the sizes, the hover colour and the handler.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// The eight spaces match the nesting inside the wrapper's body block. Only the frame code is
// returned, so text in the unit's earlier parts can't satisfy or break a search.
std::string button(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

// Each row fixes three choices together: the label literal, the font face and the text colour.
// Text given directly uses "tamil_font", while a text child brings "sans" and its own black. A
// child that names a variable has no literal to use, so the label falls back to "Click".
TEST(ButtonWidget, LabelFaceAndColour) {
    const struct {
        const char* name;
        const char* widget;
        const char* label;
        const char* face;
        const char* textColour;  // "" for the default white
    } cases[] = {
        {"own text: bold face, white", "பொத்தான்(\"சரி\")", "\"சரி\"", "\"tamil_font\"", ""},
        {"no text", "பொத்தான்()", "\"Click\"", "\"tamil_font\"", ""},
        {"text child: its colour, regular face", "பொத்தான்(உரை(\"அ\"))", "\"அ\"", "\"sans\"",
         "tr = 0; tg = 0; tb = 0; ta = 255;"},
        {"text child with a name keeps Click", "பொத்தான்(உரை(எண்))", "\"Click\"", "\"sans\"", "tr = 0;"},
        {"label colour of the button", "பொத்தான்(\"அ\", பொ_பாணி(எழுத்து_நிறம்: \"#ff0000\"))", "\"அ\"",
         "\"tamil_font\"", "tr = 255; tg = 0; tb = 0; ta = 255;"},
    };
    for (const auto& c : cases) {
        const std::string frame = button(c.widget);
        EXPECT_NE(frame.find(std::string("std::string btnTextStr = ") + c.label + ";"), std::string::npos)
            << c.name << "\n" << frame.substr(0, 3000);
        EXPECT_NE(frame.find(std::string("nvgFontFace(vg, ") + c.face + ");"), std::string::npos) << c.name;
        // An empty textColour skips the check, so those rows say nothing about the emitted colour.
        if (*c.textColour) {
            EXPECT_NE(frame.find(c.textColour), std::string::npos) << c.name;
        }
    }
}

// Each row pairs code that must appear with code that must not, which shows which of two competing
// settings won. With a style radius of ௨௦ (20) and a property of 4, 20.000f is emitted. Likewise
// the style's 50% becomes the factor 0.500000f and displaces the width of 90.
TEST(ButtonWidget, RadiusBorderAndHover) {
    const struct {
        const char* name;
        const char* widget;
        const char* present;
        const char* absent;
    } cases[] = {
        {"default radius", "பொத்தான்(\"அ\")", "float radius = 8.000f;", "nvgStroke(vg)"},
        {"style radius wins", "பொத்தான்(\"அ\", பொ_பாணி(வளைவு: ௨௦), வளைவு: 4)", "float radius = 20.000f;", "radius = 4"},
        {"border needs its width", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\"))", "nvgFill(vg)",
         "nvgStroke(vg)"},
        {"border", "பொத்தான்(\"அ\", பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௩))", "nvgStrokeWidth(vg, 3);", ""},
        {"darkens without a hover colour", "பொத்தான்(\"அ\")", "r = r - 20 < 0 ? 0 : r - 20;", "hr"},
        {"hover colour", "பொத்தான்(\"அ\", பொ_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#102030\"))", "r = hr; g = hg; b = hb;",
         "r - 20"},
        {"no hover colour under an animation",
         "பொத்தான்(\"அ\", பொ_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#102030\"), அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 200, "
         "இலக்கு: (விரிவு: 1.1)))",
         "float scale = lerp(1.0f, 1.100f, t);", "r = hr;"},
        {"size properties", "பொத்தான்(\"அ\", பொ_பாணி(அகலம்: 50%), அகலம்: 90, உயரம்: 40)",
         "float btnW = responsiveW(((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f), winWidth, 40.0f);", "btnW = 90"},
        {"label by the shared rule", "பொத்தான்(\"அ\")",
         "float btnW = ulvex_button_width(btnTextStr, responsiveSize, \"400\", \"\", winWidth);", ""},
    };
    for (const auto& c : cases) {
        const std::string frame = button(c.widget);
        // The emitted darkening subtracts 20 and stops at zero, so a channel of 15 becomes 0 and
        // one of 100 becomes 80.
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 6000);
        // The absent text is searched for in the whole frame code, not just the button's part, so
        // a short one such as "hr" must occur nowhere after the start of render_frame. An empty
        // string skips the check.
        if (*c.absent) {
            EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
        }
    }
}

TEST(ButtonWidget, TamilDigitsOutOfRangeAreReportedAtTheirLine) {
    // The line break inside the widget puts the style on a different line from the button, so the
    // test can tell the line of the bad number from the line where the widget starts.
    const BoxReport box = translationBox(widgetApp("        பொத்தான்(\"அ\",\n            பொ_பாணி(கரை_நிறம்: \"#ff0000\", "
                                                   "கரை_அளவு: ௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯))"));
    // Stops here when no error box was produced, since the fields compared below would then mean
    // nothing.
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.code, "கெல-305");
    EXPECT_EQ(box.line, 7);
}

}  // namespace
