// A page that its head refuses is refused before any of its block is
// written: the checks of the head run first, so no half-written page block
// stands in the output when the error is raised.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

#include "page_snippets.h"
#include "pages/pages.h"
#include "parser/ast_web.h"

namespace {

// Translates everything to a marker and throws the error's code, so that a
// test sees what was written when the error came.
class ThrowingContext final : public WidgetContext {
public:
    explicit ThrowingContext(std::ostream& out) : WidgetContext(out) {}
    std::string anyText(const Expression*) override { return "ANY"; }
    std::string stringText(const Expression*) override { return "TEXT"; }
    std::string conditionText(const Expression*) override { return "CONDITION"; }
    void writeStatement(const Statement*) override {}
    std::string globalEntry(const std::string& name) override { return name; }
    int lineOf(const Expression* expression) const override { return expression->line; }
    [[noreturn]] void பிழை(const std::string& code, int, const std::string&) override {
        throw std::runtime_error(code);
    }
};

TEST(PageChecks, ARefusedHeadWritesNothingOfItsPage) {
    const struct {
        const char* name;
        const char* head;
        const char* code;
    } cases[] = {
        {"video that is not there", "பின்னணிபடம்: \"a.png\"\n        பின்னணிகாணொளி: \"இல்லாதது.mp4\"", "கெல-254"},
        {"background that is no colour", "பின்னணி: \"url(x)\"", "கெல-362"},
        {"picture outside the folder", "பின்னணிபடம்: \"/tmp/a.png\"", "கெல-342"},
    };
    for (const auto& c : cases) {
        Snippet snippet(std::string("வலைதளம் அ (\n    தலைமை (\n        ") + c.head +
                        "\n    )\n    குமரி (\n        உரை(\"அ\")\n    )\n    வரையறை ()\n)\n");
        auto* app = dynamic_cast<const WebAppNode*>(snippet.statement());
        ASSERT_NE(app, nullptr) << c.name;
        std::ostringstream out;
        ThrowingContext context(out);
        try {
            pages::writePage(context, app);
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.code) << c.name;
        }
        EXPECT_EQ(out.str(), "") << c.name;
    }
}

}  // namespace
