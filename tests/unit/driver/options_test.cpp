/*
 * Checks how readOptions turns a command line into flags, source names and, where it stops, an
 * unknown argument. Both tests walk a table, put a program name ahead of each row and compare the
 * returned Options with what the row expects. Since reading can stop early, some rows place
 * further arguments behind the stopping one and expect them to leave no trace.
 */
#include <gtest/gtest.h>

#include "driver/options.h"

namespace {

struct OptionsCase {
    std::vector<std::string> arguments;  // after the program name
    bool version, web, watch, exportSite;
    std::string sourceFile;
    std::string secondSourceFile = "";  // a second source named, where the reading stopped
};

// Export turns web on as well, so its rows expect both flags. A second source ends the reading, so
// the web option behind it leaves web false.
TEST(ReadOptions, FollowsTheArgumentTable) {
    const OptionsCase cases[] = {
        {{}, false, false, false, false, ""},
        {{"நிரல்.உல்வெ"}, false, false, false, false, "நிரல்.உல்வெ"},
        {{"முதல்.உல்வெ", "இரண்டாம்.உல்வெ", "--வலை"}, false, false, false, false, "முதல்.உல்வெ", "இரண்டாம்.உல்வெ"},
        {{"--கண்காணி", "a.உல்வெ"}, false, false, true, false, "a.உல்வெ"},
        {{"--வலை"}, false, true, false, false, ""},
        {{"--ஏற்றுமதி"}, false, true, false, true, ""},
        {{"export", "x.உல்வெ"}, false, true, false, true, "x.உல்வெ"},
        {{"--வலை", "--version"}, true, true, false, false, ""},
        {{"a.உல்வெ", "-v", "b.உல்வெ"}, true, false, false, false, "a.உல்வெ"},  // nothing after it is read
        {{"--பதிப்பு"}, true, false, false, false, ""},
        {{".உல்வெ"}, false, false, false, false, ".உல்வெ"},
    };
    for (const OptionsCase& c : cases) {
        std::vector<std::string> arguments = {"கெல"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        Options o = readOptions(arguments);
        std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(o.showVersion, c.version) << shown;
        EXPECT_EQ(o.web, c.web) << shown;
        EXPECT_EQ(o.watch, c.watch) << shown;
        EXPECT_EQ(o.exportSite, c.exportSite) << shown;
        EXPECT_EQ(o.sourceFile, c.sourceFile) << shown;
        EXPECT_EQ(o.secondSourceFile, c.secondSourceFile) << shown;
        EXPECT_FALSE(o.hasUnknownArgument) << shown;
    }
}

// A near miss of an option or of a source name is not guessed at: it is
// the argument reported, and nothing after it is read.
TEST(ReadOptions, StopsAtTheFirstArgumentItDoesNotKnow) {
    const std::vector<std::vector<std::string>> cases = {
        {"--VERSION"}, {"--watch"}, {"-V"}, {"a.உல்வெ.txt"}, {"x.உல்வெ "}, {""}, {"-"}, {"நிரல்"},
        {"a.உல்வெ", "--web", "-v"}, {"--வலை", "--வலை=1", "b.உல்வெ"},
    };
    // Matched to cases by index: a row added to one list needs its partner at the same place in
    // the other.
    const std::vector<std::string> unknown = {
        "--VERSION", "--watch", "-V", "a.உல்வெ.txt", "x.உல்வெ ", "", "-", "நிரல்", "--web", "--வலை=1",
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        std::vector<std::string> arguments = {"கெல"};
        arguments.insert(arguments.end(), cases[i].begin(), cases[i].end());
        Options o = readOptions(arguments);
        std::string shown = testing::PrintToString(cases[i]);
        EXPECT_TRUE(o.hasUnknownArgument) << shown;
        EXPECT_EQ(o.unknownArgument, unknown[i]) << shown;
        EXPECT_FALSE(o.showVersion) << shown;
        // Row 8 alone names a source before its unknown argument, and that name is kept. In row 9
        // the source comes after it and is not read.
        EXPECT_EQ(o.sourceFile, i == 8 ? "a.உல்வெ" : "") << shown;
    }
}

}  // namespace
