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

// The real path of `file` and its part below the real `folder`, when it
// lies there.
bool resolveIn(const std::string& file, const std::string& folder, fs::path& real, fs::path& below) {
    std::error_code error;
    real = fs::canonical(fs::u8path(file), error);
    if (error) return false;
    fs::path realFolder = fs::canonical(fs::u8path(folder), error);
    if (error || !liesIn(real, realFolder)) return false;
    below = real.lexically_relative(realFolder);
    return true;
}

// The file's real path, when it is a regular file inside `folder` and in
// nothing hidden there. A link in the working folder may name any file of
// the machine, or the folder's own ".env"; the page must reach only what
// the site is made of. Opening a FIFO would wait for a writer, and a
// folder or a device is nothing a page loads.
std::optional<fs::path> resolveInside(const std::string& file, const std::string& folder) {
    fs::path real, below;
    std::error_code error;
    if (!resolveIn(file, folder, real, below) || showsHidden(below.u8string()) || !fs::is_regular_file(real, error))
        return std::nullopt;
    return real;
}

}  // namespace

bool showsHidden(const std::string& path) {
    for (const fs::path& part : fs::u8path(path).lexically_normal()) {
        if (part.native().size() > 1 && part.native()[0] == '.' && part != "..") return true;
    }
    return false;
}

bool resolvesToHidden(const std::string& path, const std::string& folder) {
    fs::path real, below;
    const std::string file = (fs::u8path(folder) / fs::u8path(path)).u8string();
    return resolveIn(file, folder, real, below) && showsHidden(below.u8string());
}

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
