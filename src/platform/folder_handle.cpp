/*
 * Makes, replaces and removes files below one folder through its open descriptor. A successful
 * open has to come first, as the other methods work on fd_; it also keeps the folder above and the
 * name there, from which isAtItsPath later tells whether the folder was moved. Placing and
 * removing both go down with openParent, then act on the last name in the folder it returns.
 * placeFile and placeText differ only in the writer they hand to place, which does the replacing.
 */
#include "platform/folder_handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/descriptor.h"

namespace fs = std::filesystem;

namespace {

// The name by which the system reaches an open descriptor's file.
std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace

int openParent(int folder, const std::string& relative, std::string& name, std::error_code& error) {
    // The loop closes each folder as it leaves it, so it starts from a duplicate and the caller's
    // descriptor stays open. The one returned is the caller's to close. With "a//b/c.html" it
    // enters a, skips the empty part, enters b and returns b with `name` set to "c.html".
    int current = dup(folder);
    if (current < 0) error = lastError();
    std::size_t start = 0;
    while (current >= 0) {
        std::size_t slash = relative.find('/', start);
        if (slash == std::string::npos) {
            name = relative.substr(start);
            return current;
        }
        std::string part = relative.substr(start, slash - start);
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        int next = -1;
        // EEXIST may also mean a file or a link by that name; the open then refuses it.
        if (mkdirat(current, part.c_str(), 0777) == 0 || errno == EEXIST)
            next = openat(current, part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved before the close, which may change errno.
        if (next < 0) error = lastError();
        ::close(current);
        current = next;
    }
    return -1;
}

namespace {

bool writeAll(int fd, const char* data, std::size_t size, std::error_code& error) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            error = lastError();
            return false;
        }
        // One write may take only part: after 100 of 250 bytes, the next starts at byte 100 with
        // 150 left.
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool copyInto(int fd, const std::string& source, std::error_code& error) {
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (in.fd < 0) {
        error = lastError();
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t got = ::read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = lastError();
        // Zero bytes is the end of the source and so success; a negative count has set `error`
        // above.
        if (got <= 0) return got == 0;
        if (!writeAll(fd, buffer, static_cast<std::size_t>(got), error)) return false;
    }
}

}  // namespace

FolderHandle::~FolderHandle() { close(); }

void FolderHandle::close() {
    if (fd_ >= 0) ::close(fd_);
    if (parent_ >= 0) ::close(parent_);
    // Reset so that a second close, from open or the destructor, does nothing.
    fd_ = parent_ = -1;
    inside_ = false;
}

// The folder that holds `path`, for replacing the folder as a whole; -1
// when it cannot be opened (the folder is then only written into).
static int openParentOf(const std::string& path, std::string& name) {
    // "site/out" gives "site" and "out", "/out" gives "/" and "out", and a bare "out" is looked up
    // in ".".
    const std::size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // A handle only to name things by: a folder the user may not list works.
    return ::open(parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

FolderHandle::Opened FolderHandle::open(const std::string& path, std::error_code& error) {
    close();
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
        error = lastError();
        return Opened::Failed;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0) {
        error = lastError();
        // `error` is already saved, since lstat may change errno. The lstat is needed to tell a
        // link from any other reason for the refusal.
        return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode) ? Opened::Link : Opened::Failed;
    }
    // The owner is read from the descriptor, not the path, so the folder checked is the one worked
    // in. Foreign leaves `error` untouched.
    if (fstat(fd, &info) != 0 || info.st_uid != geteuid()) {
        ::close(fd);
        return Opened::Foreign;
    }
    fd_ = fd;
    parent_ = openParentOf(path, name_);
    return Opened::Own;
}

bool FolderHandle::isAtItsPath() const {
    struct stat opened, named;
    if (parent_ < 0) return true;  // not known to be elsewhere
    return fstat(fd_, &opened) == 0 && fstatat(parent_, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string FolderHandle::identity() const {
    struct stat info;
    if (fstat(fd_, &info) != 0) return "";
    return std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
}

bool FolderHandle::writable(std::error_code& error) const {
    // AT_EACCESS asks for the effective user, the one whose rights the later writes use.
    if (faccessat(fd_, ".", W_OK, AT_EACCESS) == 0) return true;
    error = lastError();
    return false;
}

std::string FolderHandle::findLink() const {
    const fs::path top = descriptorPath(fd_);
    std::error_code error;
    for (fs::recursive_directory_iterator entry(top, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        // The path is cut back to start below the folder: "/proc/self/fd/5/img/a" becomes "img/a".
        if (entry->is_symlink(ignored)) return entry->path().lexically_relative(top).generic_u8string();
    }
    return "";
}

// An unnamed file is never seen half written, not even after a kill; it is
// given a name of its own just before it is renamed into place. A file
// system without unnamed files gets the named one from the start.
template <typename Write>
bool FolderHandle::place(const std::string& relative, Write write, std::error_code& error) const {
    std::string name;
    Descriptor folder(openParent(fd_, relative, name, error));
    if (folder.fd < 0) return false;
    const std::string temporary = "." + name + "." + std::to_string(getpid()) + ".new";
    // A leftover by this name, from an earlier process with the same number, would make the
    // exclusive create or the linkat fail.
    unlinkat(folder.fd, temporary.c_str(), 0);
    Descriptor file(openat(folder.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    const bool named = file.fd < 0;
    if (named) file.fd = openat(folder.fd, temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
    bool whole = file.fd >= 0 && write(file.fd, error);
    if (file.fd < 0) error = lastError();
    // AT_SYMLINK_FOLLOW makes the link name the open file and not the entry in /proc. linkat
    // cannot replace an existing name, so the file gets the temporary one first and the rename
    // below does the replacing.
    if (whole && !named &&
        linkat(AT_FDCWD, descriptorPath(file.fd).c_str(), folder.fd, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        error = lastError();
        whole = false;
    }
    if (whole && renameat(folder.fd, temporary.c_str(), folder.fd, name.c_str()) != 0) {
        error = lastError();
        whole = false;
    }
    // Runs after `error` is saved; it clears away the temporary name, whichever step failed.
    if (!whole) unlinkat(folder.fd, temporary.c_str(), 0);
    return whole;
}

bool FolderHandle::placeFile(const std::string& relative, const std::string& source, std::error_code& error) const {
    return place(relative, [&](int fd, std::error_code& failure) { return copyInto(fd, source, failure); }, error);
}

bool FolderHandle::placeText(const std::string& relative, const std::string& text, std::error_code& error) const {
    return place(relative, [&](int fd, std::error_code& failure) { return writeAll(fd, text.data(), text.size(), failure); },
                 error);
}

bool FolderHandle::remove(const std::string& relative, std::error_code& error) const {
    std::string name;
    Descriptor folder(openParent(fd_, relative, name, error));
    if (folder.fd < 0) return false;
    // errno still belongs to the unlinkat here, so a file already gone counts as removed.
    if (unlinkat(folder.fd, name.c_str(), 0) == 0 || errno == ENOENT) return true;
    error = lastError();
    return false;
}
