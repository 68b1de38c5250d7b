// One web program that uses every section, every widget kind, animations and
// each database operation, parsed into the tree written beside it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "parse_helpers.h"
#include "parser/parser_web.h"

namespace {

// Checks the parser against one large web program stored as two fixture files, the source and its
// expected dump. readFixture loads either file whole and byte for byte, and a file that can't be
// opened comes back as an empty string. One test compares the whole dumped tree; the other walks
// from the app node through its column to the child widgets and checks their C++ classes.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(KELA_SOURCE_DIR) + "/tests/unit/parser/fixtures/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WebFixture, WholeProgramParsesIntoTheExpectedTree) {
    const std::string source = readFixture("web_app.உல்வெ");
    ASSERT_FALSE(source.empty());
    Parsed parsed = parseSource(source, "web_app.உல்வெ");
    ASSERT_EQ(parsed.program.statements.size(), 1u);
    // The dump has no final newline while the fixture file ends with one, hence the added "\n".
    EXPECT_EQ(dumpWebTree(parsed.program.statements[0].get()) + "\n", readFixture("web_app.tree"));
}

// The classes that the web generators test for, found where they expect them.
TEST(WebFixture, WidgetKindsHaveTheirClasses) {
    Parsed parsed = parseSource(readFixture("web_app.உல்வெ"), "web_app.உல்வெ");
    auto* app = dynamic_cast<WebAppNode*>(parsed.program.statements.at(0).get());
    ASSERT_NE(app, nullptr);
    auto* column = dynamic_cast<ColumnNode*>(app->body.get());
    ASSERT_NE(column, nullptr);
    std::map<std::string, const WidgetNode*> byKind;
    for (const StatementPtr& child : column->children) {
        auto* widget = dynamic_cast<const WidgetNode*>(child.get());
        ASSERT_NE(widget, nullptr);
        // emplace keeps the first widget of a kind, so a later duplicate is not the one checked
        // below.
        byKind.emplace(widget->kind, widget);
    }
    // operator[] yields a null pointer for an absent kind and the cast of null stays null, so a
    // missing widget fails its check without a crash.
    EXPECT_NE(dynamic_cast<const RowNode*>(byKind["கிடைவரிசை"]), nullptr);
    EXPECT_NE(dynamic_cast<const ContainerNode*>(byKind["பெட்டி"]), nullptr);
    EXPECT_NE(dynamic_cast<const PaddingNode*>(byKind["உள்_இவே"]), nullptr);
    EXPECT_NE(dynamic_cast<const ExpandedNode*>(byKind["விரிவாக்கம்"]), nullptr);
    EXPECT_NE(dynamic_cast<const FlexibleNode*>(byKind["நெகிழ்வு"]), nullptr);
    EXPECT_NE(dynamic_cast<const ListViewNode*>(byKind["பட்டியல்_காட்சி"]), nullptr);
    EXPECT_NE(dynamic_cast<const GridViewNode*>(byKind["கட்டம்_காட்சி"]), nullptr);
    auto* bar = dynamic_cast<const SnackBarNode*>(byKind["அறிவிப்பு_பட்டை"]);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->children.size(), 1u);
    EXPECT_EQ(bar->message, bar->children[0].get());
}

}  // namespace
