// Messages that name the real mistake: for each slip a new user makes, the box
// gives the code, the line of the slip and, in its title or hint, the word or
// the form that puts it right.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"

namespace {

struct MessageCase {
    const char* name;
    const char* source;
    const char* code;
    int line;
    const char* named;  // found in the title or the hint
};

const std::string kDeepParentheses = "அ = " + std::string(199, '(') + "1" + std::string(199, ')') + "\n";

const MessageCase kMessageCases[] = {
    {"keyword_as_name", "அ = 1\nதேர்வு = 0\n", "கெல-210", 2, "'தேர்வு' மொழியின் திறவுச்சொல்"},
    {"operator_word_as_name", "கூட்டு = 1\n", "கெல-210", 1, "'கூட்டு'"},
    {"truth_word_as_name", "மெய் = 1\n", "கெல-210", 1, "'மெய்'"},
    {"keyword_compound_assigned", "அச்சிடு கூட்டிசேர் 1\n", "கெல-210", 1, "'அச்சிடு'"},
    {"block_not_indented", "அ = 2\nஎனில் அ பெரிது 1:\nஅச்சிடு அ\n", "கெல-111", 3, "':'"},
    {"loop_block_not_indented", "சுற்று மெய்:\n\nநிறுத்து\n", "கெல-111", 3, "':'"},
    {"struct_body_not_indented", "கட்டமைப்பு க:\nx = 1\n", "கெல-111", 2, "':'"},
    {"switch_body_not_indented", "அ = 1\nதேர்வு அ:\nநிலை 1:\n", "கெல-111", 3, "':'"},
    {"block_at_end_of_file", "அ = 1\nஎனில் அ:\n", "கெல-111", 2, "':'"},
    {"no_break_space_indent", "அ = 1\nஎனில் அ:\n\xC2\xA0\xC2\xA0அச்சிடு அ\n", "கெல-117", 3, "U+00A0"},
    {"narrow_no_break_space", "அ =\xE2\x80\xAF" "1\n", "கெல-117", 1, "U+202F"},
    {"lines_ending_in_cr", "அ = 1\rஎனில் அ:\r    அச்சிடு அ $\r", "கெல-101", 3, ""},
    {"exponent_negative", "அ = 1\nஆ = 1.5e-3\n", "கெல-108", 2, "1.5e-3 அல்ல, 0.0015"},
    {"exponent_capital", "அ = 2E5\n", "கெல-108", 1, "2E5 அல்ல, 200000"},
    {"exponent_signed", "அ = 0.25e+1\n", "கெல-108", 1, "0.25e+1 அல்ல, 2.5"},
    {"exponent_huge", "அ = 1e99\n", "கெல-108", 1, "1e99: எண்ணில் அடுக்குக்குறி"},
    {"widget_as_value", "அ = 1\nப = [உரை(\"x\")]\n", "கெல-401", 2, "'குமரி' உள்ளே"},
    {"method_through_field",
     "கட்டமைப்பு கணு:\n    அடுத்தது = 0\n    செயல் எண்ணு(தான்):\n        திரும்பு தான்.அடுத்தது.எண்ணு()\n",
     "கெல-332", 4, "'எண்ணு'"},
    {"field_text_assigned",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n            உரைபெட்டி(அடையாளம்: \"புதிது\")\n"
     "            பொத்தான்(\"அழி\", அழுத்தினால்(புதிது.உரைதரவு = \"\"))\n        )\n    )\n    வரையறை()\n)\n",
     "கெல-304", 6, "படிக்க மட்டும்"},
    {"grantha_sha", "அ = 1\nஶரி = 1\n", "கெல-115", 2, "'ஶ'"},
    {"nesting_too_deep", kDeepParentheses.c_str(), "கெல-291", 1, "200 அடுக்குகள் வரை"},
    // A list written over several lines, as a map may be.
    {"list_over_lines", "பழங்கள் = [\n    \"மா\",\n    \"பலா\"\n]\nஅச்சிடு பழங்கள்\n", "கெல-205", 1,
     "பல வரிகளில் எழுத முடியாது"},
    {"list_in_map_over_lines", "அ = 1\nபதிவு = {\n    \"மதிப்பெண்கள்\": [70,\n        80]\n}\n", "கெல-205", 3,
     "'[' இருக்கும் அதே வரியில்"},
    // A widget's ")" left out: the next widget at its indentation, or the
    // line that closes the group around it, shows where the group ended.
    {"button_unclosed_before_next_widget",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
     "            பொத்தான்(\"ஒன்று\", அழுத்தினால்(எண் = எண் கூட்டு 1)\n"
     "            பொத்தான்(\"சுழி\", அழுத்தினால்(\n                எண் = 0\n            ))\n"
     "        )\n    )\n    வரையறை(எண் = 0)\n)\n",
     "கெல-204", 5, "'பொத்தான்' விட்ஜெட்"},
    {"text_style_closed_text_not",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
     "            உரை(\"தலைப்பு\", பாணி(அளவு: 28)\n            உரை(\"கீழே\")\n"
     "        )\n    )\n    வரையறை()\n)\n",
     "கெல-204", 5, "'உரை' விட்ஜெட்"},
    {"text_value_unclosed",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
     "            உரை(\"எண்ணிக்கை: \" இணை நீளம்(பணிகள்)\n            உரை(\"கீழே\")\n"
     "        )\n    )\n    வரையறை(பணிகள் = [1])\n)\n",
     "கெல-204", 5, "'உரை' விட்ஜெட்"},
    {"last_child_unclosed",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
     "            உரை(\"மேலே\")\n            உரை(\"கீழே\"\n        )\n    )\n    வரையறை()\n)\n",
     "கெல-204", 6, "'உரை' விட்ஜெட்டைத் திறந்த '(' க்கு மூடும் ')' இல்ல"},
};

class Message : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Message, NamesTheMistakeAtItsLine) {
    const MessageCase& c = GetParam();
    const BoxReport box = translationBox(c.source);
    ASSERT_TRUE(box.found) << c.source;
    EXPECT_EQ(box.code, c.code);
    EXPECT_EQ(box.line, c.line);
    EXPECT_EQ(box.file, kTestSourceName);
    EXPECT_NE((box.title + "\n" + box.hint).find(c.named), std::string::npos) << box.title << "\n" << box.hint;
}

INSTANTIATE_TEST_SUITE_P(Slips, Message, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& info) {
                             return std::string(info.param.name);
                         });

// What is not a slip stays accepted: the keywords the language reads as names
// there, a field of an object named like an input word, and children written
// at their widget's indentation.
TEST(Message, NamesTheLanguageAcceptsStayAccepted) {
    const char* const sources[] = {
        "நிலை = 1\nவகை = 2\nஉயரம் = 3\nஅச்சிடு நிலை கூட்டு வகை கூட்டு உயரம்\n",
        "கட்டமைப்பு க:\n    நீளம் = 0\nப = க()\nப.நீளம் = 4\nஅச்சிடு ப.நீளம்\n",
        // A group whose "(" ends its line may hold children at its own indentation.
        "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n        உரை(\"அ\")\n"
        "        உரை(\"ஆ\"))\n    )\n    வரையறை()\n)\n",
    };
    for (const char* source : sources) EXPECT_FALSE(translationBox(source).found) << source;
}

}  // namespace
