// The name of a build: a hash of everything that decides what a compiler
// makes of a unit (the unit's text, the compiler, every argument, the files
// it reads besides the unit), so that a build made before from the same
// inputs can be taken instead of building again (driver/build_shelf.h).
#ifndef KELA_DRIVER_BUILD_STAMP_H
#define KELA_DRIVER_BUILD_STAMP_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class BuildStamp {
public:
    // Each piece is added with its length, so that two lists of pieces
    // never run together into the same bytes.
    void add(std::string_view text);
    // A file by its path, size and modification time, not its content: the
    // prebuilt parts are megabytes, and whatever remakes one also stamps it
    // anew. A missing file is a piece of its own.
    void addFile(const std::string& path);
    // Every file at any depth below a folder, in name order, as addFile; a
    // file as addFile.
    void addTree(const std::string& path);
    // Every file at any depth below `path` read from `folder` (or the file
    // `path` there), in name order, by its path from `folder` and its bytes:
    // for files a user copies about with their times kept (cp -p, tar,
    // unzip), where size and time tell nothing, and for copies in a folder
    // of each run's own.
    void addTreeContent(const std::string& folder, const std::string& path);
    // Each variable by its name and value, or as unset: the settings the
    // environment passes to a compiler.
    void addEnvironment(const std::vector<std::string>& names);
    // The file a command name runs (looked up on the search path, links
    // followed): another compiler, or the same one upgraded, is another file.
    void addProgram(const std::string& name);
    // 32 hexadecimal digits.
    std::string name() const;

private:
    void mix(std::string_view bytes);
    std::vector<std::string> treeFiles(const std::string& path);
    std::uint64_t first_ = 0xcbf29ce484222325ULL;
    std::uint64_t second_ = 0x9e3779b97f4a7c15ULL;
};

// A file's size and a hash of its bytes, as "<size> <32 hexadecimal
// digits>": what a kept file must still be to be used (driver/build_shelf.h).
// "" when it cannot be read whole.
std::string fileDigest(const std::string& path);

// The command with the arguments that name this run's own files (its unit,
// its output) put as placeholders: two runs of the same program write to
// different names and still build the same thing.
std::vector<std::string> commandWithout(std::vector<std::string> command,
                                        const std::vector<std::pair<std::string, std::string>>& ownFiles);

// The file a command name runs: the name itself when it holds a '/', else
// its first match on the search path; links followed. "" when there is none.
std::string programFile(const std::string& name);

#endif  // KELA_DRIVER_BUILD_STAMP_H
