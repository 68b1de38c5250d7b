// The HTML page of a web program: the page template filled with the values
// of the program's header, the tag that loads the build, and in the preview
// the script that reloads the page after each successful rebuild.
#ifndef KELA_DRIVER_WEB_PAGE_H
#define KELA_DRIVER_WEB_PAGE_H

#include <string>
#include <vector>

inline const std::string kDefaultTitle = "கெல்மொராத் தளம்";
// An empty icon of the page's own: the browser asks the server for no icon
// file (neither a named one nor /favicon.ico), as the export writes none.
inline const std::string kDefaultIcon = "data:,";
inline const std::string kDefaultBackground = "#ffffff";
inline const std::string kScriptTag = "<script async type=\"text/javascript\" src=\"index.js\"></script>";

class PageValues {
public:
    std::string title;       // as written in the header; "" for the default
    std::string icon;        // the finished value: a data URL or kDefaultIcon
    std::string background;  // as written in the header; "" for the default
    int liveReloadVersion = 0;  // the page's build number; 0 for no script
};

// Fills the template: the first title and icon placeholders, every
// background placeholder, the script tag (at the first "{{{ SCRIPT }}}", or
// else before "</body>"), then the live-reload script before "</body>".
// Title and background are HTML-escaped. Inserted values are never searched
// again, so a title that happens to hold a placeholder stays as written.
std::string fillTemplate(const std::string& templateText, const PageValues& values);

// & < > " ' as character references.
std::string escapeHtml(const std::string& text);

// The script, with its surrounding line breaks and indentation, that polls
// "/version" every 500 ms and reloads once it is above `version`.
std::string liveReloadScript(int version);

// Standard Base64 with padding.
std::string base64_encode_logo(const std::vector<unsigned char>& bytes);

// The page's icon value for the header's icon path: a data URL of the file
// when it can be read, else kDefaultIcon.
std::string iconValue(const std::string& iconPath);

#endif  // KELA_DRIVER_WEB_PAGE_H
