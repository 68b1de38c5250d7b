// The web-app block and its sections: name, page properties, database manager
// and Firebase configuration, header, body and definition section.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "parser/parser_web.h"

namespace {

// The unnamed namespace keeps this type local to its file, so another test file can use the same
// name without a clash.
struct TreeCase {
    const char* name;
    const char* source;
    const char* tree;
};

// A block without a name is called MyApp, and sections may come in any order. A repeated section
// replaces the earlier one whole: in the second row the first header's background is gone and just
// பக்கம் from the last remains. Header keys நிறம் and பெட்டிபின்னணி both set பின்னணி, so "#ffffff"
// followed by "white" leaves "white". A property with no colon is passed over, so பெயர் stays 1
// after "பெயர் 2". In the Firebase settings உரை: 5 is dropped, as its key is not a plain
// identifier.
const TreeCase kAppCases[] = {
    {"minimal_block_named_my_app", "வலைதளம்(தலைமை() குமரி() வரையறை())\n",
     "(webapp MyApp (தலைமை@1 [header]) (body) (logic))"},
    {"sections_in_any_order_last_wins_commas_free",
     "வலைதளம் கடை (வரையறை(அ = 1), குமரி(உரை(\"x\")), தலைமை(பின்னணி: நிறம்.சிவப்பு, தலைப்பு: \"x\"), "
     "பக்கம்: 2, தலைமை(பக்கம்: \"b\"), ,,)\n",
     "(webapp கடை {பக்கம்: 2} (தலைமை@1 [header] {பக்கம்: \"b\"}) (body (உரை@1 {உரை: \"x\"})) "
     "(logic (= அ 1)))"},
    {"page_properties_need_a_colon_after_the_key",
     "வலைதளம்(தலைப்பு: \"த\", பெயர்: 1, பெயர் 2, தலைமை() குமரி() வரையறை())\n",
     "(webapp MyApp {தலைப்பு: \"த\", பெயர்: 1} (தலைமை@1 [header]) (body) (logic))"},
    {"database_manager_keeps_the_last_configuration_and_identifier_keys",
     "வலைதளம்(தரவுத்தளமேலாண்மை(வேறு 1, பயர்பேசு_அமைப்பு(api_key: \"a\"), "
     "பயர்பேசு_அமைப்பு(உரை: 5, app_id: \"b\")) தலைமை() குமரி() வரையறை())\n",
     "(webapp MyApp (db (firebase {app_id: \"b\"})) (தலைமை@1 [header]) (body) (logic))"},
    {"empty_database_manager", "வலைதளம்(தரவுத்தளமேலாண்மை() தலைமை() குமரி() வரையறை())\n",
     "(webapp MyApp (db) (தலைமை@1 [header]) (body) (logic))"},
    {"header_keys_and_accepted_values",
     "வலைதளம்(தலைமை(நிறம்: \"#ffffff\", பெட்டிபின்னணி: \"white\", பின்னணிபடம்: \"a.png\", "
     "பின்னணிகாணொளி: \"v.mp4\", பக்கம்: முதல், இணைய_தலைப்பு: \"த\", சின்னம்: \"i.png\", "
     "ஆரம்ப_பக்கம்: மெய், தலைப்பு: \"புறக்கணி\") குமரி() வரையறை())\n",
     "(webapp MyApp (தலைமை@1 [header] {ஆரம்ப_பக்கம்: மெய், இணைய_தலைப்பு: \"த\", சின்னம்: \"i.png\", "
     "பக்கம்: முதல், பின்னணி: \"white\", பின்னணிகாணொளி: \"v.mp4\", பின்னணிபடம்: \"a.png\"}) (body) (logic))"},
    {"definition_section_over_lines",
     "வலைதளம்(\n    தலைமை()\n    குமரி(\n        உரை(\"x\")\n    )\n    வரையறை(\n        அ = 1\n"
     "        எனில் அ:\n            அச்சிடு அ\n        அச்சிடு 2\n    )\n)\n",
     "(webapp MyApp (தலைமை@2 [header]) (body (உரை@4 {உரை: \"x\"})) "
     "(logic (= அ 1) (if அ {(print அ)}) (print 2)))"},
};

TEST(WebApp, ParsesIntoTheExpectedTree) {
    for (const TreeCase& c : kAppCases) {
        SCOPED_TRACE(c.name);
        // The expected text includes the @ lines, so the last row also checks that lines are
        // counted across a block spread over several: the header is at 2 and the text widget at 4.
        EXPECT_EQ(webTree(c.source), c.tree);
    }
}

// Checks node types and fields that a text dump does not tell apart, by casting each section to
// its concrete class.
TEST(WebApp, NodesAreWhatTheDriverAndGeneratorLookFor) {
    Parsed parsed = parseSource(
        "வலைதளம்(தரவுத்தளமேலாண்மை(பயர்பேசு_அமைப்பு(api_key: \"k\")) தலைமை(பக்கம்: \"p\") "
        "குமரி(நெடுவரிசை()) வரையறை(அ = 1))\nஅச்சிடு 1\n");
    // The print after the block makes the second statement, so the block must end at its own
    // closing parenthesis and swallow nothing beyond it.
    ASSERT_EQ(parsed.program.statements.size(), 2u);
    auto* app = dynamic_cast<WebAppNode*>(parsed.program.statements[0].get());
    ASSERT_NE(app, nullptr);
    auto* header = dynamic_cast<HeaderNode*>(app->header.get());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->kind, "தலைமை");
    // The header gives no screen size, so these are the defaults: fit the screen, with width and
    // height 0.
    EXPECT_TRUE(header->screenConfig.fitScreen);
    EXPECT_EQ(header->screenConfig.width, 0.0f);
    EXPECT_EQ(header->screenConfig.height, 0.0f);
    // The body is the widget itself, with no node for the section around it.
    EXPECT_NE(dynamic_cast<ColumnNode*>(app->body.get()), nullptr);
    // The definition section does get a node of its own, whose body is a block of ordinary
    // statements.
    auto* logic = dynamic_cast<LogicBlockNode*>(app->logic.get());
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->body, nullptr);
    EXPECT_EQ(logic->body->statements.size(), 1u);
    // The configuration is reached in two steps, the manager and then its Firebase node, and each
    // pointer is checked before the next is followed.
    auto* db = dynamic_cast<DatabaseManagerNode*>(app->databaseManager.get());
    ASSERT_NE(db, nullptr);
    auto* firebase = dynamic_cast<FirebaseConfigNode*>(db->firebaseConfig.get());
    ASSERT_NE(firebase, nullptr);
    // Looks for the key alone; the stored value is covered by the trees above.
    EXPECT_EQ(firebase->settings.count("api_key"), 1u);
}

// A section left out and a section left empty differ: the row empty_database_manager has a (db)
// node, while here the pointer is null.
TEST(WebApp, BlockWithoutDatabaseSectionHasNoManager) {
    Parsed parsed = parseSource("வலைதளம்(தலைமை() குமரி() வரையறை())\n");
    auto* app = dynamic_cast<WebAppNode*>(parsed.program.statements.at(0).get());
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->databaseManager, nullptr);
    // The body section is written but empty, and with no widget in it the body is null as well.
    EXPECT_EQ(app->body, nullptr);
    EXPECT_EQ(app->name, "MyApp");
}

}  // namespace
