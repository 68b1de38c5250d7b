// A folder of one test under the test's temporary directory, made fresh and
// removed with everything in it when the test ends, also when it fails.
#ifndef KELA_TEST_SCRATCH_FOLDER_H
#define KELA_TEST_SCRATCH_FOLDER_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::path(testing::TempDir()) / ("kela-" + std::to_string(getpid()) + "-" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder with a separator at the end, for joining names to it.
    std::string prefix() const { return path_.string() + "/"; }

private:
    std::filesystem::path path_;
};

#endif  // KELA_TEST_SCRATCH_FOLDER_H
