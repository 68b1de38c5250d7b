// The cache folder under the system's temporary folder, where the generated
// translation unit and the native program are kept between runs.
#ifndef KELA_DRIVER_CACHE_H
#define KELA_DRIVER_CACHE_H

#include <string>
#include <vector>

// Makes the folder `Qelmorath_Cache` in the temporary folder (TMPDIR when
// set) and gives its path in a form the compilers accept. False, with the
// complete error line in `error`, when the temporary folder is unusable.
bool prepareCacheDirectory(std::string& folder, std::string& error);

// A run that was killed leaves its own files behind (named after it, see
// runGeneratedFilePath and publishFile); they go from this folder once that
// run has ended, so that the cache does not grow with every such run.
void removeFilesOfEndedRuns(const std::string& folder);

// The file whose lock exports into one site folder take turns by, named by
// the folder's "<device>-<inode>" (FolderHandle::identity): in the user's
// own cache, which no other account can open to hold it.
std::string siteLockFile(const std::string& cacheFolder, const std::string& folderIdentity);

// The folder of this run's own in the cache where the compilers (g++, em++
// and every tool they start) keep their temporary files, in place of the
// system's temporary folder: there another account could replace the
// assembly between the compiler and the assembler. Removed with the run's
// other files (removeFilesOfEndedRuns) when the run could not remove it.
std::string compilerTemporaryFolder(const std::string& cacheFolder);

// What a compiler gets in its environment besides the tool's own: every
// variable it reads for a temporary folder names that folder, which is
// made (the user's alone) when it is missing.
std::vector<std::string> compilerEnvironment(const std::string& cacheFolder);

// Removes the compilers' folder of this run, with whatever they left in
// it, once the compiles of a build are done.
class CompilerTemporaries {
public:
    explicit CompilerTemporaries(const std::string& cacheFolder) : cacheFolder_(cacheFolder) {}
    CompilerTemporaries(const CompilerTemporaries&) = delete;
    CompilerTemporaries& operator=(const CompilerTemporaries&) = delete;
    ~CompilerTemporaries();

private:
    std::string cacheFolder_;
};

// The path of the generated translation unit in the cache folder.
std::string generatedFilePath(const std::string& cacheFolder);

// This run's own translation unit, which another copy of the tool running at
// the same time with the same cache folder never touches.
std::string runGeneratedFilePath(const std::string& cacheFolder);

// Puts a copy of `file` at `fixedPath` in one step, for whoever looks for the
// fixed name: a reader sees the old file or the new one, never a part. With
// `link` the copy may be a second name of the same file, for a file that no
// one else changes. False with the reason in `error`.
bool publishFile(const std::string& file, const std::string& fixedPath, std::string& error, bool link = true);

// Writes this run's translation unit and its copy at the fixed name; false
// after the error line naming the file that could not be written.
bool writeGeneratedFiles(const std::string& runPath, const std::string& fixedPath, const std::string& text);

// Replaces the file's content with `text`; false when it could not be
// created or completely written.
bool writeGeneratedFile(const std::string& path, const std::string& text);

// Removes a file of this run, when it is there.
void removeFile(const std::string& path);

// "Error: <path> என்ற கோப்பை உருவாக்க முடியவில்லை!"
std::string cannotWriteLine(const std::string& path);

// A compiler's or linker's messages say that the disk was full (as GNU ld,
// the assembler and mold word it).
bool tellsOfAFullDisk(const std::string& messages);

// The red line for a build that failed for lack of disk space writing `path`.
std::string diskFullLine(const std::string& path);

#endif  // KELA_DRIVER_CACHE_H
