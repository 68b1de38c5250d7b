// Which resource a decoded request path names. Pure text work: whether a file
// is really there is found out when it is opened.
#ifndef KELA_PREVIEW_ROUTES_H
#define KELA_PREVIEW_ROUTES_H

#include <string>

enum class Resource {
    Version,      // "/version": the build counter
    Page,         // "/" and "/index.html": the page in memory
    BuildOutput,  // index.js, index.wasm, index.data in the output folder
    WorkingFile,  // any other file, under the program's folder, when the page uses it
    Nothing,      // a path that may not be served
};

struct Route {
    Resource resource = Resource::Nothing;
    std::string file;    // for the two file resources
    std::string folder;  // the folder that `file`, links followed, must lie in
};

// The whole path decides, byte for byte: "/?x" is not the page but a file
// named "?x".
Route routeRequest(const std::string& decodedPath, const std::string& outputFolder,
                   const std::string& siteFolder = ".");

// A path that stays inside the folder it is put under and shows nothing
// hidden: it starts with "/", has no component that starts with "." (no
// "..", no ".ssh" nor ".env") and no zero byte (which would end the name
// early for the system).
bool staysInside(const std::string& decodedPath);

#endif  // KELA_PREVIEW_ROUTES_H
