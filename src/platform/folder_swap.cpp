#include "platform/folder_handle.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>
#include <vector>

#include "platform/descriptor.h"
#include "platform/platform.h"

namespace {

struct Entry {
    std::string name;
    struct stat info;
};

// The entries of an open folder but "." and "..", links not followed.
std::vector<Entry> entriesOf(int folder) {
    std::vector<Entry> entries;
    // Opened anew: the folder above is held only to name things by.
    const int copy = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) ::close(copy);
        return entries;
    }
    while (const dirent* found = readdir(listing)) {
        Entry entry{found->d_name, {}};
        if (entry.name == "." || entry.name == "..") continue;
        if (fstatat(folder, entry.name.c_str(), &entry.info, AT_SYMLINK_NOFOLLOW) == 0) entries.push_back(entry);
    }
    closedir(listing);
    return entries;
}

int openSub(int folder, const std::string& name) {
    return openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool failWith(std::error_code& error) {
    error = lastError();
    return false;
}

// Second names in `to` of the files below `from` but those at `replaced`
// (paths from the top; `prefix` leads to this folder), in folders made
// with the same modes once they are filled.
bool linkTree(int from, int to, const std::string& prefix, const std::set<std::string>& replaced,
              std::error_code& error) {
    for (const Entry& entry : entriesOf(from)) {
        const std::string path = prefix + entry.name;
        if (!S_ISDIR(entry.info.st_mode)) {
            if (!replaced.count(path) && linkat(from, entry.name.c_str(), to, entry.name.c_str(), 0) != 0)
                return failWith(error);
            continue;
        }
        if (mkdirat(to, entry.name.c_str(), 0700) != 0 && errno != EEXIST) return failWith(error);
        Descriptor in(openSub(from, entry.name)), out(openSub(to, entry.name));
        if (in.fd < 0 || out.fd < 0) return failWith(error);
        if (!linkTree(in.fd, out.fd, path + "/", replaced, error)) return false;
        if (fchmod(out.fd, entry.info.st_mode & 07777) != 0) return failWith(error);
    }
    return true;
}

// The process a name ".<name>.<process>.new" was made by, as successors
// and the files being placed (FolderHandle::place) are named; 0 for any
// other name, or when `name` is given and is not the one before.
long writerOf(const std::string& entry, const std::string& name = "") {
    const std::string tail = ".new";
    if (entry.size() < tail.size() + 4 || entry[0] != '.' || !hasEnding(entry, tail)) return 0;
    const std::size_t end = entry.size() - tail.size(), dot = entry.rfind('.', end - 1);
    if (dot < 2 || (!name.empty() && entry.compare(0, dot, "." + name) != 0)) return 0;
    const std::string digits = entry.substr(dot + 1, end - dot - 1);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return std::stol(digits);
}

// Empties `from` into `to`: the files at `replaced`, second names of files
// that `to` holds and files a killed placing left half written go; what
// `to` lacks is moved there, and with `overwrite` a file replaces another
// file of its name. What can be neither is left where it is, never removed.
void mergeTree(int from, int to, const std::string& prefix, const std::set<std::string>& replaced, bool overwrite) {
    for (const Entry& entry : entriesOf(from)) {
        const char* name = entry.name.c_str();
        struct stat there;
        const bool held = fstatat(to, name, &there, AT_SYMLINK_NOFOLLOW) == 0;
        const bool folder = S_ISDIR(entry.info.st_mode), intoFolder = held && S_ISDIR(there.st_mode);
        if (folder && intoFolder) {
            Descriptor in(openSub(from, name)), out(openSub(to, name));
            if (in.fd >= 0 && out.fd >= 0) mergeTree(in.fd, out.fd, prefix + entry.name + "/", replaced, overwrite);
            unlinkat(from, name, AT_REMOVEDIR);
        } else if (!folder && (replaced.count(prefix + entry.name) || (held && sameFile(there, entry.info)) ||
                               (!overwrite && writerOf(entry.name) > 0))) {
            unlinkat(from, name, 0);
        } else if (!held || (overwrite && !folder && !intoFolder)) {
            renameat(from, name, to, name);
        }
    }
}

}  // namespace

// A killed export leaves its successor: before the exchange it holds the
// new site and second names of the user's files, after it the old site and
// the same second names; either way the user's own files go back and the
// rest goes.
static void sweepSuccessors(int holder, int folder, const std::string& name, const std::set<std::string>& replaced) {
    for (const Entry& entry : entriesOf(holder)) {
        const long process = writerOf(entry.name, name);
        if (process <= 0 || !S_ISDIR(entry.info.st_mode)) continue;
        if (process != processId() && processIsRunning(process)) continue;
        Descriptor left(openSub(holder, entry.name));
        if (left.fd >= 0) mergeTree(left.fd, folder, "", replaced, false);
        unlinkat(holder, entry.name.c_str(), AT_REMOVEDIR);
    }
}

bool FolderHandle::makeSuccessor(FolderHandle& next, const std::set<std::string>& replaced, std::error_code& error,
                                 bool besideIt) {
    next.close();
    struct stat info, above;
    if (fstat(fd_, &info) != 0) return failWith(error);
    if (parent_ >= 0) sweepSuccessors(parent_, fd_, name_, replaced);
    sweepSuccessors(fd_, fd_, name_, replaced);
    const std::string name = "." + name_ + "." + std::to_string(processId()) + ".new";
    // Beside it, where the two can be exchanged; inside it when the folder
    // above may not be written or is another file system (a mount point).
    int holder = parent_;
    if (!besideIt || parent_ < 0 || fstat(parent_, &above) != 0 || above.st_dev != info.st_dev ||
        mkdirat(parent_, name.c_str(), 0700) != 0) {
        holder = fd_;
        next.inside_ = true;
        if (mkdirat(fd_, name.c_str(), 0700) != 0) return failWith(error);
    }
    next.fd_ = openSub(holder, name);
    next.parent_ = dup(holder);
    next.name_ = name;
    if (next.fd_ < 0 || next.parent_ < 0 || (!next.inside_ && fchmod(next.fd_, info.st_mode & 07777) != 0)) {
        error = lastError();
        discard(next, replaced);
        return false;
    }
    return true;
}

bool FolderHandle::carryOthers(const FolderHandle& next, const std::set<std::string>& replaced,
                               std::error_code& error) const {
    // One inside this folder leaves the other files where they are.
    return next.inside_ || linkTree(fd_, next.fd_, "", replaced, error);
}

void FolderHandle::discard(FolderHandle& next, const std::set<std::string>& replaced) {
    if (next.fd_ >= 0) mergeTree(next.fd_, fd_, "", replaced, false);
    if (next.parent_ >= 0) unlinkat(next.parent_, next.name_.c_str(), AT_REMOVEDIR);
    next.close();
}

// Without the exchange every new file is still whole before the first is
// moved, and a move is a rename, which needs no room: only a kill during
// that short run of renames leaves files of both sites.
bool FolderHandle::moveReplacedFrom(const FolderHandle& next, const std::set<std::string>& replaced,
                                    std::string& failed, std::error_code& error) const {
    std::string name;
    struct stat there;
    // Every place first: no file moves when one cannot.
    for (const std::string& path : replaced) {
        Descriptor to(openParent(fd_, path, name, error));
        if (to.fd >= 0 && !(fstatat(to.fd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(there.st_mode)))
            continue;
        if (to.fd >= 0) error = std::make_error_code(std::errc::is_a_directory);
        failed = path;
        return false;
    }
    for (const std::string& path : replaced) {
        std::error_code ignored;
        Descriptor from(openParent(next.fd_, path, name, ignored)), to(openParent(fd_, path, name, error));
        if (to.fd >= 0 && from.fd >= 0 && renameat(from.fd, name.c_str(), to.fd, name.c_str()) == 0) continue;
        // Not in the new folder: a file the site no longer holds.
        if (to.fd >= 0 && errno == ENOENT && (unlinkat(to.fd, name.c_str(), 0) == 0 || errno == ENOENT)) continue;
        if (!error) error = lastError();
        failed = path;
        return false;
    }
    return true;
}

// Exchanged by name in the folder above: an account that may rename in it
// could as well rename the site itself, so it gains nothing by the name.
bool FolderHandle::exchange(FolderHandle& next, const std::set<std::string>& replaced, std::string& failed,
                            std::error_code& error) {
    if (!next.inside_ && isAtItsPath()) {
        if (renameat2(parent_, next.name_.c_str(), parent_, name_.c_str(), RENAME_EXCHANGE) == 0) {
            std::swap(name_, next.name_);
            mergeTree(fd_, next.fd_, "", replaced, true);
            unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
            return true;
        }
        // A file system without the exchange (EINVAL) gets the new files
        // moved in one by one; any other failure is the export's.
        if (errno != EINVAL && errno != ENOSYS) {
            error = lastError();
            discard(next, replaced);
            return false;
        }
    }
    const bool moved = moveReplacedFrom(next, replaced, failed, error);
    discard(next, replaced);
    return moved;
}
