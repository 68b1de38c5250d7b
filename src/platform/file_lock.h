// A lock taken by creating a file of the user's own and locking it: unlike a
// lock on a folder that others may read (which any account may take and
// keep), only the user's own processes can open the file, so only they can
// make the tool wait. The holder writes its process number into the file for
// whoever waits to name.
#ifndef KELA_PLATFORM_FILE_LOCK_H
#define KELA_PLATFORM_FILE_LOCK_H

#include <string>
#include <system_error>

class FileLock {
public:
    enum class Taken { Yes, Held, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Tries the lock of the file at `path` once, without waiting: the file
    // is made (mode 0600) when missing and never opened through a link.
    // Held while another process holds it; Failed with `error` when the
    // file cannot be made or locked.
    Taken tryTake(const std::string& path, std::error_code& error);

    // The process that wrote itself into the file as its holder; 0 when
    // none has yet.
    long holder() const;

    // Removes the file, while the lock is held, when what it guards is
    // gone; a process still waiting on it then finds it no longer at its
    // name and opens the name anew.
    void removeFile();

    void release();

private:
    int fd_ = -1;
    std::string path_;
};

#endif  // KELA_PLATFORM_FILE_LOCK_H
