// The divider, spinner, progress bar and info bar: which property word
// decides, and in which number and colour form each value reaches the code.
// Built by hand where the language cannot write the word (thickness opens a
// text style). The em++ batch is in widgets_boxes_test.cpp; the browser
// side in tests/web/test_widgets_boxes.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "widget_tree.h"
#include "widget_units.h"

namespace {

TEST(DividerWidget, FirstPresentWordDecides) {
    expectLookUps("பிரிப்பான்", {
        {"defaults", {}, "float stripW = 300.000f;\n        float stripH = 20.000f;", "\n        stripW = 3"},
        {"grey and one pixel", {}, "int r = 158, g = 158, b = 158, a = 255;\n        nvgBeginPath", ""},
        {"thickness", {{"style_தடிமன்", "௩"}, {"தடிமன்", "2"}}, "float thickness = 3.0f;", ""},
        {"plain thickness", {{"தடிமன்", "2"}}, "float thickness = 2.0f;", ""},
        {"a decimal thickness is ignored", {{"style_தடிமன்", "2.5"}, {"தடிமன்", "3"}}, "float thickness = 1.0f;", ""},
        {"percentage of the imposed width", {{"அகலம்", "50%"}},
         "stripW = ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f);", ""},
        // An imposed size wins over the words, and the window bounds it.
        {"imposed size", {{"அகலம்", "50%"}},
         "if (forcedW > 0.0f) stripW = forcedW;\n        if (forcedH > 0.0f) stripH = forcedH;\n"
         "        stripW = responsiveW(stripW, winWidth, 0.0f);",
         ""},
        {"style height first", {{"style_உயரம்", "௪௦"}, {"உயரம்", "10"}}, "stripH = 40.0f;", "stripH = 10.0f;"},
        {"colour with its alpha", {{"நிறம்", "\"#ff000080\""}}, "r = 255; g = 0; b = 0; a = 128;", ""},
        {"style colour of a variable keeps grey", {{"style_நிறம்", "x"}, {"நிறம்", "\"#ff0000\""}},
         "int r = 158", "r = 255;"},
    });
}

TEST(SpinnerWidget, OnlyStyleWordsAndConstantChannels) {
    expectLookUps("சுழல்_காட்டி", {
        {"defaults", {}, "float size = 40;\n        float thickness = 4;", ""},
        {"default colour", {}, "nvgStrokeColor(vg, nvgRGBA(33, 150, 243, 255));", ""},
        {"plain size is not read", {{"அளவு", "60"}}, "float size = 40;", ""},
        {"Tamil digits as written", {{"style_அளவு", "௬௦"}, {"style_தடிமன்", "௬"}},
         "float size = 60;\n        float thickness = 6;", ""},
        {"colour", {{"style_நிறம்", "\"சிவப்பு\""}}, "nvgRGBA(255, 0, 0, 255));", ""},
        {"three quarters of a turn inside the box", {}, "nvgArc(vg, 0, 0, size / 2 - 4, 0, NVG_PI * 1.5f, NVG_CW);", ""},
    });
}

TEST(ProgressBarWidget, ValueLiteralMakesItDeterminate) {
    expectLookUps("முன்னேற்றவரி", {
        {"indeterminate", {}, "bool isIndeterminate = true;\n        float progress = 0.0f;\n        nvgBeginPath",
         "isIndeterminate = false;"},
        {"Tamil digits", {{"மதிப்பு", "௫௦"}}, "progress = 50 / 100.0f;", ""},
        {"style value first", {{"style_மதிப்பு", "x"}, {"மதிப்பு", "50"}}, "bool isIndeterminate = true;",
         "isIndeterminate = false;"},
        {"a variable slides", {{"மதிப்பு", "x"}}, "bool isIndeterminate = true;", "isIndeterminate = false;"},
        {"defaults", {}, "float stripW = 200.000f;\n        float stripH = 6.000f;", ""},
        {"blue", {}, "int r = 33, g = 150, b = 243, a = 255;\n        bool", ""},
        {"colour", {{"style_நிறம்", "\"#00ff00\""}, {"நிறம்", "\"#ff0000\""}}, "r = 0; g = 255; b = 0; a = 255;", ""},
    });
}

TEST(InfoBarWidget, MessageAndBackground) {
    expectLookUps("தகவல்பட்டை", {
        {"defaults", {}, "float stripW = 300.000f;\n        float stripH = 40.000f;", ""},
        {"default message", {}, "std::string message = \"தகவல்\";", ""},
        {"default dark grey", {}, "float r = 50.0f/255.0f, g = 50.0f/255.0f, b = 50.0f/255.0f, a = 230.0f/255.0f;",
         "r = 1"},
        {"a variable message shows its value", {{"செய்தி", "x"}}, "std::string message = messageText.c_str();", ""},
        {"message through the literal writer", {{"செய்தி", "\"a\\\\b\\n\""}}, "std::string message = \"a\\\\b\\n\";",
         ""},
        {"colour name", {{"பின்னணி", "\"வெள்ளை\""}}, "r = 1.000f; g = 1.000f; b = 1.000f; a = 1.000f;", ""},
        {"style background first", {{"style_பின்னணி", "\"#ff000080\""}, {"பின்னணி", "\"வெள்ளை\""}},
         "r = 1.000f; g = 0.000f; b = 0.000f; a = 0.502f;", ""},
        {"style height", {{"style_உயரம்", "௬௦"}}, "stripH = 60.0f;", ""},
    });
}

}  // namespace
