#include "driver/cache.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "driver/messages.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

// The folder the standard library consults, for naming it in an error: the
// first of these variables that is set, else /tmp.
static std::string temporaryFolderSetting() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        if (const char* value = std::getenv(variable)) return value;
    }
    return "/tmp";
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

// The cache holds programs the tool runs: a folder that is not the user's
// own (another account's, a link, one others may write into) could hand the
// user someone else's program. The user's own folder beside it is used then.
bool prepareCacheDirectory(std::string& folder, std::string& error) {
    std::error_code failure;
    // Absolute: em++ runs in a folder of its own (driver/web_build.h).
    fs::path temporary = fs::temp_directory_path(failure);
    if (!failure) temporary = fs::absolute(temporary, failure);
    if (failure) {
        error = cacheFolderError(temporaryFolderSetting(), failure);
        return false;
    }
    std::string cache;
    for (const std::string& name : {std::string("Qelmorath_Cache"), "Qelmorath_Cache." + userNumber()}) {
        cache = (temporary / name).u8string();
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
        std::cerr << cannotWriteLine(runPath) << std::endl;
        return false;
    }
    std::string error;
    if (publishFile(runPath, fixedPath, error)) return true;
    std::cerr << cannotWriteLine(fixedPath) << std::endl;
    return false;
}

bool writeGeneratedFile(const std::string& path, const std::string& text) {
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
