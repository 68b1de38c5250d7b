// The text widget's emitted code: where its value comes from, the animation
// hook, and the texts and numbers it pastes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_units.h"

namespace {

// Texts are translated and three things are read from the frame: the expression passed as the
// value, the settled style and which draw call is used. A style that changes nothing is drawn with
// kUlvexText, any other tested here with a kText of its own. Where the style matters, settingsOf
// returns its fields as a list that is compared whole, so a field too many fails just as a missing
// one does.
TEST(TextWidget, ValueSource) {
    // The 6 is the source line of the text, passed along with a lambda so that the sum is
    // evaluated inside the call. A bare variable needs neither and is read straight from
    // global_vars. The sum goes through fn_add_any since its operands are looked up at run time,
    // while two literals are joined as strings. Each fragment runs on to the comma after the
    // value, so nothing may be appended to it.
    const struct {
        const char* name;
        const char* widget;
        const char* value;
    } cases[] = {
        {"no text", "உரை()", "ulvex_text_draw(kUlvexText, std::string(), "},
        {"a literal, as a literal", "உரை(\"அ\")", "ulvex_text_draw(kUlvexText, \"அ\", "},
        {"a sum is kept as the value it makes, evaluated inside the call at its line", "உரை(எண் கூட்டு அளவு)",
         "ulvex_text_draw(kUlvexText, ulvex_shown(0u, 6, [&]() -> std::any { return "
         "fn_add_any(global_vars[\"எண்\"], global_vars[\"அளவு\"]); }), "},
        {"a joined text stays a text, evaluated inside the call at its line", "உரை(\"அ\" கூட்டு \"ஆ\")",
         "ulvex_text_draw(kUlvexText, ulvex_shown_text(6, [&]() -> std::string { return "
         "std::string(std::string(u8\"அ\") + std::string(u8\"ஆ\")); }), "},
        {"a bare name reads the program's variable", "உரை(எண்)",
         "ulvex_text_draw(kUlvexText, ulvex_shown(0u, global_vars[\"எண்\"]), "},
        {"a display-state member reads the variable", "உரை(காட்சி_நிலை.எண்)",
         "ulvex_text_draw(kUlvexText, ulvex_shown(0u, global_vars[\"எண்\"]), "},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(std::string("        ") + c.widget));
        EXPECT_NE(frame.find(c.value), std::string::npos) << c.name << "\n" << frame.substr(0, 4000);
    }
}

using Fields = std::vector<std::string>;

// A text's settled look: the fields of its UlvexTextStyle up to the last that
// is not the prelude's default.
TEST(TextWidget, StyleIsSettledWhileGenerating) {
    // Fields before the last changed one are written with their defaults: centring is the fourth,
    // so size 16, black and "normal" come first. The alpha byte 80 in #ff000080 is 128, and 128 /
    // 255 gives 0.501961. The word "bold" becomes "700", and ௬௦௦ becomes "600".
    const struct {
        const char* name;
        const char* widget;
        Fields settings;
    } cases[] = {
        {"defaults", "உரை(\"அ\")", {}},
        {"colour, weight word, underline, font file",
         "உரை(\"அ\", பாணி(நிறம்: \"#ff000080\", அளவு: 12.5, தடிமன்: \"bold\", அடிக்குறிப்பு: மெய், "
         "எழுத்துரு: \"a\\\\b.ttf\"))",
         {"12.5", "\"rgba(255,0,0,0.501961)\"", "\"700\"", "false", "true", "\"a\\\\b.ttf\""}},
        {"weight in Tamil digits", "உரை(\"அ\", பாணி(தடிமன்: ௬௦௦))", {"16", "\"rgba(0,0,0,1.000000)\"", "\"600\""}},
        {"centred in Tamil", "உரை(\"அ\", பாணி(சீரமைப்பு: \"மையம்\"))",
         {"16", "\"rgba(0,0,0,1.000000)\"", "\"normal\"", "true"}},
        {"centred in English", "உரை(\"அ\", பாணி(சீரமைப்பு: \"center\"))",
         {"16", "\"rgba(0,0,0,1.000000)\"", "\"normal\"", "true"}},
        {"another alignment is the start", "உரை(\"அ\", பாணி(சீரமைப்பு: \"வலது\"))", {}},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(std::string("        ") + c.widget));
        EXPECT_EQ(settingsOf(frame, "UlvexTextStyle"), c.settings) << c.name << "\n" << frame.substr(0, 3000);
        // Every setting left as it is: the prelude's own settings.
        const std::string call = c.settings.empty() ? "ulvex_text_draw(kUlvexText, \"அ\", " : "ulvex_text_draw(kText, \"அ\", ";
        // The draw call must name the style the frame really declares, so the expected name
        // follows from whether settings were found.
        EXPECT_NE(frame.find(call), std::string::npos) << c.name;
    }
}

TEST(TextWidget, AnimationHookOnlyWithAnAnimation) {
    // The same text without an animation must go through the ordinary draw call.
    const std::string plain = frameCode(widgetUnit("        உரை(\"அ\")"));
    EXPECT_EQ(plain.find("ulvex_text_animated"), std::string::npos);

    const std::string animated = frameCode(widgetUnit(
        "        உரை(\"மொத்தம் 100\", அசைவூட்டம்(நிலைமை: \"தானாக\", காலம்: 1500, வகை: \"easeOutQuad\", "
        "இலக்கு: (மதிப்பு: 100, மங்குநழுவு: 1)))"));
    // Its clock, then the text and its place, then the id its progress is kept under.
    EXPECT_NE(animated.find("ulvex_text_animated(kText, {\"easeOutQuad\", \"தானாக\", 1500}, "), std::string::npos)
        << animated;
    EXPECT_NE(animated.find(", 0.0f, 0.0f, forcedW, 1ULL, winHeight);"), std::string::npos);
    // The last three fields come from the animation's target: fading, counting, and the number to
    // count to, 100 written as 100.000f.
    const Fields fadesAndCounts = {"16", "\"rgba(0,0,0,1.000000)\"", "\"normal\"", "false", "false", "\"\"",
                                   "true", "true", "100.000f"};
    EXPECT_EQ(settingsOf(animated, "UlvexTextStyle"), fadesAndCounts);

    const std::string fading = frameCode(widgetUnit(
        "        உரை(\"அ\", அசைவூட்டம்(நிலைமை: \"தானாக\", இலக்கு: (மங்குநழுவு: 1)))"));
    // With no value in the target nothing is counted, so the list ends at the seventh field, the
    // one for fading.
    const Fields fadesOnly = {"16", "\"rgba(0,0,0,1.000000)\"", "\"normal\"", "false", "false", "\"\"", "true"};
    EXPECT_EQ(settingsOf(fading, "UlvexTextStyle"), fadesOnly) << fading;
}

}  // namespace
