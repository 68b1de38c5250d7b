// What the web build hands to the preview server: the page text of the last
// build and the number of the last successful build. The web build writes
// both on the main thread; the server's threads read them.
#ifndef KELA_PREVIEW_SITE_H
#define KELA_PREVIEW_SITE_H

#include <atomic>
#include <set>
#include <string>

// The number that the last successful web build gave its page; 1 before the
// first. A build loads it to number its page and stores that number once em++
// has succeeded, so "/version" rises only when the new build output is there.
extern std::atomic<int> g_appVersion;

// Replaces the page that "/" and "/index.html" answer with, as one whole: a
// request sees either the old page or the new one.
void publishPage(std::string page);

// A copy of the page last published ("" before the first).
std::string currentPage();

// Replaces, as one whole, the files of the program's folder that the page
// of the last build names or carried (by their paths from that folder, as
// "pics/a.png", "assets/a.txt"). The preview serves these and nothing else
// of the folder: not the source, nor the user's other files, nor what a
// link in "assets/" leads to that the build left out.
void publishPageFiles(std::set<std::string> paths);

// Whether the page uses the file at `path` (from the program's folder, no
// leading '/', read as its lexically normal form).
bool pageUsesFile(const std::string& path);

#endif  // KELA_PREVIEW_SITE_H
