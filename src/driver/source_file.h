// Reading the program's source file, once or whenever it changes.
#ifndef KELA_DRIVER_SOURCE_FILE_H
#define KELA_DRIVER_SOURCE_FILE_H

#include <filesystem>
#include <string>

#include "lexer/lexer.h"  // normaliseLineEnds

// Whether the file is a regular file (links followed) that can be opened
// for reading: a folder, a device or a FIFO is not.
bool canOpenForReading(const std::string& path);

// Reads the whole file (line ends normalised) into `text`; false when it
// is no regular file (a folder, a device) or cannot be opened or read.
bool readSourceFile(const std::string& path, std::string& text);

// Notices changes of the source file by its last-write time, as an editor's
// save changes it (touching the file counts too).
class SourceWatcher {
public:
    std::string path;
    bool known = false;  // whether `lastWrite` was read
    std::filesystem::file_time_type lastWrite;

    explicit SourceWatcher(const std::string& path);

    // True, with the new text, when the file changed since the last change
    // taken. A file that has vanished, is empty or changes while it is read
    // is in the middle of a save: it is left for a later poll, so a half
    // written file is never compiled.
    bool poll(std::string& text);
};

#endif  // KELA_DRIVER_SOURCE_FILE_H
