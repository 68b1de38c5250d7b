#include "platform/platform.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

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

// Whether an account besides the user (root aside, who may do anything
// anyway) is in the group: a member named in the group database, or one
// whose own group it is. A member no account answers to is counted too.
static bool othersInGroup(gid_t group) {
    const uid_t user = geteuid();
    std::vector<std::string> members;
    if (struct group* entry = getgrgid(group)) {
        for (char** member = entry->gr_mem; *member; ++member) members.push_back(*member);
    }
    for (const std::string& member : members) {
        struct passwd* account = getpwnam(member.c_str());
        if (!account || (account->pw_uid != user && account->pw_uid != 0)) return true;
    }
    bool found = false;
    setpwent();
    for (struct passwd* account; !found && (account = getpwent()) != nullptr;)
        found = account->pw_gid == group && account->pw_uid != user && account->pw_uid != 0;
    endpwent();
    return found;
}

// The sticky bit lets only an entry's owner rename it: others' write is
// then harmless, and the group need not be looked up.
static bool othersCanReplaceInOne(const struct stat& info) {
    if (info.st_uid != geteuid() && info.st_uid != 0) return true;
    if ((info.st_mode & S_ISVTX) != 0) return false;
    return (info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && othersInGroup(info.st_gid));
}

namespace {

// Walks a path a folder at a time from the root, following its links
// where they lead, and judges every folder on the way: whoever may rename
// one of them may put a folder of their own in the place of all below it.
class WayCheck {
public:
    // True at the first folder another account could replace what is in;
    // false once the absolute path is walked, or where it ends or cannot be
    // looked at (the use that follows fails and says why).
    bool othersCanReplace(const std::filesystem::path& path) { return walk(path) == Step::Replaceable; }

private:
    enum class Step { Onward, Replaceable, End };

    Step walk(const std::filesystem::path& path) {
        if (path.is_absolute()) {
            current_ = "/";
            struct stat info;
            if (lstat("/", &info) != 0) return Step::End;
            if (othersCanReplaceInOne(info)) return Step::Replaceable;
        }
        for (const std::filesystem::path& part : path.relative_path()) {
            if (part.empty() || part == ".") continue;
            // The folder reached so far has no link in its path.
            if (part == "..") current_ = current_.parent_path();
            else if (Step step = enter(current_ / part); step != Step::Onward) return step;
        }
        return Step::Onward;
    }

    // A link lies in the folder judged last, so it stays as it is; the way
    // goes on from where it leads.
    Step enter(const std::filesystem::path& next) {
        struct stat info;
        if (lstat(next.c_str(), &info) != 0) return Step::End;
        if (S_ISLNK(info.st_mode)) {
            std::error_code error;
            std::filesystem::path target = std::filesystem::read_symlink(next, error);
            if (error || ++links_ > kMostLinks) return Step::End;
            return walk(target);
        }
        if (!S_ISDIR(info.st_mode)) return Step::End;
        if (othersCanReplaceInOne(info)) return Step::Replaceable;
        current_ = next;
        return Step::Onward;
    }

    static constexpr int kMostLinks = 40;  // the system's own limit
    std::filesystem::path current_ = "/";
    int links_ = 0;
};

}  // namespace

bool othersCanReplaceIn(const std::string& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::u8path(folder), error);
    return !error && WayCheck().othersCanReplace(path);
}

bool folderAllowsRunning(const std::string& folder) {
    struct statvfs info;
    return statvfs(folder.c_str(), &info) != 0 || (info.f_flag & ST_NOEXEC) == 0;
}

// Whether `path` is `folder` or lies under it; both are canonical, so no
// link or ".." is left to lead elsewhere.
static bool liesIn(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// Written through the descriptor, so that a failure keeps its reason: a
// full disk is told from a folder that cannot be made.
static bool copyFrom(int in, const std::string& copy, std::error_code& error) {
    namespace fs = std::filesystem;
    fs::create_directories(fs::u8path(copy).parent_path(), error);
    if (error) return false;
    int out = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        error.assign(errno, std::generic_category());
        return false;
    }
    char buffer[1 << 16];
    for (ssize_t got; !error && (got = read(in, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error.assign(errno, std::generic_category());
        for (ssize_t written = 0, n; !error && written < got; written += n) {
            n = write(out, buffer + written, static_cast<std::size_t>(got - written));
            if (n < 0 && errno == EINTR) n = 0;
            else if (n < 0) error.assign(errno, std::generic_category());
        }
    }
    if (close(out) != 0 && !error) error.assign(errno, std::generic_category());
    return !error;
}

// Opened without waiting, so that a FIFO put in the file's place does not
// hold the tool; the system names the file the descriptor holds.
CopyInside copyFileInside(const std::string& path, const std::string& folder, const std::string& copy,
                          std::error_code& failure) {
    namespace fs = std::filesystem;
    int in = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        failure.assign(errno, std::generic_category());
        return CopyInside::Failed;
    }
    struct stat info;
    std::error_code error;
    fs::path real = fs::read_symlink("/proc/self/fd/" + std::to_string(in), error);
    fs::path realFolder = error ? fs::path() : fs::canonical(fs::u8path(folder), error);
    CopyInside result = CopyInside::Outside;
    if (!error && fstat(in, &info) == 0 && S_ISREG(info.st_mode) && liesIn(real, realFolder)) {
        int flags = fcntl(in, F_GETFL);
        fcntl(in, F_SETFL, flags & ~O_NONBLOCK);
        result = copyFrom(in, copy, failure) ? CopyInside::Copied : CopyInside::Failed;
    }
    close(in);
    return result;
}

CopyInside copyFileInside(const std::string& path, const std::string& folder, const std::string& copy) {
    std::error_code ignored;
    return copyFileInside(path, folder, copy, ignored);
}

unsigned long long freeSpace(const std::string& folder) {
    struct statvfs info;
    if (statvfs(folder.c_str(), &info) != 0) return ~0ULL;
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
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
