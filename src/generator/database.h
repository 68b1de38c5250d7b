// The realtime-database code of web programs: where the page finds the
// Firebase SDK.
#ifndef KELA_GENERATOR_DATABASE_H
#define KELA_GENERATOR_DATABASE_H

#include <string>
#include <vector>

// The two SDK scripts as the page finds them beside it: their paths from the
// program's folder, which are also their paths in the site.
std::vector<std::string> localSdkScripts();

// The folder address, ending in "/", from which the page loads the two SDK
// scripts: "firebasejs/" beside the page when the program's folder holds
// both scripts there, else the SDK script host over HTTPS.
std::string firebaseSdkFolder(const std::string& programFolder = ".");

#endif  // KELA_GENERATOR_DATABASE_H
