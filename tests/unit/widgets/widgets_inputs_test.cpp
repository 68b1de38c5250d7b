// The text field, the password field and the search bar: what they read of
// their properties, the element each places every frame, the keys their text
// and messages live under, and every form built with em++ in every slot.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

// Checks the three input widgets by the code of their frames. A test lists cases of a widget's
// source with a piece that must appear and one that must not, and checkCases builds each frame
// through this function, whose eight spaces indent the widget as the body of the page. Since the
// pieces are compared as exact text, a change in the generator's spacing or number format fails
// them as surely as a change in a value. The last test leaves the text aside and puts each form
// into several parents to see that the units build.
std::string frameOf(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

struct Case {
    const char* name;
    // Written without indentation, which frameOf adds.
    const char* widget;
    // Has to occur somewhere in the frame, character for character, including line breaks and
    // indent where it spans several lines.
    const char* present;
    const char* absent;  // "" when nothing must be missing
};

// The checks are not fatal, so one failing case does not hide those after it.
void checkCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const std::string frame = frameOf(c.widget);
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 5000);
        // Reads the first character, so an empty `absent` skips the check. Without this, searching
        // for an empty string would succeed at position 0 and fail the case each time.
        if (*c.absent) EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
    }
}

// The settings the generator passes; the box, the message and the element
// are the prelude's, tested in tests/unit/drawing/prelude_inputs_test.cpp.
TEST(TextFieldWidget, SizesColoursKeysAndElement) {
    // Settings are positional and stop at the last one that differs from its default. A width of
    // 200 alone gives {200.0f}, while a border has to spell out the defaults before it: 320, 50, 8
    // and white. The leading widget is 24 wide and 20 high: in a field 50 high it starts floor((50
    // - 20) / 2) = 15 below the top, and the text begins after 24 + 12 = 36. An own id replaces
    // the numbered key in both places, so no \"text_ may remain.
    checkCases({
        {"defaults", "உரைபெட்டி()",
         "static const UlvexTextFieldStyle kField = {};\n"
         "        UlvexTextField field = ulvex_text_field_place(kField, 0.0f, 0.0f, forcedW);\n"
         "        ulvex_text_field_draw(kField, field, \"text_1\");\n"
         "        ulvex_text_field_input(kField, field, \"text_1\", \"\");",
         "field.lead"},
        {"Tamil digits read by value", "உரைபெட்டி(அகலம்: ௩௦௦, உயரம்: ௪௦, வளைவு: ௪)", "kField = {300.0f, 40.0f, 4.0f};",
         ""},
        {"style word decides", "உரைபெட்டி(பொ_பாணி(அகலம்: 200), அகலம்: 100)", "kField = {200.0f};", ""},
        {"a percentage width is ignored", "உரைபெட்டி(அகலம்: 50%)", "kField = {};", ""},
        {"border from the style", "உரைபெட்டி(பொ_பாணி(கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௩))",
         "kField = {320, 50, 8, {255, 255, 255, 255}, {255, 0, 0, 255}, 3.0f};", ""},
        {"field background", "உரைபெட்டி(தேடல்_பாணி(களப்பின்னணி: \"#102030\"), பின்னணி: \"#ffffff\")",
         "kField = {320, 50, 8, {16, 32, 48, 255}};", ""},
        {"own id keys text and message", "உரைபெட்டி(அடையாளம்: \"பெயர்\")",
         "ulvex_text_field_draw(kField, field, \"பெயர்\");", "\"text_"},
        {"hint", "உரைபெட்டி(குறிப்பு: \"பெயர்\")", "ulvex_text_field_input(kField, field, \"text_1\", \"பெயர்\");", ""},
        {"multi-line", "உரைபெட்டி(பலவரி: மெய்)",
         "kField = {320, 50, 8, {255, 255, 255, 255}, {229, 231, 235, 255}, 1, \"#333333\", true};", ""},
        {"not multi-line", "உரைபெட்டி(பலவரி: பொய்)", "kField = {};", ""},
        {"hint through the literal writer", "உரைபெட்டி(குறிப்பு: \"அ \\\\ ஆ\")", "\"அ \\\\ ஆ\"", ""},
        {"text colour as written", "உரைபெட்டி(பொ_பாணி(எழுத்து_நிறம்: \"#aa'bb\"))", "\"#aa'bb\"", ""},
        {"leading widget, centred at the left end", "உரைபெட்டி(முன்னணி: இவெ(அகலம்: 24, உயரம்: 20))",
         "float leadX = field.x + 12, leadY = field.y + std::floor((field.h - 20.000f) / 2);\n"
         "            field.lead = 24.000f + 12;",
         ""},
    });
}

TEST(PasswordFieldWidget, SizesColoursElementAndWriteBack) {
    // The role of நிறம் depends on what stands beside it. Alone it is the background, written once
    // as channels and once as text; beside பின்னணி it becomes the text colour and wins over
    // எழுத்து_நிறம், whose value must then not appear at all. The last two cases differ in the
    // place: a fixed one has no position to move on, whereas in a column the height of the box is
    // added to `spot->y`, so that the next child starts below it.
    checkCases({
        {"defaults", "கடவுமறை()",
         "static const UlvexPasswordStyle kPassword = {};\n"
         "        const UlvexInputBox box = ulvex_password_place(kPassword, 0.0f, 0.0f);\n"
         "        ulvex_password_draw(kPassword, box, \"input_1\", \"\");",
         "+= box.height"},
        {"Tamil digits read by value", "கடவுமறை(அகலம்: ௨௫௦, உயரம்: ௪௮)", "kPassword = {250, 48};", ""},
        {"colour alone is the background", "கடவுமறை(நிறம்: \"#ff0000\")",
         "kPassword = {320, 60, {255, 0, 0, 255}, \"#ff0000\"};", ""},
        {"beside a background it is the text",
         "கடவுமறை(பின்னணி: \"#eeeeee\", நிறம்: \"#ff0000\", எழுத்து_நிறம்: \"#00ff00\")",
         "kPassword = {320, 60, {238, 238, 238, 255}, \"#eeeeee\", \"#ff0000\"};", "00ff00"},
        {"text colour word", "கடவுமறை(எழுத்து_நிறம்: \"#00ff00\")", "kPassword = {320, 60, {255, 255, 255, 255}, "
                                                                "\"#FFFFFF\", \"#00ff00\"};", ""},
        {"a quote in a colour is a literal", "கடவுமறை(பின்னணி: \"#ee'eee\")", "\"#ee'eee\"", ""},
        {"own id keys the text", "கடவுமறை(அடையாளம்: \"கடவு\")", "ulvex_password_draw(kPassword, box, \"கடவு\", \"\");",
         "input_"},
        {"no write-back at a fixed place", "கடவுமறை()", "ulvex_password_place(kPassword, 0.0f, 0.0f)", "+= box.height"},
        {"write-back in a column", "நெடுவரிசை(கடவுமறை())", "spot->y += box.height;", ""},
    });
}

TEST(SearchBarWidget, SizesIconsHintAndClearButton) {
    // A percentage is taken of the imposed width if there is one, else of the window: 50% gives
    // 200 under a forced width of 400, and 500 in a window of 1000 with nothing forced. That is
    // why the window's width must be read from the bar before the width is set. The radius counts
    // only inside தேடல்_பாணி; written directly on the widget it leaves the settings empty.
    checkCases({
        {"defaults", "தேடல்_பட்டை()",
         "static const UlvexSearchStyle kSearch = {};\n        static UlvexSearchIcons icons;\n"
         "        UlvexSearchBar bar = ulvex_search_place(0.0f, 0.0f);\n        ulvex_search_settle(bar, forcedW, forcedH);\n"
         "        ulvex_search_draw(kSearch, bar, icons, \"search_1\", \"Search...\");",
         "bar.w ="},
        {"percentage width", "தேடல்_பட்டை(அகலம்: 50%)",
         "float winWidth = bar.winW;\n        bar.w = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);", ""},
        {"style radius and font size in Tamil digits", "தேடல்_பட்டை(தேடல்_பாணி(வளைவு: ௧௦, எழுத்தளவு: ௨௦))",
         "kSearch = {10.0f, 20.0f};", ""},
        {"plain radius is not read", "தேடல்_பட்டை(வளைவு: 10)", "kSearch = {};", ""},
        {"field colour", "தேடல்_பட்டை(தேடல்_பாணி(களப்பின்னணி: \"#102030\"))", "kSearch = {25, 16, {16, 32, 48, 255}};",
         ""},
        {"search hint wins", "தேடல்_பட்டை(தேடல்_குறிப்பு: \"தேடு\", குறிப்பு: \"வேறு\")", "\"தேடு\");", "வேறு"},
        {"icons from files", "தேடல்_பட்டை(தேடல்_படம்: \"s.png\", அழி_படம்: \"c.png\")",
         "kSearch = {25, 16, {240, 244, 250, 255}, \"s.png\", \"c.png\"};", ""},
    });
    // Two names of one kind: the whole frames must be equal, keys included.
    EXPECT_EQ(frameOf("தேடல்_பட்டை(அகலம்: 200)"), frameOf("தேடுபொறி(அகலம்: 200)"));
}

// Every kind bare, with each property in each class it accepts and with
// values of other classes, and in each slot a parent hands out.
TEST(InputWidgets, EveryFormCompilesWithEmscripten) {
    // The quotes and backslashes are there to break any value pasted into the code without
    // escaping. Variables and percentages stand where a plain number or text is usual, so that a
    // property which ignores them still leaves code that builds.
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
    // Each kind gives two units, one as the page body and one with all the other slots.
    for (const auto& kind : kinds) {
        const std::string& k = kind.second;
        units.emplace_back(kind.first + " as the page body", widgetUnit("        " + k));
        // The same source stands six times in this unit: directly in the column, then in the row,
        // the stack, the card, the box and the alert. The code of all six copies therefore has to
        // build side by side, not only alone.
        units.emplace_back(kind.first + " in a column, a row, a stack and the boxes",
                           widgetUnit("        நெடுவரிசை(உரை(\"மேல்\"), " + k + ", கிடைவரிசை(" + k +
                                      ", உரை(\"அ\")), அடுக்கி(" + k + "), அட்டை(" + k + ", உரை(\"ஆ\")), " +
                                      "பெட்டி(அகலம்: 200, " + k + "), எச்சரிக்கை(காட்சி_பெயர்: \"கா\", " + k +
                                      "), உரை(\"கீழ்\"))"));
    }
    // A page widget's children stand at the fixed place "0".
    units.emplace_back("bare kinds in a text field's leading slot",
                       widgetUnit("        நெடுவரிசை(உரைபெட்டி(முன்னணி: உரைபெட்டி()), உரைபெட்டி(முன்னணி: தேடல்_பட்டை()))"));
    // The place \"0\" is an int in the emitted code, where the page body passes 0.0f, so
    // expressions that mix it with floats are built here as well.
    units.emplace_back("bare kinds in a page widget",
                       widgetUnit("        பக்கம்(உரைபெட்டி(), கடவுமறை(), தேடல்_பட்டை())"));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
