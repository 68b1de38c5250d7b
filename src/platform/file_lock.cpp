/*
 * Lets one process at a time hold a path, through an exclusive flock on a file opened there. A
 * Held answer leaves the descriptor open, so holder can read the other process's number through it
 * and a repeated tryTake can use it again. Closing the descriptor gives up the lock, so removeFile
 * has to come before release, which also forgets the path.
 */
#include "platform/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

// Whether `fd` is still the file named `path`: one removed by the holder
// that was waited for guards nothing any more.
bool stillNamed(int fd, const std::string& path) {
    struct stat opened, named;
    return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

}  // namespace

FileLock::~FileLock() { release(); }

FileLock::Taken FileLock::tryTake(const std::string& path, std::error_code& error) {
    for (;;) {
        if (fd_ < 0 || path_ != path) {
            release();
            fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0) {
                error = {errno, std::generic_category()};
                return Taken::Failed;
            }
            path_ = path;
        }
        if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) return Taken::Held;
            if (errno == EINTR) continue;
            error = {errno, std::generic_category()};
            return Taken::Failed;
        }
        // The file may have been unlinked between the open and the flock; another process could
        // then lock a new file at the path, so the loop opens the path again.
        if (!stillNamed(fd_, path)) {
            release();
            continue;
        }
        // The old number is cut off first: 87 written over 4711 would otherwise read as 8711.
        const std::string number = std::to_string(getpid());
        // The number only serves the line of whoever waits: the lock holds
        // without it.
        static_cast<void>(ftruncate(fd_, 0) == 0 && pwrite(fd_, number.data(), number.size(), 0) > 0);
        return Taken::Yes;
    }
}

long FileLock::holder() const {
    char text[24] = {};
    if (fd_ < 0 || pread(fd_, text, sizeof text - 1, 0) <= 0) return 0;
    long number = 0;
    // Text that does not start with a digit gives 0.
    for (const char* c = text; *c >= '0' && *c <= '9' && number < 100000000000L; ++c) number = number * 10 + (*c - '0');
    return number;
}

void FileLock::removeFile() {
    if (fd_ >= 0 && stillNamed(fd_, path_)) unlink(path_.c_str());
}

void FileLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}
