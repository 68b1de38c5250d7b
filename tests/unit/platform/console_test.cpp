/*
 * Checks argument bytes, terminal detection and browser launching; code that exits or changes the
 * environment runs through runInChild, and the parent judges it by the exit status.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "child_process.h"
#include "scratch_folder.h"
#include "platform/platform.h"

namespace {

TEST(Utf8Arguments, KeepsEveryArgumentAsBytes) {
    char program[] = "./கெல";
    char source[] = "நிரல் ஒன்று.உல்வெ";
    char option[] = "--கண்காணி";
    char* argv[] = {program, source, option, nullptr};
    std::vector<std::string> expected = {"./கெல", "நிரல் ஒன்று.உல்வெ", "--கண்காணி"};
    EXPECT_EQ(utf8Arguments(3, argv), expected);
}

TEST(Console, NamesThePlatformAndSeesAPipeIsNoTerminal) {
    EXPECT_EQ(platformName(), "Linux");
    // The child answers with 3 or 4, not 0, so a child that merely ended normally can't pass for
    // either answer.
    ChildResult r = runInChild([] { std::exit(stdoutIsTerminal() ? 3 : 4); });
    EXPECT_EQ(r.status, 4);
}

TEST(BrowserCommand, PrefersTheUsersBrowser) {
    ChildResult r = runInChild([] {
        unsetenv("BROWSER");
        if (browserCommand("http://127.0.0.1:6931/") != std::vector<std::string>{"xdg-open", "http://127.0.0.1:6931/"})
            std::exit(1);
        // Only the first name of the colon-separated list is used: firefox:chromium with u gives
        // firefox and u.
        setenv("BROWSER", "firefox:chromium", 1);
        if (browserCommand("u") != std::vector<std::string>{"firefox", "u"}) std::exit(2);
        // An empty value falls back to xdg-open just as an unset one does.
        setenv("BROWSER", "", 1);
        if (browserCommand("u")[0] != "xdg-open") std::exit(3);
    });
    EXPECT_EQ(r.status, 0);
}

TEST(OpenBrowser, HandsTheUrlToTheBrowserCommand) {
    ScratchFolder scratch("browser");
    std::string dir = scratch.prefix();
    std::string script = dir + "fake-browser.sh";
    std::string record = dir + "fake-browser.txt";
    // The stream is a temporary, closed at the semicolon, so the script is complete before it is
    // run. printf %s adds no newline, which lets the record be compared exactly.
    std::ofstream(script) << "#!/bin/sh\nprintf %s \"$1\" > '" << record << "'\n";
    ASSERT_EQ(chmod(script.c_str(), 0755), 0);
    ChildResult r = runInChild([&] {
        setenv("BROWSER", script.c_str(), 1);
        std::exit(openBrowser("http://127.0.0.1:6931/"));
    });
    EXPECT_EQ(r.status, 0);
    std::stringstream seen;
    seen << std::ifstream(record).rdbuf();
    EXPECT_EQ(seen.str(), "http://127.0.0.1:6931/");
}

}  // namespace
