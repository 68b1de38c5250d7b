#include "driver/build_stamp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// The regular files below `path` in name order; `path` itself when it is
// no folder.
std::vector<std::string> BuildStamp::treeFiles(const std::string& path) {
    std::error_code error;
    if (!fs::is_directory(fs::u8path(path), error)) return {path};
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator entry(fs::u8path(path), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) files.push_back(entry->path().u8string());
    }
    std::sort(files.begin(), files.end());
    add(std::to_string(files.size()) + " files");
    return files;
}

void BuildStamp::addTree(const std::string& path) {
    for (const std::string& file : treeFiles(path)) addFile(file);
}

void BuildStamp::addTreeContent(const std::string& folder, const std::string& path) {
    const fs::path base = fs::u8path(folder);
    for (const std::string& file : treeFiles((base / fs::u8path(path)).u8string())) {
        add(fs::u8path(file).lexically_relative(base).generic_u8string());
        add(fileDigest(file));
    }
}

void BuildStamp::addEnvironment(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const char* value = std::getenv(name.c_str());
        add(name + (value ? "=" + std::string(value) : " unset"));
    }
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

// Eight bytes at a time in two lanes of their own: a program of megabytes
// is hashed in about a millisecond each time it is taken from the cache.
std::string fileDigest(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    if (!file.is_open()) return "";
    std::uint64_t first = 0xcbf29ce484222325ULL, second = 0x9e3779b97f4a7c15ULL, size = 0;
    std::vector<char> buffer(1 << 16);
    while (file.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || file.gcount() > 0) {
        const std::size_t length = static_cast<std::size_t>(file.gcount());
        buffer.resize(length + 7 & ~std::size_t{7}, '\0');  // the last word filled with zeros
        for (std::size_t at = 0; at < length; at += 8) {
            std::uint64_t word;
            std::memcpy(&word, buffer.data() + at, 8);
            first = (first ^ word) * 0x100000001b3ULL;
            first ^= first >> 32;
            second = (second + word) * 0xff51afd7ed558ccdULL;
            second ^= second >> 29;
        }
        size += length;
        buffer.resize(1 << 16);
    }
    if (file.bad()) return "";
    BuildStamp stamp;  // the lanes and the size, mixed once more
    stamp.add(std::to_string(first) + " " + std::to_string(second) + " " + std::to_string(size));
    return std::to_string(size) + " " + stamp.name();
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
