/*
 * Turns each source text the watcher hands over into a front-end pass, generated files and a
 * native build, in that order; the next poll waits until rebuildNative returns.
 */
#include "driver/watch.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "driver/cache.h"
#include "driver/messages.h"
#include "driver/pipeline.h"

static const std::string& failurePrefix(Stage stage) {
    switch (stage) {
        case Stage::Lexing: return kWatchLexerPrefix;
        case Stage::Parsing: return kWatchParserPrefix;
        default: return kWatchGeneratorPrefix;
    }
}

bool rebuildNative(const std::string& source, const std::string& fileName, const NativeBuild& build) {
    Pass pass(source, fileName);
    if (!runFrontEnd(pass)) {
        if (!printFailureBox(pass)) std::cerr << failurePrefix(pass.failedStage) << pass.failure << std::endl;
        return false;
    }
    printWarnings(pass);
    // buildNativeApp receives only `build`, not the pass, so the new code must be written out
    // before that call.
    if (!writeGeneratedFiles(build.generatedFile, generatedFilePath(build.cacheDirectory), pass.generated))
        return false;
    buildNativeApp(build);
    return true;
}

void nativeWatchLoop(SourceWatcher& watcher, const std::string& fileName, const NativeBuild& build) {
    for (;;) {
        std::string source;
        if (watcher.poll(source)) {
            std::cerr << kNativeChangeLine << std::endl;
            // A false result is not acted on: after a failed rebuild the loop goes on polling for
            // the next change.
            rebuildNative(source, fileName, build);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}
