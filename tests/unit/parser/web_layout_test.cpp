// The dedicated widget parsers — column, row, stack, wrap, list and grid view,
// container, padding, expanded, flexible, spacer, text button and snack bar —
// and how web groups leave the indentation of the blocks around them.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "parser/parser_web.h"

namespace {

// Feeds short widget sources to the parser and compares the resulting dump with an expected
// string. TreeCase rows go through expectTrees and webTree; ShapeCase rows use dumpSource instead,
// because they look at the statements around a widget and not at its contents. In a tree, @ gives
// the source line, square brackets hold a class label with its values, and braces list properties
// in key order, not source order. One test follows pointers instead, to check who owns a snack bar
// message.
struct TreeCase {
    const char* name;
    const char* source;
    const char* tree;
};

// The count is passed separately because an array passed as a pointer loses its length. EXPECT_EQ
// doesn't end the loop, so the rows after a bad one still run, and the trace puts the row's name
// in the failure.
void expectTrees(const TreeCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(webTree(cases[i].source), cases[i].tree);
    }
}

// Repeated keys keep the last value: உயரம்: 100 then உயரம்: 7 leaves 7, and cols: 2 then
// குறுக்கு_எண்ணிக்கை: 4 leaves cols: 4, since both names feed one grid property. Grid names also
// depend on place: அளவு: 9 in the outer group becomes height: 9, but inside இவெ( அளவு: 1 becomes
// v_gap: 1 and அகலம்: 2 becomes h_gap: 2. Entries the widget can't use, such as வேறு: 3, vanish
// without an error.
const TreeCase kLayoutCases[] = {
    {"empty_column", "நெடுவரிசை()\n", "(நெடுவரிசை@1 [column])"},
    {"empty_property_group_then_children", "நெடுவரிசை()(உரை(\"a\"))\n",
     "(நெடுவரிசை@1 [column] (உரை@1 {உரை: \"a\"}))"},
    {"empty_groups", "கிடைவரிசை()()\n", "(கிடைவரிசை@1 [row])"},
    {"row_with_property_group_only", "கிடைவரிசை(சீரமைப்பு: மையம்)\n", "(கிடைவரிசை@1 [row] align=CENTER)"},
    {"newline_after_paren_makes_a_children_group", "நெடுவரிசை(\nஉரை(\"a\"))\n",
     "(நெடுவரிசை@1 [column] (உரை@2 {உரை: \"a\"}))"},
    {"properties_then_children_on_a_later_line",
     "நெடுவரிசை(உயரம்: 100, அகலம்: 50%, உயரம்: 7, நிறம்: 5 \"x\")\n        (உரை(\"a\"),, உரை(\"b\"))\n",
     "(நெடுவரிசை@1 [column] {அகலம்: 50%, உயரம்: 7} (உரை@2 {உரை: \"a\"}) (உரை@2 {உரை: \"b\"}))"},
    {"stack_alignment_string_selects_nothing",
     "அடுக்கி(சீரமைப்பு: \"கீழ்_வலது\", சீரமைப்பு: கீழ்_வலது)\n", "(அடுக்கி@1 align=BOTTOM_RIGHT)"},
    {"wrap_is_a_plain_widget", "நெடுவரிசை(மடிப்பு(அசைவூட்டம்(காலம்: 4))(உரை(\"a\")))\n",
     "(நெடுவரிசை@1 [column] (மடிப்பு@1 anim(4ms linear) (உரை@1 {உரை: \"a\"})))"},
    {"list_view_hands_section_words_to_the_widget_parser",
     "பட்டியல்_காட்சி(உரை(\"a\"), குமரி(உரை(\"b\")))\n",
     "(பட்டியல்_காட்சி@1 [list] (உரை@1 {உரை: \"a\"}) (குமரி@1 (உரை@1 {உரை: \"b\"})))"},
    {"list_view_alignment_is_a_property",
     "பட்டியல்_காட்சி(அசைவூட்டம்(காலம்: 3), சீரமைப்பு: மையம்)\n",
     "(பட்டியல்_காட்சி@1 [list] {சீரமைப்பு: மையம்} anim(3ms linear))"},
    {"grid_view_with_empty_groups", "கட்டம்_காட்சி()()\n", "(கட்டம்_காட்சி@1 [grid])"},
    {"grid_view_fixed_keys",
     "கட்டம்_காட்சி(cols: 2, குறுக்கு_எண்ணிக்கை: 4, அளவு: 9, இவெ(அளவு: 1, வேறு: 3, அகலம்: 2), "
     "பெயர் வேறு)(உரை(\"a\"))\n",
     "(கட்டம்_காட்சி@1 [grid] {cols: 4, h_gap: 2, height: 9, v_gap: 1} (உரை@1 {உரை: \"a\"}))"},
    {"grid_view_children_on_a_later_line", "கட்டம்_காட்சி(அகலம்: 3)\n    (உரை(\"a\"))\n",
     "(கட்டம்_காட்சி@1 [grid] {width: 3} (உரை@2 {உரை: \"a\"}))"},
};

TEST(WebLayouts, ParseIntoTheExpectedTree) {
    // Dividing the sizes gives the number of rows, so a row added to the array is tested without
    // editing a count.
    expectTrees(kLayoutCases, sizeof kLayoutCases / sizeof kLayoutCases[0]);
}

// The stored property and the converted number are separate: அளவு: ௧௨ stays as written and also
// sets the padding to 12, while அளவு: 8.5 stays as written but leaves the padding at 0. A flexible
// widget reads ௪ as 4, but 2.5 or a name leaves its factor at 1. For a container the first group
// decides what a box style is: a child node in the plain form, but after a சீரமைப்பு group its
// entries become the container's own, with பெட்டிபின்னணி stored as பின்னணி.
const TreeCase kBoxCases[] = {
    {"container_plain_form",
     "பெட்டி(உரை(\"a\"), அகலம்: 10, பின்னணி: \"#fff\", வரையறை, அழுத்தினால்(\n    x = 2\n), "
     "அசைவூட்டம்(காலம்: 3))\n",
     "(பெட்டி@1 [container] {அகலம்: 10, அழுத்தினால்: (= x 2), பின்னணி: (color #fff)} anim(3ms linear) "
     "(உரை@1 {உரை: \"a\"}))"},
    {"container_box_style_is_a_child_in_the_plain_form",
     "பெட்டி(பெட்டி_பாணி(பெட்டிபின்னணி: \"#ffffff\"), விகிதம்: 1.5)\n",
     "(பெட்டி@1 [container] {ratio: 1.5} (பெட்டி_பாணி@1 {பெட்டிபின்னணி: (color #ffffff)}))"},
    {"container_alignment_form_keeps_box_style_as_own_properties",
     "பெட்டி(சீரமைப்பு: மையம்)(பெட்டி_பாணி(பெட்டிபின்னணி: \"#000000\", பின்னணிபடம்: \"a.png\", "
     "வளைவு: 3), விகிதம்: 2)\n",
     "(பெட்டி@1 [container] align=CENTER {ratio: 2, பின்னணி: (color #000000), பின்னணிபடம்: \"a.png\", "
     "வளைவு: 3})"},
    {"padding_size_and_children_over_lines",
     "உள்_இவெ(அளவு: 8)(\n    உரை(\"a\")\n    உரை(\"b\")\n)\n",
     "(உள்_இவே@1 [padding 8] {அளவு: 8} (உரை@2 {உரை: \"a\"}) (உரை@3 {உரை: \"b\"}))"},
    {"padding_tamil_digits", "உள்_இவே(அளவு: ௧௨)\n", "(உள்_இவே@1 [padding 12] {அளவு: ௧௨})"},
    {"padding_decimal_is_kept_but_not_converted", "உள்_இவே(அளவு: 8.5)\n",
     "(உள்_இவே@1 [padding 0] {அளவு: 8.5})"},
    {"padding_empty_size_group", "உள்_இவே()\n", "(உள்_இவே@1 [padding 0])"},
    {"expanded_keeps_flex_unevaluated", "விரிவாக்கம்(பங்கு: x, உயரம்: 3, உரை(\"a\"))\n",
     "(விரிவாக்கம்@1 [expanded] {flex: x} (உரை@1 {உரை: \"a\"}))"},
    {"flexible_ratio_sets_the_factor", "நெகிழ்வு(விகிதம்: 2)\n", "(நெகிழ்வு@1 [flexible 2])"},
    {"flexible_non_integer_leaves_the_factor", "நெகிழ்வு(பங்கு: 2.5, விகிதம்: பெயர்)\n",
     "(நெகிழ்வு@1 [flexible 1])"},
    {"flexible_word_and_bare_spacer_as_children",
     "நெடுவரிசை(பங்கு(பங்கு: ௪, உரை(\"a\")), வெற்றிடம், உரை(\"b\"))\n",
     "(நெடுவரிசை@1 [column] (நெகிழ்வு@1 [flexible 4] (உரை@1 {உரை: \"a\"})) (வெற்றிடம்@1) "
     "(உரை@1 {உரை: \"b\"}))"},
    {"spacer_keys", "வெற்றிடம்(பங்கு: 1, அகலம்: 2, அளவு: 3, பெயர்: 4)\n",
     "(வெற்றிடம்@1 {flex: 1, அகலம்: 2, உயரம்: 3, பெயர்: 4})"},
};

TEST(WebBoxes, ParseIntoTheExpectedTree) {
    expectTrees(kBoxCases, sizeof kBoxCases / sizeof kBoxCases[0]);
}

// A text button's first value, named or not, becomes its உரை, and a further unnamed one gets a
// numbered key, here arg2. Keys inside பாணி( gain the prefix style_, so அளவு: 14 is stored as
// style_அளவு, while வெறுமை has no colon and is dropped. A snack bar with a string message keeps it
// as a property and dumps message=none; message=child 0 means the message is the widget at index 0
// of the children.
const TreeCase kButtonCases[] = {
    {"text_in_parens_and_handler", "உரைபொத்தான்(உரை(\"போ\"), அழுத்தினால்: f())\n",
     "(உரைபொத்தான்@1 {அழுத்தினால்: (call f), உரை: \"போ\"})"},
    {"text_word_with_string", "உரைபொத்தான்(உரை \"போ\")\n", "(உரைபொத்தான்@1 {உரை: \"போ\"})"},
    {"text_after_a_colon_is_the_label_and_style_keys_need_colons",
     "உரைபொத்தான்(உரை: \"x\", பாணி(நிறம்: 1, அளவு: 14, வெறுமை), அழகு: 2)\n",
     "(உரைபொத்தான்@1 {style_அளவு: 14, style_நிறம்: 1, அழகு: 2, உரை: \"x\"})"},
    {"label_as_a_name_after_the_word_or_as_the_first_value",
     "உரைபொத்தான்(உரை பெயர்)\nஉரைபொத்தான்(பெயர், \"வேறு\")\n",
     "(உரைபொத்தான்@1 {உரை: பெயர்}) | (உரைபொத்தான்@2 {arg2: \"வேறு\", உரை: பெயர்})"},
    {"handler_over_indented_lines", "உரைபொத்தான்(அழுத்தினால்(\n    f()\n))\n",
     "(உரைபொத்தான்@1 {அழுத்தினால்: (call f)})"},
    {"snack_bar_values_by_key",
     "அறிவிப்பு_பட்டை(செய்தி: \"சேமித்தது\", நிறம்: \"red\", பின்னணி: \"x\", காலம்: ௪௦௦௦, வேறு 5)\n",
     "(அறிவிப்பு_பட்டை@1 [snackbar x 4000ms message=none] {காலம்: ௪௦௦௦, செய்தி: \"சேமித்தது\", "
     "நிறம்: \"red\", பின்னணி: \"x\"})"},
    {"snack_bar_colour_literal_leaves_the_background", "அறிவிப்பு_பட்டை(பின்னணி: \"#ff0000\")\n",
     "(அறிவிப்பு_பட்டை@1 [snackbar #333333 3000ms message=none] {பின்னணி: (color #ff0000)})"},
    {"snack_bar_over_lines_inside_a_column",
     "நெடுவரிசை(\n    அறிவிப்பு_பட்டை\n        (செய்தி:\n            உரை(\"a\"),\n        காலம்: 10)\n"
     "    உரை(\"b\")\n)\n",
     "(நெடுவரிசை@1 [column] (அறிவிப்பு_பட்டை@2 [snackbar #333333 10ms message=child 0] {காலம்: 10} "
     "(உரை@4 {உரை: \"a\"})) (உரை@6 {உரை: \"b\"}))"},
};

TEST(WebButtons, TextButtonAndSnackBarParse) {
    expectTrees(kButtonCases, sizeof kButtonCases / sizeof kButtonCases[0]);
}

// The message widget is one of the children and nothing else owns it.
TEST(WebButtons, SnackBarMessageIsOwnedOnceAsAChild) {
    Parsed parsed = parseSource("அ = அறிவிப்பு_பட்டை(செய்தி: உரை(\"ஒன்று\"), செய்தி: உரை(\"இரண்டு\"))\n");
    auto* statement = dynamic_cast<ExpressionStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(statement, nullptr);
    auto* assignment = dynamic_cast<AssignmentExpression*>(statement->expression.get());
    ASSERT_NE(assignment, nullptr);
    auto* bar = dynamic_cast<SnackBarNode*>(widgetOf(assignment->value.get()));
    ASSERT_NE(bar, nullptr);
    // Both message widgets stay as children, and the message pointer follows the later one, at
    // index 1.
    ASSERT_EQ(bar->children.size(), 2u);
    EXPECT_EQ(bar->message, bar->children[1].get());
    // A string message is stored under this key but a widget message is not, which leaves the
    // children list as its one owner.
    EXPECT_EQ(bar->properties.count("செய்தி"), 0u);
    // Destroying the tree (at the end of this test) must not touch the
    // message a second time; the sanitizer builds would catch it.
}

// The indentation stepped over inside web brackets belongs to them: the block
// around keeps its statements, and nested groups see no false missing ")".
struct ShapeCase {
    const char* name;
    const char* source;
    const char* program;
};

// Each source puts a web assignment inside an எனில் block, then அச்சிடு 1 in the block and அச்சிடு
// 2 after it. If an indent or dedent from within the brackets leaked out, the block would end too
// early or too late, and a print would land on the wrong side of the closing brace.
const ShapeCase kShapeCases[] = {
    {"column_groups_on_two_lines",
     "எனில் மெய்:\n    அ = நெடுவரிசை(உயரம்: 1)\n        (உரை(\"a\"))\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget நெடுவரிசை)); (print 1)})\n(print 2)\n"},
    {"row_with_property_group_only",
     "எனில் மெய்:\n    அ = கிடைவரிசை(சீரமைப்பு: மையம்)\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget கிடைவரிசை)); (print 1)})\n(print 2)\n"},
    {"nested_groups_closed_on_one_line",
     "எனில் மெய்:\n    அ = நெடுவரிசை(\n        நெடுவரிசை(\n            உரை(\"a\")))\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget நெடுவரிசை)); (print 1)})\n(print 2)\n"},
    {"animation_over_lines",
     "எனில் மெய்:\n    அ = படம்(\"x\", அசைவூட்டம்(காலம்: 5,\n            வகை: \"x\"))\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget படம்)); (print 1)})\n(print 2)\n"},
    {"alert_second_group_deeper",
     "எனில் மெய்:\n    அ = எச்சரிக்கை(உரை(\"a\"))\n        (காட்டு: 1)\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget எச்சரிக்கை)); (print 1)})\n(print 2)\n"},
    {"text_button_closed_deeper",
     "எனில் மெய்:\n    அ = உரைபொத்தான்(\n        உரை \"x\")\n    அச்சிடு 1\nஅச்சிடு 2\n",
     "(if மெய் {(= அ (widget உரைபொத்தான்)); (print 1)})\n(print 2)\n"},
};

TEST(WebLayoutIndentation, BlocksAroundWebBracketsKeepTheirShape) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dumpSource(c.source), c.program);
    }
}

TEST(WebLayoutIndentation, AlertSecondGroupOnADeeperLineStaysInTheColumn) {
    EXPECT_EQ(webTree("நெடுவரிசை(\n    எச்சரிக்கை(உரை(\"a\"))\n        (காட்டு: 1)\n    உரை(\"b\")\n)\n"),
              "(நெடுவரிசை@1 [column] (எச்சரிக்கை@2 align=CENTER {காட்டு: 1} (உரை@2 {உரை: \"a\"})) "
              "(உரை@4 {உரை: \"b\"}))");
}

}  // namespace
