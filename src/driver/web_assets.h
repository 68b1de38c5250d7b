// The files a web program's build carries: what its page facts name and
// what its "assets" folder holds, looked for in the program's folder, and
// the em++ arguments that preload them into the program's file system.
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
    // "--preload-file", "<real path>@<path in the program>", ... for em++:
    // the file a link names is carried under the link's name.
    std::vector<std::string> arguments;
    std::vector<std::string> sources;  // each real path, as the arguments name it
    std::vector<std::string> missingVideos;
    std::vector<MissingFile> missingPictures;  // in the order written
    // Files to carry whose links lead out of the program's folder: the build
    // refuses them.
    std::vector<std::string> outside;
};

// What the build preloads, looking for the files in `programFolder`: every
// file at any depth of the "assets" folder, and every other file the facts
// name that exists there; each path once, in name order, '@' written "@@".
// Also the background videos that no longer open and the pictures whose
// path names no file there.
PreloadList preloadList(const PageFacts& facts, const std::string& programFolder = ".");

#endif  // KELA_DRIVER_WEB_ASSETS_H
