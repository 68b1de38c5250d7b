#include "driver/driver.h"

#include <iostream>
#include <locale>

#include "driver/banners.h"
#include "driver/cache.h"
#include "driver/messages.h"
#include "driver/native_build.h"
#include "driver/options.h"
#include "driver/pipeline.h"
#include "driver/source_file.h"
#include "driver/watch.h"
#include "driver/web_target.h"
#include "pages/page_facts.h"
#include "platform/platform.h"

namespace {

// A user's locale would put digit grouping or decimal commas into generated
// code and into what the tool prints, so the tool stays with the classic one.
void startUp() {
    setupConsole();
    std::locale::global(std::locale::classic());
    std::ios::sync_with_stdio(false);
    keepColoursToTerminals();
}

// A catalogue error's box says all; otherwise the stage banner alone would
// hide which error ended the stage: a catalogue error raised as an exception
// carries its code and detail in its message.
int stageFailed(const std::string& banner, const Pass& pass) {
    if (printFailureBox(pass)) return 1;
    std::cerr << banner;
    if (!pass.failure.empty()) std::cerr << "   " << pass.failure << '\n';
    std::cerr << std::flush;
    return 1;
}

// Fills in the source file when none was named; false after the error line.
bool chooseDefaultSource(Options& options) {
    if (!options.sourceFile.empty()) return true;
    if (!canOpenForReading(kDefaultSourceFile)) {
        std::cerr << kNoSourceFile << std::flush;
        return false;
    }
    options.sourceFile = kDefaultSourceFile;
    std::cerr << kDefaultFileInfo << std::flush;
    return true;
}

int buildAndRun(const Options& options, const NativeBuild& build, SourceWatcher& watcher) {
    printKorventBanner();
    // A program kept from an earlier run starts at once: the line is not
    // drawn out before it.
    animateCompilation(options.sourceFile, stderrIsTerminal() && !nativeProgramIsKept(build));
    BuildResult result = buildNativeApp(build);
    if (options.watch) nativeWatchLoop(watcher, options.sourceFile, build);
    return result.compiled ? result.programStatus : 1;
}

// A watched file that does not build yet is one more saved error: its box
// is shown and watching goes on until a save builds and runs.
int firstPassFailed(const Options& options, const std::string& banner, const Pass& pass, SourceWatcher& watcher) {
    stageFailed(banner, pass);
    if (!options.watch || options.web) return 1;
    std::string cache, error;
    if (!prepareCacheDirectory(cache, error)) {
        std::cerr << error << std::flush;
        return 1;
    }
    nativeWatchLoop(watcher, options.sourceFile, NativeBuild(runGeneratedFilePath(cache), cache));
}

int firstPass(Options options, const std::string& source, SourceWatcher& watcher) {
    if (options.web) std::cout << kWebBanner << std::flush;
    Pass pass(source, options.sourceFile);
    if (!lexPass(pass)) return firstPassFailed(options, kLexerFailed, pass, watcher);
    if (!parsePass(pass)) return firstPassFailed(options, kParserFailed, pass, watcher);
    // Without the option, a top-level web-app block chooses the web target,
    // once the program has been read and checked like any other.
    if (!options.web && !topLevelWebApps(pass.program).empty()) {
        options.web = true;
        std::cout << kWebBanner;
    }
    if (options.web) std::cout << kWebStepDone << kWebCarving << std::flush;
    std::string cache, error;
    if (!prepareCacheDirectory(cache, error)) {
        std::cerr << error << std::flush;
        return 1;
    }
    // Else every run would build the program, fail to start it and build
    // it again.
    if (!options.web && !folderAllowsRunning(cache)) {
        std::cerr << kCacheFolderBefore << directoryOf(cache) << kTemporaryNoExecAfter << std::flush;
        return 1;
    }
    if (!generatePass(pass)) return firstPassFailed(options, kGeneratorFailed, pass, watcher);
    if (options.web) std::cout << kWebStepDone << std::flush;
    printWarnings(pass);
    // A web program is built from its own source file; the native one is
    // left empty, so that nothing stale of an earlier program stays there.
    // The run builds from a file of its own, so that a second run at the
    // same time cannot swap the program under it.
    std::string generatedFile = runGeneratedFilePath(cache);
    bool written = writeGeneratedFiles(generatedFile, generatedFilePath(cache), options.web ? "" : pass.generated);
    if (options.web || !written) removeFile(generatedFile);
    if (!written) return 1;
    if (options.web) return runWebTarget(options, pass, cache, watcher);
    // A large program's build keeps the compilers busy for a while; what the
    // front end held is given back first instead of sitting beside them.
    pass.dropFrontEnd();
    releaseFreeMemory();
    int status = buildAndRun(options, NativeBuild(generatedFile, cache), watcher);
    removeFile(generatedFile);
    return status;
}

}  // namespace

int runDriver(const std::vector<std::string>& arguments) {
    startUp();
    if (arguments.size() <= 1 && !canOpenForReading(kDefaultSourceFile)) {
        std::cerr << kUsageLines << std::flush;
        return 1;
    }
    Options options = readOptions(arguments);
    if (options.hasUnknownArgument) {
        std::cerr << kUnknownArgumentBefore << options.unknownArgument << kUnknownArgumentAfter << std::flush;
        return 2;
    }
    if (!options.secondSourceFile.empty()) {
        std::cerr << kTwoSourcesBefore << options.sourceFile << kTwoSourcesMiddle << options.secondSourceFile
                  << kTwoSourcesAfter << std::flush;
        return 2;
    }
    if (options.showVersion) {
        printVersionBanner();
        return 0;
    }
    if (!chooseDefaultSource(options)) return 1;

    // Watching starts from the file as it was read, so a save made while
    // the first pass runs is not missed.
    SourceWatcher watcher(options.sourceFile);
    std::string source;
    if (!readSourceFile(options.sourceFile, source)) {
        std::cerr << kCannotOpenBefore << options.sourceFile << kCannotOpenAfter << std::endl;
        return 1;
    }
    return firstPass(options, source, watcher);
}
