// Every syntax error of the web sub-language: its catalogue code and the line
// that the box shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "parse_helpers.h"

namespace {

// One faulty program and the report expected for it. The test holds several tables of this type,
// and one of them leaves source null because its texts are built at run time.
struct ErrorCase {
    const char* name;
    const char* source;
    // Compared as a whole with the code in the box, so a different error at the right line still
    // fails.
    const char* code;
    // Counted from 1. It may be one more than the number of lines in the source, when the error is
    // met at the end of the input.
    int line;
};

// Far above the largest 32-bit float, about 3.4e38, and above every 64-bit integer, yet still
// finite as a double, so a check for infinity on a double would not catch it.
const char* const kHuge = "1000000000000000000000000000000000000000000000000";

const ErrorCase kErrorCases[] = {
    // web-app block and sections
    {"app_name_that_is_a_string", "வலைதளம் \"x\" ()\n", "கெல-203", 1},
    {"app_ends_before_its_paren", "வலைதளம்(\n    தலைமை()\n", "கெல-204", 1},
    {"app_without_definition", "வலைதளம்(\n    தலைமை()\n    குமரி()\n)\nஅச்சிடு 1\n", "கெல-401", 4},
    {"app_without_header", "வலைதளம்(குமரி() வரையறை())\n", "கெல-401", 1},
    {"header_background_number", "வலைதளம்(\n    தலைமை(\n        பின்னணி: 5)\n    குமரி() வரையறை())\n",
     "கெல-362", 3},
    {"header_image_not_a_string", "வலைதளம்(தலைமை(பின்னணிபடம்: படம்) குமரி() வரையறை())\n", "கெல-303", 1},
    {"header_video_not_a_string", "வலைதளம்(தலைமை(\n    பின்னணிகாணொளி: 5) குமரி() வரையறை())\n",
     "கெல-303", 2},
    {"header_icon_plain_name", "வலைதளம்(தலைமை(\n    சின்னம்: பெயர்) குமரி() வரையறை())\n", "கெல-402", 2},
    {"header_title_number", "வலைதளம்(தலைமை(இணைய_தலைப்பு: 1) குமரி() வரையறை())\n", "கெல-402", 1},
    {"header_key_without_colon", "வலைதளம்(தலைமை(நிறம் \"x\") குமரி() வரையறை())\n", "கெல-202", 1},
    {"firebase_key_without_colon",
     "வலைதளம்(தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(\n    api_key \"a\")) தலைமை() குமரி() வரையறை())\n",
     "கெல-202", 2},
    {"second_widget_in_body",
     "வலைதளம்(தலைமை()\n    குமரி(\n        உரை(\"a\")\n        உரை(\"b\")\n    ) வரையறை())\n", "கெல-204", 2},
    {"dedent_below_a_group", "எனில் மெய்:\n    அ = நெடுவரிசை(\nஉரை(\"a\"))\n", "கெல-204", 2},
    // widgets
    {"misspelt_widget_as_the_body", "வலைதளம்(தலைமை()\n    குமரி(\n        பொத்தன்(\"அ\")) வரையறை())\n",
     "கெல-251", 3},
    {"misspelt_widget_among_children", "நெடுவரிசை(\n    உரை(\"a\")\n    படன்(பாதை: \"x.png\"))\n", "கெல-251", 3},
    {"misspelt_widget_in_a_page", "நெடுவரிசை(\n    பக்கம்(\n        உரை(\"a\")\n        உரைஎ(\"b\")))\n", "கெல-251", 4},
    {"widget_word_without_group", "நெடுவரிசை(\n    படம்\n", "கெல-203", 2},
    {"input_ends_in_generic_widget", "பொத்தான்(\"a\"\n", "கெல-201", 2},
    {"text_style_key_is_a_string", "உரை(பாணி(\"நிறம்\": 1))\n", "கெல-252", 1},
    {"one_expression_handler_with_two_lines", "பொத்தான்(அழுத்தினால்(\n    x = 1\n    y = 2\n))\n",
     "கெல-204", 1},
    {"alignment_without_colon", "பொத்தான்(சீரமைப்பு மையம்)\n", "கெல-202", 1},
    {"tap_handler_without_paren_or_colon", "பொத்தான்(அழுத்தினால் x)\n", "கெல-202", 1},
    {"identifier_item_without_colon", "பொத்தான்(அடையாளம் \"x\")\n", "கெல-202", 1},
    {"style_word_outside_a_block_with_colon", "பொத்தான்(\n    தடிமன்: 1)\n", "கெல-203", 2},
    {"card_not_closed", "அட்டை(உரை(\"a\")\n", "கெல-204", 1},
    {"section_word_among_column_children", "நெடுவரிசை(\n    உரை(\"a\")\n    தலைமை()\n)\n", "கெல-204", 2},
    {"section_word_after_a_dedicated_child", "நெடுவரிசை(\n    உள்_இவே(அளவு: 1)\n    குமரி()\n)\n",
     "கெல-204", 2},
    {"column_property_without_colon", "நெடுவரிசை(பெயர்: 1, வேறு)\n", "கெல-202", 1},
    {"list_view_property_without_colon", "பட்டியல்_காட்சி(பெயர்: 1, வேறு)\n", "கெல-202", 1},
    {"grid_view_without_children_group", "கட்டம்_காட்சி(cols: 2)\nஅ = 1\n", "கெல-203", 2},
    {"grid_gap_without_paren", "கட்டம்_காட்சி(இவெ அகலம்)()\n", "கெல-203", 1},
    {"container_alignment_group_with_more", "பெட்டி(சீரமைப்பு: மையம், உரை(\"a\"))\n", "கெல-204", 1},
    {"container_second_group_on_next_line", "பெட்டி(சீரமைப்பு: மையம்)\n(உரை(\"a\"))\n", "கெல-203", 1},
    {"padding_size_group_with_newline", "நெடுவரிசை(உள்_இவே(\nஅளவு: 1))\n", "கெல-204", 1},
    {"section_word_in_spacer", "நெடுவரிசை(வெற்றிடம்(\n    வரையறை))\n", "கெல-204", 1},
    {"section_word_in_text_button", "உரைபொத்தான்(\n    குமரி)\n", "கெல-204", 1},
    {"text_button_weight_word_opens_a_style_group", "உரைபொத்தான்(தடிமன்: 1)\n", "கெல-203", 1},
    {"alert_second_group_left_of_its_line",
     "நெடுவரிசை(\n        எச்சரிக்கை(உரை(\"a\"))\n    (காட்டு: 1)\n)\n", "கெல-111", 3},
    // animation
    {"curve_word_with_a_kind_of_its_own", "படம்(அசைவூட்டம்(\n    வகை: துள்ளல்))\n", "கெல-262", 2},
    {"animation_without_paren", "படம்(அசைவூட்டம் காலம்)\n", "கெல-203", 1},
    {"animation_not_closed", "படம்(அசைவூட்டம்(\n    காலம்: 5\n", "கெல-204", 1},
    {"duration_without_colon", "படம்(அசைவூட்டம்(காலம் 5))\n", "கெல-202", 1},
    {"targets_without_paren", "படம்(அசைவூட்டம்(இலக்கு: அகலம்))\n", "கெல-203", 1},
    // realtime database
    {"operation_without_paren", "நிகழ்நேர.தரவுசேர் \"a\"\n", "கெல-203", 1},
    {"path_not_closed", "நிகழ்நேர.தரவுசேர்(\"a\" {\n", "கெல-204", 1},
    {"insert_without_braces", "நிகழ்நேர.தரவுசேர்(\"a\")\nஅ = 1\n", "கெல-206", 2},
    {"number_key", "நிகழ்நேர.தரவுசேர்(\"a\") {\n    5: 1 }\n", "கெல-212", 2},
    {"keyword_kind_key", "நிகழ்நேர.தரவுமாற்று(\"a\") { உரை: 1 }\n", "கெல-212", 1},
    {"key_without_colon", "நிகழ்நேர.தரவுசேர்(\"a\") { அ 1 }\n", "கெல-202", 1},
    {"entries_without_comma", "நிகழ்நேர.தரவுசேர்(\"a\") {\n    அ: 1\n    ஆ: 2 }\n", "கெல-206", 3},
    {"read_not_closed", "நிகழ்நேர.தரவுபடி(\"a\") {\n    அச்சிடு 1\n", "கெல-206", 3},
    {"braces_closed_left_of_their_block",
     "எனில் மெய்:\n    அ = நிகழ்நேர.தரவுசேர்(\"p\") {\n        a: 1\n}\n", "கெல-111", 4},
    {"read_as_a_value", "அ = நிகழ்நேர.தரவுபடி(\"a\") {}\n", "கெல-201", 1},
};

// A rejected program is judged by what a user gets: the status, and the box taken from the output.
// The first error is expected to end the parse, so each row holds one mistake.
TEST(WebErrors, EachIsReportedWithItsCodeAndLine) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        ParseOutcome outcome = parseInChild(c.source);
        EXPECT_EQ(outcome.status, 1);
        // The fields below mean nothing without a box, so the test stops here and prints the raw
        // output, which may show what came instead. The remaining rows are then not run.
        ASSERT_TRUE(outcome.box.found) << outcome.output;
        EXPECT_EQ(outcome.box.code, c.code);
        EXPECT_EQ(outcome.box.line, c.line);
        std::vector<std::string> lines = splitLines(c.source);
        EXPECT_EQ(outcome.box.lineText, c.line <= static_cast<int>(lines.size()) ? lines[c.line - 1] : "");
    }
}

// Sizes, durations, targets, paddings, flex factors and display times are
// numbers the widget really gets: Tamil digits count, and a value that does
// not fit is an error at its line rather than a crash or a wrong size.
TEST(WebErrors, NumberSettingsThatDoNotFitAreReportedAtTheirLine) {
    // Held as a string so that it can be joined to the literals below with +, which two char
    // pointers do not allow.
    const std::string huge = kHuge;
    // The source is null in these rows because the texts are built at run time in the array below.
    // Row i here belongs to sources[i], so both must keep the same order and length.
    const ErrorCase cases[] = {
        {"text_size", nullptr, "கெல-252", 2},
        {"animation_duration", nullptr, "கெல-261", 2},
        {"animation_target", nullptr, "கெல-263", 2},
        {"padding", nullptr, "கெல-252", 2},
        {"flex_factor", nullptr, "கெல-252", 2},
        {"ratio_in_tamil_digits", nullptr, "கெல-252", 2},
        {"snack_bar_time_in_tamil_digits", nullptr, "கெல-252", 2},
    };
    // The number stands on the second line each time while the program begins on the first, so
    // reporting the start of the statement would be noticed. The flex factor 3000000000 is above
    // 2147483647, the largest signed 32-bit value, though it would fit a 64-bit one. The rows with
    // Tamil digits show that these are read as numbers before the range is checked.
    const std::string sources[] = {
        "உரை(பாணி(\n    அளவு: " + huge + "))\n",
        "படம்(அசைவூட்டம்(காலம்:\n    " + huge + "))\n",
        "படம்(அசைவூட்டம்(இலக்கு: (அகலம்:\n    " + huge + ")))\n",
        "நெடுவரிசை(\n    உள்_இவே(அளவு: " + huge + "))\n",
        "நெடுவரிசை(\n    நெகிழ்வு(பங்கு: 3000000000))\n",
        "நெடுவரிசை(\n    நெகிழ்வு(விகிதம்: ௯௯௯௯௯௯௯௯௯௯௯))\n",
        "நெடுவரிசை(அறிவிப்பு_பட்டை(காலம்:\n    ௩௦௦௦௦௦௦௦௦௦))\n",
    };
    // The bound comes from the table of cases, so a source added without a case would not be run.
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].name);
        ParseOutcome outcome = parseInChild(sources[i]);
        EXPECT_EQ(outcome.status, 1);
        // The output is attached here because a parse that ends without a box shows up as a wrong
        // code.
        EXPECT_EQ(outcome.box.code, cases[i].code) << outcome.output;
        EXPECT_EQ(outcome.box.line, cases[i].line);
    }
}

// A place in a program where a widget is written: the text before it and
// after it.
struct Place {
    const char* name;
    const char* before;
    const char* after;
};

// Each source made of a place fails with `code` on the place's second line
// (counted from `before`), and the box names `word`.
void expectEachNamed(const std::vector<Place>& places, const std::function<std::string(const Place&)>& source,
                     const std::string& code, const std::string& word) {
    // A failure in one place does not stop the others: the checks in this loop are all non-fatal,
    // and the trace names the place.
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const std::string before = place.before;
        const int line = 2 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
        ParseOutcome outcome = parseInChild(source(place));
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.box.code, code) << outcome.output;
        EXPECT_EQ(outcome.box.line, line);
        // The quotes are part of the search, so the title must name exactly this word; a longer
        // word that merely contains it does not match.
        EXPECT_NE(outcome.box.title.find("'" + word + "'"), std::string::npos) << outcome.output;
    }
}

// Wherever a widget may stand, among children, in an item group or in a
// list tile's slot, a word that names no widget is the error at its line:
// skipped, it would vanish from the page or close its parent's group early.
TEST(WebErrors, AnUnknownWidgetWordIsNamedWhereverAWidgetMayStand) {
    // The unknown widget follows on the next line.
    const std::vector<Place> places = {
        {"column", "நெடுவரிசை(", ")"},
        {"row", "கிடைவரிசை(இடைவெளி: 4)(", ")"},
        {"stack", "அடுக்கி(", ")"},
        {"wrap", "நெடுவரிசை(மடிப்பு(", "))"},
        {"list view", "பட்டியல்_காட்சி(", ")"},
        {"grid view", "கட்டம்_காட்சி(நெடுவரிசைகள்: 2)(", ")"},
        {"container", "பெட்டி(அகலம்: 10,", ")"},
        {"container after its alignment", "பெட்டி(சீரமைப்பு: மையம்)(", ")"},
        {"padding", "உள்_இவே(அளவு: 8)(", ")"},
        {"expanded", "விரிவாக்கம்(", ")"},
        {"flexible", "நெகிழ்வு(பங்கு: 2,", ")"},
        {"card", "அட்டை(", ")"},
        {"alert", "எச்சரிக்கை(காட்டு: மெய்,", ")"},
        {"alert's second group", "எச்சரிக்கை(காட்டு: மெய்)\n(உரை(\"அ\"),", ")"},
        {"text button", "உரைபொத்தான்(", ")"},
        {"tabs", "தத்தல்(தத்தல்_தேர்வு: 0,", ")"},
        {"bottom bar", "அடிப்பகுதி(", ")"},
        {"bottom-bar item", "அடிப்பகுதி(அடி_உருப்படி(", "))"},
        {"check box", "தேர்வுபெட்டி(", ")"},
        {"avatar", "வட்டபடம்(அகலம்: 40,", ")"},
        {"list tile", "பட்டியல்_உருப்படி(", ")"},
        {"list tile's leading slot", "பட்டியல்_உருப்படி(முன்னணி:", ")"},
        {"list tile's title slot", "பட்டியல்_உருப்படி(தலைப்பு:", ")"},
        {"list tile's subtitle slot", "பட்டியல்_உருப்படி(துணைத்_தலைப்பு:", ")"},
        {"list tile's trailing slot", "பட்டியல்_உருப்படி(பின்னணி_விட்ஜெட்:", ")"},
    };
    // The widget goes on a line of its own below before, so its line differs from that of the
    // parent's word. The text in after has to close every group that before opens, or the missing
    // parenthesis could become the error instead. The second operand is made a string because two
    // char pointers cannot be added.
    expectEachNamed(places, [](const Place& place) {
        return place.before + std::string("\n    மாயம்(\"அ\")") + place.after + "\nஅச்சிடு 1\n";
    }, "கெல-251", "மாயம்");
    // Where a value is read, a call is a value.
    for (const char* source : {"உரை(வடிவம்(1))\n", "பொத்தான்(வடிவம்(1))\n", "தத்தல்_உருப்படி(வடிவம்(1))\n",
                               "அறிவிப்பு_பட்டை(செய்தி: வடிவம்(1))\n"}) {
        // The same shape, an unfamiliar word with parentheses, is accepted in these places. None
        // of the sources defines வடிவம், so parsing leaves open whether the function exists.
        EXPECT_EQ(parseInChild(source).status, 0) << source;
    }
}

// A widget where a setting's value goes, even inside a list, is the error at
// the widget's line, naming it: the widget reads a setting by what it is and
// would draw nothing of it. Slots that hold a widget and handlers keep theirs.
TEST(WebErrors, AWidgetWhereAValueGoesIsNamedAtItsLine) {
    // A container follows, in a column.
    const std::vector<Place> places = {
        {"dropdown's items", "கீழ்வரி(பட்டியல்: [\"அ\",", "])"},
        {"text's value", "உரை(", ")"},
        {"text's value in a list", "உரை([", "])"},
        {"slider's value", "அளவி(மதிப்பு:", ")"},
        {"text style", "உரை(\"அ\", பாணி(அளவு:", "))"},
        {"image's path", "படம்(பாதை:", ")"},
        {"radio button's label", "வட்டத்தேர்வு(", ")"},
        {"switch", "மாற்றி(", ")"},
        {"tab's label", "தத்தல்(தத்தல்_உருப்படி(", "))"},
        {"text field's hint", "உரைபெட்டி(குறிப்பு:", ")"},
        {"info bar's message", "தகவல்பட்டை(செய்தி:", ")"},
        {"button's positional value", "பொத்தான்([", "])"},
        {"container's width", "பெட்டி(அகலம்:", ")"},
        {"column's gap", "நெடுவரிசை(இடைவெளி:", ")(உரை(\"அ\"))"},
        {"padding's size", "உள்_இவே(அளவு:", ")"},
        {"card's style", "அட்டை(அட்டை_பாணி(நிழல்:", "))"},
        {"alert's setting", "எச்சரிக்கை(காட்டு:", ")"},
        {"list tile's width", "பட்டியல்_உருப்படி(அகலம்:", ")"},
        {"list tile's title in a list", "பட்டியல்_உருப்படி(தலைப்பு: [", "])"},
        {"text button's text", "உரைபொத்தான்(உரை(", "))"},
        {"text button's style", "உரைபொத்தான்(உரைபொ_பாணி(நிறம்:", "))"},
        {"snack bar's background", "அறிவிப்பு_பட்டை(பின்னணி:", ")"},
    };
    expectEachNamed(places, [](const Place& place) {
        return "நெடுவரிசை(\n    " + std::string(place.before) + " பெட்டி()" + place.after + ")\n";
    }, "கெல-401", "பெட்டி");
    // The accepted counterparts, which keep the rule from growing too strict: widgets in a list
    // tile's title and leading slots, a text widget as the content of a button or check box, a
    // snack bar as a handler, an image before a text field, and a box style given to a text.
    for (const char* source : {"பட்டியல்_உருப்படி(தலைப்பு: உரை(\"அ\"), முன்னணி: வட்டபடம்(உரை(\"க\")))\n",
                               "பொத்தான்(உரை(\"அ\"), அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: \"ஆ\"))\n",
                               "அளவி(மாறியதால்: அறிவிப்பு_பட்டை(செய்தி: \"ஆ\"))\n",
                               "தேர்வுபெட்டி(உரை(\"அ\"))\n", "உரைபெட்டி(முன்னணி: படம்(பாதை: \"a.png\"))\n",
                               "உரை(\"அ\", பெட்டி_பாணி(அகலம்: 1))\n"}) {
        // Status 0 means that the parser took the source; the shape of the tree is not looked at
        // here. The source is printed on failure because these rows have no names.
        EXPECT_EQ(parseInChild(source).status, 0) << source;
    }
}

// The box names the word, so that a typo is found at once; words that draw
// only where a widget stands are widgets there.
TEST(WebErrors, AWordThatNamesNoWidgetIsNamed) {
    // The widget is one letter off a real one, பொத்தான், and the column around it is well formed,
    // so the misspelt word is the sole mistake in the source.
    ParseOutcome outcome = parseInChild("நெடுவரிசை(\n    பொத்தன்(\"அ\"))\n");
    // Stricter than the search in expectEachNamed: the word has to appear in parentheses as well
    // as quotes.
    EXPECT_NE(outcome.box.title.find("('பொத்தன்')"), std::string::npos) << outcome.output;
    // Each of these must count as a widget when it is a column's child, even with an empty group.
    // The list includes the correct spelling of the word rejected above, so the two results differ
    // by the spelling.
    for (const char* word : {"பிரிப்பான்", "சுழல்_காட்டி", "முன்னேற்றவரி", "தகவல்பட்டை", "பொத்தான்", "கடவுமறை"}) {
        // The pieces rebuild the layout of the failing source, with the word on the second line.
        // On failure the word itself is printed.
        EXPECT_EQ(parseInChild(std::string("நெடுவரிசை(\n    ") + word + "())\n").status, 0) << word;
    }
}

}  // namespace
