// A folder opened once and worked in through its handle (openat and
// friends): what is written goes into the folder that was opened and
// checked, whatever is renamed or linked in its place meanwhile, and never
// through a link found inside it. For the exported site, which lies in the
// user's folders where others may have left links or second names of files.
#ifndef KELA_PLATFORM_FOLDER_HANDLE_H
#define KELA_PLATFORM_FOLDER_HANDLE_H

#include <string>
#include <system_error>

class FolderHandle {
public:
    enum class Opened { Own, Link, Foreign, Failed };

    FolderHandle() = default;
    ~FolderHandle();
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;

    // Opens the folder at `path`, making it when missing. Link when `path`
    // is a symbolic link (never followed), Foreign when the folder belongs
    // to another account, Failed with `error` when it could not be made or
    // opened (a file in its place, say).
    Opened open(const std::string& path, std::error_code& error);

    // Holds the folder's lock until the handle closes, after waiting for
    // another process that holds it: two copies of the tool writing one
    // folder take turns.
    bool lock(std::error_code& error);

    // The first symbolic link at any depth below the folder, by its path
    // from the folder; "" when there is none.
    std::string findLink() const;

    // Puts the bytes of the file at `source` (an ordinary path), or `text`,
    // at `relative` as a new file that replaces whatever was there in one
    // step: a second name of the old file keeps the old bytes. Folders on
    // the way are made, and none is entered through a link. False with
    // `error` (ENOSPC for a full disk) when it could not be written whole;
    // nothing then replaces the old file.
    bool placeFile(const std::string& relative, const std::string& source, std::error_code& error) const;
    bool placeText(const std::string& relative, const std::string& text, std::error_code& error) const;

    // Removes the file at `relative`; a missing file is no error.
    bool remove(const std::string& relative, std::error_code& error) const;

    void close();

private:
    template <typename Write>
    bool place(const std::string& relative, Write write, std::error_code& error) const;
    int fd_ = -1;
};

#endif  // KELA_PLATFORM_FOLDER_HANDLE_H
