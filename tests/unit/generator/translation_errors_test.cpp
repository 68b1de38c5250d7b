// The semantic errors of translation: each is the catalogue's box at the line
// of the construct at fault, or the catalogue exception where the call
// translation raises one.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"

namespace {

// One source program and the box its translation must give. The code is compared whole, while the
// detail only has to occur somewhere in the title.
struct BoxCase {
    const char* source;
    const char* code;
    // Counted from 1, blank lines included: the source that opens with a newline before its
    // too-large number expects 2.
    int line;
    const char* detail;  // part of the title, "" for none
};

const BoxCase kBoxCases[] = {
    {"அ = 1\nஅச்சிடு அ வகு 0\n", "கெல-301", 2, ""},
    {"அ = 1\nஅச்சிடு அ வகு 0.0\n", "கெல-301", 2, ""},
    {"அ = \"x\"\nஅச்சிடு அ கழி 2.5\n", "கெல-303", 2, ""},
    {"அ = {}\nஅச்சிடு 1 கூட்டு அ\n", "கெல-304", 2, ""},
    {"\nஅச்சிடு 18446744073709551616\n", "கெல-305", 2, ""},
    {"மாறிலி = 1\nமாறிலி = 2\n", "கெல-315", 2, ""},
    {"கட்டமைப்பு க:\n    ரகசிய ர = 1\nப = க()\nப.ர = 2\n", "கெல-321", 4, "'ர'"},
    {"நே = இப்போதுநேரம்()\nஅச்சிடு நே.நொடி\n", "கெல-304", 2, "நேரப் பொருளில் 'நொடி'"},
    {"அ = 5\nஅச்சிடு அ.x\n", "கெல-304", 2, "'.' operator"},
    {"செயல் f(p):\n    p.x = 1\n", "கெல-304", 2, "பண்புகளை மாற்ற முடியாது"},
    {"அச்சிடு 1\nஅச்சிடு self\n", "கெல-325", 2, ""},
    {"செயல் f(a, b):\n    திரும்பு a\nஅச்சிடு f(1, 2, 3)\n", "கெல-331", 3, "'f' 2 உள்ளீடுகளை ஏற்கும், ஆனால் 3"},
    {"செயல் f(மாற்று a):\n    a = 1\nf(2)\n", "கெல-331", 3, "'மாற்று'"},
    {"செயல் f(மாற்று a):\n    a = 1\nf(யாருமில்லை)\n", "கெல-331", 3, "'மாற்று'"},
    {"கட்டமைப்பு க:\n    செயல் துவக்கம்(தான், x):\n        விடு\nப = க()\n", "கெல-331", 4, "'க' 1"},
    {"கட்டமைப்பு க:\n    x = 1\nப = க(5)\n", "கெல-333", 3, "'துவக்கம்()'"},
    {"அ = [1]\nஅ.சேர்(1, 2)\n", "கெல-331", 2, "'.சேர்()'"},
    {"வை(5, 0, 1)\n", "கெல-313", 1, "'வை'"},
    {"அச்சிடு என்னவகை()\n", "கெல-331", 1, "'என்னவகை'"},
    {"செயல் மொத்த_எண்():\n    திரும்பு [1]\n", "கெல-334", 2, "'மொத்த_எண்' ஒரு 'எண்'"},
    {"செயல் பெயர்_உரை():\n    திரும்பு 2.5\n", "கெல-334", 2, "'பெயர்_உரை' ஒரு 'உரை'"},
    {"செயல் எல்லாம்_பட்டியல்():\n    திரும்பு 1\n", "கெல-334", 2, "'எல்லாம்_பட்டியல்' ஒரு 'பட்டியல்'"},
    {"செயல் f(a, a):\n    விடு\n", "கெல-232", 1, "'a'"},
    {"கட்டமைப்பு முனை:\n    அடுத்தது = முனை()\nப = முனை()\n", "கெல-335", 3, "'முனை'"},
    {"நே = இப்போதுநேரம்()\nநே.ஆண்டு = 1\n", "கெல-322", 2, ""},
    {"அ = 1\nஅச்சிடு இல்லாதது(1)\n", "கெல-332", 2, "'இல்லாதது' என்ற செயல் எங்கும் வரையறுக்கப்படவில்லை"},
    {"அ = [1]\nஅ.பறக்கு()\n", "கெல-332", 2, "'பறக்கு'"},
};

TEST(TranslationErrors, AreReportedWithCodeAndLine) {
    for (const BoxCase& c : kBoxCases) {
        const BoxReport box = translationBox(c.source);
        // Without a box there are no fields worth comparing, so this ends the whole test and later
        // rows do not run; the checks below let the loop go on.
        ASSERT_TRUE(box.found) << c.source;
        EXPECT_EQ(box.code, c.code) << c.source;
        EXPECT_EQ(box.line, c.line) << c.source;
        // Searching for "" succeeds at position 0, so a row with no detail accepts any title.
        EXPECT_NE(box.title.find(c.detail), std::string::npos) << c.source << "\n" << box.title;
    }
}

// Has no line field, unlike BoxCase: these cases are judged by the message text alone.
struct RaisedCase {
    const char* source;
    const char* start;   // the message starts with the code
    const char* detail;  // and carries this detail
};

// Each source goes through translationException, not translationBox, so a row moved between the
// two tables would be checked by another route.
const RaisedCase kRaisedCases[] = {
    {"செயல் f():\n    திரும்பு 1\nஅச்சிடு f()()\n", "கெல-399: ", "(Unknown call expression)"},
    {"ஒவ்வொன்றாக i இல் வரம்பு(1, 2, 3):\n    விடு\n", "கெல-331: ", "'வரம்பு' 1 அல்லது 2"},
    {"அச்சிடு நீளம்()\n", "கெல-331: ", "('நீளம்' 1 argument மட்டுமே ஏற்கும்.)"},
    {"அச்சிடு தேதி(1, 2)\n", "கெல-331: ", "'தேதி' 0 அல்லது 1"},
    {"அச்சிடு நேரம்.வினாடிகள்(1)\n", "கெல-331: ", "'நேரம்.வினாடிகள்()'"},
};

TEST(TranslationErrors, CallErrorsRaiseTheCatalogueException) {
    for (const RaisedCase& c : kRaisedCases) {
        const std::string message = translationException(c.source);
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. An empty message gives npos and fails.
        EXPECT_EQ(message.rfind(c.start, 0), 0u) << c.source << "\n" << message;
        EXPECT_NE(message.find(c.detail), std::string::npos) << c.source << "\n" << message;
    }
}

// What a user may name freely is no error at all.
TEST(TranslationErrors, BuiltinAndKeywordNamesAreAccepted) {
    // The first source defines a function under the name of a builtin and calls it; the second
    // uses C++ keywords as variables.
    const char* const sources[] = {
        "செயல் நீளம்(x):\n    திரும்பு x\nஅச்சிடு நீளம்(1)\n",
        "int = 1\nnew = int\nசெயல் pair(_iterable):\n    திரும்பு _iterable\nஅச்சிடு pair(new)\n",
    };
    // An empty message stands for a translation that raised nothing.
    for (const char* source : sources) EXPECT_EQ(translationException(source), "") << source;
}

}  // namespace
