// The analyses the translation is handed about the whole program, run on
// parsed programs: where names live, which parameters are received without a
// copy, and which functions always give a number of one kind.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "generator/result_kinds.h"
#include "generator/scope_facts.h"
#include "generator/shared_parameters.h"
#include "parsed_program.h"

namespace {

TEST(ScopeFacts, ProgramWideNamesAndTheDefinitionsCallsReach) {
    const ParsedProgram parsed(
        "a = 1\n"
        "செயல் f(p):\n"
        "    b = 2\n"
        "    a = 3\n"
        "    p = 4\n"
        "    செயல் உள்():\n"
        "        c = 5\n"
        "    திரும்பு b\n"
        "எனில் a:\n"
        "    d = 6\n"
        "    செயல் h():\n"
        "        திரும்பு 1\n"
        "செயல் f(q):\n"
        "    திரும்பு q\n");
    const ScopeFacts facts = analyseScopes(parsed.program);
    EXPECT_TRUE(facts.assignedAtTopLevel("a"));
    EXPECT_TRUE(facts.assignedAtTopLevel("d"));  // in a block of the top level
    EXPECT_FALSE(facts.assignedAtTopLevel("b"));
    for (const char* name : {"a", "b", "c", "d", "p"}) EXPECT_TRUE(facts.assignedAnywhere(name)) << name;
    EXPECT_FALSE(facts.assignedAnywhere("q"));

    // The later f replaces the first; h, defined in a block, is hoisted.
    const FunctionDefinitionStatement* first = parsed.function("f");
    const FunctionDefinitionStatement* last = facts.lastDefinition("f");
    ASSERT_NE(last, nullptr);
    EXPECT_NE(last, first);
    EXPECT_EQ(last->params.at(0).name.value, "q");
    const FunctionDefinitionStatement* h = facts.lastDefinition("h");
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(facts.isHoisted(h));
    EXPECT_FALSE(facts.isHoisted(last));
    EXPECT_EQ(facts.lastDefinition("உள்"), nullptr);  // a local of f, not program-wide

    // f's own names: what it assigns that the top level does not, and its
    // nested function, but not its parameter.
    std::map<std::string, bool> nested;
    const std::map<std::string, bool> names = bodyLocalNames(first->body.get(), first->params, facts, nested);
    EXPECT_EQ(names, (std::map<std::string, bool>{{"b", true}, {"உள்", true}}));
    EXPECT_EQ(nested, (std::map<std::string, bool>{{"உள்", true}}));
}

TEST(SharedParameters, ReceivedWithoutACopyWhereTheCalleeCannotTell) {
    struct Case {
        const char* source;  // defines f
        bool writesOnlyItsOwn;
        std::vector<bool> shared;      // f's parameters, when its writes are all known
        std::set<std::string> globals;  // the program-wide variables a call of f may write
    };
    const Case cases[] = {
        {"செயல் f(l):\n    திரும்பு நீளம்(l)\n", true, {true}, {}},
        {"செயல் f(l, m):\n    l = 1\n    திரும்பு m\n", true, {false, true}, {}},
        {"செயல் f(l):\n    l[0] = 1\n", true, {false}, {}},
        {"செயல் f(l):\n    l.சேர்(1)\n", true, {false}, {}},
        {"செயல் r(l):\n    திரும்பு l\nசெயல் f(l):\n    திரும்பு r(l)\n", true, {true}, {}},
        // Something that runs during the call writes program-wide variables:
        // the parameters are shared, and a caller copies what lives in those.
        {"g = 0\nசெயல் w():\n    g = 1\nசெயல் f(l):\n    w()\n    திரும்பு l\n", false, {true}, {"g"}},
        {"g = [0]\nh = []\nசெயல் f(l, m):\n    g[0] = l\n    h.சேர்(m)\n    m = 0\n", false, {true, false},
         {"g", "h"}},
        {"செயல் f(l):\n    மொத்தம் = 0.0\n    மொத்தம் = மொத்தம் கூட்டு l[0]\n    திரும்பு மொத்தம்\nமொத்தம் = 1\n", false,
         {true}, {"மொத்தம்"}},
        // What the scan does not know may write anything.
        {"செயல் f(மாற்று l):\n    திரும்பு l\n", false, {}, {"g", "h", "l", "மொத்தம்", "any"}},
        {"செயல் f(l):\n    செயல் உள்():\n        திரும்பு 1\n    திரும்பு l\n", false, {}, {"g", "h", "l", "மொத்தம்", "any"}},
        {"செயல் f(l):\n    திரும்பு l.நீளம்()\n", false, {}, {"g", "h", "l", "மொத்தம்", "any"}},
    };
    for (const Case& c : cases) {
        const ParsedProgram parsed(c.source);
        const SharingFacts facts =
            sharedParameters(analyseScopes(parsed.program), parsed.functionSignatures, parsed.structNames);
        const FunctionDefinitionStatement* f = parsed.function("f");
        ASSERT_NE(f, nullptr) << c.source;
        EXPECT_EQ(facts.writesOnlyItsOwn(f), c.writesOnlyItsOwn) << c.source;
        for (std::size_t i = 0; i < f->params.size(); ++i) {
            const bool expected = i < c.shared.size() && c.shared[i];
            EXPECT_EQ(facts.isShared(f, i), expected) << c.source << " parameter " << i;
        }
        for (const char* name : {"g", "h", "l", "மொத்தம்", "any"}) {
            EXPECT_EQ(facts.mayWrite(f, name), c.globals.count(name) > 0) << c.source << " writes " << name;
        }
    }
}

// A name that is a structure's calls its constructor, even where a function
// of that name was written: the call may write anything.
TEST(SharedParameters, AConstructorCallKeepsTheCopies) {
    const ParsedProgram parsed("செயல் r(l):\n    திரும்பு l\nசெயல் f(l):\n    திரும்பு r(l)\n");
    const std::map<std::string, bool> structures{{"r", true}};
    const SharingFacts facts = sharedParameters(analyseScopes(parsed.program), parsed.functionSignatures, structures);
    EXPECT_FALSE(facts.writesOnlyItsOwn(parsed.function("f")));
    EXPECT_FALSE(facts.isShared(parsed.function("f"), 0));
}

TEST(ResultKinds, FunctionsWhoseEveryReturnGivesOneKindOfNumber) {
    struct Case {
        const char* body;  // of f(n)
        CppKind kind;
    };
    const Case cases[] = {
        {"எனில் n:\n        திரும்பு 1\n    திரும்பு 2 கூட்டு 3\n", CppKind::INTEGER},
        {"எனில் n:\n        திரும்பு 1.5\n    திரும்பு 2.5\n", CppKind::DECIMAL},
        // A nested function's returns are its own.
        {"செயல் g():\n        திரும்பு \"அ\"\n    திரும்பு 1\n", CppKind::INTEGER},
        {"எனில் n:\n        திரும்பு 1\n    திரும்பு 2.5\n", CppKind::ANY},
        {"திரும்பு n\n", CppKind::ANY},  // a name may hold anything
        {"திரும்பு \"அ\"\n", CppKind::ANY},
        {"எனில் n:\n        திரும்பு 1\n    அச்சிடு n\n", CppKind::ANY},  // its end may be reached
        {"எனில் n:\n        திரும்பு\n    திரும்பு 1\n", CppKind::ANY},
    };
    for (const Case& c : cases) {
        const ParsedProgram parsed(std::string("செயல் f(n):\n    ") + c.body);
        const FunctionDefinitionStatement* f = parsed.function("f");
        ASSERT_NE(f, nullptr) << c.body;
        ResultKinds kinds;
        EXPECT_EQ(kinds.of(f), c.kind) << c.body;
        EXPECT_EQ(kinds.of(f), numberResultKind(f)) << c.body;
    }
}

}  // namespace
