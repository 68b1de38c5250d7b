/*
 * Exercises folder replacement, locking and copying on real scratch folders and judges them by
 * what the file system holds afterwards. A replacement opens a FolderHandle on the old folder, has
 * it make a successor, carries over the files outside the replaced set, places the new files in
 * the successor and then exchanges or discards it. The same set of replaced names is handed to
 * each of these steps except opening and placing. The lock and copy tests stand apart from that
 * sequence.
 */
#include <gtest/gtest.h>

#include "scratch_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "platform/folder_handle.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as an empty string, so a missing file and an empty one look
// alike here; absence has to be checked with fs::exists.
std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Makes the missing parent folders first, so a test can name a deep path at once, and truncates a
// file that exists. The stream is a temporary, so the bytes are written out before the function
// returns.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(FolderHandle, OpensOnlyARealFolderMadeWhenMissing) {
    ScratchFolder scratch("handle-open");
    const fs::path& root = scratch.path();
    writeFile(root / "file", "x");
    // The link may be made before its target exists. The target then becomes a real folder, so
    // refusing link can only be due to its being a link and not to a dangling name.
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
    // The first open made the folder, while the refused link left its target untouched.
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
    // Two links stand in the folder here, linked.txt and sub, and one call names one of them.
    // After linked.txt has been replaced by a plain file, the later call names sub.
    EXPECT_EQ(folder.findLink(), "linked.txt");
    EXPECT_TRUE(folder.placeText("old.txt", "new", error)) << error.message();
    EXPECT_TRUE(folder.placeText("linked.txt", "new", error)) << error.message();
    // Neither deep nor deep/er exists yet: placing a file also makes the folders on its way.
    EXPECT_TRUE(folder.placeFile("deep/er/copy.txt", (scratch.path() / "source").string(), error));
    // The link is the folder on the way here, not the last name. A last name that is a link gets
    // replaced, but a link further up makes the placing fail.
    EXPECT_FALSE(folder.placeText("sub/x.txt", "through a link", error));
    // The source doesn't exist, and the failed call must not leave an empty missing.txt behind.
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

    // Removing a name that is already gone counts as success, so a removal can be repeated.
    EXPECT_TRUE(folder.remove("old.txt", error));
    EXPECT_TRUE(folder.remove("old.txt", error));  // gone already
    EXPECT_FALSE(fs::exists(site / "old.txt"));
}

// The holder names itself for whoever waits; a lock file the holder
// removed is never taken for the lock of the name.
TEST(FileLock, ASecondTakerWaitsNamingTheFirstAndNeverHoldsARemovedFile) {
    ScratchFolder scratch("file-lock");
    const std::string path = (scratch.path() / "site.lock").string();
    FileLock first, second, third;
    std::error_code error;
    ASSERT_EQ(first.tryTake(path, error), FileLock::Taken::Yes) << error.message();
    // The mask keeps the nine read, write and execute bits, so this asks for exactly 0600.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Two FileLock objects exclude each other even within one process, which is why the holder
    // reported next is this process itself.
    EXPECT_EQ(second.tryTake(path, error), FileLock::Taken::Held);
    EXPECT_EQ(second.holder(), processId());
    // The file is removed while the lock is still held. In the other order a second taker could
    // lock the file between the two calls and then lose its name.
    first.removeFile();
    first.release();
    // The retry has to lock a newly made file at the path. If second held the removed file
    // instead, third could take the name as well and both would believe they own it.
    EXPECT_EQ(second.tryTake(path, error), FileLock::Taken::Yes);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(third.tryTake(path, error), FileLock::Taken::Held);
    // second keeps its lock on the file removed here, but the name now belongs to a dangling link.
    // Taking it fails instead of following the link and creating elsewhere.
    fs::remove(path);
    fs::create_symlink(scratch.path() / "elsewhere", path);
    EXPECT_EQ(FileLock().tryTake(path, error), FileLock::Taken::Failed);
    EXPECT_FALSE(fs::exists(scratch.path() / "elsewhere"));
}

// The whole folder is replaced in one step: the user's other files stay
// (the same files), the files replaced are new, a snapshot keeps the old
// bytes, and nothing is left beside the folder.
TEST(FolderHandle, ExchangesTheWholeFolderKeepingTheUsersOtherFiles) {
    ScratchFolder scratch("handle-exchange");
    const fs::path site = scratch.path() / "site";
    writeFile(site / "page.html", "old page");
    writeFile(site / "gone.data", "old data");
    writeFile(site / "notes/mine.txt", "the user's");
    fs::create_hard_link(site / "page.html", scratch.path() / "snapshot");
    // The set holds old and new names together: page.html is rewritten, gone.data is dropped
    // because nothing is placed for it, and notes/new.js is added. notes/mine.txt is not listed,
    // so it counts as the user's and is carried over.
    const std::set<std::string> replaced = {"page.html", "gone.data", "notes/new.js"};
    FolderHandle folder, next;
    std::error_code error;
    std::string failed;
    ASSERT_EQ(folder.open(site.string(), error), FolderHandle::Opened::Own);
    const std::string before = folder.identity();
    ASSERT_TRUE(folder.makeSuccessor(next, replaced, error)) << error.message();
    // The user's files are carried before the new ones are placed, so notes/new.js joins
    // notes/mine.txt in the same folder of the successor.
    ASSERT_TRUE(folder.carryOthers(next, replaced, error)) << error.message();
    ASSERT_TRUE(next.placeText("page.html", "new page", error));
    ASSERT_TRUE(next.placeText("notes/new.js", "new script", error));
    ASSERT_TRUE(folder.exchange(next, replaced, failed, error)) << error.message();
    EXPECT_EQ(readFile(site / "page.html"), "new page");
    EXPECT_EQ(readFile(site / "notes/new.js"), "new script");
    EXPECT_EQ(readFile(site / "notes/mine.txt"), "the user's");
    EXPECT_FALSE(fs::exists(site / "gone.data"));
    EXPECT_EQ(readFile(scratch.path() / "snapshot"), "old page");
    // Were the old folder still around with its own name for this file, the count would be 2.
    EXPECT_EQ(fs::hard_link_count(site / "notes/mine.txt"), 1u);
    // The handles don't trade places: folder still refers to the old folder, which has left the
    // path, and next refers to the one now standing there.
    EXPECT_FALSE(folder.isAtItsPath());
    EXPECT_TRUE(next.isAtItsPath());
    EXPECT_NE(next.identity(), before);
    std::vector<std::string> beside;
    for (const auto& entry : fs::directory_iterator(scratch.path())) beside.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(beside.begin(), beside.end());
    EXPECT_EQ(beside, (std::vector<std::string>{"site", "snapshot"}));
}

// A file of the site whose place a folder of the user's takes fails to be
// placed before anything of the old folder changed; a successor a killed
// process left gives the user's files back.
TEST(FolderHandle, AFailedOrKilledReplacementLeavesTheOldFolderWhole) {
    ScratchFolder scratch("handle-exchange-fails");
    const fs::path site = scratch.path() / "site";
    writeFile(site / "a.js", "old");
    writeFile(site / "page.html/mine.txt", "the user's");
    // page.html is a file to be replaced, but the old folder has a folder of that name. Its
    // content, page.html/mine.txt, is not in the set, so it is carried over and blocks the new
    // file.
    const std::set<std::string> replaced = {"a.js", "page.html"};
    FolderHandle folder, next;
    std::error_code error;
    ASSERT_EQ(folder.open(site.string(), error), FolderHandle::Opened::Own);
    ASSERT_TRUE(folder.makeSuccessor(next, replaced, error));
    ASSERT_TRUE(folder.carryOthers(next, replaced, error));
    ASSERT_TRUE(next.placeText("a.js", "new", error));
    EXPECT_FALSE(next.placeText("page.html", "new page", error));
    EXPECT_EQ(error, std::errc::is_a_directory);
    folder.discard(next, replaced);
    EXPECT_EQ(readFile(site / "a.js"), "old");
    EXPECT_EQ(readFile(site / "page.html/mine.txt"), "the user's");
    // The one entry counted is site itself, so the discarded successor is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);

    // A killed process's successor: a second name of a user's file, a new
    // site file, and a file the user made there.
    const fs::path left = scratch.path() / ".site.999999999.new";
    fs::create_directories(left / "page.html");
    fs::create_hard_link(site / "page.html/mine.txt", left / "page.html/mine.txt");
    writeFile(left / "a.js", "half new");
    writeFile(left / "later.txt", "made meanwhile");
    // Making and discarding another successor also clears the leftover. Its a.js is in the set, so
    // the half-written bytes are dropped; its page.html/mine.txt is a spare name of a file site
    // still has; later.txt is missing from site and is moved there.
    ASSERT_TRUE(folder.makeSuccessor(next, replaced, error));
    folder.discard(next, replaced);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_EQ(readFile(site / "a.js"), "old");
    EXPECT_EQ(readFile(site / "later.txt"), "made meanwhile");
    EXPECT_EQ(fs::hard_link_count(site / "page.html/mine.txt"), 1u);
}

// Without the exchange (a successor inside the folder, as where the folder
// above may not be written) the new files move in only when every one can.
TEST(FolderHandle, WithoutTheExchangeNewFilesMoveInOnlyWhenEveryOneCan) {
    ScratchFolder scratch("handle-move-in");
    const fs::path site = scratch.path() / "site";
    writeFile(site / "a.js", "old");
    writeFile(site / "gone.data", "old data");
    writeFile(site / "mine.txt", "the user's");
    fs::create_directories(site / "page.html");
    const std::set<std::string> replaced = {"a.js", "gone.data", "page.html"};
    FolderHandle folder, next;
    std::error_code error;
    std::string failed;
    ASSERT_EQ(folder.open(site.string(), error), FolderHandle::Opened::Own);
    // The first round keeps the folder page.html in the way and must change nothing; the second
    // removes it and must succeed with the same handles.
    for (bool pageIsAFolder : {true, false}) {
        if (!pageIsAFolder) fs::remove(site / "page.html");
        // The last argument, false, asks for the successor inside the folder instead of beside it.
        ASSERT_TRUE(folder.makeSuccessor(next, replaced, error, false));
        ASSERT_TRUE(folder.carryOthers(next, replaced, error));
        ASSERT_TRUE(next.placeText("a.js", "new", error));
        // Placing page.html succeeds in both rounds, so the clash shows only when the exchange
        // meets the folder in site.
        ASSERT_TRUE(next.placeText("page.html", "new page", error));
        // In the first round a.js could have moved in on its own, yet it stays old and gone.data
        // stays too, because page.html can't follow.
        EXPECT_EQ(folder.exchange(next, replaced, failed, error), !pageIsAFolder) << error.message();
        EXPECT_EQ(readFile(site / "a.js"), pageIsAFolder ? "old" : "new");
        EXPECT_EQ(fs::exists(site / "gone.data"), pageIsAFolder);
        EXPECT_EQ(readFile(site / "mine.txt"), "the user's");
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(site)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        // Neither list has an entry for the successor, so it must be gone from site after a failed
        // exchange as well, with no call to discard.
        const std::vector<std::string> before = {"a.js", "gone.data", "mine.txt", "page.html"},
                                       after = {"a.js", "mine.txt", "page.html"};
        EXPECT_EQ(names, pageIsAFolder ? before : after);
    }
    // The name was set by the failed first round, and the successful second round left it as it
    // was.
    EXPECT_EQ(failed, "page.html");
    // The files moved into the folder that was already there, so this handle stays valid for its
    // path, unlike after a whole-folder exchange.
    EXPECT_TRUE(folder.isAtItsPath());
}

// The check is of the file opened: a folder on the way that is a link out
// of the folder is found however the path was checked before.
TEST(CopyFileInside, CopiesOnlyARegularFileThatLiesInTheFolder) {
    ScratchFolder scratch("copy-inside");
    const fs::path site = scratch.path() / "site", copies = scratch.path() / "copies";
    writeFile(site / "in.png", "inside");
    writeFile(scratch.path() / "outside/secret.png", "secret");
    // The relative target is resolved from site, so this link stays inside the folder, while pics
    // leads out of it.
    fs::create_symlink("in.png", site / "link.png");
    fs::create_directory_symlink(scratch.path() / "outside", site / "pics");
    // A FIFO lies in the folder but is no regular file. A plain open for reading would block until
    // a writer came, so a copy that did so would hang the test.
    ASSERT_EQ(mkfifo((site / "pipe.png").c_str(), 0600), 0);
    // copied is null where no copy may exist, otherwise it holds the bytes expected in the copy.
    struct Case {
        const char* path;
        CopyInside result;
        const char* copied;
    };
    // Outside covers both a file that lies elsewhere and one that is not regular; Failed is the
    // answer for a missing one.
    const Case cases[] = {
        {"in.png", CopyInside::Copied, "inside"},
        {"link.png", CopyInside::Copied, "inside"},
        {"pics/secret.png", CopyInside::Outside, nullptr},
        {"pipe.png", CopyInside::Outside, nullptr},
        {"missing.png", CopyInside::Failed, nullptr},
    };
    for (const Case& c : cases) {
        // The folder copies/a is not made beforehand, so a successful copy has to create it.
        const fs::path copy = copies / "a" / c.path;
        EXPECT_EQ(copyFileInside((site / c.path).string(), site.string(), copy.string()), c.result) << c.path;
        if (c.copied) EXPECT_EQ(readFile(copy), c.copied) << c.path;
        else EXPECT_FALSE(fs::exists(copy)) << c.path;
    }
}

}  // namespace
