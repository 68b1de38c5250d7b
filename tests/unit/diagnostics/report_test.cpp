/*
 * Pins down the text of an error report by giving known errors to the handler and comparing what
 * comes out. Most tests run the report in a child process, split its standard output into lines
 * and check them by fixed index, so a line added to the box shifts the indexes used throughout.
 * One test catches the thrown report in its own process instead, and the last ones call the
 * proverb and width helpers directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "child_process.h"
#include "error_handler.h"

namespace {

// The outer rules are this text flush left, the inner ones the same sixty hyphens after two
// spaces.
const std::string RULE(60, '-');

// Code, title and file name stay fixed, so a test varies only what it is about. The report runs in
// a child because it ends with exit status 1, which the test process must survive.
ChildResult reportAt(int line, const std::string& lineText, பிழைவகை category = பிழைவகை::SYNTAX,
                     const std::string& hint = "ஒரு வரி") {
    return runInChild([&] {
        ErrorHandler::அறிக்கை(category, "கெல-202", "தலைப்பு.", "நிரல்.உல்வெ", line, lineText, hint);
    });
}

TEST(Report, BoxLayoutLineByLine) {
    ChildResult r = reportAt(7, "எனில் அ > 1");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> lines = splitLines(stripAnsi(r.out));
    // Must hold before the loop below, which indexes lines by the positions of the expected texts.
    ASSERT_EQ(lines.size(), 18u);
    const std::vector<std::string> expected = {
        "",
        RULE,
        "  🚨 [ கெல-202 ] :: இலக்கணப் பிழை",
        RULE,
        "  📂 கோப்பு  : நிரல்.உல்வெ",
        "  📍 இடம்    : வரி 7",
        "  " + RULE,
        "  🔍 பிழை கண்டறியப்பட்ட பகுதி:",
        "    07 |  எனில் அ > 1",
        "       |          ▲",
        "       ╰── மச்சி, தலைப்பு.",
        "  " + RULE,
        "  💡 சரி செய்யும் முறை:",
        "     ஒரு வரி",
        "  " + RULE,
        "",  // proverb, checked below
        "  " + RULE,
        "",
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        // The proverb is drawn at random, so only its frame is checked: the prefix at position 0
        // and the closing quote.
        if (i == 15) continue;
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
    const std::string& proverb = lines[15];
    ASSERT_EQ(proverb.rfind("  ✨ \"", 0), 0u) << proverb;
    ASSERT_EQ(proverb.back(), '"');
}

TEST(Report, NoColourCodesIntoAPipe) {
    EXPECT_EQ(reportAt(3, "x").out.find('\x1b'), std::string::npos);
}

TEST(Report, ColoursOfTheHeadLines) {
    std::vector<std::string> lines = splitLines(runInChild([] {
        // Output into a pipe carries no colours by default, so they are switched on here, inside
        // the child, where the setting cannot reach other tests.
        ErrorHandler::setColours(true);
        ErrorHandler::அறிக்கை(பிழைவகை::SYNTAX, "கெல-202", "தலைப்பு.", "நிரல்.உல்வெ", 3, "x", "ஒரு வரி");
    }).out);
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[1], "\x1b[1;31m" + RULE + "\x1b[0m");
    EXPECT_EQ(lines[2], "  🚨 [ \x1b[1;93mகெல-202\x1b[0m ] :: \x1b[1;31mஇலக்கணப் பிழை\x1b[0m");
    EXPECT_EQ(lines[4], "  \x1b[1;34m📂 கோப்பு  \x1b[0m: நிரல்.உல்வெ");
    EXPECT_EQ(lines[6], "\x1b[2;37m  " + RULE + "\x1b[0m");
    // The marker stands eight spaces in for the source "x", as it does for the longer line in the
    // layout test: its column does not follow the text.
    EXPECT_EQ(lines[9], "       |  \x1b[1;93m        ▲\x1b[0m");
    EXPECT_EQ(lines[10], "\x1b[1;31m       ╰── மச்சி, தலைப்பு.\x1b[0m");
}

TEST(Report, LineNumberGutter) {
    struct Case { int line; const char* gutter; const char* place; };
    const Case cases[] = {
        {0, "    00 |  ", "வரி 0"},
        {7, "    07 |  ", "வரி 7"},
        {10, "    10 |  ", "வரி 10"},
        {123, "    123 |  ", "வரி 123"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = splitLines(stripAnsi(reportAt(c.line, "").out));
        ASSERT_GE(lines.size(), 9u);
        EXPECT_EQ(lines[8], c.gutter) << c.line;
        EXPECT_EQ(lines[5], std::string("  📍 இடம்    : ") + c.place);
    }
}

TEST(Report, CategoryTexts) {
    struct Case { int value; const char* text; };
    // The numbers are cast to the category type, which ties each text to its value; 9 takes the
    // general text.
    const Case cases[] = {{0, "சொல் பிழை"}, {1, "இலக்கணப் பிழை"}, {2, "பொருள் பிழை"},
                          {3, "செயல்பாட்டுப் பிழை"}, {4, "இயக்கநேரப் பிழை"}, {9, "பிழை"}};
    for (const Case& c : cases) {
        BoxReport box = parseBox(reportAt(1, "x", static_cast<பிழைவகை>(c.value)).out);
        EXPECT_EQ(box.category, c.text) << c.value;
    }
}

TEST(Report, EmptyHintLeavesFiveBlanks) {
    std::vector<std::string> lines = splitLines(stripAnsi(reportAt(1, "x", பிழைவகை::LEXICAL, "").out));
    ASSERT_GE(lines.size(), 14u);
    // The hint's line keeps its indent when the hint is empty, so the lines after it do not move
    // up.
    EXPECT_EQ(lines[13], "     ");
}

// A source line must not be able to drive the terminal through the box.
TEST(Report, ControlBytesInTheSourceLineAreShownNotSent) {
    ChildResult r = reportAt(2, "அ\x1b[2J\tஆ\x07\x7f");
    // Searched in the raw output, since stripping the colour codes first could remove the very
    // sequence looked for.
    EXPECT_EQ(r.out.find("\x1b[2J"), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    std::vector<std::string> lines = splitLines(stripAnsi(r.out));
    ASSERT_GE(lines.size(), 9u);
    // Escape, bell and delete become visible symbols, the rest of the sequence stays as plain
    // text, and the tab passes unchanged.
    EXPECT_EQ(lines[8], "    02 |  அ␛[2J\tஆ␇␡");
}

// A stage's report only throws: its box travels to the driver, which alone
// prints it and decides whether the run ends.
TEST(Report, ThrowsItsBoxForTheDriverAndWritesNothing) {
    ErrorBox box;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    try {
        ErrorHandler::அறிக்கை(பிழைவகை::LEXICAL, "கெல-101", "தலைப்பு.", "நிரல்.உல்வெ", 4, "அ = $", "குறிப்பு");
    } catch (const CatalogueError& error) {
        // Copied out so that the checks can wait until both captures have ended; without a throw
        // the box keeps its defaults and the code check fails.
        box = error.box;
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(box.code, "கெல-101");
    EXPECT_EQ(box.category, "சொல் பிழை");
    EXPECT_EQ(box.fileName, "நிரல்.உல்வெ");
    EXPECT_EQ(box.line, 4);
    EXPECT_EQ(box.lineText, "அ = $");
    EXPECT_EQ(box.title, "தலைப்பு.");
    EXPECT_EQ(box.hint, "குறிப்பு");
    EXPECT_FALSE(box.runTime);
}

TEST(Proverbs, AreDrawnFromFiftyDistinctTexts) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        std::string proverb = ErrorHandler::பொன்மொழி_பெறு();
        ASSERT_FALSE(proverb.empty());
        seen.insert(proverb);
    }
    // 2000 draws over 50 texts miss one with probability far below 1e-15.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_EQ(seen.count("தமிழ் வெல்லும், தமிழன் வெல்வான்; தொழில்நுட்பத் துறையிலும் தமிழ் ஆளும்!"), 1u);
    EXPECT_EQ(seen.count("\"யாதும் ஊரே யாவரும் கேளிர்\" - உலகப் பொதுமறையைத் தந்த மொழி நம் தமிழ்."), 1u);
}

// Columns differ from bytes: three-byte Tamil letters count one each, the four-byte emoji two.
TEST(VisualWidth, CountsColumnsByLeadByte) {
    EXPECT_EQ(ErrorHandler::visualWidth(""), 0);
    EXPECT_EQ(ErrorHandler::visualWidth("abc"), 3);
    EXPECT_EQ(ErrorHandler::visualWidth("அஆஇ"), 3);  // nine bytes
    EXPECT_EQ(ErrorHandler::visualWidth("🚨"), 2);
    EXPECT_EQ(ErrorHandler::visualWidth("é"), 1);
}

}  // namespace
