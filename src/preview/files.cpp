#include "preview/files.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kFilePiece = 64 * 1024;

// Whether `path` is `folder` or lies under it; both are canonical, so no
// link or ".." is left to lead elsewhere.
bool liesIn(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

// The file's real path, when it is a regular file inside `folder`. A link in
// the working folder may name any file of the machine; the page must reach
// only what the folder holds. Opening a FIFO would wait for a writer, and a
// folder or a device is nothing a page loads.
std::optional<fs::path> resolveInside(const std::string& file, const std::string& folder) {
    std::error_code error;
    fs::path real = fs::canonical(fs::u8path(file), error);
    if (error) return std::nullopt;
    fs::path realFolder = fs::canonical(fs::u8path(folder), error);
    if (error || !liesIn(real, realFolder) || !fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

}  // namespace

// The real path is what is opened: the name as asked could be made a link
// to another file between the check and the opening.
bool ServedFile::open(const std::string& file, const std::string& folder) {
    close();
    std::optional<fs::path> real = resolveInside(file, folder);
    if (!real) return false;
    in_.open(*real, std::ios::binary);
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
