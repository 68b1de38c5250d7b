#include "driver/build_stamp.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace fs = std::filesystem;

// Two independent 64-bit hashes side by side: FNV-1a, and a multiply and
// shift of its own. Not a defence against a crafted collision (the cache
// folder is the user's own), only against two programs sharing a name.
void BuildStamp::mix(std::string_view bytes) {
    for (unsigned char byte : bytes) {
        first_ = (first_ ^ byte) * 0x100000001b3ULL;
        second_ = (second_ ^ byte) * 0xff51afd7ed558ccdULL;
        second_ ^= second_ >> 29;
    }
}

void BuildStamp::add(std::string_view text) {
    std::string length = std::to_string(text.size()) + ":";
    mix(length);
    mix(text);
}

void BuildStamp::addFile(const std::string& path) {
    add(path);
    std::error_code error;
    fs::path file = fs::u8path(path);
    auto size = fs::file_size(file, error);
    if (error) return add("-");
    auto time = fs::last_write_time(file, error);
    if (error) return add("-");
    add(std::to_string(size) + " " + std::to_string(time.time_since_epoch().count()));
}

void BuildStamp::addTree(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(fs::u8path(path), error)) return addFile(path);
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator entry(fs::u8path(path), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) files.push_back(entry->path().u8string());
    }
    std::sort(files.begin(), files.end());
    add(std::to_string(files.size()) + " files");
    for (const std::string& file : files) addFile(file);
}

void BuildStamp::addProgram(const std::string& name) {
    add(name);
    addFile(programFile(name));
}

std::string BuildStamp::name() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint64_t part : {first_, second_}) {
        for (int shift = 60; shift >= 0; shift -= 4) text += digits[(part >> shift) & 0xf];
    }
    return text;
}

std::vector<std::string> commandWithout(std::vector<std::string> command,
                                        const std::vector<std::pair<std::string, std::string>>& ownFiles) {
    for (std::string& argument : command) {
        for (const auto& [file, placeholder] : ownFiles) {
            if (argument == file) argument = placeholder;
        }
    }
    return command;
}

std::string programFile(const std::string& name) {
    std::string file = name;
    if (name.find('/') == std::string::npos) {
        const char* path = std::getenv("PATH");
        file = findOnSearchPath(name, path ? path : "");
    }
    if (file.empty()) return "";
    std::error_code error;
    fs::path real = fs::canonical(fs::u8path(file), error);
    return error ? file : real.u8string();
}
