// The divider, spinner, progress bar and info bar: which property word
// decides, and in which number and colour form each value reaches their
// settings. How the prelude draws them: tests/unit/drawing/
// prelude_widgets_test.cpp.
// Built by hand where the language cannot write the word (thickness opens a
// text style). The em++ batch is in widgets_boxes_test.cpp; the browser
// side in tests/web/test_widgets_boxes.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_tree.h"
#include "widget_units.h"

namespace {

// The settings each kind's block starts with.
#define DIVIDER "static const UlvexDividerStyle kStyle = "
#define SPINNER "static const UlvexSpinnerStyle kStyle = "
#define PROGRESS "static const UlvexProgressStyle kStyle = "
#define INFO_BAR "static const UlvexInfoBarStyle kStyle = "

TEST(DividerWidget, FirstPresentWordDecides) {
    expectLookUps("பிரிப்பான்", {
        {"defaults", {}, "ulvex_divider_draw(kStyle, ulvex_strip(0, 0, 300.000f, 20.000f, forcedW, forcedH));", ""},
        {"grey and one pixel", {}, DIVIDER "{};", ""},
        {"thickness", {{"style_தடிமன்", "௩"}, {"தடிமன்", "2"}}, DIVIDER "{3};", ""},
        {"plain thickness", {{"தடிமன்", "2"}}, DIVIDER "{2};", ""},
        {"a decimal thickness is ignored", {{"style_தடிமன்", "2.5"}, {"தடிமன்", "3"}}, DIVIDER "{};",
         ""},
        // A percentage of the imposed width, else of the window.
        {"percentage of the imposed width", {{"அகலம்", "50%"}},
         "ulvex_strip(0, 0, ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f), 20.000f, forcedW, forcedH)", ""},
        {"style height first", {{"style_உயரம்", "௪௦"}, {"உயரம்", "10"}}, "ulvex_strip(0, 0, 300.000f, 40.0f,", "10.0f"},
        {"colour with its alpha", {{"நிறம்", "\"#ff000080\""}}, DIVIDER "{1, {255, 0, 0, 128}};", ""},
        {"style colour of a variable keeps grey", {{"style_நிறம்", "x"}, {"நிறம்", "\"#ff0000\""}},
         DIVIDER "{};", ""},
    });
}

TEST(SpinnerWidget, OnlyStyleWordsAndConstantChannels) {
    expectLookUps("சுழல்_காட்டி", {
        {"defaults", {}, "UlvexSpinnerStyle kStyle = {};\n        ulvex_spinner_draw(kStyle, 0, 0);", ""},
        {"plain size is not read", {{"அளவு", "60"}}, SPINNER "{};", ""},
        {"Tamil digits as written", {{"style_அளவு", "௬௦"}, {"style_தடிமன்", "௬"}}, SPINNER "{60, 6};",
         ""},
        {"colour", {{"style_நிறம்", "\"சிவப்பு\""}}, SPINNER "{40, 4, {255, 0, 0, 255}};", ""},
    });
}

TEST(ProgressBarWidget, ValueLiteralMakesItDeterminate) {
    expectLookUps("முன்னேற்றவரி", {
        {"indeterminate", {}, PROGRESS "{};", ""},
        {"Tamil digits", {{"மதிப்பு", "௫௦"}}, PROGRESS "{{33, 150, 243, 255}, true, 50 / 100.0f};",
         ""},
        {"style value first", {{"style_மதிப்பு", "x"}, {"மதிப்பு", "50"}}, PROGRESS "{};", ""},
        {"a variable slides", {{"மதிப்பு", "x"}}, PROGRESS "{};", ""},
        {"defaults", {}, "ulvex_progress_draw(kStyle, ulvex_strip(0, 0, 200.000f, 6.000f, forcedW, forcedH));", ""},
        {"colour", {{"style_நிறம்", "\"#00ff00\""}, {"நிறம்", "\"#ff0000\""}},
         PROGRESS "{{0, 255, 0, 255}};", ""},
    });
}

TEST(InfoBarWidget, MessageAndBackground) {
    expectLookUps("தகவல்பட்டை", {
        {"defaults", {}, "ulvex_strip(0, 0, 300.000f, 40.000f, forcedW, forcedH)", ""},
        {"default message", {}, "forcedH), \"தகவல்\");", ""},
        {"default dark grey", {}, INFO_BAR "{};", ""},
        {"a variable message shows its value", {{"செய்தி", "x"}}, "forcedH), messageText.c_str());",
         ""},
        {"message through the literal writer", {{"செய்தி", "\"a\\\\b\\n\""}},
         "forcedH), \"a\\\\b\\n\");", ""},
        {"colour name", {{"பின்னணி", "\"வெள்ளை\""}}, INFO_BAR "{{1.000f, 1.000f, 1.000f, 1.000f}};", ""},
        {"style background first", {{"style_பின்னணி", "\"#ff000080\""}, {"பின்னணி", "\"வெள்ளை\""}},
         INFO_BAR "{{1.000f, 0.000f, 0.000f, 0.502f}};", ""},
        {"style height", {{"style_உயரம்", "௬௦"}}, "ulvex_strip(0, 0, 300.000f, 60.0f,", ""},
    });
}

}  // namespace
