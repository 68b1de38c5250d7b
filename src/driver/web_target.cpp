#include "driver/web_target.h"

#include <chrono>
#include <iostream>
#include <thread>

#include "driver/messages.h"
#include "pages/named_files.h"
#include "platform/platform.h"
#include "preview/server.h"
#include "preview/site.h"

namespace {

int lastPublishedVersion() {
    return g_appVersion.load();
}

// The page first, then its number: a browser that sees the new number and
// reloads gets the new page.
void publishPreview(const std::string& page, const std::set<std::string>& files, int version) {
    publishPageFiles(files);
    publishPage(page);
    g_appVersion.store(version);
}

const std::string& webFailureLine(Stage stage) {
    switch (stage) {
        case Stage::Lexing: return kWebWatchLexerFailed;
        case Stage::Parsing: return kWebWatchParserFailed;
        default: return kWebWatchGeneratorFailed;
    }
}

void printPreviewBanner() {
    std::cout << kWebSuccess << std::endl
              << kRule << std::endl
              << kPreviewServerLine << kPreviewUrlBefore << kPreviewUrl << kPreviewUrlAfter << kPreviewWatching
              << kRule << std::endl;
}

// A browser that cannot be started, or that fails, leaves the preview
// running: the user can open the address by hand.
void openBrowserOnPreview() {
    std::cout << kOpeningBrowser << std::endl;
    startProgram(browserCommand(kPreviewUrl));
}

}  // namespace

int runWebTarget(const Options& options, const Pass& pass, const std::string& cacheDirectory,
                 SourceWatcher& watcher) {
    WebBuild build(cacheDirectory, options.exportSite);
    build.programFolder = programFolderOf(options.sourceFile);
    if (!options.exportSite) {
        // A taken port ends the run before anything is built or opened.
        if (!startLocalServer(kPreviewPort, build.outputFolder(), build.programFolder)) return 1;
        // Ctrl+C is how a preview ends, also while em++ runs.
        exitOnInterrupt(kPreviewFarewell, 0);
        build.lastVersion = lastPublishedVersion;
        build.publish = publishPreview;
    } else {
        // The run's folder in the cache holds a copy of every asset: an
        // interrupted export takes it away before it ends.
        deferInterrupts();
    }
    std::cout << kWebMediaLine << std::endl << kWebCompileLine << std::endl;
    const bool built = buildWebApp(build, pass.pageFacts, pass.generated);
    endIfInterrupted();
    if (!built) {
        std::cout << (build.failedOutsideTheCode ? kWebFailedOutsideTheCode : kWebFailed) << std::endl;
        return 1;
    }
    if (options.exportSite) {
        std::cout << kExportDone << std::flush;
        return 0;
    }
    printPreviewBanner();
    openBrowserOnPreview();
    startPreviewServer();
    webWatchLoop(watcher, options.sourceFile, build);
}

bool rebuildWeb(const std::string& source, const std::string& fileName, const WebBuild& build) {
    Pass pass(source, fileName);
    if (!runFrontEnd(pass)) {
        if (!printFailureBox(pass)) std::cerr << webFailureLine(pass.failedStage) << "   " << pass.failure << std::endl;
        return false;
    }
    printWarnings(pass);
    if (!buildWebApp(build, pass.pageFacts, pass.generated)) return false;
    std::cout << kSiteUpdated << std::endl;
    return true;
}

void webWatchLoop(SourceWatcher& watcher, const std::string& fileName, const WebBuild& build) {
    for (;;) {
        std::string source;
        if (watcher.poll(source)) {
            std::cout << kWebChangeLine << std::endl;
            rebuildWeb(source, fileName, build);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}
