// The container's emitted code: its corners, shadow, colours and animation
// as settings settled while generating (its own over its box style
// children's), the program's sizes, the handler run only on a click, and each
// child placed by alignment with the imposed size and clip restored after it.
// How the prelude then animates and places it is prelude_boxes_test.cpp's,
// how it draws it the browser tests'.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// Checks the C++ text generated for a container, and at the end that such code builds. container()
// returns the frame's code for one widget, and setting() reads a value from its UlvexBoxStyle
// initialiser by position, so kFields must keep the order in which the settings are written. Two
// tests are tables of Case rows run by expectCases(), which compares one setting and then searches
// the frame for text that must or must not be there. Others compare the positions of calls to
// prove their order. The last test hands whole units, not just the frame, to the compiler.
std::string container(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

// The fields of the prelude's UlvexBoxStyle, in order.
const char* const kFields[] = {"radius", "shadow", "fill", "hoverShade", "hover", "handler"};

// The settled value of `field` in the box's settings; "" when the box leaves
// it to the prelude's default.
std::string setting(const std::string& frame, const std::string& field) {
    // Values have no names in the initialiser: shadow is second in kFields, so it is fields[1]. A
    // bare box writes {}, and any field asked of it gives "".
    const std::vector<std::string> fields = settingsOf(frame, "UlvexBoxStyle");
    for (std::size_t i = 0; i < fields.size() && i < std::size(kFields); ++i) {
        if (field == kFields[i]) return fields[i];
    }
    // Reached for a setting left out at the end of the list, and also for a name that kFields does
    // not hold.
    return "";
}

// A container written as `widget` settles `field` to `value` ("" for the
// prelude's default, "-" for no field to check), and its code holds
// `present` and never `absent`.
struct Case {
    // Printed when the row fails, to tell which form of the widget broke.
    const char* name;
    // The container as written in the program; container() adds the indentation.
    const char* widget;
    // Must be spelled as in kFields, since an unknown name reads as a default. With "-" the value
    // beside it is not looked at.
    const char* field;
    // Source text as generated: a radius of 12 is "12.0f", and a colour is a braced list of
    // fractions.
    const char* value;
    // Empty when the setting alone is the point of the row; an empty text is found at position 0,
    // so the check then passes.
    const char* present;
    // Empty for nothing to rule out. It is searched for in the whole frame, so a short text here
    // could match code that has nothing to do with the box.
    const char* absent;
};

// N is deduced from the array, so a row can be added to a table without a count to keep in step.
template <std::size_t N>
void expectCases(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        const std::string frame = container(c.widget);
        // Compared as strings, because two char pointers would compare addresses.
        if (std::string(c.field) != "-") {
            EXPECT_EQ(setting(frame, c.field), c.value) << c.name << "\n" << frame.substr(0, 6000);
        }
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 6000);
        // Without this guard an empty text would be found at position 0 and the row would fail.
        if (*c.absent) {
            EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
        }
    }
}

TEST(ContainerWidget, SizeCornersShadowAndColours) {
    // For sizes, the container's own width of 90 wins over the 120 of its box style, and among
    // several box styles the last one wins. A percentage is taken of the imposed size when there
    // is one, otherwise of the window. A height without a width is passed after a NAN that holds
    // the width's place. Colours are fractions of 255: in #00ff0080 the 80 is 128, and 128 / 255
    // gives 0.502. The motion lists trigger, time, curve, width, height, two shifts, radius,
    // scale, then the count of fills and the fills; a target not given is NAN, and unused ones at
    // the end are left out.
    const Case cases[] = {
        {"bare: the prelude's white box of 100 by 100, the imposed size over it", "பெட்டி()", "fill", "",
         "static const UlvexBoxStyle kBox = {};\n        ulvex_box(kBox, 0.0f, 0.0f, forcedW, forcedH);\n    }\n",
         "ulvex_window_width"},
        {"bare: no handler, the window not read", "பெட்டி()", "handler", "", "ulvex_box(kBox,",
         "&& g_mouseClicked) {"},
        {"percentage width", "பெட்டி(அகலம்: 50%)", "-", "",
         "float winWidth = ulvex_window_width();\n        ulvex_box(kBox, 0.0f, 0.0f, forcedW, "
         "forcedH, ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f));",
         "ulvex_window_height"},
        {"conditional height", "பெட்டி(உயரம்: எண் பெரிது 1 ? 40 : 25%)", "-", "",
         "forcedH, NAN, (fn_compare_any_whole(global_vars[\"எண்\"], 1LL, _UlvexCompare::GT)) ? 40.0f : "
         "((forcedH > 0.0f ? forcedH : winHeight) * 0.250000f));",
         ""},
        {"width from a variable", "பெட்டி(அகலம்: எண்)", "-", "", "forcedH, fn_get_double(global_vars[\"எண்\"]));", ""},
        {"last box style width", "பெட்டி(பெட்டி_பாணி(அகலம்: 120), பெட்டி_பாணி(அகலம்: 150))", "-", "", "forcedH, 150.0f);",
         "120.0f"},
        {"own width over the box style's", "பெட்டி(பெட்டி_பாணி(அகலம்: 120), அகலம்: 90)", "-", "", "forcedH, 90.0f);",
         "120.0f"},
        {"the last corner, Tamil digits by value", "பெட்டி(பெட்டி_பாணி(வளைவு: 4), பெட்டி_பாணி(வளைவு: ௧௨))", "radius",
         "12.0f", "", ""},
        {"a decimal corner radius is ignored", "பெட்டி(பெட்டி_பாணி(வளைவு: 12.5))", "radius", "", "", ""},
        {"shadow", "பெட்டி(பெட்டி_பாணி(நிழல்: ௩))", "shadow", "3.0f", "", ""},
        {"own style of the aligned form", "பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(வளைவு: 7, பெட்டிபின்னணி: \"#0000ff\"))",
         "radius", "7.0f", "{0, 0, 1, 1}", ""},
        {"fill from a colour name", "பெட்டி(பெட்டி_பாணி(பெட்டிபின்னணி: நிறம்.சிவப்பு))", "fill",
         "{1, 0, 0, 1}", "", ""},
        {"an unknown colour name leaves white", "பெட்டி(பெட்டி_பாணி(பின்னணி: நிறம்.இல்லாதது))", "fill", "", "", ""},
        {"last fill wins", "பெட்டி(பெட்டி_பாணி(பின்னணி: \"#ff0000\"), பெட்டி_பாணி(பின்னணி: \"#00ff0080\"))", "fill",
         "{0, 1, 0, 0.502f}", "", ""},
        {"hover colour swaps at once", "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#00ff00\"))", "hover",
         "{0, 1, 0, 1}", "", ""},
        {"an unknown hover name still counts as given", "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம்: நிறம்.இல்லாதது))",
         "hoverShade", "true", "", ""},
        {"no hover colour: no swap", "பெட்டி()", "hoverShade", "", "", ""},
        {"picture loaded by the prelude, its path each frame",
         "பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(பின்னணிபடம்: \"assets/a.png\"))", "-", "",
         "ulvex_box_draw(kBox, box, fn_any_to_string(", ""},
        {"an animation settled while generating, run after the place and before the drawing",
         "பெட்டி(அசைவூட்டம்(நிலைமை: \"தானாக\", காலம்: 300, இலக்கு: (விரிவு: 1.2)))", "-", "",
         "static const UlvexBoxMotion kMotion = {\"தானாக\", 300, \"linear\", NAN, NAN, NAN, NAN, NAN, 1.200f};\n"
         "        ulvex_box_animate(kMotion, box, 1ULL);\n        ulvex_box_draw(kBox, box);",
         "ulvex_window_"},
        {"every numeric target in its field",
         "பெட்டி(அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 250, வகை: \"ease\", இலக்கு: (அகலம்: 200, உயரம்: 50, "
         "கி_நகர்வு: 10, நெ_நகர்வு: 5, வளைவு: 8)))",
         "-", "", "{\"hover\", 250, \"ease\", 200.000f, 50.000f, 10.000f, 5.000f, 8.000f};", ""},
        {"hover colour faded to under an animation, not swapped",
         "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#00ff00\"), அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 300))",
         "hoverShade", "", "{\"hover\", 300, \"linear\", NAN, NAN, NAN, NAN, NAN, NAN, 1, {{0, 1, 0, 1}}};", ""},
        {"both fill words faded to in key order, the hover colour not",
         "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#00ff00\"), அசைவூட்டம்(நிலைமை: \"தானாக\", "
         "இலக்கு: (பெட்டிபின்னணி: \"#0000ff\", பின்னணி: \"#ff0000\")))",
         "-", "", "NAN, 2, {{1, 0, 0, 1}, {0, 0, 1, 1}}};", ""},
    };
    // Fills under an animation follow key order, not the program's: the row with two fill words
    // writes blue first but expects red first.
    expectCases(cases);
}

// A handler outside the branch would run in every frame, so its place in the text is compared with
// that of the click test.
TEST(ContainerWidget, HandlerRunsOnlyInTheClickBranch) {
    const std::string frame = container("பெட்டி(அழுத்தினால்: எண் = எண் கூட்டு 1)");
    // The condition names the placed box's own fields, so the area that takes the click is the one
    // handed to the drawing call.
    const std::size_t click = frame.find("if (ulvex_pointer_in(box.x, box.y, box.w, box.h) && g_mouseClicked) {");
    const std::size_t handler = frame.find("fn_add_whole_into(global_vars[\"எண்\"]");
    // The comparisons below need a real position; with npos they would say nothing about order.
    ASSERT_NE(click, std::string::npos) << frame.substr(0, 6000);
    // A missing handler gives npos and would pass here; the count of exactly one further down is
    // what proves that it was written.
    EXPECT_GT(handler, click);
    // The box is drawn before the click is handled, so a change the handler makes to a variable
    // comes after this box's drawing.
    EXPECT_GT(click, frame.find("ulvex_box_draw(kBox, box);"));
    // One occurrence, found after the click test, means there is no second copy that runs without
    // a click.
    EXPECT_EQ(countOf(frame, "fn_add_whole_into(global_vars[\"எண்\"]"), 1u);
    // The handler's body is passed as a lambda to ulvex_run_handler, together with the error text
    // for this kind of widget.
    EXPECT_NE(frame.find("ulvex_run_handler(\"பெட்டி செயல் பிழை\", [&] {"), std::string::npos);
    // The prelude shows the hand cursor over a box with a handler.
    EXPECT_EQ(setting(frame, "handler"), "true");
}

TEST(ContainerWidget, ChildrenPlacedByAlignmentAndRestoredAfterEach) {
    // The last argument of ulvex_box_align is -1 for the start, 0 for the centre and 1 for the
    // end, given apart for across and down: the child aligned மைய_வலது gets 1 across and 0 down,
    // over the container's own centring. The third argument is the child's size, needed before it
    // is drawn: a gap's is a settled number, 0 where none is given, while a text or button is
    // measured in the frame with its own font settings.
    const Case cases[] = {
        {"default: top left", "பெட்டி(இவெ(அகலம்: 40, உயரம்: 20))", "-", "",
         "float childX = ulvex_box_align(box.x, box.w, 40.000f, -1), childY = ulvex_box_align(box.y, box.h, 20.000f, -1);",
         ""},
        {"container centred", "பெட்டி(சீரமைப்பு: மையம்)(இவெ(அகலம்: 40))", "-", "",
         "float childX = ulvex_box_align(box.x, box.w, 40.000f, 0), childY = ulvex_box_align(box.y, box.h, 0.000f, 0);",
         ""},
        {"child's own alignment", "பெட்டி(சீரமைப்பு: மையம்)(உரை(\"அ\", சீரமைப்பு: மைய_வலது))", "-", "",
         "\"normal\", \"\", winWidth), 1), childY = ulvex_box_align(box.y, box.h, ulvex_text_widget_height("
         "responsiveTextSize(16, winWidth), \"normal\", \"\"), 0);", ""},
        {"text measured in its own weight, size and font",
         "பெட்டி(உரை(\"அ\", பாணி(அளவு: 20, தடிமன்: \"bold\", எழுத்துரு: \"assets/f.ttf\")))", "-", "",
         "float childX = ulvex_box_align(box.x, box.w, ulvex_text_widget_width(\"அ\", responsiveTextSize(20, "
         "winWidth), \"700\", \"assets/f.ttf\", winWidth), -1)",
         ""},
        {"a text bound to a name is measured from the variable", "பெட்டி(உரை(எண்))", "-", "",
         "float childX = ulvex_box_align(box.x, box.w, ulvex_text_widget_width(ulvex_shown(0u, global_vars[\"எண்\"]),",
         ""},
        {"a button by its label's rule", "பெட்டி(பொத்தான்(\"சரி\"))", "-", "",
         "float childX = ulvex_box_align(box.x, box.w, ulvex_button_width(\"சரி\", responsiveTextSize(16, winWidth), "
         "\"400\", \"\", winWidth), -1)", ""},
        {"only box style children: drawn in one call, nothing to clip", "பெட்டி(பெட்டி_பாணி(அகலம்: 50))", "-", "",
         "ulvex_box(kBox, 0.0f, 0.0f, forcedW, forcedH, 50.0f);", "UlvexBoxClip"},
        {"a child: the box placed and drawn before it", "பெட்டி(இவெ())", "-", "",
         "UlvexBox box = ulvex_box_place(kBox, 0.0f, 0.0f, forcedW, forcedH);\n        ulvex_box_draw(kBox, box);\n"
         "        UlvexBoxClip clip", ""},
    };
    // With box style children alone the box is placed and drawn by the single ulvex_box call. A
    // real child splits that into place and draw, since its position is worked out from the placed
    // box.
    expectCases(cases);
    // Four things are written inside, but the box style is a setting and not a child to place, so
    // three remain: a text, a column and a gap.
    const std::string frame = container("பெட்டி(பெட்டி_பாணி(அகலம்: 50), உரை(\"அ\"), நெடுவரிசை(உரை(\"ஆ\")), இவெ())");
    // The box style child is not drawn; three children, each restored.
    EXPECT_EQ(countOf(frame, ", forcedH = "), 4u);  // the column restores its own child too
    // One placement for each of the three; the text inside the column is placed by the column and
    // does not add a fourth.
    EXPECT_EQ(countOf(frame, "float childX = ulvex_box_align(box.x"), 3u);
    // The children are clipped to the box, the size and clip given back after them.
    const std::size_t clip = frame.find("UlvexBoxClip clip(forcedW, forcedH, box.x, box.y, box.w, box.h);\n");
    // Checked on its own so that a missing clip is reported as such and not as a wrong order.
    ASSERT_NE(clip, std::string::npos);
    // The clip must exist before the first child is placed, or that child could draw outside the
    // box.
    EXPECT_LT(clip, frame.find("float childX = ulvex_box_align(box.x"));
}

TEST(ContainerWidget, OutOfRangeDigitsAreReportedAtTheirLine) {
    const BoxReport box = translationBox(widgetApp("        பெட்டி(\n            பெட்டி_பாணி(வளைவு: "
                                                   "௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯௯))"));
    // The code and line below are read from the report, so there has to be one.
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.code, "கெல-305");
    // The error points at the digits inside the nested box style, not at the container that holds
    // them.
    EXPECT_EQ(box.line, 7);
}

// The tests above match text, which can look right and still not compile; here the generated units
// are built.
TEST(ContainerWidget, EveryFormCompilesWithEmscripten) {
    // Pairs of a name for the failure message and a widget. Several strings end in a backslash:
    // written into C++ unescaped, it would swallow the closing quote and break the unit. Others
    // combine forms that the tables try singly, such as nested children, unknown colour names and
    // conditional sizes.
    const std::string bodies[][2] = {
        {"bare", "பெட்டி()"},
        {"percentage and conditional", "பெட்டி(அகலம்: 50%, உயரம்: எண் பெரிது 1 ? 40 : 25%)"},
        {"name and Tamil digits", "பெட்டி(அகலம்: எண், உயரம்: ௪௦)"},
        {"box style sizes", "பெட்டி(பெட்டி_பாணி(அகலம்: எண் பெரிது 1 ? 1 : 2, உயரம்: 10%))"},
        {"box style of every kind",
         "பெட்டி(பெட்டி_பாணி(பெட்டிபின்னணி: நிறம்.சிவப்பு, வளைவு: ௧௨, நிழல்: 2, மேம்படுத்தப்பட்ட_நிறம்: \"#00FF00\"), "
         "பெட்டி_பாணி(பின்னணி: \"a\\\\\", மேம்படுத்தப்பட்ட_நிறம்: நிறம்.இல்லாதது, வளைவு: 12.5))"},
        {"aligned form with a picture",
         "பெட்டி(சீரமைப்பு: கீழ்_வலது)(பெட்டி_பாணி(பெட்டிபின்னணி: \"#000000\", பின்னணிபடம்: \"assets/a\\\\.png\", "
         "வளைவு: 3, நிழல்: ௪), உரை(\"அ\"))"},
        {"picture from a name", "பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(பின்னணிபடம்: எண்))"},
        {"assignment handler", "பெட்டி(அழுத்தினால்: எண் = எண் கூட்டு 1)"},
        {"page change handler", "பெட்டி(அழுத்தினால்: செல்க(\"இரண்டு\"))"},
        {"hover animation",
         "பெட்டி(பெட்டி_பாணி(மேம்படுத்தப்பட்ட_நிறம்: \"#00ff00\"), அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 300, "
         "வகை: \"ease\", இலக்கு: (அகலம்: 200, உயரம்: 50, கி_நகர்வு: 10, நெ_நகர்வு: 5, வளைவு: 8, விரிவு: 1.2)))"},
        {"colour animation", "பெட்டி(அசைவூட்டம்(நிலைமை: தானாக, இலக்கு: (பின்னணி: \"#ff0000\", பெட்டிபின்னணி: நீலம்)))"},
        {"trigger and curve ending in a backslash", "பெட்டி(அசைவூட்டம்(நிலைமை: \"a\\\\\", வகை: \"b\\\\\"))"},
        {"children",
         "பெட்டி(உரை(\"அ\\\\\", பாணி(அளவு: 20, தடிமன்: \"bold\", எழுத்துரு: \"assets/f.ttf\")), உரை(எண்), "
         "நெடுவரிசை(உரை(\"ஆ\")), பொத்தான்(\"இ\"), பெட்டி(உரை(\"ஈ\", சீரமைப்பு: கீழ்_மையம்)), இவெ(அகலம்: 10))"},
    };
    // Gathered first and passed on in one call, each unit with its name, so a failure can be
    // traced to its form.
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body[0], widgetUnit("        " + body[1]));
    // Compared with an empty string, so that the failure output shows what failingUnits returned
    // and not just that something failed.
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
