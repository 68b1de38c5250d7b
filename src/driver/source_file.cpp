#include "driver/source_file.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>


// A folder opens for reading but holds no program; a device (or a link to
// one) may never end, and a FIFO waits for a writer: only a regular file,
// links followed, is a program's source.
static bool isRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}

bool canOpenForReading(const std::string& path) {
    if (!isRegularFile(path)) return false;
    std::ifstream file(std::filesystem::u8path(path));
    return file.is_open();
}

bool readSourceFile(const std::string& path, std::string& text) {
    if (!isRegularFile(path)) return false;
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    if (!file.is_open()) return false;
    // A folder opens, but reading it fails; the stream buffer reports that
    // by throwing.
    try {
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        text = normaliseLineEnds(bytes);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

static bool lastWriteOf(const std::string& path, std::filesystem::file_time_type& time) {
    std::error_code error;
    time = std::filesystem::last_write_time(std::filesystem::u8path(path), error);
    return !error;
}

SourceWatcher::SourceWatcher(const std::string& path) : path(path) {
    known = lastWriteOf(path, lastWrite);
}

bool SourceWatcher::poll(std::string& text) {
    std::filesystem::file_time_type before, after;
    if (!lastWriteOf(path, before)) return false;
    if (known && before == lastWrite) return false;
    std::string fresh;
    if (!readSourceFile(path, fresh) || fresh.empty()) return false;
    if (!lastWriteOf(path, after) || after != before) return false;
    lastWrite = before;
    known = true;
    text = fresh;
    return true;
}
