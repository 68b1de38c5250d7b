// The files the preview sends: only regular files that lie, every link
// followed, inside the folder they are served from and in nothing hidden
// there, read piece by piece so
// that a large index.data costs the same memory as a small one.
#ifndef KELA_PREVIEW_FILES_H
#define KELA_PREVIEW_FILES_H

#include <cstdint>
#include <fstream>
#include <string>

// Whether a folder on the way of `path` or its file is hidden: its name
// starts with '.', as in ".env" or ".ssh/id" ("." and ".." name no file).
bool showsHidden(const std::string& path);

// Whether the file at `path`, every link followed, is a hidden file of
// `folder` or lies in a hidden folder there (".env", ".ssh/id"): a name that
// shows nothing hidden may be a link to one. False when it cannot be
// resolved or lies outside `folder`.
bool resolvesToHidden(const std::string& path, const std::string& folder);

class ServedFile {
public:
    // False when `file` may not be served from `folder` (a link leading out
    // of it or to a hidden file there, a folder, a FIFO) or cannot be opened.
    bool open(const std::string& file, const std::string& folder);

    std::uint64_t size() const { return size_; }
    std::uint64_t left() const { return left_; }

    // Replaces `piece` with the next bytes of the file; false when the read
    // failed.
    bool readPiece(std::string& piece);

    void close();

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
    std::uint64_t left_ = 0;
};

#endif  // KELA_PREVIEW_FILES_H
