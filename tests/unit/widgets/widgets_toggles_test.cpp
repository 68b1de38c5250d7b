// The check box's, radio button's and switch's emitted code: states kept per
// node, the binding to a variable, group mode, disabling by presence, the
// colours, and every form compiling with Emscripten. How the prelude draws
// the radio button and the switch: tests/unit/drawing/prelude_widgets_test.cpp.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

// Check boxes, radio buttons and switches are translated one by one and matched against fragments
// of their frame code. A table pairs each widget's source with text that must appear and text that
// must not. Another test puts two equal widgets into one column and counts the names of their
// static states. The compile test gathers named units and expects failingUnits to return an empty
// text.
std::string frameOf(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

// A label that is not a text is centred on the box by emitted arithmetic: for a button 40 high
// beside a box 24 high, (24 - 40) / 2 is -8, so the label starts 8 above the box. A text label
// gets no such line, because the prelude has already set cb.labelY.
TEST(ToggleWidgets, Forms) {
    // Style settings stop at the last one changed, with the defaults written out before it. Check
    // box and radio colours have three parts, so the alpha of #ff000080 is dropped; the switch's
    // have four, and #ff0000 becomes {255, 0, 0, 255}. The switch's off colour is taken from the
    // colour table only, and a hex literal leaves the style empty. A radio button is disabled by
    // the property being there, even as பொய். When only a height is given, the width before it is
    // filled in as 24.
    const struct {
        const char* name;
        const char* widget;
        // Some fragments run on to the next statement or the closing brace, which also proves that
        // nothing stands in between: the unbound check box ends right after its call, with no
        // message.
        const char* present;
        const char* absent;  // "" for nothing
    } cases[] = {
        {"check box: the prelude's defaults, unbound", "தேர்வுபெட்டி()",
         "static const UlvexCheckBoxStyle kCheck = {};\n        UlvexCheck cb = ulvex_check_box(kCheck, checked_1, 0.0f, "
         "0.0f, forcedW, forcedH, nullptr);\n    }",
         "ulvex_window_width"},
        {"check box: initially checked", "தேர்வுபெட்டி(தேர்வுபெட்டிநிலை: மெய்)", "static bool checked_1 = true;", ""},
        {"check box: bound, its message after the drawing", "தேர்வுபெட்டி(அடையாளம்: \"ஏற்பு\")",
         "kCheck = {\"ஏற்பு\"};\n        UlvexCheck cb = ulvex_check_box(kCheck, checked_1, 0.0f, 0.0f, forcedW, forcedH, "
         "nullptr);\n        ulvex_check_box_message(kCheck, cb);",
         ""},
        {"check box: style width wins, the height its default", "தேர்வுபெட்டி(அகலம்: 30, style_அகலம்: 50%)",
         "float winWidth = ulvex_window_width();\n        UlvexCheck cb = ulvex_check_box(kCheck, checked_1, 0.0f, 0.0f, "
         "forcedW, forcedH, nullptr, ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f), 24);",
         "30.0f"},
        {"check box: Tamil digits by value", "தேர்வுபெட்டி(உயரம்: ௩௦)", "nullptr, 24, 30.0f);", ""},
        {"check box: checked colour, opaque", "தேர்வுபெட்டி(தேர்வு_நிறம்: \"#ff000080\")", "kCheck = {\"\", {255, 0, 0}};",
         ""},
        {"check box: text label measured and placed by the prelude",
         "தேர்வுபெட்டி(உரை(\"ஏற்கிறேன்\", பாணி(அளவு: 20, தடிமன்: \"bold\")))",
         "kCheck = {\"\", {33, 150, 243}, {117, 117, 117}, 20, \"700\"};\n        UlvexCheck cb = ulvex_check_box(kCheck, "
         "checked_1, 0.0f, 0.0f, forcedW, forcedH, \"ஏற்கிறேன்\");",
         "cb.labelY ="},
        {"check box: the text label drawn beside it", "தேர்வுபெட்டி(உரை(\"அ\"))",
         "(kUlvexText, \"அ\", cb.labelX, cb.labelY, forcedW);", ""},
        {"check box: a label of another kind centred by its code", "தேர்வுபெட்டி(பொத்தான்(\"அ\"))",
         "forcedH, nullptr);\n        cb.labelY = cb.y + (cb.h - 40.000f) / 2;", ""},
        {"radio: group mode compares every frame", "வட்டத்தேர்வு(மதிப்பு: 2, குழு_மதிப்பு: எண்)", "fn_compare_any(",
         "static bool demoState_"},
        {"radio: standalone flips its own state", "வட்டத்தேர்வு(உரை: \"அ\")",
         "static bool demoState_1 = false;\n        ulvex_radio_own(kStyle, 0.0f, 0.0f, \"அ\", demoState_1);", "fn_compare_any("},
        {"radio: disabled even when given as false", "வட்டத்தேர்வு(உரை: \"அ\", செயலிழப்பு: பொய்)",
         "UlvexRadioStyle kStyle = {{33, 150, 243}, {120, 120, 120}, true};", ""},
        {"radio: in a group without a handler a click does nothing", "வட்டத்தேர்வு(மதிப்பு: 2, குழு_மதிப்பு: எண்)",
         "        ulvex_radio(kStyle, 0.0f, 0.0f, \"\", fn_compare_any(", "if (ulvex_radio("},
        {"radio: selected colour", "வட்டத்தேர்வு(தேர்வு_நிறம்: \"#00ff00\")", "UlvexRadioStyle kStyle = {{0, 255, 0}};", ""},
        {"switch: off, default colours", "மாற்றி()", "UlvexSwitchStyle kStyle = {};", "isOn_1 = true"},
        {"switch: initially on", "மாற்றி(ஆரம்ப_நிலை: மெய்)", "static bool isOn_1 = true;", ""},
        {"switch: on colour", "மாற்றி(இயங்கும்_நிறம்: \"#ff0000\")", "UlvexSwitchStyle kStyle = {{255, 0, 0, 255}};", ""},
        {"switch: off colour from the table", "மாற்றி(முடங்கிய_நிறம்: நிறம்.சிவப்பு)",
         "UlvexSwitchStyle kStyle = {{33, 150, 243, 255}, {255, 0, 0, 255}};", ""},
        {"switch: off colour as a literal has no effect", "மாற்றி(முடங்கிய_நிறம்: \"#ff0000\")", "UlvexSwitchStyle kStyle = {};", ""},
        {"switch: disabled", "மாற்றி(செயலிழப்பு: மெய்)",
         "UlvexSwitchStyle kStyle = {{33, 150, 243, 255}, {224, 224, 224, 255}, true};", ""},
        {"switch: handler after the flip", "மாற்றி(மாறியதால்: () => எண் = 1)",
         "if (ulvex_switch(kStyle, isOn_1, 0.0f, 0.0f)) {\n            ulvex_run_handler(", ""},
    };
    for (const auto& c : cases) {
        const std::string frame = frameOf(c.widget);
        // The frame is cut to 6000 bytes for the message only; the search covers all of it.
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 6000);
        // The first character decides: "" means the row has nothing to exclude.
        if (*c.absent) {
            EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
        }
    }
}

// Two widgets with identical source must not share a state, or a click on one would change the
// other as well.
TEST(ToggleWidgets, EqualWidgetsKeepStatesOfTheirOwn) {
    for (const char* widget : {"தேர்வுபெட்டி()", "வட்டத்தேர்வு()", "மாற்றி()"}) {
        // The first copy is wrapped in a std::string because two plain character pointers cannot
        // be joined with +.
        const std::string frame = frameCode(widgetUnit("        நெடுவரிசை(இடைவெளி: 0)\n        (\n            " +
                                                       std::string(widget) + "\n            " + widget + "\n        )"));
        // Captures the name of each static truth value. The style constants are not matched, since
        // "const" follows their "static".
        const std::regex statics("static bool (\\w+) =");
        // A set, so that a name used by both widgets counts once and leaves a size of 1 instead of
        // 2.
        std::set<std::string> names;
        // The iterator refers to the frame and the pattern without copying them, so both are named
        // variables that outlive the loop.
        for (std::sregex_iterator it(frame.begin(), frame.end(), statics), end; it != end; ++it) names.insert((*it)[1]);
        EXPECT_EQ(names.size(), 2u) << widget;
    }
}

TEST(ToggleWidgets, EveryFormCompilesWithEmscripten) {
    // These forms aim at the joints of the emitted code: labels and bindings that end in a
    // backslash, sizes from ternaries and variables, a group value without a value of its own,
    // handlers given as a lambda or a plain action, and an off colour that is a variable rather
    // than a colour.
    const char* const bodies[][2] = {
        {"check box bare", "தேர்வுபெட்டி()"},
        {"check box numbers", "தேர்வுபெட்டி(அகலம்: ௩௦, உயரம்: 28, தேர்வுபெட்டிநிலை: மெய்)"},
        {"check box percentages", "தேர்வுபெட்டி(style_அகலம்: 10%, style_உயரம்: 5%)"},
        {"check box ternaries", "தேர்வுபெட்டி(அகலம்: எண் பெரிது 1 ? 30 : 20, உயரம்: எண் பெரிது 1 ? 30 : 20)"},
        {"check box variables", "தேர்வுபெட்டி(அகலம்: எண், உயரம்: எண்)"},
        {"check box bound with label and colours",
         "தேர்வுபெட்டி(அடையாளம்: \"ஏ\\\\\", தேர்வு_நிறம்: நிறம்.சிவப்பு, தேர்வற்ற_நிறம்: \"#00ff00\", "
         "உரை(\"a\\\\\", பாணி(அளவு: ௧௮, தடிமன்: ௭௦௦, எழுத்துரு: \"f.ttf\")))"},
        {"check box label from a variable", "தேர்வுபெட்டி(உரை(எண்))"},
        {"check box other label", "தேர்வுபெட்டி(பொத்தான்(\"அ\"))"},
        {"radio bare", "வட்டத்தேர்வு()"},
        {"radio group with a lambda", "வட்டத்தேர்வு(உரை: \"a\\\\\", மதிப்பு: \"இ\", குழு_மதிப்பு: எண், "
                                      "மாறியதால்: () => எண் = \"இ\", தேர்வு_நிறம்: நிறம்.நீலம், தேர்வற்ற_நிறம்: \"#00ff00\")"},
        {"radio group value alone", "வட்டத்தேர்வு(குழு_மதிப்பு: எண் பெரிது 1 ? 1 : 2, மாறியதால்: செல்க(\"இரண்டு\"))"},
        {"radio disabled", "வட்டத்தேர்வு(மதிப்பு: 1, குழு_மதிப்பு: 1, செயலிழப்பு: பொய்)"},
        {"switch bare", "மாற்றி()"},
        {"switch full", "மாற்றி(ஆரம்ப_நிலை: மெய், இயங்கும்_நிறம்: நிறம்.பச்சை, முடங்கிய_நிறம்: நிறம்.சிவப்பு, "
                        "மாறியதால்: () => எண் = எண் கூட்டு 1)"},
        {"switch hex colour, disabled", "மாற்றி(இயங்கும்_நிறம்: \"#ff0000\", முடங்கிய_நிறம்: எண், செயலிழப்பு: 1)"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    // The bodies are single lines without indentation, so the eight spaces are put in front here.
    for (const auto& body : bodies) units.emplace_back(body[0], widgetUnit(std::string("        ") + body[1]));
    // One comparison covers all the forms; a failure prints the text that failingUnits returned.
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
