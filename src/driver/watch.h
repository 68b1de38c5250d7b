// The native watch mode: rebuild and rerun the program whenever its source
// file is saved.
#ifndef KELA_DRIVER_WATCH_H
#define KELA_DRIVER_WATCH_H

#include <string>

#include "driver/native_build.h"
#include "driver/source_file.h"

// One rebuild from a fresh source text: the front end with fresh objects,
// the generated file, then the build and run. A stage that throws is
// reported on standard error and nothing is built; false then.
bool rebuildNative(const std::string& source, const std::string& fileName, const NativeBuild& build);

// Polls the source every 500 ms and rebuilds on each change; ends only with
// the process (Ctrl+C, or a catalogue error of a stage).
[[noreturn]] void nativeWatchLoop(SourceWatcher& watcher, const std::string& fileName, const NativeBuild& build);

#endif  // KELA_DRIVER_WATCH_H
