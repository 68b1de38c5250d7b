// Which parameters only ever receive one kind of number, and the kinds of
// functions' results once the kinds of the names they read are known.
#include <gtest/gtest.h>

#include <string>

#include "generator/parameter_kinds.h"
#include "generator/result_kinds.h"
#include "parsed_program.h"

namespace {

// The kinds of f's parameters a and b in `source`, which defines f.
struct AnalysedCalls {
    ParsedProgram parsed;
    ParameterKinds kinds;

    explicit AnalysedCalls(const std::string& source) : parsed(source) {
        kinds = parameterKinds(parsed.program, analyseScopes(parsed.program),
                               GlobalScope{parsed.functionSignatures, parsed.structNames});
    }
    CppKind of(std::size_t index) const { return kinds.of(parsed.function("f"), index); }
};

TEST(ParameterKinds, KindsEveryCallPassesByItsForm) {
    struct Case {
        const char* source;
        CppKind a;
        CppKind b;
    };
    const char* const f = "செயல் f(a, b):\n    திரும்பு a பெருக்கு b\n";
    const Case cases[] = {
        {"அச்சிடு f(1.0, 2)\nஅச்சிடு f(0.5, 3 கூட்டு 4)\n", CppKind::DECIMAL, CppKind::INTEGER},
        // Calls from a function, and from f itself, count too.
        {"செயல் g(x):\n    திரும்பு f(1.5, x)\nஅச்சிடு g(1)\n", CppKind::DECIMAL, CppKind::ANY},
        {"அச்சிடு f(1, 2)\nஅச்சிடு f(1.0, \"அ\")\n", CppKind::ANY, CppKind::ANY},
        {"x = 2.0\nஅச்சிடு f(x, 1)\n", CppKind::ANY, CppKind::INTEGER},  // a name may hold anything
        // f reached another way than by a call of its name, or never called.
        {"h = f\nஅச்சிடு f(1.0, 2)\n", CppKind::ANY, CppKind::ANY},
        {"அச்சிடு [f]\nஅச்சிடு f(1.0, 2)\n", CppKind::ANY, CppKind::ANY},
        {"அச்சிடு 1\n", CppKind::ANY, CppKind::ANY},
    };
    for (const Case& c : cases) {
        const AnalysedCalls analysed(std::string(f) + c.source);
        EXPECT_EQ(analysed.of(0), c.a) << c.source;
        EXPECT_EQ(analysed.of(1), c.b) << c.source;
    }
}

// A parameter the body changes, hands on as a variable, or lets a function
// value see, or one received by reference, may hold any value.
TEST(ParameterKinds, ParametersTheBodyOnlyReads) {
    const char* const bodies[] = {
        "a = a கூட்டு 1\n",
        "a கூட்டிசேர் 1\n",
        "a.சேர்(1)\n",
        "h = z => z கூட்டு a\n",
        "மாற்றுக(a)\n",
    };
    for (const char* body : bodies) {
        const AnalysedCalls analysed(std::string("செயல் மாற்றுக(மாற்று y):\n    y = 2\nசெயல் f(a, b):\n    ") + body +
                                     "    திரும்பு b\nஅச்சிடு f(1.0, 2.0)\n");
        EXPECT_EQ(analysed.of(0), CppKind::ANY) << body;
        EXPECT_EQ(analysed.of(1), CppKind::DECIMAL) << body;
    }
    const AnalysedCalls byReference("செயல் f(மாற்று a, b):\n    திரும்பு b\nஅச்சிடு f(1.0, 2.0)\n");
    EXPECT_EQ(byReference.of(0), CppKind::ANY);
}

// With the kinds of its parameter and of a program variable known, the
// result of a formula of both is known too.
TEST(ResultKinds, FormulaOfNamesOfKnownKinds) {
    const ParsedProgram parsed("செயல் f(p):\n    திரும்பு p பெருக்கு s வகு 139968\n");
    const FunctionDefinitionStatement* f = parsed.function("f");
    ASSERT_NE(f, nullptr);
    auto known = [](const std::string& name) {
        if (name == "p") return CppKind::DECIMAL;
        return name == "s" ? CppKind::INTEGER : CppKind::ANY;
    };
    EXPECT_EQ(numberResultKind(f), CppKind::ANY);
    EXPECT_EQ(numberResultKind(f, known), CppKind::DECIMAL);
    EXPECT_EQ(numberResultKind(f, [](const std::string& name) {
                  return name == "s" ? CppKind::INTEGER : CppKind::ANY;
              }),
              CppKind::ANY);
}

}  // namespace
