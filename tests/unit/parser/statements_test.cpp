// Tree shapes of statements and blocks, and the source line of every
// statement.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

// One row of the parameterised test below. The source is a whole program and goes through the
// parser unchanged, so its indentation and line feeds are part of the case.
struct ShapeCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but ASCII letters, digits and underscores.
    const char* name;
    const char* source;
    const char* dump;  // the whole program, one statement per line
};

// Top-level statements each end in a line feed, while statements inside a block are joined by "; "
// within braces. Some shapes differ from the source order: in switch_cases_and_default the default
// stands between cases 1 and 2 but is dumped last. An else-if becomes an if nested in the else
// place, so if_else_chain gives three nested ifs. An enum leaves no node, yet its first member is
// replaced by its number, which is why உள்.க is dumped as 0. A catch without a name, with or
// without empty parentheses, binds பிழை.
const ShapeCase kStatementShapes[] = {
    {"empty_program", "", ""},
    {"comments_only", "ஃ ஒரு குறிப்பு\nஃ இன்னொன்று\n", ""},
    {"print_three_values", "அச்சிடு 1, \"இரண்டு\", மூன்று\n", "(print 1 \"இரண்டு\" மூன்று)\n"},
    {"if_without_else", "எனில் அ:\n    அச்சிடு 1\n", "(if அ {(print 1)})\n"},
    {"if_else_chain",
     "எனில் அ சமம் 1:\n    அச்சிடு 1\nஇல்லைஎனில் அ சமம் 2:\n    அச்சிடு 2\n"
     "இல்லைஎனில் அ சமம் 3:\n    அச்சிடு 3\nஇல்லை:\n    அச்சிடு 4\n",
     "(if (சமம் அ 1) {(print 1)} (if (சமம் அ 2) {(print 2)} (if (சமம் அ 3) {(print 3)} "
     "{(print 4)})))\n"},
    {"while_loop", "சுற்று அ சிறிது 3:\n    அ ஒன்றுசேர் 1\n", "(while (சிறிது அ 3) {(ஒன்றுசேர் அ 1)})\n"},
    {"for_over_range", "ஒவ்வொன்றாக எ இல் வரம்பு(1, 10):\n    அச்சிடு எ\n",
     "(for எ (call வரம்பு 1 10) {(print எ)})\n"},
    {"for_with_keyword_variable", "ஒவ்வொன்றாக வகை இல் ப:\n    விடு\n", "(for வகை ப {(pass)})\n"},
    {"switch_cases_and_default",
     "தேர்வு அ:\n    நிலை 1:\n        அச்சிடு 1\n\n    மற்றவை:\n        அச்சிடு 0\n    நிலை 2:\n"
     "        அச்சிடு 2\n",
     "(switch அ (case 1 {(print 1)}) (case 2 {(print 2)}) (default {(print 0)}))\n"},
    {"switch_default_only", "தேர்வு அ:\n    மற்றவை:\n        விடு\n", "(switch அ (default {(pass)}))\n"},
    {"try_default_error_name", "முயற்சி:\n    f()\nபிடி:\n    அச்சிடு பிழை\n",
     "(try {(call f)} பிழை {(print பிழை)})\n"},
    {"try_empty_parens", "முயற்சி:\n    f()\nபிடி():\n    விடு\n", "(try {(call f)} பிழை {(pass)})\n"},
    {"try_named_error", "முயற்சி:\n    f()\nபிடி(தவறு):\n    அச்சிடு தவறு\n",
     "(try {(call f)} தவறு {(print தவறு)})\n"},
    {"wait_and_refresh", "காத்திரு 500\nபுதுப்பி()\n", "(wait 500)\n(refresh)\n"},
    {"loop_control", "சுற்று மெய்:\n    எனில் அ:\n        நிறுத்து\n    தொடர்\n",
     "(while மெய் {(if அ {(break)}); (continue)})\n"},
    {"break_in_switch_inside_loop", "சுற்று மெய்:\n    தேர்வு அ:\n        நிலை 1:\n            நிறுத்து\n",
     "(while மெய் {(switch அ (case 1 {(break)}))})\n"},
    {"enum_leaves_no_node", "வகை வண்ணம்:\n    சிவப்பு\nஅச்சிடு 1\n", "(print 1)\n"},
    {"function_word_assigned", "செயல் = 5\n", "(= செயல் 5)\n"},
    {"enum_word_not_before_name", "வகை = 3\n", "(= வகை 3)\n"},
    {"function_body_if_then_print",
     "செயல் f(அ):\n    எனில் அ:\n        அச்சிடு 1\n    அச்சிடு 2\n",
     "(fn f (அ) {(if அ {(print 1)}); (print 2)})\n"},
    {"function_body_two_loops",
     "செயல் f():\n    சுற்று அ:\n        விடு\n    சுற்று ஆ:\n        விடு\n    திரும்பு\n",
     "(fn f () {(while அ {(pass)}); (while ஆ {(pass)}); (return)})\n"},
    {"return_value", "செயல் f():\n    திரும்பு 1 கூட்டு 2\n", "(fn f () {(return (கூட்டு 1 2))})\n"},
    {"enum_inside_block", "எனில் அ:\n    வகை உள்:\n        க\n    அச்சிடு உள்.க\n", "(if அ {(print 0)})\n"},
    {"statements_separated_by_semicolon", "அ = 1;ஆ = 2\n", "(= அ 1)\n(= ஆ 2)\n"},
    {"last_line_without_line_feed", "எனில் அ:\n    அச்சிடு 1", "(if அ {(print 1)})\n"},
};

// Needs no members, since the base class supplies GetParam() and every test starts from its own
// row.
class StatementShape : public ::testing::TestWithParam<ShapeCase> {};

// The whole dump is compared, so a missing statement, an extra one or a lost final line feed fails
// the row as much as a wrong tree does.
TEST_P(StatementShape, ParsesIntoTheExpectedTree) {
    EXPECT_EQ(dumpSource(GetParam().source), GetParam().dump);
}

// Registers one test per row, so a failing shape is reported alone and can be run alone with a
// filter. A new row in the table is picked up without any change here.
INSTANTIATE_TEST_SUITE_P(Statements, StatementShape, ::testing::ValuesIn(kStatementShapes),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             // Without this generator the tests would be named by row index, and
                             // inserting a row would rename those after it.
                             return std::string(info.param.name);
                         });

// The dump shows a tree as text; this test looks at the pointer itself, which code walking the
// tree has to test before following it.
TEST(Statements, IfWithoutElseHasNullElseBranch) {
    Parsed parsed = parseSource("எனில் அ:\n    விடு\n");
    // The pointer is borrowed from the statement list, so parsed must stay alive while node is
    // used. at() throws on an empty list, which the framework reports as a failure instead of
    // reading past the end.
    auto* node = dynamic_cast<IfStatement*>(parsed.program.statements.at(0).get());
    // An assertion that ends the test, because the next line dereferences the pointer.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->elseBranch, nullptr);
}

// Covers two optional parts that are marked by a null pointer: the value of a return, and the
// default block of a switch. The function is statement 0 and the switch is statement 1.
TEST(Statements, BareReturnAndMissingDefaultAreNull) {
    Parsed parsed = parseSource("செயல் f():\n    திரும்பு\nதேர்வு அ:\n    நிலை 1:\n        விடு\n");
    auto* function = dynamic_cast<FunctionDefinitionStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(function, nullptr);
    auto* ret = dynamic_cast<ReturnStatement*>(function->body->statements.at(0).get());
    ASSERT_NE(ret, nullptr);
    // Null stands for a return without an expression; with a value, as in the return_value row,
    // the tree holds that expression here.
    EXPECT_EQ(ret->value, nullptr);
    auto* sw = dynamic_cast<SwitchStatement*>(parsed.program.statements.at(1).get());
    ASSERT_NE(sw, nullptr);
    // The switch has one case and no default, so null is told apart from a default block that
    // exists.
    EXPECT_EQ(sw->defaultBlock, nullptr);
}

// Later stages report errors at a statement's line; none may keep 0.
TEST(Statements, EveryStatementCarriesItsLine) {
    // The number after each piece is the line on which that text stands in the joined source. Each
    // piece holds exactly one line feed, so adding a line shifts the later numbers and the
    // expectations below.
    const std::string source =
        "அச்சிடு 1\n"             // 1
        "அ = 2\n"                 // 2
        "f(அ)\n"                  // 3
        "எனில் அ:\n"              // 4
        "    விடு\n"              // 5
        "இல்லைஎனில் ஆ:\n"         // 6
        "    காத்திரு 1\n"        // 7
        "சுற்று அ:\n"             // 8
        "    நிறுத்து\n"          // 9
        "செயல் g():\n"            // 10
        "    திரும்பு 1\n"        // 11
        "கட்டமைப்பு க:\n"         // 12
        "    x = 1\n"             // 13
        "வடிவமைப்பு வ:\n"         // 14
        "    செயல் m(தான்)\n"     // 15
        "புதுப்பி()\n";           // 16
    Parsed parsed = parseSource(source);
    // A reference into parsed, not a copy, so the nodes keep their single owner.
    const StatementList& s = parsed.program.statements;
    // Stops the test on a wrong count, since the loop below runs to s.size() and a tenth statement
    // would read past the nine expected lines.
    ASSERT_EQ(s.size(), 9u);
    const int expected[] = {1, 2, 3, 4, 8, 10, 12, 14, 16};
    // On a mismatch the dump tells which statement has the wrong line, as the index alone would
    // say little.
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i]->line, expected[i]) << dumpStatement(s[i].get());

    auto* chain = dynamic_cast<IfStatement*>(s[3].get());
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->thenBlock->statements.at(0)->line, 5);
    auto* elseIf = dynamic_cast<IfStatement*>(chain->elseBranch.get());
    ASSERT_NE(elseIf, nullptr);
    EXPECT_EQ(elseIf->line, 6);
    EXPECT_EQ(elseIf->thenBlock->statements.at(0)->line, 7);
    auto* loop = dynamic_cast<WhileStatement*>(s[4].get());
    EXPECT_EQ(loop->body->statements.at(0)->line, 9);
    auto* function = dynamic_cast<FunctionDefinitionStatement*>(s[5].get());
    EXPECT_EQ(function->body->statements.at(0)->line, 11);
    auto* structure = dynamic_cast<StructDefinitionStatement*>(s[6].get());
    EXPECT_EQ(structure->fields.at(0)->line, 13);
}

// Four forms that stand as statements but are expressions in the tree: a call, and assignments to
// a name, a member and an index.
TEST(Statements, ExpressionStatementsWrapCallsAndAssignments) {
    Parsed parsed = parseSource("f(1)\nஅ = 1\nஅ.ஆ = 2\nப[0] = 3\n");
    const StatementList& s = parsed.program.statements;
    ASSERT_EQ(s.size(), 4u);
    // Checks the shared wrapper first, so the casts further down can go straight to the wrapped
    // expression.
    for (const StatementPtr& statement : s) {
        auto* wrapped = dynamic_cast<ExpressionStatement*>(statement.get());
        ASSERT_NE(wrapped, nullptr);
        ASSERT_NE(wrapped->expression, nullptr);
    }
    // The wrapper is the same for all four, so the kind of statement shows in the type of the
    // expression it holds.
    EXPECT_NE(dynamic_cast<CallExpression*>(dynamic_cast<ExpressionStatement*>(s[0].get())->expression.get()),
              nullptr);
    EXPECT_NE(dynamic_cast<AssignmentExpression*>(
                  dynamic_cast<ExpressionStatement*>(s[1].get())->expression.get()),
              nullptr);
    EXPECT_NE(dynamic_cast<SetMemberExpression*>(
                  dynamic_cast<ExpressionStatement*>(s[2].get())->expression.get()),
              nullptr);
    // Assignment to an index has no node type of its own here: it becomes a call whose arguments
    // are the object, the index and the value, so ப[0] = 3 gives ப, 0 and 3.
    EXPECT_EQ(dumpStatement(s[3].get()), "(call _set_index_internal ப 0 3)");
}

}  // namespace
