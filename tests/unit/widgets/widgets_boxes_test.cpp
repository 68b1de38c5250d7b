// The card, the padding widget and the wrap: which property word decides,
// where children stand, and how a child that moves the cursor it was handed
// moves it once. Every form of these and of the indicators compiles with
// em++ in every slot a parent hands out. In the browser:
// tests/web/test_widgets_boxes.py.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "widget_tree.h"
#include "widget_units.h"

namespace {

// The fields of the prelude's UlvexCardStyle (radius, elevation, fill) a
// card settles, and the sizes it hands its place after its children.
TEST(CardWidget, FirstPresentWordDecidesEachProperty) {
    const struct {
        const char* name;
        HandProperties properties;
        std::vector<std::string> settings;
        const char* sizes;
    } cases[] = {
        {"defaults", {}, {}, "nullptr, 0);"},
        {"style width first", {{"style_அகலம்", "300"}, {"அகலம்", "200"}}, {}, "nullptr, 0, 300.0f);"},
        {"plain width", {{"அகலம்", "50%"}}, {}, "nullptr, 0, ((forcedW > 0.0f ? forcedW : winWidth) * 0.500000f));"},
        {"unusable style width hides the plain one", {{"style_அகலம்", "மெய்"}, {"அகலம்", "200"}}, {}, "nullptr, 0);"},
        {"height", {{"உயரம்", "௧௨௦"}}, {}, "nullptr, 0, NAN, 120.0f);"},
        {"radius", {{"style_வளைவு", "௫"}, {"வளைவு", "9"}}, {"5.0f"}, "nullptr, 0);"},
        {"decimal radius ignored", {{"வளைவு", "2.5"}}, {}, "nullptr, 0);"},
        {"elevation words before the shadow word", {{"எலிவேஷன்", "2"}, {"style_நிழல்", "0"}}, {"12", "2.0f"}, ""},
        {"style elevation first", {{"style_எலிவேஷன்", "x"}, {"எலிவேஷன்", "2"}}, {}, ""},
        {"shadow word", {{"style_நிழல்", "௦"}}, {"12", "0.0f"}, ""},
        {"colour drops its alpha", {{"style_பின்னணி", "\"#FF000080\""}}, {"12", "4", "{255, 0, 0}"}, ""},
        {"colour name", {{"பின்னணி", "\"சிவப்பு\""}, {"style_நிறம்", "\"#00ff00\""}}, {"12", "4", "{255, 0, 0}"}, ""},
        {"colour last word", {{"style_நிறம்", "\"#00ff00\""}}, {"12", "4", "{0, 255, 0}"}, ""},
        {"colour of a variable keeps white", {{"style_பின்னணி", "x"}, {"பின்னணி", "\"#00ff00\""}}, {}, ""},
    };
    for (const auto& c : cases) {
        const std::string code = handBuiltCode("அட்டை", c.properties);
        EXPECT_EQ(settingsOf(code, "UlvexCardStyle"), c.settings) << c.name << "\n" << code;
        EXPECT_NE(code.find(std::string("ulvex_card_place(0, 0, forcedW, forcedH, ") + c.sizes), std::string::npos)
            << c.name << "\n" << code;
    }
    // A percentage reads the window.
    EXPECT_NE(handBuiltCode("அட்டை", {{"அகலம்", "50%"}}).find("float winWidth = ulvex_window_width();"),
              std::string::npos);
}

TEST(CardWidget, ChildrenStackFromItsCornerAndAWriteBackMovesTheCursorOnce) {
    const std::string frame = frameCode(widgetUnit("        அட்டை(உரை(\"அ\"), இவெ(உயரம்: 40), மடிப்பு(உரை(\"ஆ\")), "
                                                   "நெடுவரிசை(உரை(\"இ\")), உரை(\"ஈ\"))"));
    EXPECT_NE(frame.find("UlvexCardInside inside(forcedW, forcedH, card);\n        const float cardX = card.childX();\n"
                         "        float currentChildY = card.firstY();"),
              std::string::npos)
        << frame;
    EXPECT_NE(frame.find("ulvex_text_draw(kUlvexText, \"அ\", cardX, currentChildY, forcedW);"), std::string::npos);
    EXPECT_NE(frame.find("const float childHeights[] = {ulvex_text_widget_height(responsiveTextSize(16, winWidth), \"normal\", \"\"), 40.000f, "), std::string::npos);
    EXPECT_NE(frame.find("ulvex_card_place(0.0f, 0.0f, forcedW, forcedH, childHeights, 5);"), std::string::npos);
    EXPECT_NE(frame.find("if (childHeights[1] >= 0.0f) currentChildY += childHeights[1] + 10.0f;"), std::string::npos);
    // The wrap and the column move a copy of currentChildY themselves; the
    // card adds only its gap after them.
    EXPECT_NE(frame.find("writtenBackY = wrap.bottom();\n    }();\n"
                         "            if (childHeights[2] >= 0.0f) currentChildY = writtenBackY + 10.0f;"),
              std::string::npos);
    EXPECT_NE(frame.find("writtenBackY = col.y + col.viewH;\n    }();\n"
                         "            if (childHeights[3] >= 0.0f) currentChildY = writtenBackY + 10.0f;"),
              std::string::npos);
    EXPECT_EQ(countOf(frame, "currentChildY = writtenBackY + 10.0f;"), 2u);
    EXPECT_EQ(countOf(frame, "currentChildY += childHeights["), 3u);
}

TEST(CardWidget, ACardInACardIsPlacedAtItsParentsInsideCorner) {
    const std::string frame = frameCode(widgetUnit("        அட்டை(அட்டை(உரை(\"அ\")))"));
    EXPECT_NE(frame.find("const UlvexCard card = ulvex_card_place(cardX, currentChildY, forcedW, forcedH, childHeights, 1);"),
              std::string::npos)
        << frame;
}

TEST(PaddingWidget, ChildrenShareOneOriginMovedByThePadding) {
    const struct {
        const char* name;
        std::string frame;
        const char* present;
    } cases[] = {
        {"no size", frameCode(widgetUnit("        உள்_இவே()(உரை(\"அ\"))")),
         "[[maybe_unused]] const float padOriginX = 0.0f + 0.000f, padOriginY = 0.0f + 0.000f;"},
        {"Tamil digits", frameCode(widgetUnit("        உள்_இவெ(அளவு: ௨௦)(உரை(\"அ\"))")), "padOriginY = 0.0f + 20.000f;"},
        {"every child from the origin",
         frameCode(widgetUnit("        உள்_இவே(அளவு: 5)\n        (\n            நெடுவரிசை(உரை(\"அ\"))\n"
                              "            உரை(\"ஆ\")\n        )")),
         "float childX = padOriginX, childY = padOriginY;\n    ulvex_text_draw(kUlvexText, \"ஆ\", childX, childY, forcedW);"},
        // Handed its parent's childX and childY, it reads them before
        // declaring its own.
        {"inside a stack", frameCode(widgetUnit("        அடுக்கி(உள்_இவே(அளவு: 8)(உரை(\"அ\")))")),
         "const float padOriginX = childX + 8.000f, padOriginY = childY + 8.000f;"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.frame.find(c.present), std::string::npos) << c.name << "\n" << c.frame;
        EXPECT_EQ(c.frame.find("float childX = childX"), std::string::npos) << c.name;
    }
    // Both spellings build the same code.
    EXPECT_EQ(frameCode(widgetUnit("        உள்_இவே(அளவு: 3)(உரை(\"அ\"))")),
              frameCode(widgetUnit("        உள்_இவெ(அளவு: 3)(உரை(\"அ\"))")));
}

TEST(WrapWidget, SpacingRowsAndTheWriteBack) {
    const struct {
        const char* spacing;
        const char* present;
    } spacings[] = {
        {"", "UlvexWrap wrap = ulvex_wrap(0.0f, 0.0f, forcedW, 10);"},
        {"(இடைவெளி: ௨௦)", "UlvexWrap wrap = ulvex_wrap(0.0f, 0.0f, forcedW, 20);"},
        {"(இடைவெளி: 12.5)", "UlvexWrap wrap = ulvex_wrap(0.0f, 0.0f, forcedW, 10);"},
    };
    for (const auto& c : spacings) {
        const std::string frame = frameCode(widgetUnit("        மடிப்பு" + std::string(c.spacing) + "(உரை(\"அ\"))"));
        EXPECT_NE(frame.find(c.present), std::string::npos) << c.spacing << "\n" << frame;
    }
    // Each child measured, placed in the flow and passed; at the page's
    // corner nothing is written back.
    const std::string root = frameCode(widgetUnit("        மடிப்பு(உரை(\"அ\"), உரை(\"ஆ\"))"));
    EXPECT_EQ(countOf(root, "ulvex_wrap_place(wrap, childW, ulvex_text_widget_height("), 2u) << root;
    EXPECT_EQ(countOf(root, "wrap.pass(childW);"), 2u);
    EXPECT_EQ(root.find("= wrap.bottom();"), std::string::npos);

    // In a column the wrap moves the column's cursor once.
    const std::string inColumn = frameCode(widgetUnit("        நெடுவரிசை(மடிப்பு(உரை(\"அ\")), உரை(\"ஆ\"))"));
    EXPECT_NE(inColumn.find("spot->y = wrap.bottom();"), std::string::npos) << inColumn;

    // Inside a wrap every child is handed a copy of its place: a wrap reads
    // its parent's before declaring its own, and what a child writes back
    // moves no row.
    const std::string nested =
        frameCode(widgetUnit("        மடிப்பு(மடிப்பு(உரை(\"அ\")), நெடுவரிசை(உரை(\"ஆ\")), உரை(\"இ\"))"));
    EXPECT_EQ(countOf(nested, "float childX = wrap.x, childY = wrap.y;"), 4u) << nested;
    EXPECT_NE(nested.find("UlvexWrap wrap = ulvex_wrap(childX, childY, forcedW, 10);"), std::string::npos);
    EXPECT_NE(nested.find("childY = wrap.bottom();"), std::string::npos);
    EXPECT_NE(nested.find("childY = col.y + col.viewH;"), std::string::npos);
    EXPECT_NE(nested.find("ulvex_text_draw(kUlvexText, \"அ\", childX, childY, forcedW);"), std::string::npos);
}

// ------------------------------------------------------------ em++

// Where the front end takes a widget: as a child of a layout, as a child of
// a box (card, container, alert, expanded), as a child of any widget (a check
// box too), or also as a widget written where an expression stands (the slots
// of a text field or a list tile). The indicators and the wrap stand only
// where their reach says.
enum Reach { kLayoutChild, kBoxChild, kAnyChild, kExpressionSlot };

const struct {
    const char* name;
    const char* widget;
    Reach reach;
} kKinds[] = {
    {"card", "அட்டை(உரை(\"அ\"))", kExpressionSlot},
    {"padding", "உள்_இவே(அளவு: 4)(உரை(\"அ\"))", kExpressionSlot},
    {"padding variant", "உள்_இவெ()(உரை(\"அ\"))", kExpressionSlot},
    {"wrap", "மடிப்பு(உரை(\"அ\"), நெடுவரிசை(உரை(\"ஆ\")))", kAnyChild},
    {"divider", "பிரிப்பான்()", kBoxChild},
    {"spinner", "சுழல்_காட்டி()", kBoxChild},
    {"progress bar", "முன்னேற்றவரி(மதிப்பு: 40)", kBoxChild},
    {"info bar", "தகவல்பட்டை(செய்தி: \"அ\")", kBoxChild},
};

// Each slot holds %s where the widget goes.
const struct {
    const char* name;
    const char* form;
    Reach needs;
} kSlots[] = {
    {"column", "நெடுவரிசை(இடைவெளி: 4)(%s, உரை(\"பின்\"))", kLayoutChild},
    {"expanded in a column", "நெடுவரிசை(உயரம்: 300)(விரிவாக்கம்(%s))", kBoxChild},
    {"row", "கிடைவரிசை(%s, உரை(\"பின்\"))", kLayoutChild},
    {"stack", "அடுக்கி(%s)", kLayoutChild},
    {"card", "அட்டை(%s, உரை(\"பின்\"))", kBoxChild},
    {"padding", "உள்_இவே(அளவு: 2)(%s)", kLayoutChild},
    {"wrap", "மடிப்பு(%s, உரை(\"பின்\"))", kLayoutChild},
    {"list view", "பட்டியல்_காட்சி(%s, உரை(\"பின்\"))", kLayoutChild},
    {"grid view", "கட்டம்_காட்சி(cols: 2)(%s, உரை(\"பின்\"))", kLayoutChild},
    {"container", "பெட்டி(அகலம்: 200, %s)", kBoxChild},
    {"alert", "எச்சரிக்கை(காட்சி_பெயர்: \"கா\", %s)", kBoxChild},
    {"check box label", "தேர்வுபெட்டி(%s)", kAnyChild},
    {"text field lead", "உரைபெட்டி(முன்னணி: %s)", kExpressionSlot},
    {"list tile slots",
     "பட்டியல்_உருப்படி(முன்னணி: %s, தலைப்பு: %s, துணைத்_தலைப்பு: %s, பின்னணி_விட்ஜெட்: %s)", kExpressionSlot},
};

std::string fill(std::string slot, const std::string& widget) {
    for (std::size_t at = slot.find("%s"); at != std::string::npos; at = slot.find("%s", at + widget.size())) {
        slot.replace(at, 2, widget);
    }
    return slot;
}

// Properties in every class each kind accepts, Tamil digits and texts that
// need escaping included.
const char* const kForms[][2] = {
    {"card styled", "        அட்டை(அட்டை_பாணி(அகலம்: 50%, உயரம்: எண், வளைவு: ௮, நிழல்: ௦, பின்னணி: \"#ff000080\"), "
                    "உரை(\"அ\"), அட்டை(உரை(\"ஆ\")))"},
    {"card colour name", "        அட்டை(அட்டை_பாணி(நிறம்: \"நீலம்\", அகலம்: எண் கூட்டு 10))"},
    {"card bare", "        அட்டை()"},
    {"wrap bare", "        மடிப்பு()"},
    {"wrap in a wrap", "        நெடுவரிசை(மடிப்பு(இடைவெளி: ௨௦)(மடிப்பு(உரை(\"அ\")), உரை(\"ஆ\")))"},
    {"divider full", "        பிரிப்பான்(அகலம்: 50%, உயரம்: ௩௦, நிறம்: \"#ff0000\", "
                     "எச்சரிக்கை_பாணி(நிறம்: \"சிவப்பு\"), பாணி(அகலம்: எண், உயரம்: 10))"},
    {"spinner full", "        சுழல்_காட்டி(தேடல்_பாணி(அளவு: ௬௦), எச்சரிக்கை_பாணி(நிறம்: \"#00ff00\"))"},
    {"progress bar full", "        முன்னேற்றவரி(மதிப்பு: ௧௫௦, அகலம்: 100%, உயரம்: எண், நிறம்: \"பச்சை\")"},
    {"progress bar variable", "        முன்னேற்றவரி(மதிப்பு: எண், பாணி(அகலம்: ௩௦௦))"},
    {"info bar full", "        தகவல்பட்டை(செய்தி: \"a\\\\b\\n\", பின்னணி: \"#ff000080\", அகலம்: 100%, உயரம்: ௬௦)"},
    {"info bar colour name", "        தகவல்பட்டை(செய்தி: எண், பின்னணி: \"வெள்ளை\", பாணி(அகலம்: எண்))"},
};

TEST(BoxesAndIndicators, EveryFormInEverySlotCompilesWithEmscripten) {
    std::vector<std::pair<std::string, std::string>> units;
    for (const auto& kind : kKinds) {
        units.emplace_back(std::string("page body: ") + kind.name, widgetUnit("        " + std::string(kind.widget)));
    }
    // Every slot in one column, and every form in another: the prelude
    // dominates the time of a unit.
    std::string slots = "        நெடுவரிசை(இடைவெளி: 0)\n        (\n";
    for (const auto& slot : kSlots) {
        for (const auto& kind : kKinds) {
            if (kind.reach >= slot.needs) slots += "            " + fill(slot.form, kind.widget) + "\n";
        }
    }
    units.emplace_back("every kind in every slot", widgetUnit(slots + "        )"));
    std::string forms = "        நெடுவரிசை(இடைவெளி: 0)\n        (\n";
    for (const auto& form : kForms) forms += "    " + std::string(form[1]) + "\n";
    units.emplace_back("every form", widgetUnit(forms + "        )"));
    EXPECT_EQ(failingUnits(units), "");
}

}  // namespace
