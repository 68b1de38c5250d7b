// The text button's emitted code: label and colours settled while
// generating, a size settled too (the prelude scales it with the window, as
// every text), the handler. Its drawing is tested in
// tests/unit/drawing/prelude_inputs_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_units.h"

namespace {

// Single text buttons are translated and their frame code is searched for the settled style, the
// label and the pointer call. One table covers defaults, style and handler, each row naming a
// fragment to find and one that must be missing, with "" for none. The compile test sends three
// whole units to failingUnits.
std::string textButton(const std::string& widget) { return frameCode(widgetUnit("        " + widget)); }

TEST(TextButtonWidget, DefaultsStyleAndHandler) {
    // Without a handler the pointer call is a statement of its own; with one it becomes the
    // condition that guards the handler. A colour counts only inside உரைபொ_பாணி: given directly as
    // நிறம் it leaves the default 30,136,229. The size is the style's last setting, so 20 closes
    // the initialiser as 20.000f.
    const struct {
        const char* name;
        const char* widget;
        const char* present;
        const char* absent;
    } cases[] = {
        {"Home in a link's blue, green under the pointer", "உரைபொத்தான்()",
         "static const UlvexTextButtonStyle kTextButton = {\"rgba(30,136,229,1.000000)\", "
         "\"rgba(58,173,104,1.000000)\"};\n"
         "        const UlvexTextButton b = ulvex_text_button_place(kTextButton, 0.0f, 0.0f, \"Home\");\n"
         "        ulvex_text_button_pointer(b);\n        ulvex_text_button_draw(kTextButton, b);",
         "if (ulvex_text_button_pointer"},
        {"fixed size", "உரைபொத்தான்(உரை \"அ\", உரைபொ_பாணி(அளவு: 20))", ", 20.000f};", "responsiveTextSize(20"},
        {"plain colour word is not read", "உரைபொத்தான்(உரை \"அ\", நிறம்: \"#ff0000\")", "rgba(30,136,229,1.000000)",
         "rgba(255,0,0"},
        {"a click runs the handler", "உரைபொத்தான்(உரை \"அ\", அழுத்தினால்: செல்க(\"இரண்டு\"))",
         "if (ulvex_text_button_pointer(b)) {", ""},
        {"handler value called when a function", "உரைபொத்தான்(உரை \"அ\", அழுத்தினால்: செல்க(\"இரண்டு\"))",
         "ulvex_call_if_function(", ""},
        {"handler failure on the console", "உரைபொத்தான்(உரை \"அ\", அழுத்தினால்: செல்க(\"இரண்டு\"))",
         "ulvex_run_handler(\"உரைபொத்தான் செயல் பிழை\", [&] {", ""},
    };
    for (const auto& c : cases) {
        const std::string frame = textButton(c.widget);
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.name << "\n" << frame.substr(0, 4000);
        // Looking for an empty text would find it in any frame, so those rows skip this check.
        if (*c.absent) {
            EXPECT_EQ(frame.find(c.absent), std::string::npos) << c.name;
        }
    }
}

TEST(TextButtonWidget, EveryFormCompilesWithEmscripten) {
    // The full form mixes a named colour, a hex colour and Tamil digits; the last form gives the
    // handler as a block of statements over several lines.
    const char* const bodies[][2] = {
        {"bare", "        உரைபொத்தான்()"},
        {"full", "        உரைபொத்தான்(உரை \"a\\\\b\", உரைபொ_பாணி(நிறம்: நிறம்.சிவப்பு, "
                 "மேம்படுத்தப்பட்ட_நிறம்: \"#00ff00\", அளவு: ௨௦), அழுத்தினால்: செல்க(\"இரண்டு\"))"},
        {"statements", "        உரைபொத்தான்(உரை \"அ\", அழுத்தினால்(\n            எண் = எண் கூட்டு 1\n        ))"},
    };
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& body : bodies) units.emplace_back(body[0], widgetUnit(body[1]));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
