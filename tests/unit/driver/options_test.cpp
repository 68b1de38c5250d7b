#include <gtest/gtest.h>

#include "driver/options.h"

namespace {

struct OptionsCase {
    std::vector<std::string> arguments;  // after the program name
    bool version, web, watch, exportSite;
    std::string sourceFile;
};

TEST(ReadOptions, FollowsTheArgumentTable) {
    const OptionsCase cases[] = {
        {{}, false, false, false, false, ""},
        {{"நிரல்.உல்வெ"}, false, false, false, false, "நிரல்.உல்வெ"},
        {{"முதல்.உல்வெ", "இரண்டாம்.உல்வெ"}, false, false, false, false, "இரண்டாம்.உல்வெ"},
        {{"--கண்காணி", "a.உல்வெ"}, false, false, true, false, "a.உல்வெ"},
        {{"--வலை"}, false, true, false, false, ""},
        {{"--ஏற்றுமதி"}, false, true, false, true, ""},
        {{"export", "x.உல்வெ"}, false, true, false, true, "x.உல்வெ"},
        {{"--வலை", "--version"}, true, true, false, false, ""},
        {{"a.உல்வெ", "-v", "b.உல்வெ"}, true, false, false, false, "a.உல்வெ"},  // nothing after it is read
        {{"--பதிப்பு"}, true, false, false, false, ""},
        {{"--VERSION", "--watch", "-V", "a.உல்வெ.txt", "x.உல்வெ "}, false, false, false, false, ""},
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
    }
}

}  // namespace
