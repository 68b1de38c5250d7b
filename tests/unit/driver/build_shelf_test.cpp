/*
 * Checks the two halves of reusing finished builds: a shelf that keeps a bounded number of builds
 * by name, and a stamp that turns the inputs of a build into such a name. The shelf tests put
 * files in, take them out elsewhere and look at what remains on disk, setting modification times
 * by hand so that no test has to wait. The stamp tests change one input at a time and compare
 * names.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scratch_folder.h"
#include "driver/build_shelf.h"
#include "driver/build_stamp.h"

namespace fs = std::filesystem;

namespace {

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// Moves the modification time into the past, which stands for a build last used that many minutes
// ago.
void age(const fs::path& path, int minutes) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

TEST(BuildShelf, ABuildPutIsTakenWholeAndAFileItLacksIsRemoved) {
    ScratchFolder scratch("shelf");
    fs::path built = scratch.path() / "built", out = scratch.path() / "out";
    fs::create_directories(built);
    fs::create_directories(out);
    writeFile(built / "a.js", "js");
    writeFile(built / "a.wasm", "wasm");
    BuildShelf shelf(scratch.prefix() + "kept", 2);
    // Nothing is on the shelf yet, so the take has to report a miss.
    EXPECT_FALSE(shelf.take("x", {{"index.js", (out / "index.js").string()}}, false));
    shelf.put("x", {{(built / "a.js").string(), "index.js"}, {(built / "a.wasm").string(), "index.wasm"},
                    {(built / "none").string(), "index.data"}}, false);
    // The build was put without an index.data, since its source does not exist. A take must
    // therefore delete this older one, or the output folder would mix two builds.
    writeFile(out / "index.data", "stale");
    // The second round finds the files of the first already in place, so a take must also replace
    // existing files.
    for (bool link : {false, true}) {
        ASSERT_TRUE(shelf.take("x", {{"index.js", (out / "index.js").string()}, {"index.wasm", (out / "index.wasm").string()},
                                     {"index.data", (out / "index.data").string()}}, link));
        EXPECT_EQ(readFile(out / "index.js"), "js");
        EXPECT_EQ(readFile(out / "index.wasm"), "wasm");
        EXPECT_FALSE(fs::exists(out / "index.data"));
    }
    // A copy: the kept build does not follow a change of the file taken.
    writeFile(built / "a.js", "changed");
    EXPECT_EQ(readFile(shelf.entry("x") + "/index.js"), "js");
    auto kept = fs::directory_iterator(scratch.prefix() + "kept");
    EXPECT_EQ(std::distance(fs::begin(kept), fs::end(kept)), 1);  // no part of the put is left
}

TEST(BuildShelf, KeepsTheBuildsUsedLastAndRemovesLeftPartsOfEndedRuns) {
    ScratchFolder scratch("bound");
    fs::path file = scratch.path() / "program";
    writeFile(file, "p");
    BuildShelf shelf(scratch.prefix() + "kept", 2);
    // The child is waited for, so its number no longer names a process, not even a zombie. _exit
    // leaves without running the test program's exit handlers.
    pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    fs::path left = shelf.entry("old") + "." + std::to_string(child) + ".new";
    fs::create_directories(left);
    // Both conditions hold for this folder: its process has ended and it is two hours old.
    age(left, 120);
    for (const char* name : {"a", "b"}) {
        shelf.put(name, {{file.string(), "p"}}, true);
        // a is 30 minutes old and b 20, so by age alone a would be the one to go.
        age(shelf.entry(name), name[0] == 'a' ? 30 : 20);
    }
    ASSERT_TRUE(shelf.take("a", {{"p", (scratch.path() / "taken").string()}}, true));  // a: used now
    // The third build exceeds the limit of two. The take above made a the newest, which leaves b
    // as the oldest and the one removed.
    shelf.put("c", {{file.string(), "p"}}, true);
    EXPECT_TRUE(fs::exists(shelf.entry("a")));
    EXPECT_FALSE(fs::exists(shelf.entry("b")));
    EXPECT_TRUE(fs::exists(shelf.entry("c")));
    EXPECT_FALSE(fs::exists(left));
}

TEST(BuildStamp, EveryInputChangesTheName) {
    ScratchFolder scratch("stamp");
    fs::path file = scratch.path() / "part.o", tree = scratch.path() / "include";
    fs::create_directories(tree / "sub");
    writeFile(file, "object");
    writeFile(tree / "sub" / "a.h", "a");
    // Builds a new stamp on each call from the same file and tree, so two names differ only by the
    // texts given or by what changed on disk in between.
    auto name = [&](const std::vector<std::string>& texts) {
        BuildStamp stamp;
        for (const std::string& text : texts) stamp.add(text);
        stamp.addFile(file.string());
        stamp.addTree(tree.string());
        return stamp.name();
    };
    const std::string first = name({"ab", "c"});
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(name({"ab", "c"}), first);
    // Both lists join to the same "abc"; the stamp has to keep the borders between texts.
    EXPECT_NE(name({"a", "bc"}), first);
    // The content stays the same here; a later modification time alone must give another name.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(1));
    EXPECT_NE(name({"ab", "c"}), first);
    // A new reference after the touch, so that the next difference can come only from the header
    // added to the tree.
    const std::string touched = name({"ab", "c"});
    writeFile(tree / "sub" / "b.h", "b");
    EXPECT_NE(name({"ab", "c"}), touched);
}

TEST(BuildStamp, TheRunsOwnFilesArePlaceholders) {
    // Paths that carry a run's own number are swapped for fixed words, so equal builds in two runs
    // give equal commands. The other arguments stay as they are.
    EXPECT_EQ(commandWithout({"g++", "/c/run12_generated.cpp", "-o", "/c/app.12", "-Og"},
                             {{"/c/run12_generated.cpp", "UNIT"}, {"/c/app.12", "OUT"}}),
              (std::vector<std::string>{"g++", "UNIT", "-o", "OUT", "-Og"}));
}

}  // namespace
