// The text widget's emitted code: where its value comes from, the animation
// hook, and the texts and numbers it pastes.
#include <gtest/gtest.h>

#include <string>

#include "widget_units.h"

namespace {

// Every source ends up in fn_any_to_string, so the rows differ only in what is passed to it: an
// empty string, a boxed literal or a lookup in global_vars. The variable எண் is one the wrapper
// itself defines, and the bare and the display-state spelling must give the same lookup.
TEST(TextWidget, ValueSource) {
    const struct {
        const char* name;
        const char* widget;
        const char* value;
    } cases[] = {
        {"no text", "உரை()", "std::string textContent = fn_any_to_string(std::string());"},
        {"a literal", "உரை(\"அ\")", "fn_any_to_string(fn_box_literal(u8\"அ\"))"},
        {"a bare name reads the program's variable", "உரை(எண்)", "fn_any_to_string(global_vars[\"எண்\"])"},
        {"a display-state member reads the variable", "உரை(காட்சி_நிலை.எண்)",
         "fn_any_to_string(global_vars[\"எண்\"])"},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(std::string("        ") + c.widget));
        EXPECT_NE(frame.find(c.value), std::string::npos) << c.name << "\n" << frame.substr(0, 4000);
    }
}

// The call row pins the order of the arguments, and the size row pins the number handed to
// responsiveTextSize. In the colour "#ff000080" the last byte is 128, and 128 / 255 gives the
// emitted alpha 0.501961. The weight word "bold" becomes "700", and ௬௦௦ becomes "600".
TEST(TextWidget, StyleReachesTheTextLayer) {
    const struct {
        const char* name;
        const char* widget;
        const char* call;
        const char* size;
    } cases[] = {
        {"defaults", "உரை(\"அ\")",
         "drawFixedText(drawX, textY, textContent.c_str(), \"rgba(0,0,0,1.000000)\", responsiveSize, "
         "webAlign.c_str(), \"normal\", false, \"\", animAlpha, animOffsetY);",
         "responsiveTextSize(16, winWidth)"},
        {"colour, weight word, underline, font file", "உரை(\"அ\", பாணி(நிறம்: \"#ff000080\", அளவு: 12.5, "
                                                       "தடிமன்: \"bold\", அடிக்குறிப்பு: மெய், எழுத்துரு: \"a\\\\b.ttf\"))",
         "\"rgba(255,0,0,0.501961)\", responsiveSize, webAlign.c_str(), \"700\", true, \"a\\\\b.ttf\"",
         "responsiveTextSize(12.5, winWidth)"},
        {"weight in Tamil digits", "உரை(\"அ\", பாணி(தடிமன்: ௬௦௦))", "webAlign.c_str(), \"600\", false", "(16, "},
    };
    for (const auto& c : cases) {
        const std::string frame = frameCode(widgetUnit(std::string("        ") + c.widget));
        EXPECT_NE(frame.find(c.call), std::string::npos) << c.name << "\n" << frame.substr(0, 5000);
        // The last row sets no size, so its "(16, " shows that the default survives when only the
        // weight is styled.
        EXPECT_NE(frame.find(c.size), std::string::npos) << c.name;
    }
}

TEST(TextWidget, AnimationHookOnlyWithAnAnimation) {
    const std::string plain = frameCode(widgetUnit("        உரை(\"அ\")"));
    // Without an animation no progress call may appear anywhere in the frame code.
    EXPECT_EQ(plain.find("updateProgress"), std::string::npos);

    // The text ends in the same number as the target value, 100, which is the number the emitted
    // code counts up to.
    const std::string animated = frameCode(widgetUnit(
        "        உரை(\"மொத்தம் 100\", அசைவூட்டம்(நிலைமை: \"தானாக\", காலம்: 1500, வகை: \"easeOutQuad\", "
        "இலக்கு: (மதிப்பு: 100, மங்குநழுவு: 1)))"));
    EXPECT_NE(animated.find("ULL, \"தானாக\", false, 0.0f, winHeight, 1500);"), std::string::npos) << animated;
    EXPECT_NE(animated.find("getCurveValue(\"easeOutQuad\", p)"), std::string::npos);
    // The offset starts at 30 when p is 0 and reaches 0 when p is 1.
    EXPECT_NE(animated.find("animOffsetY = 30.0f * (1.0f - p);"), std::string::npos);
    // The cast drops the fraction: at t = 0.256 the product is 25.6 and the number shown is 25.
    EXPECT_NE(animated.find("int currentNum = (int)(0.0f + (100.000f * t));"), std::string::npos);
}

}  // namespace
