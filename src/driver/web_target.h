// The web target of one run: the site exported into வெளியீடு/, or previewed
// on port 6931 and rebuilt whenever the source file changes.
#ifndef KELA_DRIVER_WEB_TARGET_H
#define KELA_DRIVER_WEB_TARGET_H

#include <string>

#include "driver/options.h"
#include "driver/pipeline.h"
#include "driver/source_file.h"
#include "driver/web_build.h"

// The address the browser is opened at: the server listens on the loopback
// address only.
inline const std::string kPreviewUrl = "http://127.0.0.1:6931/";

// Builds the program of the first pass. An export ends here (its status);
// a preview goes on serving and watching until Ctrl+C (status 0).
int runWebTarget(const Options& options, const Pass& pass, const std::string& cacheDirectory,
                 SourceWatcher& watcher);

// One rebuild from a fresh source text: the front end with fresh objects,
// then the web build. A stage that throws is reported on standard error and
// nothing is built; false then, and when the build failed.
bool rebuildWeb(const std::string& source, const std::string& fileName, const WebBuild& build);

// Polls the source every 500 ms and rebuilds the site on each change.
[[noreturn]] void webWatchLoop(SourceWatcher& watcher, const std::string& fileName, const WebBuild& build);

#endif  // KELA_DRIVER_WEB_TARGET_H
