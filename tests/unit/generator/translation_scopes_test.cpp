// What the translator concludes about names before it writes them: the type a
// compound assignment leaves behind, and which names live at program level.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"

namespace {

// The variable holds what the operation gave, not what stood on the right:
// a text that had a number added is still a text, and a number that had a
// text added has become one.
TEST(TranslationTypes, CompoundAssignmentKeepsTheOperationsType) {
    const char* const accepted[] = {
        "s = \"அ\"\ns கூட்டிசேர் 1\nஅச்சிடு s கூட்டு \"ஆ\"\n",
        "s = \"அ\"\ns ஒன்றுசேர் 1\nஅச்சிடு s கூட்டு \"ஆ\"\n",
        "n = 1\nn கூட்டிசேர் \"x\"\nஅச்சிடு n கூட்டு \"y\"\n",
        "செயல் f():\n    s = \"அ\"\n    s கூட்டிசேர் 2\n    திரும்பு s கூட்டு \"ஆ\"\nஅச்சிடு f()\n",
    };
    for (const char* source : accepted) {
        EXPECT_FALSE(translationBox(source).found) << source;
    }
    struct Rejected {
        const char* source;
        int line;
    };
    const Rejected rejected[] = {
        // Still a number after the step: a text cannot be added to it.
        {"n = 1\nn கூட்டிசேர் 2\nஅச்சிடு n கூட்டு \"x\"\n", 3},
        {"n = 1\nn பெருக்குசேர் 2.5\nஅச்சிடு n கழி \"x\"\n", 3},
        // A text joined with a number is a text: it cannot be subtracted from.
        {"n = 1\nn கூட்டிசேர் \"x\"\nஅச்சிடு n கழி 1\n", 3},
    };
    for (const Rejected& c : rejected) {
        const BoxReport box = translationBox(c.source);
        ASSERT_TRUE(box.found) << c.source;
        EXPECT_EQ(box.code, "கெல-303") << c.source;
        EXPECT_EQ(box.line, c.line) << c.source;
    }
}

// A web app's logic section and its handlers run at program level: what they
// assign is shared with every function, and the functions they define are
// written beside the program's other functions.
TEST(TranslationScopes, WebLogicIsProgramLevel) {
    const std::string source =
        "வலைதளம்(தலைமை() குமரி(உரை(\"x\")) வரையறை(\n"
        "    எண்ணிக்கை = 0\n"
        "    செயல் கூட்டு_ஒன்று():\n"
        "        எண்ணிக்கை = எண்ணிக்கை கூட்டு 1\n"
        "        உள்ளே = 1\n"
        "))\n";
    const std::string unit = translate(source);
    const std::size_t function = unit.find("std::any fn_கூட்டு_ஒன்று() {");
    ASSERT_NE(function, std::string::npos);
    EXPECT_LT(function, unit.find("void init_globals() {"));
    const std::string body = unit.substr(function, unit.find("\n}\n", function) - function);
    EXPECT_NE(body.find("std::any v_உள்ளே;"), std::string::npos) << body;
    EXPECT_NE(body.find("global_vars[\"எண்ணிக்கை\"]"), std::string::npos) << body;
    EXPECT_EQ(unit.find("v_எண்ணிக்கை"), std::string::npos);
}

}  // namespace
