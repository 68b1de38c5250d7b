// The frame of every widget's code: the id block, the visibility guard, the
// kinds that draw nothing of their own, node identities and the texts that
// reach the emitted code. Behaviour in the browser: tests/web/test_widgets.py.
#include <gtest/gtest.h>

#include <string>

#include "generator/generator.h"
#include "page_snippets.h"
#include "translation_fixture.h"
#include "widget_units.h"
#include "widgets/widgets.h"

namespace {

// Checks the emitted frame code as text. Most tests wrap a widget's source with widgetUnit, cut
// out the frame with frameCode, and then search it for exact pieces, count them, or compare their
// positions to prove an order. The tests of whole forms collect named units and pass them to
// failingUnits in one go, where an empty answer means that none failed. This constant stops just
// before the variable's name, so it serves both to find a guard for any name and to prove that
// there is none.
const std::string kGuardShown = "if (!global_vars.count(";

// Precedence goes by the word, not by the order of writing: in the first case அடையாளம் stands
// first with \"ப\", yet the recorded id is \"மு\" from ID. The last case takes its id from a
// variable, so the emitted code converts the value at run time instead of holding a literal.
TEST(WidgetFrame, IdBlockTakesTheFirstIdWordAndStandsBeforeTheGuard) {
    const struct {
        const char* name;
        const char* body;
        const char* recorded;
    } cases[] = {
        {"ID before அடையாளம்", "        உரை(\"அ\", அடையாளம்: \"ப\", ID: \"மு\", காட்சி_பெயர்: \"கா\")",
         "std::string(u8\"மு\")"},
        {"id alone", "        உரை(\"அ\", id: \"சி\", காட்சி_பெயர்: \"கா\")", "std::string(u8\"சி\")"},
        {"அடையாளம் alone", "        உரை(\"அ\", அடையாளம்: \"ப\", காட்சி_பெயர்: \"கா\")", "std::string(u8\"ப\")"},
        {"an id the program holds", "        உரை(\"அ\", id: எண், காட்சி_பெயர்: \"கா\")",
         "fn_any_to_string(global_vars[\"எண்\"])"},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(c.body, "        எண் = 1"));
        const std::size_t id = frame.find(std::string("ulvex_record_place(") + c.recorded + ", 0.0f, 0.0f);");
        // Fatal, unlike the checks after it, because the position compared below means nothing
        // without a match. It ends the whole test, so later cases do not run.
        ASSERT_NE(id, std::string::npos) << c.name << "\n" << frame;
        EXPECT_LT(id, frame.find(kGuardShown)) << c.name;
        // A widget with two id words must still record one place, not one for each word.
        EXPECT_EQ(countOf(frame, "ulvex_record_place("), 1u) << c.name;
    }
}

// The two guards differ when the variable does not exist yet: with `!count ||` an ordinary widget
// is shown, with `count &&` an alert stays hidden. A value that is not a bool hides both. In the
// emitted condition the type test has to come before the any_cast, which would throw on a value of
// another type.
TEST(WidgetFrame, OnlyAlertsEnterTheirNameAndShowOnlyOnTrue) {
    const std::string other = frameCode(widgetUnit("        உரை(\"அ\", காட்சி_பெயர்: \"கா\")"));
    EXPECT_EQ(other.find("g_alert_names.insert"), std::string::npos);
    EXPECT_NE(other.find("if (!global_vars.count(\"கா\") || (global_vars[\"கா\"].type() == typeid(bool) && "
                         "std::any_cast<bool>(global_vars[\"கா\"]))) {"),
              std::string::npos)
        << other;

    // The alert's drawing is not ours; its guard and its name are.
    const std::string alert = frameCode(widgetUnit("        எச்சரிக்கை(உரை(\"அ\"), காட்சி_பெயர்: \"கா\")"));
    EXPECT_NE(alert.find("g_alert_names.insert(\"கா\");"), std::string::npos) << alert;
    EXPECT_NE(alert.find("if (global_vars.count(\"கா\") && (global_vars[\"கா\"].type() == typeid(bool)"),
              std::string::npos);
}

// Here the name is a bare variable instead of a quoted text. No guard is written for it, and the
// text is still drawn, so the widget is shown unconditionally rather than dropped.
TEST(WidgetFrame, AVisibilityNameMustBeWrittenAsText) {
    const std::string frame = frameCode(widgetUnit("        உரை(\"அ\", காட்சி_பெயர்: கா)"));
    EXPECT_EQ(frame.find(kGuardShown), std::string::npos);
    EXPECT_NE(frame.find("ulvex_text_draw("), std::string::npos);
}

// Counts the text draws in the frame. Three texts inside விரிவாக்கம் give one draw, since only the
// first child counts, while நெகிழ்வு hands its child through and its share adds no drawing.
TEST(WidgetFrame, KindsWithoutDrawingOfTheirOwn) {
    const struct {
        const char* name;
        const char* body;
        std::size_t texts;
    } cases[] = {
        {"expanded draws its first child only", "        விரிவாக்கம்(உரை(\"அ\"), உரை(\"ஆ\"), உரை(\"இ\"))", 1},
        {"expanded without children", "        விரிவாக்கம்()", 0},
        {"flexible", "        நெகிழ்வு(பங்கு: 2, உரை(\"அ\"))", 1},
        {"empty and spacer", "        நெடுவரிசை(வெற்றிடம்(), இவெ(உயரம்: 5))", 0},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(c.body));
        EXPECT_EQ(countOf(frame, "ulvex_text_draw("), c.texts) << c.name << "\n" << frame;
    }
}

TEST(WidgetFrame, AnUnknownKindGetsOnlyItsIdBlockAndGuard) {
    Snippet snippet("உரை(\"அ\", id: \"ம\", காட்சி_பெயர்: \"கா\")\n");
    // The kind is replaced after parsing, so the node keeps the id and the visibility name it was
    // written with while its kind matches no widget.
    snippet.widget().kind = "மாயம்";
    Program program;
    Generator generator(program, {}, {}, {}, "", "t.உல்வெ");
    widgets::emitWidget(generator.widgetContext(), &snippet.widget(), "0", "0");
    const std::string code = generator.written();
    EXPECT_NE(code.find("ulvex_record_place(std::string(u8\"ம\"), 0, 0);"), std::string::npos) << code;
    EXPECT_NE(code.find(kGuardShown + "\"கா\")"), std::string::npos);
    // Six characters are four spaces, the closing brace and the newline. With the single opening
    // brace counted below, this shows that the guard's block is the only one and that it is closed
    // even though nothing is drawn inside it.
    EXPECT_EQ(code.substr(code.size() - 6), "    }\n");
    EXPECT_EQ(countOf(code, "{\n"), 1u);
}

TEST(WidgetFrame, EqualWidgetsKeepSeparateState) {
    // The same source is used twice, so the two columns differ in nothing but being separate
    // nodes. If state were keyed by what a widget looks like, they would share one offset and
    // scroll together.
    const std::string column = "            நெடுவரிசை(உருளும்பட்டை: மெய்)\n            (\n                உரை(\"அ\")\n            )\n";
    // Inside the page's root column, itself a view of its own.
    const std::string frame = frameCode(widgetUnit("        நெடுவரிசை(அகலம்: 300)\n        (\n" + column + column + "        )"));
    // Each view's offset is kept under its own id: the root's and the two
    // columns'.
    for (const char* id : {"ulvex_scroll_offset(1ULL)", "ulvex_scroll_offset(2ULL)", "ulvex_scroll_offset(3ULL)"}) {
        EXPECT_EQ(countOf(frame, id), 2u) << id << "\n" << frame.substr(0, 6000);  // turned, then its bar drawn
    }
}

TEST(WidgetFrame, AButtonsHandlerRunsOnlyOnItsClick) {
    const std::string frame =
        frameCode(widgetUnit("        பொத்தான்(\"அ\", அழுத்தினால்(\n            எண் = எண் கூட்டு 1\n        ))"));
    // Its failure is reported by the prelude's run of it
    // (tests/unit/drawing/prelude_layout_test.cpp).
    const std::size_t run = frame.find("if (ulvex_button(kButton, b)) ulvex_button_run([&] { ulvex_call_if_function(");
    ASSERT_NE(run, std::string::npos) << frame;
    // In the click's branch, on its line.
    EXPECT_LT(run, frame.find("global_vars[\"எண்\"]"));
    // The first newline after the click test ends its line, so an assignment found before it
    // belongs to that statement. An assignment on a later line would run on every frame, clicked
    // or not.
    EXPECT_LT(frame.find("global_vars[\"எண்\"]"), frame.find("\n", run));
}

// Texts with quotes and backslashes reach the emitted code as the literals
// they mean, and every unit below compiles.
TEST(WidgetFrame, EveryFormCompilesWithEmscripten) {
    // Pairs of a label and a widget's source. The bodies mix literals, variables, percentages,
    // ternaries and Tamil digits, because each class of value is written to the code in its own
    // form and a wrong one may only show when it is compiled.
    const char* const bodies[][2] = {
        {"ids and guards", "        நெடுவரிசை(id: \"a\\\\b\\n\", காட்சி_பெயர்: \"x\\\\y\")\n        (\n            உரை(\"அ\", ID: எண்)\n        )"},
        {"text bare", "        உரை()"},
        {"text variable", "        உரை(எண், பாணி(நிறம்: \"#00ff0080\", அளவு: 30, தடிமன்: 700, சீரமைப்பு: மையம், "
                          "எழுத்துரு: \"f\\\\x.ttf\", அடிக்குறிப்பு: மெய்))"},
        {"text ternary", "        உரை(எண் பெரிது 1 ? \"பெரிது\" : \"சிறிது\")"},
        {"text member", "        உரை(காட்சி_நிலை.எண்)"},
        {"text animations", "        உரை(\"மொத்தம் 100 பேர்\", அசைவூட்டம்(நிலைமை: \"தானாக\", காலம்: 800, "
                            "வகை: \"easeOutQuad\", இலக்கு: (மதிப்பு: 100, மங்குநழுவு: 1)))"},
        {"button bare", "        பொத்தான்()"},
        {"button full", "        பொத்தான்(\"a\\\\b\\t\", பொ_பாணி(பொபின்னணி: \"#00aa00\", வளைவு: 12, அகலம்: 50%, "
                        "உயரம்: எண் பெரிது 1 ? 40 : 60, நிழல்: 6, கரை_நிறம்: \"#ff0000\", கரை_அளவு: ௨, "
                        "எழுத்து_நிறம்: நிறம்.சிவப்பு), அழுத்தினால்: செல்க(\"இரண்டு\"))"},
        {"button text child", "        பொத்தான்(உரை(\"அ\", பாணி(நிறம்: \"#ff0000\", அளவு: 20)), அகலம்: எண், "
                              "அசைவூட்டம்(நிலைமை: \"hover\", காலம்: 200, இலக்கு: (விரிவு: 1.1, அகலம்: 200, "
                              "நிறம்: \"#00ff00\")))"},
        {"button statements", "        பொத்தான்(\"அ\", அழுத்தினால்(\n            எண் = எண் கூட்டு 1\n        ))"},
        {"column bare", "        நெடுவரிசை()"},
        {"column full", "        நெடுவரிசை(சீரமைப்பு: மையம், இடைவெளி: ௮, அகலம்: 300, உயரம்: 50%, "
                        "உருளும்பட்டை: மெய்)\n        (\n            உரை(\"அ\")\n            இவெ(உயரம்: 10%)\n"
                        "            இவெ(உயரம்: எண்)\n            விரிவாக்கம்(உரை(\"ஆ\"))\n"
                        "            நெகிழ்வு(பங்கு: 2, பொத்தான்(\"இ\"))\n            வெற்றிடம்()\n"
                        "            நெடுவரிசை(அகலம்: எண்)\n            (\n                உரை(\"ஈ\")\n            )\n        )"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body[0], widgetUnit(body[1]));
    // Compared with an empty string instead of tested as a bool, so that a failure prints what
    // failingUnits returned.
    EXPECT_EQ(failingUnits(units), "");
}

// In a list view and in every column, a child that only draws is drawn
// only near the view or the clip; whatever keeps state, time or a place is
// always run.
TEST(WidgetFrame, OnlyChildrenThatOnlyDrawArePassedOverOutOfView) {
    // The expectation depends on the whole subtree: a box of texts may be passed over, but the
    // same box with a check box inside may not, since skipping it would skip the check box too. A
    // button with a handler still counts as only drawing, because its handler runs on a click
    // alone.
    const struct {
        const char* name;
        const char* child;
        bool culled;
    } cases[] = {
        {"text", "உரை(\"அ\")", true},
        {"button with a handler", "பொத்தான்(\"அ\", அழுத்தினால்(\n                எண் = 1\n            ))", true},
        {"box of texts", "பெட்டி(அகலம்: 20, உயரம்: 20, உரை(\"அ\"))", true},
        {"box holding a check box", "பெட்டி(அகலம்: 20, உயரம்: 20, தேர்வுபெட்டி(அடையாளம்: \"த\"))", false},
        {"text with an id", "உரை(\"அ\", id: \"சி\")", false},
        {"animated text", "உரை(\"அ\", அசைவூட்டம்(நிலைமை: \"தானாக\", காலம்: 10, இலக்கு: (மங்குநழுவு: 1)))", false},
        {"check box: its variable is set when drawn", "தேர்வுபெட்டி(அடையாளம்: \"த\")", false},
    };
    for (const auto& c : cases) {
        const std::string list = frameCode(widgetUnit(std::string("        பட்டியல்_காட்சி(\n            ") + c.child +
                                                      "\n        )"));
        // Comparing the result of the search with `culled` checks both directions: the test of
        // visibility must be there for a child that only draws and must be missing for the others.
        // A list view passes a second argument to `seen`, the columns below do not.
        EXPECT_EQ(list.find("line.seen(0, ") != std::string::npos, c.culled) << c.name << "\n" << list;
        // A column that scrolls, and one inside a row that does not.
        const std::string columns[] = {
            "        நெடுவரிசை(உருளும்பட்டை: மெய்)\n        (\n            " + std::string(c.child) + "\n        )",
            "        கிடைவரிசை()(நெடுவரிசை(இடைவெளி: 2)\n        (\n            " + std::string(c.child) + "\n        ))"};
        for (const std::string& column : columns) {
            const std::string frame = frameCode(widgetUnit(column));
            EXPECT_EQ(frame.find("line.seen(0)") != std::string::npos, c.culled) << c.name << "\n" << column;
        }
    }
}

// Past sixteen children, a container's children are drawn from lambdas of
// their own (nested past 256), so that no function of a large page exceeds
// the browser's limit of locals (tests/web/test_pages_large.py loads one);
// every container kind still compiles and reaches its last child.
TEST(WidgetFrame, ContainersOfManyChildrenCompile) {
    // Writes `count` texts labelled from 0, with the separator before each one but the first. The
    // conditional yields a std::string, which is what allows the literals after it to be joined
    // with +.
    auto texts = [](int count, const std::string& separator) {
        std::string children;
        for (int i = 0; i < count; ++i) children += (i ? separator : "") + "உரை(\"அ" + std::to_string(i) + "\")";
        return children;
    };
    // Children in a block stand on lines of their own at this indent; the bodies written as one
    // call separate them with commas instead.
    const std::string lines = "\n            ";
    const std::pair<const char*, std::string> bodies[] = {
        {"column", "        நெடுவரிசை(இடைவெளி: 2)\n        (" + lines + texts(40, lines) + "\n        )"},
        {"column of 300", "        நெடுவரிசை(உருளும்பட்டை: மெய்)\n        (" + lines + texts(300, lines) + "\n        )"},
        {"row", "        கிடைவரிசை(இடைவெளி: 2)\n        (" + lines + texts(40, lines) + "\n        )"},
        {"list view", "        பட்டியல்_காட்சி(" + lines + texts(40, lines) + "\n        )"},
        {"grid view", "        கட்டம்_காட்சி(cols: 3)\n        (" + lines + texts(40, lines) + "\n        )"},
        {"stack", "        அடுக்கி(சீரமைப்பு: மையம்)(" + texts(40, ", ") + ")"},
        {"card", "        அட்டை(" + texts(40, ", ") + ")"},
        {"wrap", "        மடிப்பு(இடைவெளி: 4)(" + texts(40, ", ") + ")"},
        {"box", "        பெட்டி(அகலம்: 200, உயரம்: 40, " + texts(40, ", ") + ")"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) {
        units.emplace_back(body.first, widgetUnit(body.second));
        const std::string frame = frameCode(units.back().second);
        // Labels start at 0, so \"அ39\" is the fortieth text, the last child in the bodies of
        // forty.
        EXPECT_NE(frame.find("\"அ39\""), std::string::npos) << body.first;
        // At least three groups of children.
        EXPECT_GE(countOf(frame, "[&]() {"), 3u) << body.first;
    }
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
