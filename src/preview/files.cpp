#include "preview/files.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFilePiece = 64 * 1024;

}  // namespace

// Opening a FIFO would wait for a writer, and a folder or a device is nothing
// a page loads.
bool ServedFile::open(const std::string& file) {
    close();
    fs::path path = fs::u8path(file);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return false;
    in_.open(path, std::ios::binary);
    if (!in_) return false;
    in_.seekg(0, std::ios::end);
    std::streamoff size = in_.tellg();
    in_.seekg(0, std::ios::beg);
    if (size < 0 || !in_) return false;
    size_ = left_ = static_cast<std::uint64_t>(size);
    return true;
}

bool ServedFile::readPiece(std::string& piece) {
    piece.resize(static_cast<std::size_t>(std::min(left_, kFilePiece)));
    if (!piece.empty() && !in_.read(&piece[0], static_cast<std::streamsize>(piece.size()))) return false;
    left_ -= piece.size();
    return true;
}

void ServedFile::close() {
    if (in_.is_open()) in_.close();
    in_.clear();
    size_ = left_ = 0;
}
