// Which locals of a function body are held unboxed, as the analysis finds them
// on the parsed body, and the kinds of values it reads off expressions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generator/unboxed_locals.h"
#include "generator/value_kinds.h"
#include "parsed_program.h"

namespace {

// Indents a body written at column 0 by one level.
std::string indented(const std::string& body) {
    std::string text;
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t end = body.find('\n', start);
        text += "    " + body.substr(start, end + 1 - start);
        start = end + 1;
    }
    return text;
}

// The analysis of f(p)'s body, with x and y as its own locals; g takes its
// parameter by reference.
struct AnalysedBody {
    ParsedProgram parsed;
    UnboxedFacts facts;

    explicit AnalysedBody(const std::string& body, const std::string& more = "")
        : parsed("செயல் g(மாற்று y):\n    y = 2\nசெயல் f(p):\n" + indented(body) + more) {
        const FunctionDefinitionStatement* f = parsed.function("f");
        EXPECT_NE(f, nullptr);
        const std::map<std::string, bool> locals{{"p", true}};
        const std::map<std::string, bool> localFunctions;
        facts = unboxedLocals(f ? f->body.get() : nullptr, {"x", "y"},
                              UnboxedScope{parsed.functionSignatures, parsed.structNames, locals, localFunctions});
    }

    // Whether the first loop of the body counts in a long long.
    bool firstLoopUnboxed() const {
        for (const StatementPtr& s : parsed.function("f")->body->statements) {
            if (const ForStatement* loop = as<ForStatement>(s.get())) return facts.countsUnboxed(loop);
        }
        return false;
    }
};

TEST(UnboxedLocals, KindsTheAssignmentsAgreeOn) {
    struct Case {
        const char* body;
        CppKind x;
        CppKind y;
    };
    const Case cases[] = {
        {"x = 1\nx = x கூட்டு 2\nஅச்சிடு x\n", CppKind::INTEGER, CppKind::ANY},
        {"x = 1.5\nx கழிசேர் p\n", CppKind::DECIMAL, CppKind::ANY},
        // Each reads the other: both settle together.
        {"x = 0\ny = 0\nx = y கூட்டு 1\ny = x பெருக்கு 2\n", CppKind::INTEGER, CppKind::INTEGER},
        {"x = 0\ny = x கூட்டு 0.5\n", CppKind::INTEGER, CppKind::DECIMAL},
        // Kinds that disagree, or any value.
        {"x = 1\nx = 2.5\n", CppKind::ANY, CppKind::ANY},
        {"x = 1\nx = x கூட்டு p\n", CppKind::ANY, CppKind::ANY},
        {"x = \"அ\"\n", CppKind::ANY, CppKind::ANY},
        // Locals that only wait on each other hold any value.
        {"x = 0\ny = 0\nx = y\ny = x\n", CppKind::INTEGER, CppKind::INTEGER},
        // Read where it may not have been assigned.
        {"அச்சிடு x\nx = 1\n", CppKind::ANY, CppKind::ANY},
        {"எனில் p:\n    x = 1\nஅச்சிடு x\n", CppKind::ANY, CppKind::ANY},
        {"x கூட்டிசேர் 1\n", CppKind::ANY, CppKind::ANY},
        // Handed on as a variable, or seen by a function value.
        {"x = 1\ng(x)\n", CppKind::ANY, CppKind::ANY},
        {"x = 1\nx[0] = 2\n", CppKind::ANY, CppKind::ANY},
        {"x = 1\nh = z => z கூட்டு x\n", CppKind::ANY, CppKind::ANY},
        {"x = 1\nசெயல் உள்():\n    திரும்பு x\n", CppKind::ANY, CppKind::ANY},
        // An assignment inside an expression leaves its value behind.
        {"x = 1\nஅச்சிடு (x = 2)\n", CppKind::ANY, CppKind::ANY},
    };
    for (const Case& c : cases) {
        const AnalysedBody analysed(c.body);
        EXPECT_EQ(analysed.facts.kindOf("x"), c.x) << c.body;
        EXPECT_EQ(analysed.facts.kindOf("y"), c.y) << c.body;
        EXPECT_EQ(analysed.facts.kindOf("p"), CppKind::ANY) << c.body;
    }
}

TEST(UnboxedLocals, CountingLoopsWhoseBodyOnlyReadsTheVariable) {
    struct Case {
        const char* body;
        bool loopUnboxed;
        CppKind x;
    };
    const Case cases[] = {
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    x = i பெருக்கு 2\n    அச்சிடு [i]\n", true, CppKind::INTEGER},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    x = i பெருக்கு 2.0\n", true, CppKind::DECIMAL},
        // Written, or handed on as a variable: the loop holds any value, and
        // so does what is computed from its variable.
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    i = 5\n    x = i\n", false, CppKind::ANY},
        {"ஒவ்வொன்றாக i இல் வரம்பு(3):\n    g(i)\n    x = i\n", false, CppKind::ANY},
        // Not a count, or a loop whose variable is a local of the function.
        {"ஒவ்வொன்றாக i இல் [1, 2]:\n    x = 1\n", false, CppKind::INTEGER},
        {"ஒவ்வொன்றாக p இல் வரம்பு(3):\n    அச்சிடு p\n", false, CppKind::ANY},
    };
    for (const Case& c : cases) {
        const AnalysedBody analysed(c.body);
        EXPECT_EQ(analysed.firstLoopUnboxed(), c.loopUnboxed) << c.body;
        EXPECT_EQ(analysed.facts.kindOf("x"), c.x) << c.body;
    }
}

// The count of a list is a whole number only while the name is the
// built-in's.
TEST(UnboxedLocals, LengthIsWholeOnlyAsTheBuiltin) {
    EXPECT_EQ(AnalysedBody("x = நீளம்([1, 2])\n").facts.kindOf("x"), CppKind::INTEGER);
    const AnalysedBody shadowed("x = நீளம்([1, 2])\n", "செயல் நீளம்(l):\n    திரும்பு \"அ\"\n");
    EXPECT_EQ(shadowed.facts.kindOf("x"), CppKind::ANY);
}

// A call of a function known to give a decimal gives a decimal; any other
// call any value.
TEST(UnboxedLocals, CallsOfFunctionsOfKnownResults) {
    const ParsedProgram parsed("செயல் f(p):\n    x = h(1)\n    y = k(1)\n    திரும்பு x\n");
    const std::map<std::string, bool> locals{{"p", true}};
    const std::map<std::string, bool> localFunctions;
    const auto callKind = [](const std::string& name) { return name == "h" ? CppKind::DECIMAL : CppKind::ANY; };
    const BlockStatement* body = parsed.function("f")->body.get();
    const UnboxedFacts known = unboxedLocals(
        body, {"x", "y"}, UnboxedScope{parsed.functionSignatures, parsed.structNames, locals, localFunctions, callKind});
    EXPECT_EQ(known.kindOf("x"), CppKind::DECIMAL);
    EXPECT_EQ(known.kindOf("y"), CppKind::ANY);
    const UnboxedFacts unknown =
        unboxedLocals(body, {"x", "y"}, UnboxedScope{parsed.functionSignatures, parsed.structNames, locals, localFunctions});
    EXPECT_EQ(unknown.kindOf("x"), CppKind::ANY);
}

// Nothing is unboxed in a body holding what the scan does not know, however
// plain its other locals are.
TEST(UnboxedLocals, NothingWhereTheScanMeetsTheUnknown) {
    const AnalysedBody analysed("x = 1\nஒவ்வொன்றாக i இல் வரம்பு(3):\n    அச்சிடு i\nஅச்சிடு 50%\n");
    EXPECT_TRUE(analysed.facts.locals.empty());
    EXPECT_TRUE(analysed.facts.loops.empty());
}

// n is a whole number, d a decimal, a any value; the count of a list asks
// for kLengthCall.
CppKind knownKind(const std::string& name) {
    if (name == "n") return CppKind::INTEGER;
    if (name == "d") return CppKind::DECIMAL;
    if (name == kLengthCall) return CppKind::INTEGER;
    return CppKind::ANY;
}

TEST(ValueKinds, KindAndFailureOfExpressionForms) {
    struct Case {
        const char* expression;
        CppKind kind;
        bool cannotFail;
    };
    const Case cases[] = {
        {"n கூட்டு 1", CppKind::INTEGER, false},  // may overflow
        {"n கூட்டு 1.5", CppKind::DECIMAL, true},
        {"(d பெருக்கு n)", CppKind::DECIMAL, true},
        {"d கழி a", CppKind::DECIMAL, false},
        {"d கூட்டு a", CppKind::ANY, false},  // may join a text
        {"n வகு 2", CppKind::INTEGER, true},
        {"n மீதி 0", CppKind::INTEGER, false},
        {"n வகு n", CppKind::INTEGER, false},
        {"n சிறிது d", CppKind::BOOLEAN, true},
        {"a சமம் 1", CppKind::BOOLEAN, false},
        {"குறை d", CppKind::DECIMAL, false},
        {"நீளம்(a)", CppKind::INTEGER, false},
        {"\"அ\"", CppKind::TEXT, true},
        {"a", CppKind::ANY, true},
        {"[n]", CppKind::ANY, false},
    };
    for (const Case& c : cases) {
        const ParsedProgram parsed(std::string("x = ") + c.expression + "\n");
        const Expression* value = parsed.firstAssignedValue();
        ASSERT_NE(value, nullptr) << c.expression;
        EXPECT_EQ(valueKind(value, knownKind), c.kind) << c.expression;
        EXPECT_EQ(cannotFail(value, knownKind), c.cannotFail) << c.expression;
    }
}

TEST(ValueKinds, CompoundWordsAndTheOperationsTheyApply) {
    EXPECT_EQ(compoundOperation("கூட்டிசேர்"), "கூட்டு");
    EXPECT_EQ(compoundOperation("%="), "மீதி");
    EXPECT_EQ(compoundOperation("இடதுஇருமைசேர்"), "");
    EXPECT_EQ(operationKind("கூட்டு", kPendingKind, CppKind::INTEGER), kPendingKind);
    EXPECT_EQ(operationKind("இணை", kPendingKind, CppKind::INTEGER), CppKind::TEXT);
    EXPECT_EQ(operationKind("கூட்டுஇருமை", CppKind::INTEGER, CppKind::INTEGER), CppKind::INTEGER);
    EXPECT_EQ(operationKind("கூட்டுஇருமை", CppKind::DECIMAL, CppKind::INTEGER), CppKind::ANY);
}

}  // namespace
