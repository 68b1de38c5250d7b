// The files a web program's build carries: what its page facts name and
// what its "assets" folder holds, looked for in the program's folder, and
// the em++ arguments that preload them into the program's file system.
#ifndef KELA_DRIVER_WEB_ASSETS_H
#define KELA_DRIVER_WEB_ASSETS_H

#include <string>
#include <system_error>
#include <vector>

#include "pages/page_facts.h"

class PreloadList {
public:
    struct MissingFile {
        std::string path;
        int line;
    };
    // "--preload-file", "<real path>@<path in the program>", ... for em++:
    // the file a link names is carried under the link's name. Once the
    // files are carried (carryFiles), the one folder of their copies.
    std::vector<std::string> arguments;
    std::vector<std::string> sources;  // each real path, as the arguments name it
    std::vector<std::string> paths;    // each path in the program, in the same order
    std::vector<std::string> missingVideos;
    std::vector<MissingFile> missingPictures;  // in the order written
    // Files to carry whose links lead out of the program's folder: the build
    // refuses them.
    std::vector<std::string> outside;
    // Files to carry whose path, from the root or as copied into the build's
    // folder, is longer than the system takes: the build refuses them too.
    std::vector<std::string> tooLong;
    // The hidden files and folders of the "assets" folder, and the files
    // whose names show nothing hidden but whose links lead to a hidden file
    // or into a hidden folder of the program's folder: left out.
    std::vector<std::string> hidden;
};

// What the build preloads, looking for the files in `programFolder`: every
// file at any depth of the "assets" folder but the hidden ones (by name or
// by where their links lead), and every
// other file the facts name that exists there; each path once, in name
// order, '@' written "@@".
// Also the background videos that no longer open and the pictures whose
// path names no file there.
PreloadList preloadList(const PageFacts& facts, const std::string& programFolder = ".");

// The folder, inside the one em++ runs in, that holds the copies of the
// files a build carries.
inline const char* const kCarriedFolder = "carried";

// Copies each file of the list into `runFolder`/carried/<its path in the
// program> and makes the arguments name that folder, from `runFolder`:
// em++ runs there and reads only the copies, which no one else can change
// or swap for a link after the check. Each file is checked again as it is
// opened: one that now leads out of the program's folder goes to
// `outside`, one whose copy's path is too long to `tooLong`. False when a
// file could not be copied (the copy's path in `failed`, why in
// `failure`) or one went to either list.
bool carryFiles(PreloadList& list, const std::string& programFolder, const std::string& runFolder,
                std::string& failed, std::error_code& failure);

// Every file of the program's folder that the facts name (media, fonts,
// pictures, the icon, background videos, database scripts), by its
// lexically normal path from that folder.
std::set<std::string> pageFiles(const PageFacts& facts);

#endif  // KELA_DRIVER_WEB_ASSETS_H
