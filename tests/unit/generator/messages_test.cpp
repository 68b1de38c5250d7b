// Messages that name the real mistake: for each slip a new user makes, the box
// gives the code, the line of the slip and, in its title or hint, the word or
// the form that puts it right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
     "கெல-211", 6, "படிக்க மட்டும்"},
    // A widget given to a misspelt widget setting names the word meant.
    {"snack_bar_message_misspelt",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        பொத்தான்(\"சேமி\",\n"
     "            அழுத்தினால்: அறிவிப்பு_பட்டை(செய்த: உரை(\"சேமிக்கப்பட்டது\")))\n    )\n    வரையறை()\n)\n",
     "கெல-252", 5, "'செய்த' என்ற அமைப்பு விட்ஜெட்டை ஏற்காது; அருகில் உள்ள அமைப்பு 'செய்தி'"},
    {"list_tile_title_misspelt",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        பட்டியல்_உருப்படி(\n            தலைப்ப: உரை(\"பால்\"))\n"
     "    )\n    வரையறை()\n)\n",
     "கெல-252", 5, "அருகில் உள்ள அமைப்பு 'தலைப்பு'"},
    {"list_tile_leading_misspelt",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        பட்டியல்_உருப்படி(தலைப்பு: உரை(\"பால்\"),\n"
     "            முன்னனி: வட்டபடம்(உரை(\"ப\")))\n    )\n    வரையறை()\n)\n",
     "கெல-252", 5, "அருகில் உள்ள அமைப்பு 'முன்னணி'"},
    // Where a value is meant, the box says what else to write.
    {"else_without_if", "அ = 1\nஇல்லை:\n    அச்சிடு அ\n", "கெல-221", 2, "அதே உள்-தள்ளலில் ஒரு 'எனில்'"},
    {"else_inside_the_if_block", "அ = 1\nஎனில் அ சமம் 1:\n    அச்சிடு 1\n    இல்லை:\n        அச்சிடு 2\n",
     "கெல-221", 4, "'இல்லை' க்கு மேலே அதற்கான 'எனில்' இல்லை"},
    {"else_if_without_if", "அ = 1\nஇல்லைஎனில் அ சமம் 1:\n    அச்சிடு அ\n", "கெல-221", 2, "'இல்லைஎனில்'"},
    {"percentage_in_code", "அ = 1\nஆ = 50%\n", "கெல-303", 2, "'50%' ஒரு விட்ஜெட்டின் அளவு மட்டுமே"},
    {"grantha_sha", "அ = 1\nஶரி = 1\n", "கெல-115", 2, "'ஶ'"},
    {"nesting_too_deep", kDeepParentheses.c_str(), "கெல-291", 1, "200 அடுக்குகள் வரை"},
    // Where the cause is known, the box names it rather than the catalogue's
    // general fault.
    {"field_of_list_element", "கட்டமைப்பு புள்ளி:\n    x = 0\nப = [புள்ளி()]\nஅச்சிடு ப[0].x\n", "கெல-304", 4,
     "தெரிந்த மாறியில் மட்டும் தான் பண்பைப் படிக்க"},
    {"function_never_defined", "அ = 1\nஅச்சிடு கணக்கு(அ)\n", "கெல-332", 2,
     "'கணக்கு' என்ற செயல் எங்கும் வரையறுக்கப்படவில்லை"},
    {"keyword_typo_print", "அச்சிட \"வணக்கம்\"\n", "கெல-113", 1, "'அச்சிட' என்பது 'அச்சிடு' திறவுச்சொல்"},
    {"keyword_typo_everyday_word", "அ = 1\nவிலை = 5\n", "கெல-113", 2, "'நிலை' திறவுச்சொல்"},
    {"text_plus_number", "அ = \"மொத்தம்: \"\nஅச்சிடு அ கூட்டு 5\n", "கெல-303", 2, "'இணை' பயன்படுத்து"},
    {"widget_inside_text",
     "வலைதளம் ப (\n    தலைமை()\n    குமரி(\n        உரை(பொத்தான்(\"அழுத்து\"))\n    )\n    வரையறை()\n)\n",
     "கெல-401", 4, "'உரை' க்குள் 'பொத்தான்' விட்ஜெட் வர முடியாது"},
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

// A program that builds but most likely does not do what was meant: one
// warning names the word at its line, and the translation goes on.
struct WarningCase {
    const char* name;
    const char* source;
    int line;
    const char* word;
    const char* said;  // found in the reason
};

const std::string kFieldApp =
    "வலைதளம் கடை (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n            உரைபெட்டி(அடையாளம்: \"தொகை\")\n"
    "            பொத்தான்(\"சேர்\", அழுத்தினால்(HANDLER))\n            உரை(மொத்தம்)\n        )\n    )\n"
    "    வரையறை(\n        மொத்தம் = 0\n    )\n)\n";

std::string fieldApp(const std::string& handler) {
    return kFieldApp.substr(0, kFieldApp.find("HANDLER")) + handler +
           kFieldApp.substr(kFieldApp.find("HANDLER") + std::string("HANDLER").size());
}

const std::string kFieldTextAdded = fieldApp("மொத்தம் = மொத்தம் கூட்டு தொகை.உரைதரவு");
const std::string kTrimmedTextFirst = fieldApp("மொத்தம் = தொகை.சுத்தம் கூட்டு 5");
const std::string kMisspeltOnAPage = fieldApp("மொத்தம் = மொதம் கூட்டு 120");

const WarningCase kWarningCases[] = {
    {"misspelt_name", "மொத்தம் = 0\nஅச்சிடு மொதம் கூட்டு 120\n", 2, "மொதம்", "எங்கும் மதிப்பு கொடுக்கப்படவில்லை"},
    {"name_set_only_inside_a_function", "செயல் அமை():\n    உலகம் = 5\nஅமை()\nஅச்சிடு உலகம்\n", 4, "உலகம்",
     "ஒரு செயலுக்குள் மட்டும்"},
    {"field_text_added_to_a_number", kFieldTextAdded.c_str(), 6, "தொகை.உரைதரவு", "எண்(தொகை.உரைதரவு)"},
    {"trimmed_field_text_before_a_number", kTrimmedTextFirst.c_str(), 6, "தொகை.சுத்தம்", "உரை (எண் அல்ல)"},
    {"misspelt_name_in_a_page_s_handler", kMisspeltOnAPage.c_str(), 6, "மொதம்", "எங்கும் மதிப்பு கொடுக்கப்படவில்லை"},
};

class Warning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(Warning, NamesTheWordAtItsLine) {
    const WarningCase& c = GetParam();
    const std::vector<BuildWarning> warnings = translationWarnings(c.source);
    ASSERT_EQ(warnings.size(), 1u) << c.source;
    EXPECT_EQ(warnings[0].line, c.line);
    EXPECT_EQ(warnings[0].word, c.word);
    EXPECT_NE(warnings[0].reason.find(c.said), std::string::npos) << warnings[0].reason;
}

INSTANTIATE_TEST_SUITE_P(Slips, Warning, ::testing::ValuesIn(kWarningCases),
                         [](const ::testing::TestParamInfo<WarningCase>& info) {
                             return std::string(info.param.name);
                         });

// Names the program sets in any way, and field texts joined to texts or
// turned into numbers, warn of nothing.
TEST(Warning, NamesSetAnyWayAndFieldTextsUsedAsTextsWarnOfNothing) {
    const std::string sources[] = {
        "ஒவ்வொன்றாக எ இல் [1, 2]:\n    அச்சிடு எ\n",
        "செயல் இரட்டி(x):\n    திரும்பு x பெருக்கு 2\nஅச்சிடு இரட்டி(2)\n",
        "வி = (ய) => ய கூட்டு 1\nஅச்சிடு வி(2)\n",
        "முயற்சி:\n    சு = 0\n    அ = 1 வகு சு\nபிடி (காரணம்):\n    அச்சிடு காரணம்\n",
        "எண்ணி = 0\nசெயல் கூட்டு_ஒன்று():\n    எண்ணி = எண்ணி கூட்டு 1\nகூட்டு_ஒன்று()\nஅச்சிடு எண்ணி\n",
        "செயல் அச்சு():\n    அச்சிடு பின்னர்\nபின்னர் = 3\nஅச்சு()\n",
        "அ கூட்டிசேர் 2\nஅச்சிடு அ\n",
        "கட்டமைப்பு புள்ளி:\n    x = 0\n    செயல் நகர்(தான்):\n        தான்.x = தான்.x கூட்டு 1\n"
        "ப = புள்ளி()\nப.நகர்()\nஅச்சிடு ப.x\n",
        "வகை நிறங்கள்:\n    சிவப்பு\n    பச்சை\nஅச்சிடு நிறங்கள்.பச்சை\n",
        "செயல் ஒன்று():\n    திரும்பு 1\nஎ = ஒன்று\nஅச்சிடு எ()\n",
        fieldApp("மொத்தம் = \"மொத்தம்: \" கூட்டு தொகை.உரைதரவு"),
        fieldApp("மொத்தம் = மொத்தம் கூட்டு எண்(தொகை.உரைதரவு)"),
        fieldApp("மொத்தம் = மொத்தம் கூட்டு தொகை.நீளம்"),
    };
    for (const std::string& source : sources) {
        const std::vector<BuildWarning> warnings = translationWarnings(source);
        EXPECT_TRUE(warnings.empty()) << source << "\n" << (warnings.empty() ? "" : warnings[0].word);
    }
}

// Every way a page sets a name: a field, a check box and an alert bind
// theirs by text, handlers and the definitions store, a radio group's value
// is stored by its handler, and the run time sets the window's size and a
// database read's data.
TEST(Warning, NamesAPageSetsAnyWayWarnOfNothing) {
    const std::string page =
        "வலைதளம் எல்லாம் (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
        "            உரைபெட்டி(அடையாளம்: \"பெயர்\")\n"
        "            தேர்வுபெட்டி(அடையாளம்: \"ஒப்புதல்\", உரை(\"சரி\"))\n"
        "            வட்டத்தேர்வு(உரை: \"பெரியது\", மதிப்பு: 2, குழு_மதிப்பு: அளவு_தேர்வு, மாறியதால்: அளவு_தேர்வு = 2)\n"
        "            அளவி(குறைந்தபட்சம்: 0, அதிகபட்சம்: 100, மதிப்பு: 50, மாறியதால்: நகர்வு = நகர்வு கூட்டு 1)\n"
        "            கீழ்வரி(பட்டியல்: [\"அ\", \"ஆ\"], மாறியதால்: தேர்ந்தது = மெய்)\n"
        "            எச்சரிக்கை(காட்சி_பெயர்: \"திற\", உரை(\"உறுதியா?\"))\n"
        "            பொத்தான்(\"காட்டு\", அழுத்தினால்(திற = ஒப்புதல்))\n"
        "            பொத்தான்(\"எண்ணு\", அழுத்தினால்(எண்ணிக்கை = கூட்டல்(பெயர்.உரைதரவு)))\n"
        "            உரை(அளவு_தேர்வு கூட்டு நகர்வு கூட்டு திரை_அகலம் கூட்டு தேர்ந்தது கூட்டு எண்ணிக்கை கூட்டு கடைசி)\n"
        "        )\n    )\n    வரையறை(\n        அளவு_தேர்வு = 1\n        நகர்வு = 0\n        தேர்ந்தது = பொய்\n"
        "        செயல் கூட்டல்(உ):\n            மொ = 0\n            ஒவ்வொன்றாக எ இல் உ:\n"
        "                மொ = மொ கூட்டு 1\n            திரும்பு மொ\n"
        "        நிகழ்நேர.தரவுபடி(\"குறிப்பு\") {\n            கடைசி = தரவு[\"உரை\"]\n        }\n"
        "    )\n)\n";
    const std::vector<BuildWarning> warnings = translationWarnings(page);
    EXPECT_TRUE(warnings.empty()) << page << "\n" << (warnings.empty() ? "" : warnings[0].word);
}

}  // namespace
