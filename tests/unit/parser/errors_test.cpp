// Every syntax error of the core language: its catalogue code, the line it is
// reported at, and the source line the box shows.
#include <gtest/gtest.h>

#include "error_codes.h"
#include "parse_helpers.h"

namespace {

// One row of the table below: the program text, and the code and line its error box must show. The
// fields are filled by position, so a new row has to keep this order.
struct ErrorCase {
    // Becomes the last part of the test's name, so it must be unique in the table and use just
    // ASCII letters, digits and underscores, as GoogleTest demands of parameter names.
    const char* name;
    const char* source;
    const char* code;
    // Counted from 1. It serves twice: as the line number expected in the box, and through lineOf
    // as the choice of the source text the box must quote.
    int line;
};

std::string lineOf(const std::string& source, int line) {
    std::vector<std::string> lines = splitLines(source);
    return line >= 1 && line <= static_cast<int>(lines.size()) ? lines[line - 1] : "";
}

const ErrorCase kErrorCases[] = {
    {"indent_without_block", "அச்சிடு 1\n    அச்சிடு 2\n", "கெல-111", 2},
    {"lone_name", "அ = 1\nஅ\n", "கெல-201", 2},
    {"lone_number_in_block", "எனில் அ:\n    5\n", "கெல-201", 2},
    {"lone_operation", "அ கூட்டு 1\n", "கெல-201", 1},
    {"print_without_value", "அச்சிடு\n", "கெல-201", 1},
    {"wait_without_value", "காத்திரு\n", "கெல-201", 1},
    {"break_outside_loop", "நிறுத்து\n", "கெல-201", 1},
    {"continue_in_function_inside_loop", "சுற்று மெய்:\n    செயல் f():\n        தொடர்\n", "கெல-201", 3},
    {"break_in_switch_outside_loop", "தேர்வு அ:\n    நிலை 1:\n        நிறுத்து\n", "கெல-201", 3},
    {"argument_after_trailing_comma", "f(1, )\n", "கெல-201", 1},
    {"compound_word_without_value", "அ ஒன்றுசேர்\n", "கெல-201", 1},
    {"operator_where_operand_due", "அ = பெருக்கு 2\n", "கெல-201", 1},
    {"double_paren_arrow_is_no_lambda", "f = ((x)) => 1\n", "கெல-201", 1},
    {"statement_after_colon", "எனில் அ: அச்சிடு 1\n", "கெல-202", 1},
    {"if_without_colon", "எனில் அ\n    அச்சிடு 1\n", "கெல-202", 1},
    {"two_statements_on_block_line", "எனில் அ:\n    அச்சிடு 1 அச்சிடு 2\n", "கெல-202", 2},
    {"switch_without_colon", "அ = 1\nதேர்வு அ\n", "கெல-202", 2},
    {"else_without_colon", "எனில் அ:\n    விடு\nஇல்லை\n    விடு\n", "கெல-202", 3},
    {"ternary_without_else", "அ = ஆ எனில் 1\n", "கெல-202", 1},
    {"map_key_without_colon", "அ = {\"க\" 1}\n", "கெல-202", 1},
    {"lambda_without_colon", "அச்சிடு வினை (x) 5\n", "கெல-202", 1},
    {"enum_members_on_one_line", "வகை வண்ணம்:\n    சிவப்பு பச்சை\n", "கெல-202", 2},
    {"refresh_without_parens", "புதுப்பி\n", "கெல-203", 1},
    {"function_without_parens", "செயல் f:\n    விடு\n", "கெல-203", 1},
    {"refresh_without_close", "புதுப்பி(\n", "கெல-204", 1},
    {"arguments_over_two_lines", "f(1\n)\n", "கெல-204", 1},
    {"grouping_not_closed", "அ = (1 கூட்டு 2\n", "கெல-204", 1},
    {"catch_name_not_closed", "முயற்சி:\n    விடு\nபிடி(e:\n    விடு\n", "கெல-204", 3},
    {"parameters_not_closed", "செயல் f(அ ஆ):\n    விடு\n", "கெல-204", 1},
    {"parent_not_closed", "கட்டமைப்பு அ(ஆ:\n    x = 1\n", "கெல-204", 1},
    {"section_not_closed", "கட்டமைப்பு அ:\n    ரகசிய(\n        x = 1\n", "கெல-204", 2},
    {"arrow_lambda_params_not_closed", "அ = (x ஆ) => x\n", "கெல-204", 1},
    {"index_not_closed", "அ = ப[1\n", "கெல-205", 1},
    {"list_line_ends", "அ = [1\n", "கெல-205", 1},
    {"list_line_ends_after_comma", "அ = [1,\n", "கெல-205", 1},
    {"list_line_ends_after_bracket", "அ = 1\nப = [\n    1,\n    2\n]\n", "கெல-205", 2},
    {"map_without_comma", "அ = {\"க\": 1 \"ங\": 2}\n", "கெல-206", 1},
    {"map_over_lines_reports_its_brace", "அ = {\n    \"க\": 1\n    \"ங\": 2\n}\n", "கெல-206", 1},
    {"list_without_comma", "அ = [1 2]\n", "கெல-207", 1},
    {"name_then_string", "அ \"உரை\"\n", "கெல-208", 1},
    {"name_then_number", "அ 5\n", "கெல-208", 1},
    {"name_then_brace", "அ {\n", "கெல-208", 1},
    {"closing_paren_first", "அ = 1\n)\n", "கெல-209", 2},
    {"comma_then_bracket", ", 1]\n", "கெல-209", 1},
    {"number_then_bracket", "5]\n", "கெல-209", 1},
    {"call_in_struct_body", "கட்டமைப்பு அ:\n    f()\n", "கெல-210", 2},
    {"try_without_catch", "முயற்சி:\n    விடு\nஅச்சிடு 1\n", "கெல-210", 3},
    {"number_after_dot", "அ = ஆ.5\n", "கெல-210", 1},
    {"interface_line_not_function", "வடிவமைப்பு அ:\n    அச்சிடு 1\n", "கெல-210", 2},
    {"interface_body_not_pass", "வடிவமைப்பு அ:\n    செயல் f(தான்): அச்சிடு 1\n", "கெல-210", 2},
    {"interface_name_keyword", "வடிவமைப்பு அச்சிடு:\n", "கெல-210", 1},
    {"enum_member_number", "வகை அ:\n    5\n", "கெல-210", 2},
    {"struct_name_number", "கட்டமைப்பு 5:\n", "கெல-210", 1},
    {"struct_parent_number", "கட்டமைப்பு அ(5):\n", "கெல-210", 1},
    {"public_inside_section", "கட்டமைப்பு அ:\n    ரகசிய(\n        பொது x = 1\n    )\n", "கெல-210", 3},
    {"assign_to_number", "5 = 3\n", "கெல-211", 1},
    {"assign_to_call", "f() = 3\n", "கெல-211", 1},
    {"assign_to_grouping", "(அ) = 3\n", "கெல-211", 1},
    {"compound_on_index_with_call", "ப[f()] கூட்டிசேர் 1\n", "கெல-211", 1},
    {"compound_on_member_of_call", "f().x கழிசேர் 1\n", "கெல-211", 1},
    {"map_number_key", "அ = {5: 1}\n", "கெல-212", 1},
    {"if_without_condition", "எனில்:\n    விடு\n", "கெல-221", 1},
    {"else_if_without_condition", "எனில் அ:\n    விடு\nஇல்லைஎனில்:\n    விடு\n", "கெல-221", 3},
    {"while_without_condition", "சுற்று:\n    விடு\n", "கெல-222", 1},
    {"loop_variable_number", "ஒவ்வொன்றாக 5 இல் ப:\n    விடு\n", "கெல-223", 1},
    {"loop_without_in", "ஒவ்வொன்றாக அ ப:\n    விடு\n", "கெல-223", 1},
    {"statement_in_switch", "தேர்வு அ:\n    அச்சிடு 1\n", "கெல-224", 2},
    {"second_default", "தேர்வு அ:\n    மற்றவை:\n        விடு\n    மற்றவை:\n        விடு\n", "கெல-225", 4},
    {"function_named_by_keyword", "செயல் அச்சிடு():\n    விடு\n", "கெல-231", 1},
    {"method_without_name", "கட்டமைப்பு அ:\n    செயல் (தான்):\n        விடு\n", "கெல-231", 2},
    {"method_in_body_named_page", "கட்டமைப்பு அ:\n    செயல் பக்கம்(தான்):\n        விடு\n", "கெல-231", 2},
    {"parameter_number", "செயல் f(5):\n    விடு\n", "கெல-232", 1},
    {"arrow_lambda_parameter_number", "அ = (x, 5) => x\n", "கெல-232", 1},
    {"return_at_top_level", "அ = 1\nதிரும்பு அ\n", "கெல-233", 2},
    {"return_in_top_level_block", "எனில் அ:\n    திரும்பு\n", "கெல-233", 2},
    {"lambda_block_on_statement_line", "f = வினை x: x\n", "கெல-234", 1},
    {"method_without_self", "கட்டமைப்பு அ:\n    செயல் f():\n        விடு\n", "கெல-271", 2},
    {"method_first_param_not_self", "கட்டமைப்பு அ:\n    செயல் f(x):\n        விடு\n", "கெல-271", 2},
    {"private_method_without_self", "கட்டமைப்பு அ:\n    ரகசிய செயல் f():\n        விடு\n", "கெல-271", 2},
    {"section_method_without_self", "கட்டமைப்பு அ:\n    பொது(\n        செயல் f():\n            விடு\n    )\n",
     "கெல-271", 3},
    {"interface_method_without_self", "வடிவமைப்பு அ:\n    செயல் f()\n", "கெல-271", 2},
    {"unknown_parent", "கட்டமைப்பு அ(ஆ):\n    x = 1\n", "கெல-272", 1},
    {"parent_defined_later", "கட்டமைப்பு அ(ஆ):\n    x = 1\nகட்டமைப்பு ஆ:\n    y = 1\n", "கெல-272", 1},
    {"interface_method_missing",
     "வடிவமைப்பு வ:\n    செயல் f(தான்)\nகட்டமைப்பு அ(வ):\n    x = 1\n", "கெல-273", 3},
    {"interface_method_parameter_count",
     "வடிவமைப்பு வ:\n    செயல் f(தான், x)\nகட்டமைப்பு அ(வ):\n    செயல் f(தான்):\n        விடு\n", "கெல-273", 3},
    {"import_without_string", "நூஇறக்கி அ\n", "கெல-281", 1},
};

// Carries no state of its own; it exists to hand one table row to each run of the test below.
class SyntaxError : public ::testing::TestWithParam<ErrorCase> {};

// Each row is parsed in a child because a syntax error ends the process that meets it. Status and
// box are asserted first, since the fields of a box that was not found say nothing. The later
// checks are expectations, so a row with both a wrong code and a wrong line reports both at once.
TEST_P(SyntaxError, ReportsCodeLineAndLineText) {
    const ErrorCase& c = GetParam();
    // No file name is passed, so the default of parseInChild applies; the name expected in the box
    // further down must stay equal to that default.
    ParseOutcome outcome = parseInChild(c.source);
    // Status 1 is the parser's own error exit. Accepted text would give 0, so a row whose input
    // has become legal stops here, with the child's output in the message.
    ASSERT_EQ(outcome.status, 1) << outcome.output;
    ASSERT_TRUE(outcome.box.found) << outcome.output;
    EXPECT_EQ(outcome.box.code, c.code) << outcome.output;
    EXPECT_EQ(outcome.box.line, c.line) << outcome.output;
    EXPECT_EQ(outcome.box.file, "சோதனை.உல்வெ");
    // The expected text is cut from the same source by line number, so rows need not repeat it.
    EXPECT_EQ(outcome.box.lineText, lineOf(c.source, c.line));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SyntaxError, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             // Names each run after its row, as in
                             // Catalogue/SyntaxError.ReportsCodeLineAndLineText/lone_name, so that
                             // a single row can be picked with a test filter.
                             return std::string(info.param.name);
                         });

// Compares with the live catalogue entry instead of a copied text, so rewording a title or a hint
// leaves this test valid. If the code is removed from the catalogue, at() throws and the test
// fails.
TEST(SyntaxErrorBox, CategoryAndTitleComeFromTheCatalogue) {
    // The same input as the row name_then_number, which settles that its code is கெல-208.
    ParseOutcome outcome = parseInChild("அ 5\n");
    ASSERT_TRUE(outcome.box.found);
    EXPECT_EQ(outcome.box.title, பிழை_அகராதி.at("கெல-208").விளக்கம்);
    EXPECT_EQ(outcome.box.hint, பிழை_அகராதி.at("கெல-208").தீர்வு);
}

// The lexer closes every open block at the end of the text, so an input that
// ends inside a block only reaches the parser from a hand-built token list.
TEST(SyntaxErrorBox, InputEndingInsideABlock) {
    std::vector<Token> tokens = {
        tok(TokenType::KEYWORD, "எனில்", 1), tok(TokenType::IDENTIFIER, "அ", 1),
        tok(TokenType::COLON, ":", 1),       tok(TokenType::NEWLINE, "\\n", 1),
        tok(TokenType::INDENT, "4", 2),      tok(TokenType::KEYWORD, "விடு", 2),
        tok(TokenType::NEWLINE, "\\n", 2),   tok(TokenType::END_OF_FILE, "", 3),
    };
    ParseOutcome outcome = parseTokensInChild(tokens);
    ASSERT_TRUE(outcome.box.found) << outcome.output;
    EXPECT_EQ(outcome.box.code, "கெல-292");
    EXPECT_EQ(outcome.box.line, 3);
}

// The switch counterpart of the test above: the tokens end straight after the INDENT, before a
// first case, so the loop that reads cases has to notice the end by itself. The same code is
// expected as for an ordinary block.
TEST(SyntaxErrorBox, InputEndingInsideASwitch) {
    std::vector<Token> tokens = {
        tok(TokenType::KEYWORD, "தேர்வு", 1), tok(TokenType::IDENTIFIER, "அ", 1),
        tok(TokenType::COLON, ":", 1),        tok(TokenType::NEWLINE, "\\n", 1),
        tok(TokenType::INDENT, "4", 2),       tok(TokenType::END_OF_FILE, "", 2),
    };
    ParseOutcome outcome = parseTokensInChild(tokens);
    ASSERT_TRUE(outcome.box.found) << outcome.output;
    EXPECT_EQ(outcome.box.code, "கெல-292");
}

}  // namespace
