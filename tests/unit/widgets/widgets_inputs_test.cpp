// The text field, the password field and the search bar: what they read of
// their properties, the element each places every frame, the keys their text
// and messages live under, and every form built with em++ in every slot.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

std::string frameOf(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

struct Case {
    const char* name;
    const char* widget;
    const char* present;
    const char* absent;  // "" when nothing must be missing
};

void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string frame = frameOf(c.widget);
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 5000);
        if (*c.absent) EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
    }
}

TEST(TextFieldWidget, SizesColoursKeysAndElement) {
    checkCases({
        {"defaults", "உரைபெட்டி()", "float tbW = 320, tbH = 50, radius = 8, fSize = 16;", "\n        tbW = 3"},
        {"width rules", "உரைபெட்டி()", "tbW = responsiveW(tbW, winWidth, 40.0f);\n        if (forcedW > 0) tbW = forcedW;",
         ""},
        {"Tamil digits read by value", "உரைபெட்டி(அகலம்: ௩௦௦, உயரம்: ௪௦, வளைவு: ௪)", "tbW = 300;\n        tbH = 40;\n        radius = 4;",
         ""},
        {"style word decides", "உரைபெட்டி(பொ_பாணி(அகலம்: 200), அகலம்: 100)", "tbW = 200;", "tbW = 100;"},
        {"a percentage width is ignored", "உரைபெட்டி(அகலம்: 50%)", "float tbW = 320", "tbW = ("},
        {"default fill", "உரைபெட்டி()", "r = 255; g = 255; b = 255; a = 255;", ""},
        {"default border width", "உரைபெட்டி()", "nvgStrokeWidth(vg, 1.0f);", ""},
        {"default border colour", "உரைபெட்டி()", "nvgStrokeColor(vg, nvgRGBA(229, 231, 235, 255));", ""},
        {"border from the style", "உரைபெட்டி(பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௩))",
         "nvgStrokeColor(vg, nvgRGBA(255, 0, 0, 255));\n        nvgStrokeWidth(vg, 3);", ""},
        {"field background", "உரைபெட்டி(தேடல்_பாணி(களப்பின்னணி: \"#102030\"), பின்னணி: \"#ffffff\")",
         "r = 16; g = 32; b = 48; a = 255;", ""},
        {"no id: the element id keys text and message", "உரைபெட்டி()", "g_inputErrors.find(\"text_1\")", "default_id"},
        {"own id keys both", "உரைபெட்டி(அடையாளம்: \"பெயர்\")", "std::string actual_id = \"பெயர்\";",
         "\"text_"},
        {"message under the box", "உரைபெட்டி()",
         "drawFixedText(tbX, tbY + tbH + 4, message->second.c_str(), \"#F44336\", 12, \"left\");", ""},
        {"one-line element", "உரைபெட்டி(குறிப்பு: \"பெயர்\")",
         "ulvex_place_input(ULVEX_INPUT_TEXT, actual_id.c_str(), \"பெயர்\", \"#333333\", \"\", "
         "UlvexInputBox{tbX + 15 + prefixOffset, tbY, tbW - 30 - prefixOffset, tbH, fSize});",
         ""},
        {"multi-line element", "உரைபெட்டி(பலவரி: மெய்)", "ULVEX_INPUT_TEXTAREA", "ULVEX_INPUT_TEXT,"},
        {"not multi-line", "உரைபெட்டி(பலவரி: பொய்)", "ULVEX_INPUT_TEXT,", "TEXTAREA"},
        {"hint through the literal writer", "உரைபெட்டி(குறிப்பு: \"அ \\\\ ஆ\")", "\"அ \\\\ ஆ\"", ""},
        {"text colour as written", "உரைபெட்டி(பொ_பாணி(எழுத்து_நிறம்: \"#aa'bb\"))", "\"#aa'bb\"", ""},
        {"leading widget", "உரைபெட்டி(முன்னணி: இவெ(அகலம்: 24, உயரம்: 20))",
         "float leadY = tbY + std::floor((tbH - leadH) / 2);\n            float leadX = tbX + 12;\n"
         "            prefixOffset = leadW + 12;",
         ""},
    });
}

TEST(PasswordFieldWidget, SizesColoursElementAndWriteBack) {
    checkCases({
        {"defaults", "கடவுமறை()", "float tw = 320;\n        tw = responsiveW(tw, winWidth, 40.0f);\n        float th = 60;",
         "tw = forcedW"},
        {"Tamil digits read by value", "கடவுமறை(அகலம்: ௨௫௦, உயரம்: ௪௮)", "float tw = 250;", ""},
        {"password element", "கடவுமறை()", "ulvex_place_input(ULVEX_INPUT_PASSWORD, inputId.c_str(), \"\", \"#000000\", "
                                            "\"#FFFFFF\", UlvexInputBox{tx, ty, tw, th, 16.0f});",
         ""},
        {"colour alone is the background", "கடவுமறை(நிறம்: \"#ff0000\")", "\"#000000\", \"#ff0000\"", ""},
        {"beside a background it is the text", "கடவுமறை(பின்னணி: \"#eeeeee\", நிறம்: \"#ff0000\", எழுத்து_நிறம்: \"#00ff00\")",
         "\"#ff0000\", \"#eeeeee\"", "00ff00"},
        {"text colour word", "கடவுமறை(எழுத்து_நிறம்: \"#00ff00\")", "\"#00ff00\", \"#FFFFFF\"", ""},
        {"a quote in a colour is an argument", "கடவுமறை(பின்னணி: \"#ee'eee\")", "\"#ee'eee\"", ""},
        {"own id keys the text", "கடவுமறை(அடையாளம்: \"கடவு\")", "std::string inputId = \"கடவு\";", "input_"},
        {"no write-back at a fixed place", "கடவுமறை()", "ty = std::floor(0.0f)", "+= th"},
        {"write-back in a column", "நெடுவரிசை(கடவுமறை())", "writtenBackY += th;", ""},
    });
}

TEST(SearchBarWidget, SizesIconsHintAndClearButton) {
    checkCases({
        {"defaults", "தேடல்_பட்டை()", "float sbW = 350, sbH = 50, radius = 25, fSize = 16;", "sIcon_"},
        {"default colour and hint", "தேடல்_பட்டை()", "r = 240; g = 244; b = 250; a = 255;", ""},
        {"default hint", "தேடல்_பட்டை()", "\"Search...\"", ""},
        {"size rules", "தேடல்_பட்டை()",
         "if (forcedW > 0) sbW = forcedW;\n        if (forcedH > 0) sbH = forcedH;\n"
         "        sbW = responsiveW(sbW, winWidth, 0.0f);",
         ""},
        {"percentage width", "தேடல்_பட்டை(அகலம்: 50%)", "sbW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);", ""},
        {"style radius and font size in Tamil digits", "தேடல்_பட்டை(தேடல்_பாணி(வளைவு: ௧௦, எழுத்தளவு: ௨௦))",
         "radius = 10.0f;\n        fSize = 20.0f;", ""},
        {"plain radius is not read", "தேடல்_பட்டை(வளைவு: 10)", "float sbW", "radius = 10"},
        {"search hint wins", "தேடல்_பட்டை(தேடல்_குறிப்பு: \"தேடு\", குறிப்பு: \"வேறு\")", "\"தேடு\"", "வேறு"},
        {"element", "தேடல்_பட்டை()", "UlvexInputBox{sbX + 45, sbY, sbW - 80, sbH, fSize}", ""},
        {"icons from files", "தேடல்_பட்டை(தேடல்_படம்: \"s.png\", அழி_படம்: \"c.png\")",
         "static int sIcon_1 = nvgCreateImage(vg, \"s.png\", 0);", "nvgCircle"},
        {"an SVG icon is rasterised", "தேடல்_பட்டை(தேடல்_படம்: \"s.SVG\")",
         "static int sIcon_1 = loadSVGImage(vg, \"s.SVG\", 20, 20);", ""},
        {"clear icon", "தேடல்_பட்டை(அழி_படம்: \"c.png\")", "static int cIcon_1 = nvgCreateImage(vg, \"c.png\", 0);", ""},
        {"clear button empties store and element", "தேடல்_பட்டை()",
         "stored->second.clear();\n                ulvex_clear_input(sbId.c_str());", ""},
    });
    EXPECT_EQ(frameOf("தேடல்_பட்டை(அகலம்: 200)"), frameOf("தேடுபொறி(அகலம்: 200)"));
}

// Every kind bare, with each property in each class it accepts and with
// values of other classes, and in each slot a parent hands out.
TEST(InputWidgets, EveryFormCompilesWithEmscripten) {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"text field bare", "உரைபெட்டி()"},
        {"text field full",
         "உரைபெட்டி(அடையாளம்: \"பெ'யர்\", குறிப்பு: \"அ \\\\ \\n ஆ'\", அகலம்: ௩௦௦, உயரம்: 60, வளைவு: 4, "
         "பின்னணி: \"#ffffff\", கரை_நிறம்: நிறம்.சிவப்பு, கரை_அளவு: ௨, எழுத்து_நிறம்: \"#a'b\", பலவரி: மெய், "
         "முன்னணி: படம்(பாதை: \"a.png\", அகலம்: 24, உயரம்: 24))"},
        {"text field styled",
         "உரைபெட்டி(பொ_பாணி(அகலம்: 200, உயரம்: 40, வளைவு: 6, கரை_நிறம்: \"சிவப்பு\", கரை_அளவு: 2, "
         "எழுத்து_நிறம்: \"நீலம்\"), தேடல்_பாணி(களப்பின்னணி: \"#eeeeee\"))"},
        {"text field other classes", "உரைபெட்டி(அடையாளம்: எண், குறிப்பு: எண், அகலம்: 50%, உயரம்: எண், பலவரி: எண்)"},
        {"text field writing back lead", "உரைபெட்டி(முன்னணி: கடவுமறை())"},
        {"text field column lead", "உரைபெட்டி(முன்னணி: நெடுவரிசை(உரை(\"அ\"), கடவுமறை()))"},
        {"password bare", "கடவுமறை()"},
        {"password full",
         "கடவுமறை(அடையாளம்: \"க'\", குறிப்பு: \"அ'\\\\\", அகலம்: ௨௫௦, உயரம்: 48, பின்னணி: \"#e'e\", நிறம்: \"#f'00\", "
         "எழுத்து_நிறம்: \"#0'0\")"},
        {"password colour word", "கடவுமறை(நிறம்: நிறம்.சிவப்பு, எழுத்து_நிறம்: \"சிவப்பு\")"},
        {"password other classes", "கடவுமறை(குறிப்பு: எண், அகலம்: 50%, உயரம்: எண், பின்னணி: எண்)"},
        {"search bare", "தேடல்_பட்டை()"},
        {"search full",
         "தேடுபொறி(தேடல்_பாணி(அகலம்: 50%, உயரம்: எண், வளைவு: ௧௦, எழுத்தளவு: 18, களப்பின்னணி: \"#fff\"), "
         "தேடல்_குறிப்பு: \"த'\\\\\", தேடல்_படம்: \"s'.svg\", அழி_படம்: \"c\\\\.png\")"},
        {"search plain words", "தேடல்_பட்டை(அகலம்: 300, உயரம்: 40, குறிப்பு: \"அ\", வளைவு: 3, பின்னணி: \"#000\")"},
    };
    // At the fixed place of a page body, and in the slots of a column, a
    // row, a stack, a card, a container and an alert (one unit, to keep the
    // batch short).
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& kind : kinds) {
        const std::string& k = kind.second;
        units.emplace_back(kind.first + " as the page body", widgetUnit("        " + k));
        units.emplace_back(kind.first + " in a column, a row, a stack and the boxes",
                           widgetUnit("        நெடுவரிசை(உரை(\"மேல்\"), " + k + ", கிடைவரிசை(" + k +
                                      ", உரை(\"அ\")), அடுக்கி(" + k + "), அட்டை(" + k + ", உரை(\"ஆ\")), " +
                                      "பெட்டி(அகலம்: 200, " + k + "), எச்சரிக்கை(காட்சி_பெயர்: \"கா\", " + k +
                                      "), உரை(\"கீழ்\"))"));
    }
    // A page widget's children stand at the fixed place "0".
    units.emplace_back("bare kinds in a text field's leading slot",
                       widgetUnit("        நெடுவரிசை(உரைபெட்டி(முன்னணி: உரைபெட்டி()), உரைபெட்டி(முன்னணி: தேடல்_பட்டை()))"));
    units.emplace_back("bare kinds in a page widget",
                       widgetUnit("        பக்கம்(உரைபெட்டி(), கடவுமறை(), தேடல்_பட்டை())"));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
