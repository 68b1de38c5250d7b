#include "driver/cache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

bool writeGeneratedFile(const std::string& path, const std::string& text) {
    std::ofstream file(fs::u8path(path), std::ios::binary | std::ios::trunc);
    if (!file.is_open()) return false;
    file << text;
    file.close();
    return !file.fail();
}

std::string cannotWriteLine(const std::string& path) {
    return kCannotWriteBefore + path + kCannotWriteAfter;
}
