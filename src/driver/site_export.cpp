#include "driver/site_export.h"

#include <cerrno>
#include <chrono>
#include <iostream>
#include <set>
#include <thread>

#include "driver/cache.h"
#include "driver/messages.h"
#include "platform/file_lock.h"

namespace {

bool refuse(const std::string& before, const std::string& path, const std::string& after) {
    std::cerr << before << path << after << std::flush;
    return false;
}

bool holdsNoLink(const std::string& path, const FolderHandle& site) {
    std::string link = site.findLink();
    return link.empty() || refuse(kSiteLinkBefore, path + "/" + link, kSiteLinkAfter);
}

bool writeFailed(const std::string& file, const std::error_code& error) {
    if (error.value() == ENOSPC) std::cerr << diskFullLine(file) << std::endl;
    else std::cerr << cannotWriteLine(file) << " (" << error.message() << ")" << std::endl;
    return false;
}

}  // namespace

bool openExportFolder(const std::string& path, FolderHandle& site) {
    std::error_code error;
    switch (site.open(path, error)) {
        case FolderHandle::Opened::Own: return holdsNoLink(path, site);
        case FolderHandle::Opened::Link: return refuse(kSiteLinkBefore, path, kSiteLinkAfter);
        case FolderHandle::Opened::Foreign: return refuse(kSiteLinkBefore, path, kSiteForeignAfter);
        case FolderHandle::Opened::Failed: break;
    }
    std::cerr << cannotWriteLine(path) << " (" << error.message() << ")" << std::endl;
    return false;
}

// A holder that has not yet written its number is named "?".
static std::string processName(long process) { return process > 0 ? std::to_string(process) : "?"; }

// Exports into one folder take turns by a lock in the user's own cache named
// by the folder, which no other account can open and hold. An export that
// finishes puts a new folder in the old one's place: one that waited for
// the old folder's lock then takes the new folder's.
static bool takeTurn(const std::string& path, FolderHandle& site, FileLock& lock, const std::string& cacheFolder) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    bool told = false;
    for (;;) {
        std::error_code error;
        const std::string file = siteLockFile(cacheFolder, site.identity());
        switch (lock.tryTake(file, error)) {
            case FileLock::Taken::Failed: return writeFailed(file, error);
            case FileLock::Taken::Yes:
                if (site.isAtItsPath()) return true;
                // No export takes the lock of a folder that is gone.
                lock.removeFile();
                lock.release();
                if (!openExportFolder(path, site)) return false;
                continue;
            case FileLock::Taken::Held: break;
        }
        const long holder = lock.holder();
        const auto waited = Clock::now() - start;
        if (!told && (holder > 0 || waited > std::chrono::seconds(1))) {
            std::cout << kSiteBusyBefore << path << kSiteBusyMiddle << processName(holder) << kSiteBusyAfter
                      << std::flush;
            told = true;
        }
        if (waited > std::chrono::seconds(kSiteTurnWait)) {
            std::cerr << kSiteBusyGiveUpBefore << path << kSiteBusyGiveUpMiddle << processName(holder)
                      << kSiteBusyGiveUpSeconds << kSiteTurnWait << kSiteBusyGiveUpAfter << std::flush;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

// The new folder: the user's other files of the site folder first, so that
// a site file whose place is taken by a folder of the user's fails to be
// placed as it did in the old one; then the files and the page.
static bool fillSuccessor(const std::string& path, FolderHandle& site, FolderHandle& next,
                          const std::vector<SiteFile>& files, const std::string& page,
                          const std::set<std::string>& replaced) {
    std::error_code error;
    if (!site.makeSuccessor(next, replaced, error)) return writeFailed(path, error);
    // A file that takes no second name (another account's, or one with
    // too many) stays where it is: the new files are moved in instead.
    if (!site.carryOthers(next, replaced, error)) {
        site.discard(next, replaced);
        if (!site.makeSuccessor(next, replaced, error, false)) return writeFailed(path, error);
    }
    for (const auto& [name, source] : files) {
        if (!source.empty() && !next.placeFile(name, source, error)) {
            site.discard(next, replaced);
            return writeFailed(path + "/" + name, error);
        }
    }
    if (next.placeText("index.html", page, error)) return true;
    site.discard(next, replaced);
    return writeFailed(path + "/index.html", error);
}

bool placeExport(const std::string& path, FolderHandle& site, const std::vector<SiteFile>& files,
                 const std::string& page, const std::string& cacheFolder) {
    FileLock lock;
    if (!takeTurn(path, site, lock, cacheFolder)) return false;
    // A link planted while em++ ran.
    if (!holdsNoLink(path, site)) return false;
    std::error_code error;
    // The new folder could be exchanged for one the user made read-only.
    if (!site.writable(error)) return writeFailed(path + "/" + files.front().first, error);
    std::set<std::string> replaced = {"index.html"};
    for (const auto& file : files) replaced.insert(file.first);
    FolderHandle next;
    if (!fillSuccessor(path, site, next, files, page, replaced)) return false;
    std::string failed;
    if (!site.exchange(next, replaced, failed, error))
        return writeFailed(failed.empty() ? path : path + "/" + failed, error);
    lock.removeFile();
    return true;
}
