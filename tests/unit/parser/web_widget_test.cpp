// The widget dispatcher, the generic widget and the card, list tile and alert:
// each source parses into the widget tree shown in its readable dump.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "parser/parser_web.h"

namespace {

// The dump of every top-level statement, children folded onto one line.
std::string webTree(const std::string& source) {
    // parsed must stay alive through the loop, because it owns the statements that dumpWebTree
    // reads.
    Parsed parsed = parseSource(source);
    std::string text;
    for (const StatementPtr& statement : parsed.program.statements) {
        if (!text.empty()) text += " | ";
        text += dumpWebTree(statement.get());
    }
    std::string folded;
    // Folds each newline and the spaces after it into one space, so a child dumped on its own
    // indented line follows its parent as "(a (b))" and an expected tree fits on one line.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') {
            folded += text[i];
            continue;
        }
        while (i + 1 < text.size() && text[i + 1] == ' ') ++i;
        folded += ' ';
    }
    return folded;
}

// The name only labels a failure; source goes to webTree, and tree is the exact text expected
// back.
struct TreeCase {
    const char* name;
    const char* source;
    const char* tree;
};

// A mismatch doesn't stop the loop, so one run reports each failing row under its own name.
void expectTrees(const TreeCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(webTree(cases[i].source), cases[i].tree);
    }
}

// Unnamed values fill உரை first, then arg1 and arg2, so 5 in the first row lands in arg2. Text
// style keys such as நிறம் and அளவு set style fields, and several groups add to one style: தடிமன்:
// 600 gives weight=600 and the later தடிமன்(அளவு: ௧௮) adds size=18. Style keys a widget doesn't
// use are kept under unread_style:. With several tap handlers, the assignment becomes the
// அழுத்தினால் property, while the prints and the database call collect in onpress in source order.
// A string is no alignment: the final "மையம்" leaves BOTTOM_RIGHT in place.
const TreeCase kGenericCases[] = {
    {"positional_arguments", "உரை(\"வணக்கம்\", \"அ\", 5)\n",
     "(உரை@1 {arg1: \"அ\", arg2: 5, உரை: \"வணக்கம்\"})"},
    {"named_text_equals_positional", "உரை(உரை: \"வணக்கம்\")\n", "(உரை@1 {உரை: \"வணக்கம்\"})"},
    {"widget_words_with_paren_are_children", "பொத்தான்(உரை(\"x\"), பக்கம்(\"y\"))\n",
     "(பொத்தான்@1 (உரை@1 {உரை: \"x\"}) (பக்கம்@1 {உரை: \"y\"}))"},
    {"widget_on_a_later_line_keeps_its_line", "நெடுவரிசை(\n    உரை(\"a\")\n    படம்(\"b\")\n)\n",
     "(நெடுவரிசை@1 [column] (உரை@2 {உரை: \"a\"}) (படம்@3 {உரை: \"b\"}))"},
    {"text_style_fields_and_style_properties",
     "உரை(\"a\", பாணி(நிறம்: \"#ff0000\", பின்னணி: \"#000000\", தடிமன்: 600), தடிமன்(அளவு: ௧௮))\n",
     "(உரை@1 {style_பின்னணி: (color #000000), உரை: \"a\"} style(color=#ff0000 size=18 weight=600))"},
    {"text_style_weights_sizes_and_unknown_keys",
     "உரை(பாணி(தடிமன்: \"மெல்லிய\", அளவு: 12.5, சீரமைப்பு: \"right\", வேறு: 4))\n",
     "(உரை@1 {unread_style:வேறு: 4} style(size=12.5 weight=400 align=right))"},
    {"text_style_bold_font_underline_and_plain_colour_name",
     "உரை(உரைபாணி(தடிமன்: \"தடிமனான\", எழுத்துரு: \"f.ttf\", அடிக்குறிப்பு: மெய், நிறம்: சிவப்பு))\n",
     "(உரை@1 style(color=சிவப்பு weight=700 font=f.ttf underline))"},
    {"text_style_over_several_lines",
     "உரை(பாணி(\n    நிறம்: \"#123456\"\n        அளவு: 30\n    ))\n",
     "(உரை@1 style(color=#123456 size=30))"},
    {"alignment_words_names_members_and_strings",
     "உரை(சீரமைப்பு: எங்கோ, சீரமைப்பு: நிலை.கீழ்_வலது, சீரமைப்பு: \"மையம்\")\n",
     "(உரை@1 align=BOTTOM_RIGHT)"},
    {"tap_handlers_expression_and_statement_blocks",
     "பொத்தான்(அழுத்தினால்(x = 1), அழுத்தினால்(அச்சிடு 1\n    அச்சிடு 2), "
     "அழுத்தினால்(நிகழ்நேர.தரவுஅழி(\"a\")))\n",
     "(பொத்தான்@1 {அழுத்தினால்: (= x 1)} onpress{(print 1); (print 2); (rtdb-delete \"a\")})"},
    {"tap_handler_with_colon", "பொத்தான்(அழுத்தினால்: செல்க(\"b\"))\n",
     "(பொத்தான்@1 {அழுத்தினால்: (call செல்க \"b\")})"},
    {"second_animation_wins", "பொத்தான்(அசைவூட்டம்(காலம்: 1), அசைவூட்டம்(காலம்: 2))\n",
     "(பொத்தான்@1 anim(2ms linear))"},
    {"search_and_alert_style_blocks",
     "தேடல்_பட்டை(தேடல்_பாணி(எழுத்தளவு: 14, நிறம்: 1), எச்சரிக்கை_பாணி(நிழல்: 3))\n",
     "(தேடல்_பட்டை@1 {style_எழுத்தளவு: 14, style_நிழல்: 3, unread_style:நிறம்: 1})"},
    {"button_style_keys_fixed_by_token",
     "பொத்தான்(பொ_பாணி(அளவு: 40, மேம்படுத்தப்பட்ட_நிறம்: \"#111111\", கரை_அளவு: 2, வேறு: 1))\n",
     "(பொத்தான்@1 {style_உயரம்: 40, style_கரை_அளவு: 2, style_மேம்படுத்தப்பட்ட_நிறம்: (color #111111), "
     "unread_style:வேறு: 1})"},
    {"identifier_property", "உரைபெட்டி(அடையாளம்: \"பெயர்\", குறிப்பு: \"உன் பெயர்\")\n",
     "(உரைபெட்டி@1 {அடையாளம்: \"பெயர்\", குறிப்பு: \"உன் பெயர்\"})"},
    {"widget_as_a_slot_value", "பட்டியல்_உருப்படி(தலைப்பு: உரை(\"x\"))\n",
     "(பட்டியல்_உருப்படி@1 {தலைப்பு: (உரை@1 {உரை: \"x\"})})"},
    {"group_on_the_next_line", "படம்\n(\"a.png\")\n", "(படம்@1 {உரை: \"a.png\"})"},
};

TEST(WebGenericWidget, ParsesIntoTheExpectedTree) {
    expectTrees(kGenericCases, sizeof kGenericCases / sizeof kGenericCases[0]);
}

// The three widgets treat similar input differently. A card skips அகலம்: 100 because the key is
// not an identifier, while a list tile takes even the string "s" as a key. A list tile also stores
// a database call as the அழுத்தினால் property, where the generic widget puts one in onpress. Keys
// in அட்டை_பாணி( are prefixed, so எலிவேஷன்: 3 and எலிவேஷன்: 5 live side by side. An alert merges
// its two groups: காட்டு: 2 replaces 1, and மேல்_இடது replaces CENTER, after which no align is
// dumped because top left is the node default.
const TreeCase kBoxCases[] = {
    {"card_style_alignment_property_and_child",
     "அட்டை(அட்டை_பாணி(அகலம்: 1, வளைவு: 2, நிழல்: 3), சீரமைப்பு: மையம், பெயர்: \"க\", உரை(\"x\"))\n",
     "(அட்டை@1 align=CENTER {style_அகலம்: 1, style_நிழல்: 3, style_வளைவு: 2, பெயர்: \"க\"} "
     "(உரை@1 {உரை: \"x\"}))"},
    {"card_elevation_in_its_style_and_as_its_own_setting",
     "அட்டை(அட்டை_பாணி(எலிவேஷன்: 3), எலிவேஷன்: 5)\n", "(அட்டை@1 {style_எலிவேஷன்: 3, எலிவேஷன்: 5})"},
    {"card_skips_non_identifier_keys_and_takes_page_children",
     "அட்டை(அகலம்: 100, பக்கம்(உரை(\"x\")))\n", "(அட்டை@1 (பக்கம்@1 (உரை@1 {உரை: \"x\"})))"},
    {"list_tile_keys_of_any_kind",
     "பட்டியல்_உருப்படி(அகலம்: 5, \"s\": 2, தலைப்பு: உரை(\"t\"), அழுத்தினால்(அச்சிடு 1))\n",
     "(பட்டியல்_உருப்படி@1 {s: 2, அகலம்: 5, தலைப்பு: (உரை@1 {உரை: \"t\"})} onpress{(print 1)})"},
    {"list_tile_slots_are_widget_values",
     "பட்டியல்_உருப்படி(முன்னணி: படம்(\"a\"), துணைத்_தலைப்பு: உரை(\"s\"), பின்னணி_விட்ஜெட்: உரை(\"t\"))\n",
     "(பட்டியல்_உருப்படி@1 {துணைத்_தலைப்பு: (உரை@1 {உரை: \"s\"}), பின்னணி_விட்ஜெட்: (உரை@1 {உரை: \"t\"}), "
     "முன்னணி: (படம்@1 {உரை: \"a\"})})"},
    {"list_tile_database_word_is_one_expression",
     "பட்டியல்_உருப்படி(அழுத்தினால்(நிகழ்நேர.தரவுசேர்(\"p\") {a: 1}))\n",
     "(பட்டியல்_உருப்படி@1 {அழுத்தினால்: (rtdb-insert \"p\" { a: 1 })})"},
    {"list_tile_tap_handler_over_lines",
     "பட்டியல்_உருப்படி(\n    அழுத்தினால்(\n        அச்சிடு 1\n        அச்சிடு 2\n    )\n)\n",
     "(பட்டியல்_உருப்படி@1 onpress{(print 1); (print 2)})"},
    {"alert_is_centred_by_default", "எச்சரிக்கை(உரை(\"a\"))\n",
     "(எச்சரிக்கை@1 align=CENTER (உரை@1 {உரை: \"a\"}))"},
    {"alert_groups_merge_and_later_key_wins",
     "எச்சரிக்கை(உரை(\"a\"), காட்டு: 1, எச்சரிக்கை_பாணி(வளைவு: 4, நிழல்: 2))\n"
     "    (காட்டு: 2, சீரமைப்பு: மேல்_இடது)\n",
     "(எச்சரிக்கை@1 {style_நிழல்: 2, style_வளைவு: 4, காட்டு: 2} (உரை@1 {உரை: \"a\"}))"},
};

TEST(WebBoxWidgets, CardListTileAndAlertParse) {
    expectTrees(kBoxCases, sizeof kBoxCases / sizeof kBoxCases[0]);
}

// An animation among a card's, list tile's or alert's items is read whole: its
// ")" does not end the widget, and what follows still belongs to it.
TEST(WebBoxWidgets, AnimationDoesNotCloseTheGroupEarly) {
    // The card row nests twice: இலக்கு: ( has its own ")" inside the animation, and the அகலம்: 9
    // in it prints as அகலம்→9, part of the animation and not a setting of the card.
    const TreeCase cases[] = {
        {"card", "அட்டை(அசைவூட்டம்(காலம்: 5, இலக்கு: (அகலம்: 9)), பெயர்: 1, உரை(\"x\"))\n",
         "(அட்டை@1 {பெயர்: 1} anim(5ms linear அகலம்→9) (உரை@1 {உரை: \"x\"}))"},
        {"list_tile", "பட்டியல்_உருப்படி(அசைவூட்டம்(காலம்: 9), தலைப்பு: 1)\n",
         "(பட்டியல்_உருப்படி@1 {தலைப்பு: 1} anim(9ms linear))"},
        {"alert", "எச்சரிக்கை(அசைவூட்டம்(காலம்: 7), உரை(\"a\"))\n",
         "(எச்சரிக்கை@1 align=CENTER anim(7ms linear) (உரை@1 {உரை: \"a\"}))"},
    };
    expectTrees(cases, sizeof cases / sizeof cases[0]);
}

// The widgets that have no word kind of their own are children of a card,
// container or alert as they are of a column, and the box reads on after them;
// their name before ":" is still a setting.
TEST(WebBoxWidgets, TakeTheWidgetsNamedOnlyByTheirWord) {
    // Each parent ends inside an open group, so a child can be joined on directly: அட்டை( with
    // பிரிப்பான் gives அட்டை(பிரிப்பான்(அகலம்: 5), உரை("பின்")). The container's group already
    // holds a setting. Four parents and five children make 20 sources.
    const char* const parents[] = {"அட்டை(", "பெட்டி(அகலம்: 200, ", "எச்சரிக்கை(", "விரிவாக்கம்("};
    const char* const children[] = {"கடவுமறை", "பிரிப்பான்", "சுழல்_காட்டி", "முன்னேற்றவரி", "தகவல்பட்டை"};
    for (const char* parent : parents) {
        for (const char* child : children) {
            const std::string source = std::string(parent) + child + "(அகலம்: 5), உரை(\"பின்\"))\n";
            const std::string tree = webTree(source);
            // The leading "(" and the @1 show that the word became a node of its own, and {அகலம்:
            // 5} that the setting went to it and not to the parent.
            const std::size_t at = tree.find(std::string("(") + child + "@1 {அகலம்: 5})");
            EXPECT_NE(at, std::string::npos) << source << tree;
            EXPECT_GT(tree.find("(உரை@1 {உரை: \"பின்\"})"), at) << source << tree;
        }
    }
    EXPECT_EQ(webTree("அட்டை(பிரிப்பான்: 1)\n"), "(அட்டை@1 {பிரிப்பான்: 1})");
}

TEST(WebWidgetNodes, SubclassesCarryTheirKindsAndDefaults) {
    PaddingNode padding;
    EXPECT_EQ(padding.kind, "உள்_இவே");
    EXPECT_TRUE(padding.children.empty());
    EXPECT_TRUE(padding.properties.empty());
    // A parsed alert without an alignment dumps align=CENTER, so its centring does not come from
    // this default.
    EXPECT_EQ(padding.alignment, சீரமைப்பு_வகை::TOP_LEFT);
    EXPECT_EQ(padding.textStyle.fontSize, 16.0f);
    EXPECT_EQ(padding.textStyle.fontWeight, "normal");
    EXPECT_EQ(padding.textStyle.color, "#000000");
    EXPECT_EQ(padding.animation, nullptr);
    EXPECT_EQ(padding.padding, 0.0f);

    // The braces matter: with parentheses this line would declare a function named bar.
    SnackBarNode bar{StatementList()};
    EXPECT_EQ(bar.kind, "அறிவிப்பு_பட்டை");
    EXPECT_EQ(bar.message, nullptr);
    // This colour and the 3000 below are what a snack bar dumps when its source sets neither.
    EXPECT_EQ(bar.background, "#333333");
    EXPECT_EQ(bar.durationMs, 3000);

    AnimationNode animation;
    EXPECT_EQ(animation.duration, 0.0f);
    EXPECT_EQ(animation.curve, "linear");
    EXPECT_TRUE(animation.trigger.empty());

    // Pins the numeric values, so reordering the enumerators in a way that shifts them fails here.
    EXPECT_EQ(static_cast<int>(சீரமைப்பு_வகை::CENTER), 4);
    EXPECT_EQ(static_cast<int>(சீரமைப்பு_வகை::BOTTOM_RIGHT), 8);
}

TEST(WebWidgetNodes, WidgetInAnExpressionSlotIsRecoveredOnlyThroughTheSlot) {
    Parsed parsed = parseSource("அ = உரை(\"x\")\n");
    // at() throws on an empty program, so a parse that yields nothing fails the test and never
    // reads out of range.
    auto* statement = dynamic_cast<ExpressionStatement*>(parsed.program.statements.at(0).get());
    ASSERT_NE(statement, nullptr);
    auto* assignment = dynamic_cast<AssignmentExpression*>(statement->expression.get());
    ASSERT_NE(assignment, nullptr);
    // The returned pointer is borrowed from the parsed tree and is valid only while parsed lives.
    const WidgetNode* widget = widgetOf(assignment->value.get());
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->kind, "உரை");
    // The expression that wraps the widget must carry a source line too, not just the widget
    // inside it.
    EXPECT_EQ(assignment->value->line, 1);
}

}  // namespace
