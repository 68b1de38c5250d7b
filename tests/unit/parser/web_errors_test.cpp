// Every syntax error of the web sub-language: its catalogue code and the line
// that the box shows.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

struct ErrorCase {
    const char* name;
    const char* source;
    const char* code;
    int line;
};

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

TEST(WebErrors, EachIsReportedWithItsCodeAndLine) {
    for (const ErrorCase& c : kErrorCases) {
        SCOPED_TRACE(c.name);
        ParseOutcome outcome = parseInChild(c.source);
        EXPECT_EQ(outcome.status, 1);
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
    const std::string huge = kHuge;
    const ErrorCase cases[] = {
        {"text_size", nullptr, "கெல-252", 2},
        {"animation_duration", nullptr, "கெல-261", 2},
        {"animation_target", nullptr, "கெல-263", 2},
        {"padding", nullptr, "கெல-252", 2},
        {"flex_factor", nullptr, "கெல-252", 2},
        {"ratio_in_tamil_digits", nullptr, "கெல-252", 2},
        {"snack_bar_time_in_tamil_digits", nullptr, "கெல-252", 2},
    };
    const std::string sources[] = {
        "உரை(பாணி(\n    அளவு: " + huge + "))\n",
        "படம்(அசைவூட்டம்(காலம்:\n    " + huge + "))\n",
        "படம்(அசைவூட்டம்(இலக்கு: (அகலம்:\n    " + huge + ")))\n",
        "நெடுவரிசை(\n    உள்_இவே(அளவு: " + huge + "))\n",
        "நெடுவரிசை(\n    நெகிழ்வு(பங்கு: 3000000000))\n",
        "நெடுவரிசை(\n    நெகிழ்வு(விகிதம்: ௯௯௯௯௯௯௯௯௯௯௯))\n",
        "நெடுவரிசை(அறிவிப்பு_பட்டை(காலம்:\n    ௩௦௦௦௦௦௦௦௦௦))\n",
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].name);
        ParseOutcome outcome = parseInChild(sources[i]);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.box.code, cases[i].code) << outcome.output;
        EXPECT_EQ(outcome.box.line, cases[i].line);
    }
}

// The box names the word, so that a typo is found at once; words that draw
// only where a widget stands are widgets there.
TEST(WebErrors, AWordThatNamesNoWidgetIsNamed) {
    ParseOutcome outcome = parseInChild("நெடுவரிசை(\n    பொத்தன்(\"அ\"))\n");
    EXPECT_NE(outcome.box.title.find("('பொத்தன்')"), std::string::npos) << outcome.output;
    for (const char* word : {"பிரிப்பான்", "சுழல்_காட்டி", "முன்னேற்றவரி", "தகவல்பட்டை", "பொத்தான்", "கடவுமறை"}) {
        EXPECT_EQ(parseInChild(std::string("நெடுவரிசை(\n    ") + word + "())\n").status, 0) << word;
    }
}

}  // namespace
