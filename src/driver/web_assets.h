// The files a web program's build carries: what its page facts name, looked
// for in the working folder, and the em++ arguments that preload them into
// the program's file system.
#ifndef KELA_DRIVER_WEB_ASSETS_H
#define KELA_DRIVER_WEB_ASSETS_H

#include <string>
#include <vector>

#include "pages/page_facts.h"

class PreloadList {
public:
    struct MissingFile {
        std::string path;
        int line;
    };
    std::vector<std::string> arguments;  // "--preload-file", path, ... for em++
    std::vector<std::string> missingVideos;
    std::vector<MissingFile> missingPictures;  // in the order written
};

// What the build preloads, looking for the files in `workingFolder`: the
// "assets" folder whole, when it holds a file at any depth, and every other
// file the facts name that exists there; each path once, as written, '@'
// written "@@". Also the background videos that no longer open and the
// pictures whose path names no file there.
PreloadList preloadList(const PageFacts& facts, const std::string& workingFolder = ".");

#endif  // KELA_DRIVER_WEB_ASSETS_H
