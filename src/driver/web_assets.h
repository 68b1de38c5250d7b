// What a web program's header says and which files its build must carry:
// header values for the page, and the media and font paths that the build
// preloads into the program's file system.
#ifndef KELA_DRIVER_WEB_ASSETS_H
#define KELA_DRIVER_WEB_ASSETS_H

#include <set>
#include <string>
#include <vector>

#include "parser/ast.h"

// The first text that a web-app header gives `key`: a string literal's text,
// a colour's hex text or name. Headers without the key, or with a value of
// another kind, are passed over; "" when none has it.
std::string extractHeaderProperty(const Program& program, std::string key);

// Adds the paths that the widgets under `statement` name: image paths, icons
// and font files, also of widgets written as property values.
void collectImagePaths(const Statement* statement, std::set<std::string>& paths);

// The background pictures and videos of every web-app header, as written.
void collectBackgroundPaths(const Program& program, std::set<std::string>& pictures,
                            std::set<std::string>& videos);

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
// "assets" folder whole, when it holds a file at any depth, and every other named file that
// exists: media and fonts by their ending, background pictures and videos
// whatever their ending; each path once, as written, '@' written "@@". Also
// the pictures whose path names no file there.
PreloadList preloadList(const Program& program, const std::string& workingFolder = ".");

#endif  // KELA_DRIVER_WEB_ASSETS_H
