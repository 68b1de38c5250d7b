// What the web build hands to the preview server: the page text of the last
// build and the number of the last successful build. The web build writes
// both on the main thread; the server's threads read them.
#ifndef KELA_PREVIEW_SITE_H
#define KELA_PREVIEW_SITE_H

#include <atomic>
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

#endif  // KELA_PREVIEW_SITE_H
