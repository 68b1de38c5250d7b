// A widget written as a value in a program without a web app: it has no page
// to be drawn on. Every widget kind, in every kind of value slot, is either
// refused with the web-app structure error at the widget's line or, if the
// front end accepts it, yields a unit that g++ builds.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"
#include "widget_units.h"

namespace {

// A widget of each kind word that the parser makes a widget of in a value
// slot. The divider, spinner, progress bar, info bar, page, wrap and password
// kinds have no word of their own there: written so, they are calls.
struct Widget {
    const char* text;
    const char* kind;  // as the error names it
};

const Widget kWidgets[] = {
    {"உரை()", "உரை"},
    {"விரிவாக்கம்()", "விரிவாக்கம்"},
    {"நெகிழ்வு()", "நெகிழ்வு"},
    {"வெற்றிடம்()", "வெற்றிடம்"},
    {"பொத்தான்()", "பொத்தான்"},
    {"தேர்வுபெட்டி()", "தேர்வுபெட்டி"},
    {"வட்டத்தேர்வு()", "வட்டத்தேர்வு"},
    {"மாற்றி()", "மாற்றி"},
    {"அளவி()", "அளவி"},
    {"கீழ்வரி()", "கீழ்வரி"},
    {"படம்()", "படம்"},
    {"வட்டபடம்()", "வட்டபடம்"},
    {"அட்டை()", "அட்டை"},
    {"எச்சரிக்கை()", "எச்சரிக்கை"},
    {"அடிப்பகுதி()", "அடிப்பகுதி"},
    {"தத்தல்()", "தத்தல்"},
    {"இவெ()", "இவெ"},
    {"அடுக்கி()", "அடுக்கி"},
    {"நெடுவரிசை()", "நெடுவரிசை"},
    {"கிடைவரிசை()", "கிடைவரிசை"},
    {"தேடல்_பட்டை()", "தேடல்_பட்டை"},
    {"தேடுபொறி()", "தேடுபொறி"},
    {"பெட்டி()", "பெட்டி"},
    {"பட்டியல்_காட்சி()", "பட்டியல்_காட்சி"},
    {"கட்டம்_காட்சி()()", "கட்டம்_காட்சி"},
    {"உள்_இவெ()", "உள்_இவே"},
    {"உள்_இவே()", "உள்_இவே"},
    {"உரைபொத்தான்()", "உரைபொத்தான்"},
    {"உரைபெட்டி()", "உரைபெட்டி"},
    {"பட்டியல்_உருப்படி()", "பட்டியல்_உருப்படி"},
    {"அறிவிப்பு_பட்டை()", "அறிவிப்பு_பட்டை"},
};

// Each slot holds "W" where the widget goes; `line` is the widget's line.
struct Slot {
    const char* name;
    const char* source;
    int line;
};

const Slot kSlots[] = {
    {"assignment", "அ = W\n", 1},
    {"print", "அ = 1\nஅச்சிடு W\n", 2},
    {"argument", "செயல் f(x):\n    திரும்பு x\nf(W)\n", 3},
    {"list element", "அ = [1, W]\n", 1},
    {"return value", "செயல் f():\n    திரும்பு W\n", 2},
    {"function body", "செயல் f():\n    அ = 1\n    அ = W\n", 3},
};

std::string withWidget(const std::string& source, const std::string& widget) {
    const std::string::size_type at = source.find('W');
    if (at == std::string::npos) return source;
    return source.substr(0, at) + widget + source.substr(at + 1);
}

TEST(WidgetsConsole, AWidgetValueWithoutAWebAppIsRefusedOrBuilds) {
    for (const Widget& widget : kWidgets) {
        for (const Slot& slot : kSlots) {
            const std::string source = withWidget(slot.source, widget.text);
            const BoxReport box = translationBox(source);
            if (!box.found) {
                EXPECT_FALSE(buildProgramText(translate(source)).empty()) << source;
                continue;
            }
            EXPECT_EQ(box.code, "கெல-401") << source;
            EXPECT_EQ(box.line, slot.line) << source;
            EXPECT_NE(box.title.find(widget.kind), std::string::npos) << source << "\n" << box.title;
        }
    }
}

// A web app has pages to draw on, but only where a widget stands in a body:
// a widget given as a value (a handler, a list element, a definition) would
// be a block of drawing statements inside an expression, which em++ refuses.
// It is the same error at the widget's line, before the build.
TEST(WidgetsConsole, AWebAppRefusesWidgetValuesAtTheirLine) {
    struct WebSlot {
        const char* name;
        const char* body;
        const char* logic;
        int line;
    };
    const WebSlot slots[] = {
        {"tap handler", "        பொத்தான்(\"அ\",\n            அழுத்தினால்: W)", "", 7},
        {"change handler", "        அளவி(\n            மாறியதால்: W)", "", 7},
        {"switch handler", "        மாற்றி(\n            மாறியதால்: W)", "", 7},
        {"list element", "        உரை([\"அ\", W])", "", 6},
        {"definition", "        உரை(\"அ\")", "        அ = W\n", 10},
    };
    for (const char* widget : {"பெட்டி()", "உரை(\"அ\")", "பட்டியல்_காட்சி()", "நெடுவரிசை()", "படம்(பாதை: \"a.png\")",
                               "வட்டத்தேர்வு()", "மாற்றி()"}) {
        for (const WebSlot& slot : slots) {
            const std::string source = widgetApp(withWidget(slot.body, widget), withWidget(slot.logic, widget));
            const BoxReport box = translationBox(source);
            ASSERT_TRUE(box.found) << slot.name << " " << widget;
            EXPECT_EQ(box.code, "கெல-401") << slot.name << " " << widget;
            EXPECT_EQ(box.line, slot.line) << slot.name << " " << widget;
            const std::string kind = std::string(widget).substr(0, std::string(widget).find('('));
            EXPECT_NE(box.title.find("'" + kind + "'"), std::string::npos) << box.title;
        }
    }
}

// A snack bar is the one widget that is a value: a handler shows it.
TEST(WidgetsConsole, AWebAppKeepsASnackBarValue) {
    const std::string unit =
        widgetUnit("        பொத்தான்(\"அ\", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: \"ஆ\"))");
    EXPECT_NE(unit.find("ஆ"), std::string::npos);
}

}  // namespace
