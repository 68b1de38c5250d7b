// Animation settings and the realtime-database operations.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "parser/parser_web.h"

namespace {

// A source and the text that webTree gives for it. Rows are walked in a loop within one test
// rather than registered as separate tests.
struct TreeCase {
    const char* name;
    const char* source;
    const char* tree;
};

// The number after @ is the widget's line. Without settings an animation has 0ms and linear, and a
// value of the wrong kind leaves that default: the string "5" as duration still gives 0ms. When a
// widget has two animations, the later one is in the tree. A target named twice keeps both values,
// grouped by name, so அகலம் gives 200 and "x" before நிறம், while உயரம் without a value is
// dropped. Tamil digits count as numbers: ௩௦௦ gives 300ms.
const TreeCase kAnimationCases[] = {
    {"empty_settings", "படம்(அசைவூட்டம்())\n", "(படம்@1 anim(0ms linear))"},
    {"bare_trigger_word_read_as_quoted_and_string_duration_skipped",
     "படம்(அசைவூட்டம்(நிலைமை: சுட்டி_மேல், காலம்: \"5\", வகை: bounce))\n",
     "(படம்@1 anim(0ms bounce when=சுட்டி_மேல்))"},
    {"bare_grantha_trigger_word", "படம்(அசைவூட்டம்(நிலைமை: மவுஸ்_மேலே))\n",
     "(படம்@1 anim(0ms linear when=மவுஸ்_மேலே))"},
    {"string_trigger_and_plain_name_trigger",
     "படம்(அசைவூட்டம்(நிலைமை: \"சுட்டி_மேல்\"), அசைவூட்டம்(நிலைமை: தானாக, காலம்: 1.5))\n",
     "(படம்@1 anim(1.5ms linear when=தானாக))"},
    {"targets_unknown_settings_and_missing_values",
     "படம்(அசைவூட்டம்(நிலைமை: தானாக, வேறு: 300 400, இலக்கு: (அகலம்: 200, நிறம்: \"#fff\", "
     "அகலம்: \"x\", உயரம்: ,), வகை: \"a\"))\n",
     "(படம்@1 anim(0ms a when=தானாக அகலம்→200 அகலம்→\"x\" நிறம்→\"#fff\"))"},
    {"settings_over_lines_with_tamil_digits",
     "படம்(அசைவூட்டம்(\n  நிலைமை\n    : \"x\"\n  காலம்: ௩௦௦\n))\n", "(படம்@1 anim(300ms linear when=x))"},
    {"missing_value_does_not_swallow_the_close", "படம்(அசைவூட்டம்(நிலைமை: ), பெயர்: 1)\n",
     "(படம்@1 {பெயர்: 1} anim(0ms linear))"},
};

TEST(WebAnimation, ParsesIntoTheExpectedNode) {
    for (const TreeCase& c : kAnimationCases) {
        // Adds the row's name to a failure message, since all rows share one test. The trace ends
        // with each pass of the loop.
        SCOPED_TRACE(c.name);
        // A non-fatal check, so one wrong row does not hide the results of the rows after it.
        EXPECT_EQ(webTree(c.source), c.tree);
    }
}

// Insert and update carry a braced list of entries, delete carries none, and read carries a block
// of statements. Entries keep their order and repeats, so { அ: 1, அ: 2 } stays two entries, and a
// quoted key is dumped like a bare one. Nested reads show their own lines: @1 outside, @2 inside.
const TreeCase kDatabaseCases[] = {
    {"insert_with_empty_braces", "நிகழ்நேர.தரவுசேர்(\"a\") {}\n", "(rtdb-insert \"a\" { })"},
    {"update_over_lines_trailing_comma_any_path",
     "நிகழ்நேர.தரவுமாற்று(பாதை கூட்டு \"/x\")\n{\n    \"அ\": 1,\n        ஆ: 2,\n}\n",
     "(rtdb-update (கூட்டு பாதை \"/x\") { அ: 1 ஆ: 2 })"},
    {"insert_keeps_repeated_keys", "நிகழ்நேர.தரவுசேர்(\"a\") { அ: 1, அ: 2 }\n",
     "(rtdb-insert \"a\" { அ: 1 அ: 2 })"},
    {"delete_takes_no_braces", "நிகழ்நேர.தரவுஅழி(\"a\")\n", "(rtdb-delete \"a\")"},
    {"empty_read", "நிகழ்நேர.தரவுபடி(\"a\") {}\n", "(rtdb-read@1 \"a\" {})"},
    {"nested_reads_and_blocks",
     "நிகழ்நேர.தரவுபடி(\"a\") {\n    நிகழ்நேர.தரவுபடி(\"b\") { அச்சிடு தரவு }\n    எனில் தரவு:\n"
     "        அச்சிடு 1\n}\n",
     "(rtdb-read@1 \"a\" {(rtdb-read@2 \"b\" {(print தரவு)}); (if தரவு {(print 1)})})"},
};

TEST(WebDatabase, ParsesIntoTheExpectedNode) {
    for (const TreeCase& c : kDatabaseCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(webTree(c.source), c.tree);
    }
}

TEST(WebDatabase, NodesCarryTheOperationLine) {
    Parsed parsed = parseSource("\n\nநிகழ்நேர.தரவுமாற்று(\"p\") {\n    அ: 1\n}\nநிகழ்நேர.தரவுஅழி(\"q\")\n");
    // The indexing below does no bounds check, so the count has to be fatal.
    ASSERT_EQ(parsed.program.statements.size(), 2u);
    auto* first = dynamic_cast<ExpressionStatement*>(parsed.program.statements[0].get());
    ASSERT_NE(first, nullptr);
    auto* update = dynamic_cast<RTDBUpdateExpression*>(first->expression.get());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->line, 3);
    ASSERT_NE(update->data, nullptr);
    EXPECT_EQ(update->data->line, 3);
    auto* second = dynamic_cast<ExpressionStatement*>(parsed.program.statements[1].get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->expression->line, 6);
    EXPECT_TRUE(isStandaloneWebExpression(*second->expression));
}

// Indentation inside braces must not open or close a block of the surrounding code. Here the entry
// is indented deeper than the branch, and the print after it must still belong to that branch.
TEST(WebDatabase, BracesLeaveTheEnclosingBlockWhole) {
    Parsed inIf = parseSource("எனில் மெய்:\n    அ = நிகழ்நேர.தரவுசேர்(\"p\") {\n            a: 1 }\n"
                              "    அச்சிடு 1\nஅச்சிடு 2\n");
    // Two at the top: the if and the last print. Had the braces ended the branch early, the print
    // meant for it would have moved up and made three.
    ASSERT_EQ(inIf.program.statements.size(), 2u);
    auto* branch = dynamic_cast<IfStatement*>(inIf.program.statements[0].get());
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->thenBlock->statements.size(), 2u);

    // The same rule for a read, whose braces hold statements and close on the line of the last
    // one.
    Parsed parsed = parseSource("செயல் f():\n    நிகழ்நேர.தரவுபடி(\"a\") {\n        அச்சிடு தரவு }\n"
                                "    அச்சிடு 1\nஅச்சிடு 2\n");
    ASSERT_EQ(parsed.program.statements.size(), 2u);
    auto* function = dynamic_cast<FunctionDefinitionStatement*>(parsed.program.statements[0].get());
    ASSERT_NE(function, nullptr);
    ASSERT_EQ(function->body->statements.size(), 2u);
    // A read is a statement node of its own, while insert, update and delete are expressions.
    EXPECT_NE(dynamic_cast<RTDBReadStatement*>(function->body->statements[0].get()), nullptr);
    // The last print, back at the left margin, must have left the function.
    EXPECT_NE(dynamic_cast<PrintStatement*>(parsed.program.statements[1].get()), nullptr);
}

}  // namespace
