#include "driver/cache.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <vector>

#include "driver/messages.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

// The temporary folder: the first of these variables that is set and not
// empty (an empty one is read as unset, as the compilers read it), else
// /tmp.
static std::string temporaryFolderSetting() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "/tmp";
}

// The user's own folder for caches: $XDG_CACHE_HOME when it is an absolute
// path, else ~/.cache; "" when neither is known.
static std::string userCacheFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) + "/.cache" : "";
}

static std::string cacheFolderError(const std::string& folder, const std::error_code& error) {
    return kCacheFolderBefore + folder + kCacheFolderAfter + error.message() + "\n";
}

// The process a file of one run is named after: run<id>_..., ulvex_temp_app.<id>
// or <fixed name>.<id>.new; 0 for any other file.
static long runOf(const std::string& name) {
    std::size_t start = std::string::npos, end = std::string::npos;
    if (name.rfind("run", 0) == 0) start = 3, end = name.find('_');
    else if (name.rfind("ulvex_temp_app.", 0) == 0) start = 15, end = name.size();
    else if (hasEnding(name, ".new") && name.size() > 4)
        end = name.size() - 4, start = name.rfind('.', end - 1) + 1;
    if (start == std::string::npos || end == std::string::npos || end <= start || end - start > 9) return 0;
    std::string digits = name.substr(start, end - start);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}

// A run of another system sharing the folder (a container) shows no process
// here: only files untouched for an hour are taken for left behind.
void removeFilesOfEndedRuns(const std::string& folder) {
    auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code error;
    for (fs::directory_iterator entry(fs::u8path(folder), error), end; !error && entry != end;
         entry.increment(error)) {
        long run = runOf(entry->path().filename().u8string());
        if (run <= 0 || processIsRunning(run)) continue;
        std::error_code ignored;
        if (entry->last_write_time(ignored) < hourAgo && !ignored) fs::remove_all(entry->path(), ignored);
    }
}

// The first of the names in `parent` that is a cache folder of the user's
// own; false with the error line when none is.
static bool useCacheFolder(const fs::path& parent, const std::vector<std::string>& names, std::string& folder,
                           std::string& error) {
    std::error_code failure;
    std::string cache;
    for (const std::string& name : names) {
        cache = (parent / name).u8string();
        FolderCheck check = makeOwnFolder(cache, failure);
        if (check == FolderCheck::Own) {
            removeFilesOfEndedRuns(cache);
            folder = getSafeMinGWPath(cache);
            return true;
        }
        if (check == FolderCheck::Failed) {
            error = cacheFolderError(cache, failure);
            return false;
        }
    }
    error = kCacheFolderBefore + cache + kCacheFolderAfter + kCacheFolderForeign + "\n";
    return false;
}

// In a temporary folder where another account may rename what others made
// (no sticky bit) or that another account owns, the cache checked could be
// swapped for one of its own while the tool uses it: the user's own cache
// folder is used instead, or none.
static bool useUserCacheFolder(const std::string& temporary, std::string& folder, std::string& error) {
    const std::string base = userCacheFolder();
    std::error_code failure;
    if (!base.empty()) fs::create_directories(fs::u8path(base), failure);
    if (!base.empty() && !failure && !othersCanReplaceIn(base))
        return useCacheFolder(fs::u8path(base), {"Qelmorath_Cache"}, folder, error);
    // Both folders are named, each with what is wrong with it.
    error = kCacheFolderBefore + temporary + kCacheFolderAfter + kTemporaryFolderShared + "\n";
    if (base.empty()) error += kUserCacheUnknown;
    else error += kUserCacheBefore + base + kCacheFolderAfter + (failure ? failure.message() : kUserCacheShared) + "\n";
    return false;
}

// The cache holds programs the tool runs: a folder that is not the user's
// own (another account's, a link, one others may write into) could hand the
// user someone else's program. The user's own folder beside it is used then.
bool prepareCacheDirectory(std::string& folder, std::string& error) {
    const std::string setting = temporaryFolderSetting();
    std::error_code failure;
    // Absolute: em++ runs in a folder of its own (driver/web_build.h).
    fs::path temporary = fs::absolute(fs::u8path(setting), failure);
    if (!failure && !fs::is_directory(temporary, failure) && !failure)
        failure = std::make_error_code(std::errc::not_a_directory);
    if (failure) {
        error = cacheFolderError(setting, failure);
        return false;
    }
    if (othersCanReplaceIn(temporary.u8string())) return useUserCacheFolder(setting, folder, error);
    return useCacheFolder(temporary, {"Qelmorath_Cache", "Qelmorath_Cache." + userNumber()}, folder, error);
}

std::string siteLockFile(const std::string& cacheFolder, const std::string& folderIdentity) {
    return cacheFolder + "/வெளியீடு-" + folderIdentity + ".lock";
}

std::string compilerTemporaryFolder(const std::string& cacheFolder) {
    return cacheFolder + "/run" + std::to_string(processId()) + "_tmp";
}

// g++ takes the first of TMPDIR, TMP and TEMP that names a folder it may
// write into, /tmp after them; em++ (Python) reads the same three unless
// EMCC_TEMP_DIR names one. A folder that could not be made leaves g++ to
// /tmp, whose sticky bit keeps its files its own, and em++ to its error.
std::vector<std::string> compilerEnvironment(const std::string& cacheFolder) {
    const std::string folder = compilerTemporaryFolder(cacheFolder);
    std::error_code ignored;
    makeOwnFolder(folder, ignored);
    return {"TMPDIR=" + folder, "TMP=" + folder, "TEMP=" + folder, "EMCC_TEMP_DIR=" + folder};
}

CompilerTemporaries::~CompilerTemporaries() {
    std::error_code ignored;
    fs::remove_all(fs::u8path(compilerTemporaryFolder(cacheFolder_)), ignored);
}

std::string generatedFilePath(const std::string& cacheFolder) {
    return cacheFolder + "/generated.cpp";
}

std::string runGeneratedFilePath(const std::string& cacheFolder) {
    return cacheFolder + "/run" + std::to_string(processId()) + "_generated.cpp";
}

bool publishFile(const std::string& file, const std::string& fixedPath, std::string& error, bool link) {
    fs::path copy = fs::u8path(fixedPath + "." + std::to_string(processId()) + ".new");
    std::error_code failure, ignored;
    fs::remove(copy, ignored);
    // A second name for the same file costs nothing; a file system without
    // links gets a real copy.
    if (link) fs::create_hard_link(fs::u8path(file), copy, failure);
    if (!link || failure) {
        failure.clear();
        fs::copy_file(fs::u8path(file), copy, failure);
    }
    if (!failure) fs::rename(copy, fs::u8path(fixedPath), failure);
    // Renaming onto a second name of the same file leaves both names.
    if (!failure) fs::remove(copy, ignored);
    if (!failure) return true;
    fs::remove(copy, ignored);
    error = failure.message();
    return false;
}

bool writeGeneratedFiles(const std::string& runPath, const std::string& fixedPath, const std::string& text) {
    if (!writeGeneratedFile(runPath, text)) {
        // The stream keeps no reason: the system's last one is the write's.
        const bool full = errno == ENOSPC;
        removeFile(runPath);
        std::cerr << (full ? diskFullLine(runPath) : cannotWriteLine(runPath)) << std::endl;
        return false;
    }
    std::string error;
    if (publishFile(runPath, fixedPath, error)) return true;
    std::cerr << cannotWriteLine(fixedPath) << std::endl;
    return false;
}

bool writeGeneratedFile(const std::string& path, const std::string& text) {
    errno = 0;
    std::ofstream file(fs::u8path(path), std::ios::binary | std::ios::trunc);
    if (!file.is_open()) return false;
    file << text;
    file.close();
    return !file.fail();
}

void removeFile(const std::string& path) {
    std::error_code ignored;
    fs::remove(fs::u8path(path), ignored);
}

std::string cannotWriteLine(const std::string& path) {
    return kCannotWriteBefore + path + kCannotWriteAfter;
}

bool tellsOfAFullDisk(const std::string& messages) {
    return messages.find("No space left on device") != std::string::npos ||
           messages.find("Disk full") != std::string::npos;
}

std::string diskFullLine(const std::string& path) { return kDiskFullBefore + path + kDiskFullAfter; }
