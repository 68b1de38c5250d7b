// The slider's and the drop-down's emitted code: range and sizes as settled
// while generating, the statics of each node, the items and the menu queued
// for the overlay pass.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// Sliders and drop-downs are translated one at a time and their frame code is compared with
// expected fragments. Two tests are tables of Case rows run by expectCases, which calls frameOf
// afresh for each row, so no row depends on another. The fragments include line breaks and
// indentation, and so fix the order of neighbouring statements as well as their text. The other
// tests look at two nodes in one frame, at a reported error and at whole units given to
// failingUnits.
std::string frameOf(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

// One row of a table: a widget's source, a fragment its frame must hold and one it must not. Rows
// may share a name, since it only labels the failure message.
struct Case {
    const char* name;
    const char* widget;
    // Must not be empty: an empty text is found in every frame, so the row would check nothing.
    const char* present;
    // An empty string switches this check off; it may not be null, because its first character is
    // read to decide.
    const char* absent;
};

// Runs the rows from begin up to, but not including, end. The checks are EXPECTs, so one failing
// row does not hide those after it.
void expectCases(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        const std::string frame = frameOf(c->widget);
        EXPECT_NE(frame.find(c->present), std::string::npos) << c->name << "\n" << frame.substr(0, 5000);
        if (*c->absent) {
            EXPECT_EQ(frame.find(c->absent), std::string::npos) << c->name;
        }
    }
}

// The settings the generator passes; the drawing and the pointer are the
// prelude's, tested in tests/unit/drawing/prelude_inputs_test.cpp.
TEST(SliderWidget, RangeWidthAndInteraction) {
    // Settings are written up to the last one that differs from the default, with defaults filled
    // in before it: ௦௭ as the initial value gives {0, 100, 7.0f}, while a bare slider gives {}. A
    // lower end of ௧௦ also becomes the starting value, hence 10.0f twice. Disabling goes by the
    // property being present, so even பொய் yields true in the fourth place. A width of 50% turns
    // into a factor of 0.500000f on the forced or window width, and the plain 90 beside it must
    // leave no trace.
    const Case cases[] = {
        {"bare: 0 to 100, starts at the lower end", "அளவி()",
         "kSlider = {};\n        static float currentVal_1 = kUlvexSliderUnset;\n"
         "        UlvexSlider sl = ulvex_slider_place(0.0f, 0.0f, 200.000f, 28.000f);\n        ulvex_slider_settle(kSlider, sl, forcedW);",
         "sl.w ="},
        {"range in Tamil digits read by value, starting at the lower end",
         "அளவி(குறைந்தபட்சம்: ௧௦, அதிகபட்சம்: ௫௦)", "kSlider = {10.0f, 50.0f, 10.0f};", "௫"},
        {"initial value", "அளவி(மதிப்பு: ௦௭)", "kSlider = {0, 100, 7.0f};", ""},
        {"a range that is not a number keeps the default", "அளவி(அதிகபட்சம்: எண்)", "kSlider = {};", ""},
        {"style width wins and is kept within the room", "அளவி(பொ_பாணி(அகலம்: 50%), அகலம்: 90)",
         "kSlider = {0, 100, 0, false, true};\n", "sl.w = 90"},
        {"style width wins and is kept within the room", "அளவி(பொ_பாணி(அகலம்: 50%), அகலம்: 90)",
         "float winWidth = sl.winW;\n        sl.w = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);", ""},
        {"disabled: drawn, never moved, its handler never run", "அளவி(செயலிழப்பு: பொய், மாறியதால்: எண் = 1)",
         "kSlider = {0, 100, 0, true};", "ulvex_call_if_function("},
        {"handler runs during the drag", "அளவி(மாறியதால்: எண் = 1)",
         "if (ulvex_slider_pointer(kSlider, sl, currentVal_1, g_mouseDown)) {", ""},
        {"no handler, no call", "அளவி()", "ulvex_slider_pointer(kSlider, sl, currentVal_1, g_mouseDown);\n"
         "        ulvex_slider_draw(kSlider, sl, currentVal_1);", "ulvex_call_if_function("},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST(DropdownWidget, ItemsSizesAndMenu) {
    // The item ending in a backslash must come out with that backslash doubled, or it would escape
    // the closing quote of the emitted literal. The menu is queued as a lambda that captures by
    // value: d is a local that is gone when the overlay pass runs, so it has to be copied, while
    // dropdown_1 is static, is not captured, and therefore keeps the changes the menu makes to it.
    // Without a handler the body of the inner if is empty.
    const Case cases[] = {
        {"bare: 200 by 40, no items", "கீழ்வரி()",
         "kDropdown = {};\n        static UlvexDropdownState dropdown_1;\n"
         "        const UlvexDropdown d = ulvex_dropdown(kDropdown, dropdown_1, 0.0f, 0.0f, 200.000f, 40.000f, forcedW, "
         "forcedH);",
         ""},
        {"numbers among the items are skipped", "கீழ்வரி(பட்டியல்: [\"அ\", 3, \"ஆ\"])",
         "kDropdown = {{\"அ\", \"ஆ\"}};", ""},
        {"an item ending in a backslash stays one literal", "கீழ்வரி(பட்டியல்: [\"அ\\\"])",
         "kDropdown = {{\"அ\\\\\"}};", ""},
        {"sizes", "கீழ்வரி(அகலம்: 50%, பொ_பாணி(உயரம்: 60))",
         "0.0f, 0.0f, ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f), 60.0f, forcedW, forcedH);", ""},
        {"disabled cannot be opened", "கீழ்வரி(செயலிழப்பு: மெய்)", "kDropdown = {{}, true};", ""},
        {"menu drawn in the overlay pass", "கீழ்வரி(பட்டியல்: [\"அ\"])",
         "if (dropdown_1.open) g_overlays.push_back([=]() mutable { if (ulvex_dropdown_menu(kDropdown, dropdown_1, d)) {\n"
         "        } });",
         ""},
        {"handler runs on a choice", "கீழ்வரி(மாறியதால்: () => 1)",
         "g_overlays.push_back([=]() mutable { if (ulvex_dropdown_menu(kDropdown, dropdown_1, d)) {",
         ""},
        {"handler runs on a choice", "கீழ்வரி(மாறியதால்: () => 1)", "ulvex_call_if_function(", ""},
    };
    expectCases(std::begin(cases), std::end(cases));
}

TEST(SliderWidget, EachNodeKeepsItsOwnState) {
    const std::string frame = frameCode(widgetUnit("        நெடுவரிசை(இடைவெளி: 0)\n        (\n            அளவி()\n"
                                                   "            அளவி()\n            கீழ்வரி()\n            கீழ்வரி()\n"
                                                   "        )"));
    // Each prefix ends just before the part of the name that tells one node's static from
    // another's.
    for (const char* prefix : {"static float currentVal_", "static UlvexDropdownState dropdown_"}) {
        const std::size_t first = frame.find(prefix);
        // Stops here when nothing is found, because the positions are used in arithmetic below and
        // npos would wrap round.
        ASSERT_NE(first, std::string::npos) << prefix;
        // Starting one past the first hit keeps the search from finding the same declaration
        // again.
        const std::size_t second = frame.find(prefix, first + 1);
        ASSERT_NE(second, std::string::npos) << prefix;
        const std::size_t length = std::string(prefix).size();
        // Three characters after the prefix are enough for small numbers: "1 =" against "2 =" for
        // the slider, "1;" and a line break against "2;" for the drop-down.
        EXPECT_NE(frame.substr(first + length, 3), frame.substr(second + length, 3)) << prefix;
    }
}

TEST(SliderWidget, TamilDigitsOutOfRangeAreReportedAtTheirLine) {
    // The value too large to read stands on the widget's second line, so the report must name that
    // line and not the one where the widget opens.
    const BoxReport box = translationBox(widgetApp("        அளவி(குறைந்தபட்சம்: 0,\n            அதிகபட்சம்: "
                                                   "௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯)"));
    // Without a box its code and line mean nothing, so the test ends here.
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.code, "கெல-305");
    EXPECT_EQ(box.line, 7);
}

TEST(SliderWidget, EveryFormCompilesWithEmscripten) {
    // Variables the forms below refer to: a number for widths, a truth value for the ternaries and
    // a function to use as a handler.
    const std::string logic = "        அகலம்_மாறி = 300\n        நிலை = மெய்\n        செயல்_மாறி = () => 1\n";
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"slider bare", "அளவி()"},
        {"slider numbers", "அளவி(குறைந்தபட்சம்: ௧௦, அதிகபட்சம்: 50, மதிப்பு: 20, அகலம்: 300)"},
        {"slider percentage", "அளவி(அகலம்: 50%)"},
        {"slider ternary width", "அளவி(பொ_பாணி(அகலம்: நிலை ? 200 : 30%))"},
        {"slider variable width", "அளவி(அகலம்: அகலம்_மாறி)"},
        {"slider disabled", "அளவி(செயலிழப்பு: மெய்)"},
        {"slider assignment handler", "அளவி(மாறியதால்: எண் = எண் கூட்டு 1)"},
        {"slider function handler", "அளவி(மாறியதால்: செயல்_மாறி)"},
        {"slider lambda handler", "அளவி(மாறியதால்: () => செல்க(\"இரண்டு\"))"},
        {"dropdown bare", "கீழ்வரி()"},
        {"dropdown items", "கீழ்வரி(பட்டியல்: [\"அ\", 3, \"ஆ\\\", \"\\n\"])"},
        {"dropdown numbers", "கீழ்வரி(அகலம்: 300, உயரம்: ௫௦)"},
        {"dropdown percentages", "கீழ்வரி(அகலம்: 50%, உயரம்: 10%)"},
        {"dropdown ternaries and variables",
         "கீழ்வரி(பொ_பாணி(அகலம்: நிலை ? 200 : அகலம்_மாறி, உயரம்: நிலை ? 40 : 5%))"},
        {"dropdown disabled", "கீழ்வரி(செயலிழப்பு: மெய், பட்டியல்: [\"அ\"])"},
        {"dropdown handlers", "கீழ்வரி(மாறியதால்: எண் = 2)"},
        {"dropdown function handler", "கீழ்வரி(மாறியதால்: செயல்_மாறி)"},
        {"both in a row, guarded", "கிடைவரிசை(இடைவெளி: 0)\n        (\n            அளவி(காட்சி_பெயர்: \"கா\")\n"
                                   "            கீழ்வரி(id: \"கீ\")\n        )"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    // The first line's indentation is added here; forms that run over several lines carry the
    // indentation of their later lines themselves.
    for (const auto& body : bodies) units.emplace_back(body.first, widgetUnit("        " + body.second, logic));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
