// Which program variables are held unboxed, as the analysis finds them on a
// parsed program.
#include <gtest/gtest.h>

#include <string>

#include "generator/global_kinds.h"
#include "parsed_program.h"

namespace {

// The analysis of the program `source`, after a function that takes its
// parameter by reference, one that changes the seed `s` and one that reads
// the list `l`.
GlobalKinds analysed(const std::string& source) {
    const ParsedProgram parsed(
        "செயல் g(மாற்று y):\n    y = 2.5\n"
        "செயல் அடுத்து():\n    s = (s பெருக்கு 3877 கூட்டு 29573) மீதி 139968\n    திரும்பு s\n"
        "செயல் படி():\n    திரும்பு l\n" +
        source);
    return globalKinds(parsed.program, analyseScopes(parsed.program),
                       GlobalScope{parsed.functionSignatures, parsed.structNames});
}

TEST(GlobalKinds, KindsEveryAssignmentOfTheProgramAgreesOn) {
    struct Case {
        const char* source;
        CppKind s;  // the seed the function changes
        CppKind x;
    };
    const Case cases[] = {
        {"s = 42\nx = 0.5\nஅச்சிடு அடுத்து()\nx கூட்டிசேர் s\n", CppKind::INTEGER, CppKind::DECIMAL},
        // Two globals read each other; a seed read in a formula at the top.
        {"s = 1\nx = s கூட்டு 1\nx = x பெருக்கு s\n", CppKind::INTEGER, CppKind::INTEGER},
        // Another kind somewhere: at the top, in the function, by a compound word.
        {"s = 42\nx = 1\nx = \"அ\"\ns = 0.5\n", CppKind::ANY, CppKind::ANY},
        {"s = 42.0\nx = 1\n", CppKind::DECIMAL, CppKind::INTEGER},
        {"s = 42\nx = 1\nx வகுசேர் 2.0\n", CppKind::INTEGER, CppKind::ANY},
        {"s = 42\nx = [1]\n", CppKind::INTEGER, CppKind::ANY},
        // The first value stands at the top; later ones may be anywhere.
        {"x = 1\nஎனில் மெய்:\n    x = 2\nx கூட்டிசேர் 1\n", CppKind::ANY, CppKind::INTEGER},
    };
    for (const Case& c : cases) {
        const GlobalKinds kinds = analysed(c.source);
        EXPECT_EQ(kinds.kindOf("s"), c.s) << c.source;
        EXPECT_EQ(kinds.kindOf("x"), c.x) << c.source;
    }
}

// Every way a global may be read before its value, or reached where the
// scan cannot follow it, keeps it in a std::any.
TEST(GlobalKinds, GlobalsReachedOtherwiseStayBoxed) {
    const char* const sources[] = {
        // Read, or a function that reads it run, before its first value.
        "அச்சிடு x\nx = 1\n",
        "l = அடுத்து()\nx = 1\n",
        "x = அடுத்து()\n",
        "f = அடுத்து\nx = 1\n",
        "எனில் மெய்:\n    x = 1\nஅச்சிடு x\n",
        // Handed on as a variable, or seen by a function value.
        "x = 1\ng(x)\n",
        "x = 1\nx[0] = 2\n",
        "x = 1\nh = z => z கூட்டு x\n",
        "x = 1\nஒவ்வொன்றாக x இல் வரம்பு(3):\n    அச்சிடு x\n",
        "x = 1\nமுயற்சி:\n    அச்சிடு 1\nபிடி (x):\n    அச்சிடு x\n",
        "x = 1\nகட்டமைப்பு பை:\n    x = 0\n",
        "x = 1\nகட்டமைப்பு பை:\n    செயல் மதிப்பு_தா(தான்):\n        திரும்பு x\n",
        // The name of a parameter, a function, or what the run time reads.
        "y = 1\n",
        "படி = 1\n",
        "காட்சி_நிலை = 1\n",
        // An assignment inside an expression.
        "x = 1\nஅச்சிடு (x = 2)\n",
    };
    for (const char* source : sources) {
        const GlobalKinds kinds = analysed(source);
        for (const char* name : {"x", "y", "படி", "காட்சி_நிலை"}) {
            EXPECT_EQ(kinds.kindOf(name), CppKind::ANY) << name << " in " << source;
        }
    }
}

// A global mentioned by a nested function, and a program holding a statement
// the scan does not know or setting variables by name, hold nothing unboxed.
TEST(GlobalKinds, NothingReachedByCodeTheScanDoesNotFollow) {
    EXPECT_EQ(analysed("s = 1\nசெயல் வெளி():\n    செயல் உள்():\n        திரும்பு s\n    திரும்பு உள்()\n")
                  .kindOf("s"),
              CppKind::ANY);
    EXPECT_TRUE(analysed("s = 1\nx = 2\nஅச்சிடு 50%\n").globals.empty());
    EXPECT_TRUE(analysed("s = 1\nx = 2\nசெயல் h():\n    காட்சி_நிலை.x: \"அ\"\n").globals.empty());
}

}  // namespace
