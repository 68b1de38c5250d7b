// The types the inference gives expressions, from the types recorded for the
// variables the translation has passed.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "generator/variable_types.h"
#include "parsed_program.h"

namespace {

// The surroundings an expression is typed in. The parameter p is in locals only, while made is
// also in assignedLocals; that difference decides whether the recorded type counts.
struct Inference {
    TypeFacts facts;
    std::map<std::string, bool> locals{{"p", true}, {"made", true}};
    std::map<std::string, bool> assignedLocals{{"made", true}};
    std::map<std::string, bool> structNames{{"புள்ளி", true}};
    bool inStruct = false;
    // How often inferType called back about the self word.
    int selfRefusals = 0;

    Inference() {
        // u is left out on purpose: the cases use it as the variable of unknown type.
        facts.recorded = {{"n", VarType::INTEGER}, {"d", VarType::DECIMAL}, {"s", VarType::STRING},
                          {"t", VarType::TIME},    {"p", VarType::STRING},  {"made", VarType::DECIMAL}};
    }

    // Parses the expression as the right side of an assignment and infers its type. The scope is
    // built on each call, so a test may change inStruct in between; parsed has to outlive the
    // inference, which walks its tree.
    VarType of(const std::string& expression) {
        const ParsedProgram parsed("x = " + expression + "\n");
        const TypeScope scope{facts, locals, assignedLocals, structNames, inStruct,
                              [this](const Expression*) { ++selfRefusals; }};
        return inferType(parsed.firstAssignedValue(), scope);
    }
};

TEST(VariableTypes, TypesOfExpressionsFromThoseOfTheirVariables) {
    struct Case {
        const char* expression;
        VarType type;
    };
    // Some results do not need the operand's type: a comparison is a truth value and a length a
    // whole number even for u. Others do: the same member is a whole number on the time t but
    // anything on the text s.
    const Case cases[] = {
        {"n கூட்டு 1", VarType::INTEGER},
        {"n கூட்டு d", VarType::DECIMAL},
        {"s கூட்டு n", VarType::STRING},
        {"n இணை s", VarType::STRING},
        {"n சமம் u", VarType::BOOLEAN},
        {"u கூட்டு 1", VarType::ANY},  // a variable nothing recorded
        // A parameter holds anything whatever a program-wide name of it
        // holds; a local made by assignment has its recorded type.
        {"p", VarType::ANY},
        {"made", VarType::DECIMAL},
        {"t.ஆண்டு", VarType::INTEGER},
        {"s.ஆண்டு", VarType::ANY},
        {"நீளம்(u)", VarType::INTEGER},
        {"தனிமதிப்பு(d)", VarType::DECIMAL},
        {"புள்ளி(1)", VarType::OBJECT},
        {"பிளவு(s)", VarType::LIST},
        {"u ? s : n", VarType::STRING},
        {"[1]", VarType::LIST},
    };
    Inference inference;
    for (const Case& c : cases) EXPECT_EQ(inference.of(c.expression), c.type) << c.expression;
    // None of the cases holds the self word, so the callback must have stayed silent.
    EXPECT_EQ(inference.selfRefusals, 0);
}

TEST(VariableTypes, TheSelfWordIsAnObjectOnlyInAStructure) {
    Inference inference;
    inference.inStruct = true;
    EXPECT_EQ(inference.of("தான்"), VarType::OBJECT);
    EXPECT_EQ(inference.selfRefusals, 0);
    inference.inStruct = false;
    // Outside a structure only the report counts; the type returned is left unchecked.
    inference.of("தான்");
    EXPECT_EQ(inference.selfRefusals, 1);
}

}  // namespace
