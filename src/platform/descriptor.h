// What the files that work through open folders share: a descriptor closed
// when it goes out of scope, the system's last error, and the way down to a
// file below a folder.
#ifndef KELA_PLATFORM_DESCRIPTOR_H
#define KELA_PLATFORM_DESCRIPTOR_H

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

inline std::error_code lastError() { return {errno, std::generic_category()}; }

struct Descriptor {
    int fd;
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// The folder that holds `relative` below `folder`, each folder on the way
// made when missing and none entered through a link; `name` is set to the
// last part. -1 with `error` when a part could not be made or entered.
int openParent(int folder, const std::string& relative, std::string& name, std::error_code& error);

#endif  // KELA_PLATFORM_DESCRIPTOR_H
