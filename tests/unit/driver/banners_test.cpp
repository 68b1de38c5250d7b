/*
 * Checks the text the tool prints about itself and the line it shows while compiling. Each
 * printing function runs in a child process, whose two output streams come back as strings, so
 * colour codes and blank lines can be compared exactly. The layout checks strip the colour codes
 * first, while the colour checks look at the raw bytes. The last test also times the child, since
 * the line can be written byte by byte with a delay.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "child_process.h"
#include "driver/banners.h"

namespace {

TEST(VersionBanner, NamesThePlatformAndTheVersion) {
    ChildResult r = runInChild([] { printVersionBanner(); });
    std::vector<std::string> lines = splitLines(stripAnsi(r.out));
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], "  │                  கெல்மொராத்                   │");
    EXPECT_EQ(lines[4], "        \"எளிய தமிழில், வலிய தொழில்நுட்பம்!\"");
    EXPECT_EQ(lines[6], "    பதிப்பு      : மு-பதிப்பு - 0.01");
    EXPECT_EQ(lines[8], "    தளம்         : Linux");
    std::string end = "நம் தமிழால் ஆள்வோம்!\n\033[0m\n";
    // Without this the subtraction below would wrap around for a short output, and substr would
    // throw instead of the test failing plainly.
    ASSERT_GT(r.out.size(), end.size());
    EXPECT_EQ(r.out.substr(r.out.size() - end.size()), end);
}

TEST(KorventBanner, IsSixLinesAndABlankOneOnStandardError) {
    ChildResult r = runInChild([] { printKorventBanner(); });
    EXPECT_EQ(r.out, "");
    std::vector<std::string> lines = splitLines(stripAnsi(r.err));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], " │                    கெ ல் மொ ரா த்                       │");
    EXPECT_EQ(lines[5], "    [ பதிப்பு: 0.0.1-முதல்_பதிப்பு | படைப்பாளி: @OrinVastel ]");
    EXPECT_EQ(lines[6], "");
    // Read from the unstripped text: the banner has to open with its colour code, before any
    // visible character.
    EXPECT_EQ(r.err.substr(0, 7), "\033[1;34m");
}

// Into a pipe or a file the tool's lines carry no colour codes, and nothing
// else of them is lost.
TEST(Banners, IntoAPipeHoldNoEscapeCodes) {
    ChildResult coloured = runInChild([] {
        printVersionBanner();
        printKorventBanner();
        animateCompilation("அ.உல்வெ", false);
    });
    ChildResult plain = runInChild([] {
        // Called in the second child only, so the first run still has its codes and can serve as
        // the reference once stripped.
        keepColoursToTerminals();
        printVersionBanner();
        printKorventBanner();
        animateCompilation("அ.உல்வெ", false);
    });
    EXPECT_EQ(plain.out.find('\033'), std::string::npos);
    EXPECT_EQ(plain.err.find('\033'), std::string::npos);
    EXPECT_EQ(plain.out, stripAnsi(coloured.out));
    EXPECT_EQ(plain.err, stripAnsi(coloured.err));
    EXPECT_NE(plain.err.find(compilationLine("அ.உல்வெ") + "\n"), std::string::npos);
}

TEST(Banners, ColoursOnlyOnATerminalWithoutNoColor) {
    struct Case { bool terminal; const char* noColor; bool wanted; };
    // An empty NO_COLOR counts as not set, so the second row still wants colours; off a terminal
    // there are none whatever the variable says.
    const Case cases[] = {{true, nullptr, true}, {true, "", true}, {true, "1", false}, {false, nullptr, false}};
    for (const Case& c : cases) {
        if (c.noColor) setenv("NO_COLOR", c.noColor, 1);
        else unsetenv("NO_COLOR");
        EXPECT_EQ(coloursWanted(c.terminal), c.wanted) << c.terminal << " " << (c.noColor ? c.noColor : "unset");
    }
    // The variable belongs to the whole test process, so it is cleared for the tests that run
    // after this one.
    unsetenv("NO_COLOR");
}

// The time covers starting the child and collecting its output as well, so it is an upper bound on
// the writing itself.
double secondsToWrite(bool byteByByte, std::string& written) {
    auto start = std::chrono::steady_clock::now();
    ChildResult r = runInChild([&] { animateCompilation("அ.உல்வெ", byteByByte); });
    written = r.err;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(AnimateCompilation, IsSlowOnlyOnATerminal) {
    std::string line = compilationLine("அ.உல்வெ");
    EXPECT_EQ(line, "✨ கெல்மொராத் -> அ.உல்வெ தொகுக்கப்படுகிறது...");

    std::string atOnce, animated;
    double quick = secondsToWrite(false, atOnce);
    double slow = secondsToWrite(true, animated);
    EXPECT_EQ(atOnce, "\033[1;36m" + line + "\033[0m\n");
    EXPECT_EQ(animated, atOnce);
    EXPECT_LT(quick, 0.5);
    // The size counts bytes, not letters: a Tamil letter of three UTF-8 bytes accounts for 60 ms.
    EXPECT_GE(slow, 0.020 * line.size());  // 20 ms for every byte
}

}  // namespace
