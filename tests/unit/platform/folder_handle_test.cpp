#include <gtest/gtest.h>

#include "scratch_folder.h"

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/folder_handle.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FolderHandle, OpensOnlyARealFolderMadeWhenMissing) {
    ScratchFolder scratch("handle-open");
    const fs::path& root = scratch.path();
    writeFile(root / "file", "x");
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    fs::create_directory(root / "elsewhere");
    struct Case {
        const char* name;
        FolderHandle::Opened opened;
    };
    const Case cases[] = {
        {"made", FolderHandle::Opened::Own},
        {"link", FolderHandle::Opened::Link},
        {"file", FolderHandle::Opened::Failed},
    };
    for (const Case& c : cases) {
        FolderHandle folder;
        std::error_code error;
        EXPECT_EQ(folder.open((root / c.name).string(), error), c.opened) << c.name;
    }
    EXPECT_TRUE(fs::is_directory(root / "made"));
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
}

// What is written replaces the name, never the file it named: a second name
// keeps the old bytes, and a link is replaced, not written through.
TEST(FolderHandle, PlacesNewFilesAndNeverWritesThroughALink) {
    ScratchFolder scratch("handle-place");
    const fs::path site = scratch.path() / "site", outside = scratch.path() / "outside";
    writeFile(site / "old.txt", "old");
    fs::create_hard_link(site / "old.txt", scratch.path() / "snapshot.txt");
    writeFile(outside / "victim.txt", "victim");
    fs::create_symlink(outside / "victim.txt", site / "linked.txt");
    fs::create_directory_symlink(outside, site / "sub");
    writeFile(scratch.path() / "source", "from a file");

    FolderHandle folder;
    std::error_code error;
    ASSERT_EQ(folder.open(site.string(), error), FolderHandle::Opened::Own);
    EXPECT_EQ(folder.findLink(), "linked.txt");
    EXPECT_TRUE(folder.placeText("old.txt", "new", error)) << error.message();
    EXPECT_TRUE(folder.placeText("linked.txt", "new", error)) << error.message();
    EXPECT_TRUE(folder.placeFile("deep/er/copy.txt", (scratch.path() / "source").string(), error));
    EXPECT_FALSE(folder.placeText("sub/x.txt", "through a link", error));
    EXPECT_FALSE(folder.placeFile("missing.txt", (scratch.path() / "none").string(), error));

    EXPECT_EQ(readFile(site / "old.txt"), "new");
    EXPECT_EQ(readFile(scratch.path() / "snapshot.txt"), "old");
    EXPECT_FALSE(fs::is_symlink(site / "linked.txt"));
    EXPECT_EQ(readFile(outside / "victim.txt"), "victim");
    EXPECT_EQ(readFile(site / "deep/er/copy.txt"), "from a file");
    EXPECT_FALSE(fs::exists(outside / "x.txt"));
    EXPECT_FALSE(fs::exists(site / "missing.txt"));
    EXPECT_EQ(folder.findLink(), "sub");
    // Nothing of the writing is left beside the files.
    for (const auto& entry : fs::directory_iterator(site))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();

    EXPECT_TRUE(folder.remove("old.txt", error));
    EXPECT_TRUE(folder.remove("old.txt", error));  // gone already
    EXPECT_FALSE(fs::exists(site / "old.txt"));
}

TEST(FolderHandle, ASecondLockWaitsForTheFirst) {
    ScratchFolder scratch("handle-lock");
    FolderHandle first, second;
    std::error_code error;
    ASSERT_EQ(first.open(scratch.path().string(), error), FolderHandle::Opened::Own);
    ASSERT_EQ(second.open(scratch.path().string(), error), FolderHandle::Opened::Own);
    ASSERT_TRUE(first.lock(error));
    std::atomic<bool> locked{false};
    std::thread waiter([&] {
        std::error_code ignored;
        locked = second.lock(ignored);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(locked);
    first.close();
    waiter.join();
    EXPECT_TRUE(locked);
}

// The check is of the file opened: a folder on the way that is a link out
// of the folder is found however the path was checked before.
TEST(CopyFileInside, CopiesOnlyARegularFileThatLiesInTheFolder) {
    ScratchFolder scratch("copy-inside");
    const fs::path site = scratch.path() / "site", copies = scratch.path() / "copies";
    writeFile(site / "in.png", "inside");
    writeFile(scratch.path() / "outside/secret.png", "secret");
    fs::create_symlink("in.png", site / "link.png");
    fs::create_directory_symlink(scratch.path() / "outside", site / "pics");
    ASSERT_EQ(mkfifo((site / "pipe.png").c_str(), 0600), 0);
    struct Case {
        const char* path;
        CopyInside result;
        const char* copied;
    };
    const Case cases[] = {
        {"in.png", CopyInside::Copied, "inside"},
        {"link.png", CopyInside::Copied, "inside"},
        {"pics/secret.png", CopyInside::Outside, nullptr},
        {"pipe.png", CopyInside::Outside, nullptr},
        {"missing.png", CopyInside::Failed, nullptr},
    };
    for (const Case& c : cases) {
        const fs::path copy = copies / "a" / c.path;
        EXPECT_EQ(copyFileInside((site / c.path).string(), site.string(), copy.string()), c.result) << c.path;
        if (c.copied) EXPECT_EQ(readFile(copy), c.copied) << c.path;
        else EXPECT_FALSE(fs::exists(copy)) << c.path;
    }
}

}  // namespace
