#include "driver/cache.h"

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

bool prepareCacheDirectory(std::string& folder, std::string& error) {
    std::error_code failure;
    fs::path temporary = fs::temp_directory_path(failure);
    if (failure) {
        error = cacheFolderError(temporaryFolderSetting(), failure);
        return false;
    }
    fs::path cache = temporary / "Qelmorath_Cache";
    fs::create_directories(cache, failure);
    std::error_code ignored;
    if (!failure && !fs::is_directory(cache, ignored)) failure = std::make_error_code(std::errc::not_a_directory);
    if (failure) {
        error = cacheFolderError(cache.u8string(), failure);
        return false;
    }
    folder = getSafeMinGWPath(cache.u8string());
    return true;
}

std::string generatedFilePath(const std::string& cacheFolder) {
    return cacheFolder + "/generated.cpp";
}

std::string runGeneratedFilePath(const std::string& cacheFolder) {
    return cacheFolder + "/run" + std::to_string(processId()) + "_generated.cpp";
}

bool publishFile(const std::string& file, const std::string& fixedPath, std::string& error) {
    fs::path copy = fs::u8path(fixedPath + "." + std::to_string(processId()) + ".new");
    std::error_code failure, ignored;
    fs::remove(copy, ignored);
    // A second name for the same file costs nothing; a file system without
    // links gets a real copy.
    fs::create_hard_link(fs::u8path(file), copy, failure);
    if (failure) {
        failure.clear();
        fs::copy_file(fs::u8path(file), copy, failure);
    }
    if (!failure) fs::rename(copy, fs::u8path(fixedPath), failure);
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
