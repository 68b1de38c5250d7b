/*
 * Turns a decoded path into a route by comparing text alone: fixed names are tried first, and the
 * rest must pass staysInside before a folder is put in front.
 */
#include "preview/routes.h"

bool staysInside(const std::string& decodedPath) {
    if (decodedPath.empty() || decodedPath[0] != '/') return false;
    if (decodedPath.find('\0') != std::string::npos) return false;
    std::string::size_type start = 1;
    for (;;) {
        std::string::size_type end = decodedPath.find('/', start);
        std::string::size_type length = (end == std::string::npos ? decodedPath.size() : end) - start;
        // Empty components, as in "/a//b", pass. For "/a/.env" the second turn has start 3 and
        // length 4, finds the '.' and refuses.
        if (length > 0 && decodedPath[start] == '.') return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

Route routeRequest(const std::string& decodedPath, const std::string& outputFolder, const std::string& siteFolder) {
    if (decodedPath == "/version") return {Resource::Version, "", ""};
    if (decodedPath == "/" || decodedPath == "/index.html") return {Resource::Page, "", ""};
    if (!staysInside(decodedPath)) return {Resource::Nothing, "", ""};
    if (decodedPath == "/index.js" || decodedPath == "/index.wasm" || decodedPath == "/index.data")
        return {Resource::BuildOutput, outputFolder + decodedPath, outputFolder};
    // The path's own leading '/' joins the two: "." and "/pics/a.png" give "./pics/a.png".
    return {Resource::WorkingFile, siteFolder + decodedPath, siteFolder};
}
