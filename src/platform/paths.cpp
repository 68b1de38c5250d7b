#include "platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

std::string directoryOf(const std::string& executablePath) {
    std::string::size_type cut = executablePath.find_last_of("/\\");
    if (cut == std::string::npos) return executablePath;
    return executablePath.substr(0, cut);
}

// /proc/self/exe names the executable even when it was started through a
// symbolic link or a relative path; its length has no fixed bound, so the
// buffer grows until the whole name fits.
static std::string runningExecutable() {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", &buffer[0], buffer.size());
        if (length < 0) return "";
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string getAppDirectory() {
    return directoryOf(runningExecutable());
}

std::string getSafeMinGWPath(const std::string& path) {
    return path;
}

bool hasEnding(const std::string& text, const std::string& suffix) {
    if (suffix.size() > text.size()) return false;
    return text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::u8path(path), error);
}

FolderCheck makeOwnFolder(const std::string& path, std::error_code& error) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        error.assign(errno, std::generic_category());
        return FolderCheck::Failed;
    }
    struct stat info;
    if (lstat(path.c_str(), &info) != 0) {
        error.assign(errno, std::generic_category());
        return FolderCheck::Failed;
    }
    // Whatever others could write there before may be in it still.
    if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return FolderCheck::Foreign;
    if ((info.st_mode & 077) != 0 && chmod(path.c_str(), 0700) != 0) {
        error.assign(errno, std::generic_category());
        return FolderCheck::Failed;
    }
    return FolderCheck::Own;
}

std::string userNumber() { return std::to_string(geteuid()); }

bool isExecutableFile(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::string findOnSearchPath(const std::string& name, const std::string& searchPath) {
    std::string::size_type start = 0;
    for (;;) {
        std::string::size_type end = searchPath.find(':', start);
        std::string directory = searchPath.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = (directory.empty() ? std::string(".") : directory) + "/" + name;
        if (isExecutableFile(candidate)) return candidate;
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}
