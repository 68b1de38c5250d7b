/*
 * Checks the path helpers on names with Tamil letters, blanks and both kinds of separator, largely
 * from tables that pair an input with its answer. Names are compared as UTF-8 bytes, with no
 * folding of case.
 */
#include <gtest/gtest.h>

#include "scratch_folder.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace {

struct DirectoryCase {
    std::string executable;
    std::string directory;
};

// Both slashes count as separators and the later one wins, so /mixed\dir/tool is cut at the last /
// and keeps its backslash. A separator at the very start leaves nothing before it: /kela gives an
// empty string, not /.
TEST(DirectoryOf, CutsBeforeTheLastSeparator) {
    const DirectoryCase cases[] = {
        {"/opt/கெல/bin/கெல", "/opt/கெல/bin"},
        {"கெல", "கெல"},  // no separator: the whole name
        {"C:\\கருவி\\kela.exe", "C:\\கருவி"},
        {"/mixed\\dir/tool", "/mixed\\dir"},
        {"/kela", ""},
    };
    for (const DirectoryCase& c : cases) EXPECT_EQ(directoryOf(c.executable), c.directory) << c.executable;
}

TEST(GetAppDirectory, IsTheFolderOfTheRunningTest) {
    std::string folder = getAppDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder[0], '/');
    // Finding the test program itself shows that this is the folder of the executable, so the
    // program has to be built under the name platform_tests.
    EXPECT_TRUE(fileExists(folder + "/platform_tests"));
}

TEST(GetSafeMinGWPath, ReturnsThePathUnchanged) {
    for (std::string path : {"/இல்லாத/கோப்பகம்/x.cpp", "/tmp", "", "with blank/a b"})
        EXPECT_EQ(getSafeMinGWPath(path), path);
}

struct EndingCase {
    std::string text;
    std::string suffix;
    bool expected;
};

TEST(HasEnding, ComparesTheLastBytes) {
    const EndingCase cases[] = {
        {"முதன்மை.உல்வெ", ".உல்வெ", true},
        {"x", "longer suffix", false},
        {"anything", "", true},
        {"", "", true},
        {"PICTURE.PNG", ".png", false},  // case matters
        {"a.உல்வெ.bak", ".உல்வெ", false},
        {"உல்வெ", ".உல்வெ", false},  // the dot is part of the suffix
        {"x.\xe0\xae\x89\xe0\xae\xb2\xe0\xaf\x8d", ".உல்வெ", false},  // a prefix of the letters
    };
    for (const EndingCase& c : cases)
        EXPECT_EQ(hasEnding(c.text, c.suffix), c.expected) << c.text << " / " << c.suffix;
}

TEST(FileExists, SeesFilesAndFoldersByUtf8Name) {
    ScratchFolder scratch("paths");
    std::string folder = scratch.prefix() + "கோப்பகம் with blank";
    std::string file = folder + "/முதன்மை.உல்வெ";
    // The single quotes keep the blanks in the folder's name from splitting it into several
    // arguments for the shell.
    std::string command = "mkdir -p '" + folder + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ofstream(file) << "அச்சிடு \"x\"\n";

    EXPECT_TRUE(fileExists(folder));
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists(folder + "/இல்லை.உல்வெ"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists(file + "/under a file"));  // an error, not a throw
}

}  // namespace
