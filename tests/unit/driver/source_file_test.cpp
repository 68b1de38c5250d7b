/*
 * Checks the reading of source files and the polling that notices a changed one. The line end
 * rules are tested on plain strings; the other tests work on a real file in a folder made afresh
 * for each. The watcher tests write the file, move its time on and poll, so they need no sleep to
 * make two saves differ.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "driver/source_file.h"

namespace fs = std::filesystem;

namespace {

struct LineEndCase {
    std::string text;
    std::string expected;
};

TEST(NormaliseLineEnds, ReadsCrLfAsLf) {
    // A CR is dropped only directly before an LF, in a single sweep: of CR CR LF the first CR
    // stays, and the CR LF this leaves is not reduced again. One LF anywhere is enough to keep
    // lone CRs as they are.
    const LineEndCase cases[] = {
        {"அ\r\nஆ\r\n", "அ\nஆ\n"},
        {"lone\rcr\n", "lone\rcr\n"},
        {"\r\r\n", "\r\n"},
        {"end\r\n\r", "end\n\r"},
        // Without any LF, the lines end in CR alone.
        {"அ\rஆ\r", "அ\nஆ\n"},
        {"end\r", "end\n"},
        {"", ""},
        {"no ends", "no ends"},
    };
    for (const LineEndCase& c : cases) EXPECT_EQ(normaliseLineEnds(c.text), c.expected);
}

class SourceFileTest : public testing::Test {
protected:
    fs::path folder;
    std::string file;

    void SetUp() override {
        // Process id and test name keep tests that run at the same time apart. The file itself is
        // not created here, and some tests rely on its absence.
        folder = fs::path(testing::TempDir()) / ("source-" + std::to_string(getpid()) + "-" +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = (folder / "நிரல் ஒன்று.உல்வெ").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call. Binary mode keeps CR LF as given.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    // Moves the file's time on, as a save a moment later would.
    void age(int seconds) {
        // Counts from the file's present time, so it must follow the write it is meant to age; the
        // file has to exist.
        fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(seconds));
    }
};

TEST_F(SourceFileTest, ReadsTheWholeFileWithLfEnds) {
    write("அச்சிடு \"அ\"\r\nஅச்சிடு \"ஆ\"\r\n");
    std::string text;
    ASSERT_TRUE(readSourceFile(file, text));
    EXPECT_EQ(text, "அச்சிடு \"அ\"\nஅச்சிடு \"ஆ\"\n");
    EXPECT_TRUE(canOpenForReading(file));
}

TEST_F(SourceFileTest, AMissingFileOrAFolderIsNotReadable) {
    std::string text = "untouched";
    EXPECT_FALSE(readSourceFile(file, text));
    EXPECT_FALSE(canOpenForReading(file));
    fs::create_directory(file);
    EXPECT_FALSE(canOpenForReading(file));
    EXPECT_FALSE(readSourceFile(file, text));
    EXPECT_EQ(text, "untouched");
}

TEST_F(SourceFileTest, WatcherSeesASaveOnceAndATouchToo) {
    write("அச்சிடு \"அ\"\n");
    SourceWatcher watcher(file);
    std::string text;
    EXPECT_FALSE(watcher.poll(text));

    write("அச்சிடு \"ஆ\"\n");
    // Both texts have the same length in bytes, and two quick writes may get the same time; the
    // added second makes the save visible.
    age(1);
    ASSERT_TRUE(watcher.poll(text));
    EXPECT_EQ(text, "அச்சிடு \"ஆ\"\n");
    EXPECT_FALSE(watcher.poll(text));

    age(1);  // the same text, saved again
    EXPECT_TRUE(watcher.poll(text));
}

TEST_F(SourceFileTest, WatcherWaitsWhileTheFileIsGoneOrEmpty) {
    write("அச்சிடு \"அ\"\n");
    SourceWatcher watcher(file);
    std::string text = "kept";

    fs::remove(file);
    EXPECT_FALSE(watcher.poll(text));

    write("");  // an editor that truncates before it writes
    age(1);
    EXPECT_FALSE(watcher.poll(text));
    EXPECT_EQ(text, "kept");

    write("அச்சிடு \"இ\"\r\n");
    // The empty version was already moved one second on, so this one needs two to be certainly
    // later.
    age(2);
    ASSERT_TRUE(watcher.poll(text));
    EXPECT_EQ(text, "அச்சிடு \"இ\"\n");
}

TEST_F(SourceFileTest, WatcherOfAFileThatAppearsLaterTakesItsFirstVersion) {
    SourceWatcher watcher(file);
    std::string text;
    EXPECT_FALSE(watcher.poll(text));
    write("அச்சிடு \"அ\"\n");
    EXPECT_TRUE(watcher.poll(text));
}

}  // namespace
