// A folder opened once and worked in through its handle (openat and
// friends): what is written goes into the folder that was opened and
// checked, whatever is renamed or linked in its place meanwhile, and never
// through a link found inside it. For the exported site, which lies in the
// user's folders where others may have left links or second names of files.
#ifndef KELA_PLATFORM_FOLDER_HANDLE_H
#define KELA_PLATFORM_FOLDER_HANDLE_H

#include <set>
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

    // Whether the folder is still at the path it was opened by, not renamed
    // away or put aside by another export meanwhile (true when the folder
    // above it could not be opened to tell).
    bool isAtItsPath() const;

    // "<device>-<inode>": names the folder, whatever its path.
    std::string identity() const;

    // Whether this process may write into it; the reason in `error` when not.
    bool writable(std::error_code& error) const;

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

    // --- folder_swap.cpp: replacing the folder as a whole, so that a kill
    // or a full disk never leaves half of its files new.

    // Opens in `next` a new empty folder with this one's mode, beside it
    // (".<name>.<process>.new"), to be filled and then exchanged for it;
    // inside it when the folder above may not be written, or when not
    // `besideIt` (the user's files there cannot take a second name). What
    // such a folder of a process that was killed holds goes back into this
    // one first, but for the files at the paths in `replaced`.
    bool makeSuccessor(FolderHandle& next, const std::set<std::string>& replaced, std::error_code& error,
                       bool besideIt = true);

    // Gives `next` a second name of every file of this folder except those
    // at the paths in `replaced`, in folders made alike: what the user
    // keeps in the folder beside the files that are replaced.
    bool carryOthers(const FolderHandle& next, const std::set<std::string>& replaced, std::error_code& error) const;

    // Puts `next` (filled by carryOthers and with the files at `replaced`)
    // in this folder's place in one step; this folder is then removed, the
    // files at `replaced` with it, and anything made in it meanwhile is
    // moved into `next`. False with `error`, and `failed` naming the path
    // when it is one of `replaced`; this folder then keeps every file.
    bool exchange(FolderHandle& next, const std::set<std::string>& replaced, std::string& failed,
                  std::error_code& error);

    // Removes `next` when it is not to be used: its files at `replaced` go,
    // and any other file it holds is moved into this folder unless this
    // one has a file by that name already.
    void discard(FolderHandle& next, const std::set<std::string>& replaced);

private:
    template <typename Write>
    bool place(const std::string& relative, Write write, std::error_code& error) const;
    bool moveReplacedFrom(const FolderHandle& next, const std::set<std::string>& replaced, std::string& failed,
                          std::error_code& error) const;
    int fd_ = -1;
    int parent_ = -1;   // the folder that holds it; -1 when it could not be opened
    std::string name_;  // its name there
    bool inside_ = false;  // a successor made inside the folder it replaces
};

#endif  // KELA_PLATFORM_FOLDER_HANDLE_H
