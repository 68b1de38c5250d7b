// The seam between the generator and the widget code: widgets reach the
// generator only through a WidgetContext (widgets/context.h), so a context
// that records what it is asked drives them as well as the generator does.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "page_snippets.h"
#include "widgets/context.h"
#include "widgets/sizes.h"
#include "widgets/widgets.h"

namespace {

// Drives the widget code against a context that needs no generator. Most tests parse a snippet of
// source, pass its widget to a function in `widgets` together with a RecordingContext over a
// string stream, then look at the text in the stream or at the names in `calls`. The fixed markers
// show which translation an emitted piece came from: TEXT in the code can only be an answer of
// stringText. An error leaves as a Reported, which keeps the code and the line as fields so that a
// test can compare them without taking the message apart.
struct Reported : std::runtime_error {
    std::string code;
    int line;
    Reported(const std::string& code, int line, const std::string& extra)
        : std::runtime_error(code + " " + extra), code(code), line(line) {}
};

// Answers every translation with a marker and records the calls; an error
// is thrown, so that a test sees it instead of the run ending.
class RecordingContext final : public WidgetContext {
public:
    explicit RecordingContext(std::ostream& out) : WidgetContext(out) {}

    std::string anyText(const Expression*) override { return record("anyText", "ANY"); }
    std::string stringText(const Expression*) override { return record("stringText", "TEXT"); }
    std::string conditionText(const Expression*) override { return record("conditionText", "CONDITION"); }
    void writeStatement(const Statement*) override { out << record("writeStatement", "STATEMENT;\n"); }
    std::string globalEntry(const std::string& name) override { return record("globalEntry", "GLOBAL_" + name); }
    // Reads the node itself, so it needs a real expression; the translations above ignore their
    // argument. It is const and leaves no entry in `calls`.
    int lineOf(const Expression* expression) const override { return expression->line; }
    // Must leave by throwing: returning from a noreturn function is undefined behaviour.
    [[noreturn]] void பிழை(const std::string& code, int line, const std::string& extra) override {
        throw Reported(code, line, extra);
    }

    std::vector<std::string> calls;

private:
    std::string record(const std::string& call, const std::string& answer) {
        calls.push_back(call);
        return answer;
    }
};

bool has(const std::vector<std::string>& calls, const std::string& call) {
    for (const std::string& made : calls) {
        if (made == call) return true;
    }
    return false;
}

// X and Y are no valid coordinates on purpose of the check: the place is passed on as text and
// must come out unchanged beside the marker.
TEST(WidgetContext, AWidgetIsWrittenToTheContextsOutputWithItsTranslations) {
    Snippet snippet("உரை(\"அ\", id: \"ப\", காட்சி_பெயர்: \"கா\")\n");
    std::ostringstream out;
    RecordingContext context(out);
    widgets::emitWidget(context, &snippet.widget(), "X", "Y");
    const std::string code = out.str();
    EXPECT_NE(code.find("ulvex_record_place(TEXT, X, Y);"), std::string::npos) << code;
    EXPECT_NE(code.find("if (!global_vars.count("), std::string::npos) << code;
    EXPECT_TRUE(has(context.calls, "stringText"));
}

TEST(WidgetContext, HandlerStatementsAreWrittenByTheContext) {
    Snippet snippet("பொத்தான்(\"அ\", அழுத்தினால்(\n    அச்சிடு(\"ஆ\")\n))\n");
    std::ostringstream out;
    RecordingContext context(out);
    widgets::emitWidget(context, &snippet.widget(), "0.0f", "0.0f");
    EXPECT_TRUE(has(context.calls, "writeStatement"));
    EXPECT_NE(out.str().find("STATEMENT;"), std::string::npos) << out.str();
}

TEST(WidgetContext, SizeErrorsGoToTheContextsReporter) {
    std::ostringstream out;
    RecordingContext context(out);
    try {
        // The lambda only throws, so its float return type has to be spelled out. Had the
        // SizeError come through unconverted, the handler for Reported below would not catch it.
        withSizeReport(context, []() -> float { throw SizeError("கெல-252", 3, "abc%"); });
        FAIL() << "no report";
    } catch (const Reported& reported) {
        EXPECT_EQ(reported.code, "கெல-252");
        EXPECT_EQ(reported.line, 3);
    }
}

TEST(WidgetContext, IdentitiesAreNumberedPerContextInOrderOfFirstUse) {
    Snippet first("உரை(\"அ\")\n");
    Snippet second("உரை(\"ஆ\")\n");
    std::ostringstream out;
    RecordingContext context(out);
    // The second snippet is asked for first, so it gets 1 although it was created later; asking
    // again returns the same 1 instead of counting on to 3.
    EXPECT_EQ(widgets::identity(context, &second.widget()), 1u);
    EXPECT_EQ(widgets::identity(context, &first.widget()), 2u);
    EXPECT_EQ(widgets::identity(context, &second.widget()), 1u);
    RecordingContext another(out);
    EXPECT_EQ(widgets::identity(another, &first.widget()), 1u);
}

}  // namespace
