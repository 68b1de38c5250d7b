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
    EXPECT_NE(body.find(" v_உள்ளே = "), std::string::npos) << body;
    EXPECT_EQ(body.find("global_vars[\"உள்ளே\"]"), std::string::npos) << body;
    EXPECT_NE(body.find("global_vars[\"எண்ணிக்கை\"]"), std::string::npos) << body;
    EXPECT_EQ(unit.find("v_எண்ணிக்கை"), std::string::npos);
}

}  // namespace

// A local that can only ever hold whole numbers, or only decimals, is a C++
// number of its own; one that may hold another kind, be read before it is
// assigned, or be handed on as a variable stays a program value.
TEST(TranslationScopes, LocalsHeldInTheirOwnTypeOnlyWhereNothingCanTell) {
    struct Case {
        const char* body;         // the body of f(p), four spaces a level
        const char* declaration;  // how the local x (or the loop's i) is declared
    };
    const Case cases[] = {
        {"x = 1\nx = x கூட்டு 2\nஅச்சிடு x\n", "long long v_x = 0;"},
        {"x = 1.5\nx கழிசேர் p\nx = x வகு p\nஅச்சிடு x\n", "long double v_x = 0;"},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    x = i பெருக்கு 2.0\n    அச்சிடு x\n", "long double v_x = 0;"},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    அச்சிடு [i]\n", "const long long v_i = "},
        // Kinds that disagree, or a value of any kind.
        {"x = 1\nx = 2.5\nஅச்சிடு x\n", "std::any v_x;"},
        {"x = 1\nx = x கூட்டு p\nஅச்சிடு x\n", "std::any v_x;"},
        {"x = 1.5\nx = x கூட்டு p\nஅச்சிடு x\n", "std::any v_x;"},
        // Read where it may not have been assigned: nothing, not 0.
        {"அச்சிடு x\nx = 1\n", "std::any v_x;"},
        {"எனில் p:\n    x = 1\nஅச்சிடு x\n", "std::any v_x;"},
        {"சுற்று p சிறிது 3:\n    x = 1\n    p = p கூட்டு 1\nஅச்சிடு x\n", "std::any v_x;"},
        {"x கூட்டிசேர் 1\nஅச்சிடு x\n", "std::any v_x;"},
        // Handed on as a variable, or seen by a function value.
        {"x = 1\ng(x)\nஅச்சிடு x\n", "std::any v_x;"},
        {"x = 1\nx[0] = 2\n", "std::any v_x;"},
        {"x = 1\nh = y => y கூட்டு x\nஅச்சிடு h(1)\n", "std::any v_x;"},
        {"x = 1\nசெயல் உள்():\n    திரும்பு x\nஅச்சிடு உள்()\n", "std::any v_x;"},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    i = 5\n", "std::any v_i"},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    g(i)\n", "std::any v_i"},
    };
    for (const Case& c : cases) {
        std::string body;
        for (std::size_t start = 0; start < std::string(c.body).size();) {
            const std::string text = c.body;
            const std::size_t end = text.find('\n', start);
            body += "    " + text.substr(start, end + 1 - start);
            start = end + 1;
        }
        const std::string source = "செயல் g(மாற்று y):\n    y = 2\nசெயல் f(p):\n" + body + "f(1)\n";
        const std::string unit = translate(source);
        const std::size_t function = unit.find("std::any fn_f([[");
        ASSERT_NE(function, std::string::npos) << source;
        const std::string text = unit.substr(function, unit.find("\n}\n", function) - function);
        EXPECT_NE(text.find(c.declaration), std::string::npos) << source << "\n" << text;
    }
}
