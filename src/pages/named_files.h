// The files a web program names by a written path: pictures, icons, fonts,
// background pictures (the head's and a container's) and the head's
// background video, each with the line that names it.
// The build preloads them; the generator refuses the ones it cannot.
#ifndef KELA_PAGES_NAMED_FILES_H
#define KELA_PAGES_NAMED_FILES_H

#include <string>
#include <vector>

#include "parser/ast.h"

enum class FileUse { Picture, Icon, Font, BackgroundPicture, BackgroundVideo };

struct NamedFile {
    std::string path;  // the text the literal means
    int line;
    FileUse use;
};

// The files named under `statement`: a web app's head (its icon and
// background picture and video) and body, or one widget with its children
// and the widgets given as its property values (a container's background
// picture among them); in the order written.
std::vector<NamedFile> namedFiles(const Statement* statement);

// A path that leaves the program's folder (absolute, or climbing above it
// with ".."): the build's file packager cannot carry it.
bool leavesProgramFolder(const std::string& path);

// The folder a program's relative paths are read from: its source file's
// folder ("." for a file named without one), wherever the tool was started.
std::string programFolderOf(const std::string& sourceFile);

// `path` read from `folder` is `folder` or lies inside it with every link
// followed: a link whose target lies elsewhere would carry a file of the
// machine into the site. A path that names nothing is judged by its text.
bool staysInFolder(const std::string& path, const std::string& folder);

// Whether a background video's path, from `folder`, opens as a file: one
// written out that does not is refused when its page is translated, and one
// gone by the time of the build is left out of it with a warning.
bool videoOpens(const std::string& path, const std::string& folder = ".");

#endif  // KELA_PAGES_NAMED_FILES_H
