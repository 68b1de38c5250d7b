/*
 * Checks how the tool sets up its folder for temporary files and how it writes the generated
 * source there. The folder is prepared in a child process with its own TMPDIR, which hands back
 * the chosen path or the error line on standard output and tells the two apart by its exit status.
 * The tests then look at the disk: which old files were swept away, which folder was taken when
 * the usual name is blocked, and what a rewritten file holds.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.h"
#include "scratch_folder.h"
#include "driver/cache.h"

namespace fs = std::filesystem;

namespace {

// Runs prepareCacheDirectory with TMPDIR set; status 0 with the folder on
// standard output, or 1 with the error line.
ChildResult prepareWith(const std::string& tmpdir) {
    return runInChild([&] {
        // Set inside the child, so the TMPDIR of the test process stays untouched.
        setenv("TMPDIR", tmpdir.c_str(), 1);
        std::string folder, error;
        if (!prepareCacheDirectory(folder, error)) {
            std::cout << error;
            std::exit(1);
        }
        std::cout << folder;
    });
}

TEST(CacheDirectory, IsMadeInsideTmpdir) {
    // Blanks, Tamil letters, '$' and ';' in the path must come through unchanged.
    ScratchFolder scratch("தற்காலிகம் $x;");
    const fs::path& tmp = scratch.path();
    ChildResult r = prepareWith(tmp.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (tmp / "Qelmorath_Cache").string());
    EXPECT_TRUE(fs::is_directory(tmp / "Qelmorath_Cache"));
    // A second run finds the folder in place and must accept it.
    EXPECT_EQ(prepareWith(tmp.string()).status, 0);  // already there
    EXPECT_EQ(generatedFilePath("/c"), "/c/generated.cpp");
}

// A process number that no running process has.
long endedProcess() {
    // Waiting for the child frees its number; until then it would remain as a zombie and still
    // count as a process.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(CacheDirectory, FilesOfRunsThatEndedAnHourAgoAreRemoved) {
    ScratchFolder scratch("left");
    const fs::path& tmp = scratch.path();
    fs::path cache = tmp / "Qelmorath_Cache";
    fs::create_directories(cache);
    std::string ended = std::to_string(endedProcess()), running = std::to_string(getpid());
    // A file goes only if its name holds a run's number, that process has ended and the file is
    // old. The rows break one condition at a time: a fresh file, a running process, a name without
    // a number, and a name that merely begins with "run".
    struct Case {
        std::string name;
        bool old;
        bool kept;
    };
    const Case cases[] = {
        {"run" + ended + "_generated.cpp", true, false},
        {"ulvex_temp_app." + ended, true, false},
        {"generated.cpp." + ended + ".new", true, false},
        {"run" + ended + "_வலை_வெளியீடு.log", false, true},  // maybe a run of another system
        {"run" + running + "_generated.cpp", true, true},
        {"generated.cpp", true, true},
        {"runner_notes", true, true},
    };
    for (const Case& c : cases) {
        std::ofstream(cache / c.name) << "x";
        // Two hours lies well past the limit of one hour; files not marked old keep the time they
        // were just written.
        if (c.old) fs::last_write_time(cache / c.name, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    EXPECT_EQ(prepareWith(tmp.string()).status, 0);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(cache / c.name), c.kept) << c.name;
}

TEST(CacheDirectory, ABadTmpdirIsAClearError) {
    ScratchFolder scratch("bad");
    const fs::path& tmp = scratch.path();
    ChildResult missing = prepareWith((tmp / "இல்லை").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("பிழை: தற்காலிகக் கோப்பகம் '" + (tmp / "இல்லை").string() + "'"), std::string::npos)
        << missing.out;

    // In the way of the shared name, the user's own beside it is used.
    const std::string own = "Qelmorath_Cache." + std::to_string(geteuid());
    // A plain file under the shared name cannot serve as the folder, and it is not removed to make
    // room.
    std::ofstream(tmp / "Qelmorath_Cache") << "a file in the way";
    ChildResult aside = prepareWith(tmp.string());
    EXPECT_EQ(aside.status, 0);
    EXPECT_EQ(aside.out, (tmp / own).string());

    fs::remove(tmp / own);
    // The fallback name is now a link. Although it leads to a real folder, it is refused, and the
    // error names the link itself.
    fs::create_directory_symlink(tmp, tmp / own);
    ChildResult blocked = prepareWith(tmp.string());
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.out.find("'" + (tmp / own).string() + "'"), std::string::npos) << blocked.out;
}

TEST(GeneratedFile, IsReplacedOrReportedAsUnwritable) {
    ScratchFolder scratch("write");
    const fs::path& tmp = scratch.path();
    std::string path = (tmp / "generated.cpp").string();
    ASSERT_TRUE(writeGeneratedFile(path, "int main() { return 0; }\n// a longer first version\n"));
    // Shorter than the first text on purpose: if the file were not cut to the new length, the end
    // of the longer version would show up below.
    ASSERT_TRUE(writeGeneratedFile(path, "int main() {}\n"));
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    EXPECT_EQ(content.str(), "int main() {}\n");

    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(writeGeneratedFile((tmp / "இல்லை" / "generated.cpp").string(), "x"));
    EXPECT_FALSE(writeGeneratedFile(tmp.string(), "x"));  // a folder
    // Linux lets this device be opened but fails each write for lack of space, so the error
    // appears only when the data goes out and has to be noticed there.
    EXPECT_FALSE(writeGeneratedFile("/dev/full", std::string(1 << 16, 'x')));  // the disk is full
    EXPECT_EQ(cannotWriteLine("/c/generated.cpp"), "பிழை: /c/generated.cpp என்ற கோப்பை உருவாக்க முடியவில்லை!");
}

}  // namespace
