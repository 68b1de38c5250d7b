// The expression grammar: precedence, grouping, prefix and postfix forms,
// literals, lambdas, the conditional and every form of assignment.
#include <gtest/gtest.h>

#include "parse_helpers.h"

namespace {

// One accepted statement and the tree it must give, written as text. Comparing text keeps a row
// short and makes a wrong nesting visible in the failure message.
struct ExpressionCase {
    const char* name;
    // dumpFirst shows just the first statement, so anything a row's source held beyond it would go
    // unchecked.
    const char* source;  // one statement
    const char* dump;
};

// The dump puts the operator before its operands, so brackets show the nesting: 1 கூட்டு 2
// பெருக்கு 3 becomes (கூட்டு 1 (பெருக்கு 2 3)), the product binding tighter. Repeated கழி nests to
// the left, (9 - 3) - 1 = 5, while a chain of = nests to the right. full_ladder names its
// operators from loosest to tightest, so each one ends up inside the right operand of the one
// before. Moving an operator to another precedence level changes that row.
const ExpressionCase kExpressionShapes[] = {
    {"product_before_sum", "அச்சிடு 1 கூட்டு 2 பெருக்கு 3", "(print (கூட்டு 1 (பெருக்கு 2 3)))"},
    {"subtraction_from_the_left", "அச்சிடு 9 கழி 3 கழி 1", "(print (கழி (கழி 9 3) 1))"},
    {"assignment_chain_to_the_right", "அ = ஆ = இ = 1", "(= அ (= ஆ (= இ 1)))"},
    {"full_ladder",
     "அச்சிடு அ அல்லது ஆ மற்றும் இ கூட்டுஇருமை ஈ வேறுஇருமை உ பெருக்குஇருமை ஊ சமம் எ பெரிது ஏ "
     "இடதுஇருமை ஐ கூட்டு ஒ பெருக்கு இல்லை ஓ",
     "(print (அல்லது அ (மற்றும் ஆ (கூட்டுஇருமை இ (வேறுஇருமை ஈ (பெருக்குஇருமை உ (சமம் ஊ (பெரிது எ "
     "(இடதுஇருமை ஏ (கூட்டு ஐ (பெருக்கு ஒ (இல்லை ஓ))))))))))))"},
    {"comparison_words", "அச்சிடு அ பெரிதுசமம் 1 சமமில்லை ஆ சிறிதுசமம் 2",
     "(print (சமமில்லை (பெரிதுசமம் அ 1) (சிறிதுசமம் ஆ 2)))"},
    {"join_and_remainder", "அச்சிடு அ இணை ஆ மீதி 2 வகு 3", "(print (இணை அ (வகு (மீதி ஆ 2) 3)))"},
    {"shift_right", "அச்சிடு அ வலதுஇருமை 2", "(print (வலதுஇருமை அ 2))"},
    {"nested_not", "அச்சிடு இல்லை இல்லை அ", "(print (இல்லை (இல்லை அ)))"},
    {"negation_and_prefixes", "அச்சிடு கழி 5, மிகை அ, குறை ஆ, எதிர்இருமை இ",
     "(print (கழி 5) (மிகை அ) (குறை ஆ) (எதிர்இருமை இ))"},
    {"postfix_chain", "அச்சிடு அ.ஆ(1)[2].இ", "(print (. ([] (call (. அ ஆ) 1) 2) இ))"},
    {"call_arguments_without_commas", "f(1 2, 3)", "(call f 1 2 3)"},
    {"call_without_arguments", "f()", "(call f)"},
    {"grouping_is_not_a_lambda", "அச்சிடு (அ) கூட்டு 1", "(print (கூட்டு (group அ) 1))"},
    {"grouped_lambda_called", "அச்சிடு ((x) => x)(10)", "(print (call (group (lambda (x) x)) 10))"},
    {"grouped_lambda_without_parameters", "f = (() => 1)", "(= f (group (lambda () 1)))"},
    {"arrow_lambda_one_name", "f = x => x கூட்டு 1", "(= f (lambda (x) (கூட்டு x 1)))"},
    {"arrow_lambda_parenthesised", "f = (அ, ஆ) => அ", "(= f (lambda (அ ஆ) அ))"},
    {"arrow_lambda_no_parameters", "f = () => 1", "(= f (lambda () 1))"},
    {"arrow_written_with_greater", "f = x = பெரிது x", "(= f (lambda (x) x))"},
    {"greater_as_string_is_assignment", "x = \"பெரிது\"", "(= x \"பெரிது\")"},
    {"lambda_body_is_a_lambda", "f = a => b => a", "(= f (lambda (a) (lambda (b) a)))"},
    {"vinai_names_by_blanks", "அச்சிடு வினை அ ஆ: அ", "(print (lambda (அ ஆ) அ))"},
    {"vinai_names_by_commas_in_parens", "அச்சிடு வினை (அ, ஆ): ஆ", "(print (lambda (அ ஆ) ஆ))"},
    {"vinai_empty_parens", "அச்சிடு வினை (): 1", "(print (lambda () 1))"},
    {"vinai_no_parameters", "அச்சிடு வினை: 1", "(print (lambda () 1))"},
    {"ternary_words", "அ = ஆ எனில் 1 இல்லைஎனில் 2", "(= அ (? ஆ 1 2))"},
    {"ternary_symbols", "அ = ஆ ? 1 : 2", "(= அ (? ஆ 1 2))"},
    {"ternary_mixed_and_nested", "அ = ஆ ? 1 இல்லைஎனில் இ எனில் 2 : 3", "(= அ (? ஆ 1 (? இ 2 3)))"},
    {"state_member", "காட்சி_நிலை.பட்டி: மெய்", "(set காட்சி_நிலை.பட்டி மெய்)"},
    {"member_assignment", "அ.ஆ = 1", "(set அ.ஆ 1)"},
    {"index_assignment", "ப[1] = 2", "(call _set_index_internal ப 1 2)"},
    {"compound_on_variable", "அ கழிசேர் 2", "(கழிசேர் அ 2)"},
    {"increment_word", "அ ஒன்றுசேர் 1", "(ஒன்றுசேர் அ 1)"},
    {"compound_on_index_reads_and_writes",
     "ப[இ கூட்டு 1] பெருக்குசேர் 3", "(call _set_index_internal ப (கூட்டு இ 1) (பெருக்கு ([] ப (கூட்டு இ 1)) 3))"},
    {"compound_on_member_reads_and_writes", "தான்.எண் ஒன்றுகழி 1", "(set தான்.எண் (கழி (. தான் எண்) 1))"},
    {"compound_bitwise_words", "அ.ஆ வேஇசேர் 1", "(set அ.ஆ (வேறுஇருமை (. அ ஆ) 1))"},
    {"hex_string_is_colour", "அ = \"#FF8800\"", "(= அ (color #FF8800))"},
    {"hash_alone_is_colour", "அ = \"#\"", "(= அ (color #))"},
    {"empty_string", "அ = \"\"", "(= அ \"\")"},
    {"number_kinds", "அச்சிடு 3, 3.5, ௧௨, 50%, 'அ', மெய்", "(print 3 3.5 ௧௨ 50% 'அ' மெய்)"},
    {"list_literals", "அ = [1, [], [2,],]", "(= அ [ 1 [ ] [ 2 ] ])"},
    {"map_repeated_key", "அ = {\"க\": 1, ங: 2, \"க\": 3,}", "(= அ { க: 1 ங: 2 க: 3 })"},
    {"map_over_indented_lines", "அ = {\n    \"க\": 1,\n        ங:\n            2\n}",
     "(= அ { க: 1 ங: 2 })"},
    {"empty_map", "அ = {}", "(= அ { })"},
    {"keywords_as_values", "அ = இப்போதுநேரம்()", "(= அ (call இப்போதுநேரம்))"},
    {"widget_word_without_paren_is_a_name", "அ = உரை", "(= அ உரை)"},
    {"colour_word_member", "அ = நிறம்.சிவப்பு", "(= அ (. நிறம் சிவப்பு))"},
    {"page_word_value", "அ = பக்கம்", "(= அ பக்கம்)"},
};

// Hands one row to each run; the parse itself needs no set-up.
class ExpressionShape : public ::testing::TestWithParam<ExpressionCase> {};

// Parses in the test process, so rows must be legal programs: a syntax error would end the whole
// test run, not fail one row. Rejected inputs belong in the error table, which uses a child. For
// compound assignment the two tables fit together: the tree for ப[இ கூட்டு 1] பெருக்குசேர் 3 holds
// the index expression twice, once to read and once to write, and an index containing a call, as
// in ப[f()], is rejected there with கெல-211.
TEST_P(ExpressionShape, ParsesIntoTheExpectedTree) {
    EXPECT_EQ(dumpFirst(GetParam().source), GetParam().dump);
}

INSTANTIATE_TEST_SUITE_P(Expressions, ExpressionShape, ::testing::ValuesIn(kExpressionShapes),
                         [](const ::testing::TestParamInfo<ExpressionCase>& info) {
                             return std::string(info.param.name);
                         });

// The result points into parsed, which must outlive it. It is null when the first statement is not
// an expression statement, and at(0) throws when the program is empty.
const Expression* firstExpression(const Parsed& parsed) {
    auto* statement = dynamic_cast<ExpressionStatement*>(parsed.program.statements.at(0).get());
    return statement ? statement->expression.get() : nullptr;
}

TEST(ExpressionLines, OperatorsCallsAndLiteralsTakeTheirTokensLine) {
    Parsed parsed = parseSource("அ = {\n  \"க\": f(1),\n  \"ங\": 2 கூட்டு 3}\n");
    // A dynamic_cast of a null pointer gives null again, so the one check below covers both a
    // missing expression and one of another type.
    auto* assignment = dynamic_cast<const AssignmentExpression*>(firstExpression(parsed));
    ASSERT_NE(assignment, nullptr);
    EXPECT_EQ(assignment->line, 1);
    auto* map = dynamic_cast<const MapLiteral*>(assignment->value.get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->line, 1);
    ASSERT_EQ(map->entries.size(), 2u);
    auto* sum = dynamic_cast<const BinaryExpression*>(map->entries[1].second.get());
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->line, 3);
    EXPECT_EQ(sum->op.type, TokenType::OPERATOR);
    EXPECT_EQ(sum->right->line, 3);
    auto* call = dynamic_cast<const CallExpression*>(map->entries[0].second.get());
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->line, 2);
}

// An assignment to an index is turned into a call of _set_index_internal with the list, the index
// and the value as arguments. That call still needs the source line, here 1, for anything reported
// about it later.
TEST(ExpressionLines, IndexAssignmentCallTakesTheWordsLine) {
    Parsed parsed = parseSource("ப[0] = 1\n");
    auto* call = dynamic_cast<const CallExpression*>(firstExpression(parsed));
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->line, 1);
    // The callee name is made by the parser and has no token in the source, so its line stays 0.
    EXPECT_EQ(call->callee->line, 0);
}

// The operator stays a single token with its own type and spelling; it is not split into an
// addition and an assignment when the target is a plain variable. Compare
// compound_on_member_reads_and_writes above, where the tree does spell out the read and the write.
TEST(Expressions, OperatorTokensAreKeptWhole) {
    Parsed parsed = parseSource("அ கூட்டிசேர் 2\n");
    auto* assignment = dynamic_cast<const AssignmentExpression*>(firstExpression(parsed));
    ASSERT_NE(assignment, nullptr);
    EXPECT_EQ(assignment->op.type, TokenType::COMPOUND_ASSIGN);
    EXPECT_EQ(assignment->op.value, "கூட்டிசேர்");
    EXPECT_EQ(assignment->name, "அ");
}

// A string that starts with # becomes a colour node. The # stays part of hexValue, and colorName
// is empty because the colour was given by digits. Code that needs a line for such a node must
// take it from elsewhere, since its own is 0.
TEST(Expressions, ColourExpressionHasNoLineAndKeepsItsText) {
    Parsed parsed = parseSource("அ = \"#00ff00\"\n");
    auto* assignment = dynamic_cast<const AssignmentExpression*>(firstExpression(parsed));
    ASSERT_NE(assignment, nullptr);
    auto* colour = dynamic_cast<const ColorExpression*>(assignment->value.get());
    ASSERT_NE(colour, nullptr);
    EXPECT_TRUE(colour->isHex);
    EXPECT_EQ(colour->hexValue, "#00ff00");
    EXPECT_EQ(colour->colorName, "");
    EXPECT_EQ(colour->line, 0);
}

// The parenthesis decides: உரை followed by "(" builds a widget, while the row
// widget_word_without_paren_is_a_name above shows the bare word read as a name.
TEST(Expressions, WidgetWordBeforeParenthesisIsAWidgetValue) {
    // The "(" may follow on the next line.
    Parsed parsed = parseSource("அ = பொத்தான்\n(\"சரி\")\nf(உரை(\"வணக்கம்\"))\n");
    auto* assignment = dynamic_cast<const AssignmentExpression*>(firstExpression(parsed));
    ASSERT_NE(assignment, nullptr);
    const WidgetNode* button = widgetOf(assignment->value.get());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->kind, "பொத்தான்");
    auto* call = dynamic_cast<const ExpressionStatement*>(parsed.program.statements.at(1).get());
    ASSERT_NE(call, nullptr);
    // Casting to a reference throws std::bad_cast on a wrong type, so the call needs no null check
    // of its own.
    const WidgetNode* text = widgetOf(dynamic_cast<const CallExpression&>(*call->expression).arguments.at(0).get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->kind, "உரை");
}

// At the start of a statement the widget stands directly in the block's list, with no
// ExpressionStatement around it. Code that walks statements therefore meets WidgetNode in two
// places: here, and inside expressions as in the test above.
TEST(Expressions, WholeLineWidgetIsTheStatementItself) {
    Parsed parsed = parseSource("எனில் அ:\n    உரை(\"வணக்கம்\")\n");
    auto* branch = dynamic_cast<const IfStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(branch, nullptr);
    auto* widget = dynamic_cast<const WidgetNode*>(branch->thenBlock->statements.at(0).get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->kind, "உரை");
    EXPECT_EQ(widget->line, 2);
}

}  // namespace
