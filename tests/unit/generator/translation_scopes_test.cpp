// What the translator concludes about names before it writes them: the type a
// compound assignment leaves behind, and which names live at program level.
#include <gtest/gtest.h>

#include <string>

#include "generator/generator.h"
#include "lexer/lexer.h"
#include "parser/parser.h"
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
    Lexer lexer(source, kTestSourceName);
    const std::vector<Token> tokens = lexer.tokenize();
    Parser parser(tokens, source, kTestSourceName);
    const Program program = parser.parse();
    Generator g(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source, kTestSourceName);
    g.analyseScopes();
    EXPECT_EQ(g.topLevelAssigned.count("எண்ணிக்கை"), 1u);
    EXPECT_EQ(g.topLevelAssigned.count("உள்ளே"), 0u);
    ASSERT_EQ(g.hoistedFunctions.size(), 1u);
    EXPECT_EQ(g.hoistedFunctions[0]->name.value, "கூட்டு_ஒன்று");
    std::map<std::string, bool> nested;
    const auto body = g.bodyLocalNames(g.hoistedFunctions[0]->body.get(), {}, nested);
    EXPECT_EQ(body.count("எண்ணிக்கை"), 0u);
    EXPECT_EQ(body.count("உள்ளே"), 1u);
}

}  // namespace
