// The layout of a web program's unit: its start page, its window, init_globals
// with the logic sections, and a main that also builds natively.
#include <gtest/gtest.h>

#include <string>

#include "translation_fixture.h"

namespace {

// One web app with the given header items, an empty body and the given
// definition section.
std::string app(const std::string& name, const std::string& header, const std::string& logic = "") {
    return "வலைதளம் " + name + " (\n    தலைமை (\n" + header + "    )\n    குமரி ()\n    வரையறை (\n" + logic +
           "    )\n)\n";
}

std::string startPage(const std::string& unit) {
    const std::string marker = "std::string g_currentPage = \"";
    const std::size_t at = unit.find(marker);
    if (at == std::string::npos) return "?";
    const std::size_t from = at + marker.size();
    return unit.substr(from, unit.find('"', from) - from);
}

TEST(WebLayout, StartPageFollowsTheHeaders) {
    const std::string p1 = "        பக்கம்: \"P1\"\n";
    const std::string p2 = "        பக்கம்: \"P2\"\n";
    const std::string mark = "        ஆரம்ப_பக்கம்: மெய்\n";
    const struct {
        const char* name;
        std::string source;
        const char* expected;
    } cases[] = {
        {"no page names", app("அ", "        இணைய_தலைப்பு: \"x\"\n"), "home"},
        {"first named page", app("அ", p1) + app("ஆ", p2), "P1"},
        {"a marked later page", app("அ", p1) + app("ஆ", p2 + mark), "P2"},
        {"both marked: the last", app("அ", p1 + mark) + app("ஆ", p2 + mark), "P2"},
        {"a mark without a page name", app("அ", p1) + app("ஆ", mark), "P1"},
        {"a page given as a name", app("அ", "        பக்கம்: முகப்பு\n" + mark), "home"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(startPage(translate(c.source)), c.expected) << c.name;
    }
}

TEST(WebLayout, WindowComesFromTheFirstAppAndTopLevelStatementsStayOut) {
    const std::string unit =
        "அச்சிடு \"வெளியே\"\n" + app("முதல்", "        பக்கம்: \"a\"\n") + app("இரண்டாம்", "        பக்கம்: \"b\"\n");
    const std::string text = translate(unit);
    EXPECT_NE(text.find("ulvex_run_web((int)1280, (int)720, \"முதல்\")"), std::string::npos);
    // Only the page's copy of its source text, for error boxes, holds it.
    std::string code = text;
    const std::size_t copy = code.find("    g_program_text = ");
    ASSERT_NE(copy, std::string::npos);
    code.erase(copy, code.find('\n', copy) - copy);
    EXPECT_EQ(code.find("வெளியே"), std::string::npos);
    const std::size_t head = text.find("void render_frame() {");
    const std::size_t forced = text.find("    float forcedW = -1.0f;\n    float forcedH = -1.0f;\n"
                                         "    float maxW = -1.0f;\n    float maxH = -1.0f;\n");
    const std::size_t pageA = text.find("    if (g_currentPage == \"a\") {");
    const std::size_t pageB = text.find("    if (g_currentPage == \"b\") {");
    const std::size_t end = text.find("    ulvex_finish_frame(winWidth);\n}\n#endif\n");
    ASSERT_NE(head, std::string::npos);
    EXPECT_LT(head, forced);
    EXPECT_LT(forced, pageA);
    EXPECT_LT(pageA, pageB);
    EXPECT_LT(pageB, end);
    EXPECT_LT(text.find("float responsiveW(float w, float winW, float margin = 40.0f) {"), head);
}

TEST(WebLayout, ConsoleProgramsGetNoFrame) {
    const std::string text = translate("அச்சிடு 1\n");
    EXPECT_EQ(text.find("void render_frame() {"), std::string::npos);
    EXPECT_EQ(text.find("float responsiveW("), std::string::npos);
}

// Built natively, a web program runs its logic sections and then says that it
// is meant for the browser.
TEST(WebLayout, NativeBuildRunsInitGlobalsAndPrintsTheRedLine) {
    const std::string source = app("அ", "        இணைய_தலைப்பு: \"x\"\n", "        அச்சிடு \"தொடக்கம்\"\n") +
                               app("ஆ", "        பக்கம்: \"b\"\n", "        அச்சிடு \"இரண்டாவது\"\n");
    const ProgramRun run = runTranslated(source);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "தொடக்கம்\nஇரண்டாவது\n"
              "\x1b[1;31m🚨 பிழை: இந்த குறியீடு வலைத்தள (WebAssembly) தொகுப்புக்கு மட்டுமே "
              "அனுமதிக்கப்படும்!\x1b[0m\n");
}

}  // namespace

// The table the build reads out of the module lists each function and
// method written into the unit, at the place its name and line have in the
// page facts: a function defined twice once (the last), a nested function
// not on its own (it is part of the one around it).
TEST(WebLayout, TheFunctionTableMatchesThePageFactsPlaceForPlace) {
    const std::string source =
        "செயல் முதல்(n):\n    திரும்பு n\n"
        "கட்டமைப்பு பெட்டி:\n    அளவு_அ = 1\n    செயல் இரட்டி(தான், n):\n        திரும்பு n\n"
        "செயல் முதல்(n):\n    செயல் உள்ளே(m):\n        திரும்பு m\n    திரும்பு உள்ளே(n)\n" +
        app("அ", "", "        x = முதல்(1)\n");
    PageFacts facts;
    const std::string unit = translate(source, &facts);
    ASSERT_EQ(facts.functions.size(), 2u);
    EXPECT_EQ(facts.functions[0].name, "பெட்டி.இரட்டி");
    EXPECT_EQ(facts.functions[0].line, 5);
    EXPECT_EQ(facts.functions[1].name, "முதல்");
    EXPECT_EQ(facts.functions[1].line, 7);
    const std::size_t table = unit.find("ulvex_program_functions = {\"" + std::string(kFunctionTableMark) + "\", 2, {");
    ASSERT_NE(table, std::string::npos);
    const std::string entries = unit.substr(table, unit.find("}};", table) - table);
    EXPECT_NE(entries.find("(&fn_பெட்டி_இரட்டி), 0}"), std::string::npos) << entries;
    EXPECT_NE(entries.find("(&fn_முதல்), 1}"), std::string::npos) << entries;
    EXPECT_NE(unit.find("&ulvex_program_functions;"), std::string::npos);  // kept by main
}
