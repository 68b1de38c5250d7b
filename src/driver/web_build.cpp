#include "driver/web_build.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "driver/build_shelf.h"
#include "driver/build_stamp.h"
#include "driver/cache.h"
#include "driver/messages.h"
#include "driver/native_build.h"
#include "driver/page_depth.h"
#include "driver/site_export.h"
#include "driver/wasm_check.h"
#include "driver/web_assets.h"
#include "driver/web_page.h"
#include "runtime/prelude_text.h"

namespace fs = std::filesystem;

namespace {

// What em++, the tools it runs (clang, wasm-ld, binaryen) and the
// emscripten configuration read from the environment, by the prefix of
// their names: em++'s own flags (EMCC_CFLAGS) and settings (EMCC_*, EM_*,
// the configuration's EM_<KEY>), clang's (CCC_OVERRIDE_OPTIONS edits its
// line; the header paths; SOURCE_DATE_EPOCH is its __DATE__) and
// binaryen's. A build made under others is another build.
const std::vector<std::string> kEmxxSettingPrefixes = {
    "EMCC_", "EM_", "EMSCRIPTEN", "BINARYEN", "CCC_", "CLANG_", "OBJC_INCLUDE_PATH", "OBJCPLUS_INCLUDE_PATH",
    "SOURCE_DATE_EPOCH"};

const char* const kBuildFiles[] = {"index.data", "index.wasm", "index.js"};  // the loader last

// False, for a build that failed at what the program is not to blame for.
bool notTheCodesFault(const WebBuild& build) {
    build.failedOutsideTheCode = true;
    return false;
}

void fileError(const std::string& path, const std::error_code& error) {
    std::cerr << cannotWriteLine(path) << " (" << error.message() << ")" << std::endl;
}

bool readText(const std::string& path, std::string& text) {
    std::error_code error;
    if (!fs::is_regular_file(fs::u8path(path), error)) return false;
    std::ifstream file(fs::u8path(path), std::ios::binary);
    if (!file.is_open()) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// A folder that em++ can write into, emptied first when `fresh`.
bool prepareFolder(const std::string& path, bool fresh) {
    std::error_code error;
    if (fresh) fs::remove_all(fs::u8path(path), error);
    if (!error) fs::create_directories(fs::u8path(path), error);
    if (!error && !fs::is_directory(fs::u8path(path), error) && !error)
        error = std::make_error_code(std::errc::not_a_directory);
    if (error) fileError(path, error);
    return !error;
}

// The preview's folder in the cache is served as the user's site: one that
// is a link, or that another account made, could serve or take files that
// are not the build's.
bool preparePreviewFolder(const WebBuild& build) {
    std::error_code error;
    FolderCheck check = makeOwnFolder(build.outputFolder(), error);
    if (check == FolderCheck::Foreign) error = std::make_error_code(std::errc::permission_denied);
    if (check != FolderCheck::Own) fileError(build.outputFolder(), error);
    return check == FolderCheck::Own;
}

// Moves what em++ wrote into the preview's folder; a file that this build
// did not make (index.data without preloads) must not stay from an older one.
bool moveBuild(const std::string& staging, const std::string& output) {
    for (const char* name : kBuildFiles) {
        fs::path from = fs::u8path(staging) / name, to = fs::u8path(output) / name;
        std::error_code error;
        if (fs::exists(from, error)) fs::rename(from, to, error);
        else if (!error) fs::remove(to, error);
        if (error) {
            fileError(to.u8string(), error);
            return false;
        }
    }
    std::error_code ignored;
    fs::remove_all(fs::u8path(staging), ignored);
    return true;
}

std::string searchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

// The build files in the staging folder and their names on the shelf.
std::vector<std::pair<std::string, std::string>> shelvedFiles(const WebBuild& build, bool toShelf) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : kBuildFiles) {
        std::string path = build.stagingFolder() + "/" + name;
        files.push_back(toShelf ? std::make_pair(path, std::string(name)) : std::make_pair(std::string(name), path));
    }
    return files;
}

// The file of a preload argument, "<file>@<its path in the program>": the
// text before the first lone '@', each "@@" read as one '@'.
std::string preloadSource(const std::string& argument) {
    std::string path;
    for (std::size_t c = 0; c < argument.size(); ++c) {
        if (argument[c] == '@' && argument.compare(c, 2, "@@") != 0) break;
        path += argument[c];
        if (argument[c] == '@') ++c;
    }
    return path;
}

// em++'s file packager gives each package an identity drawn at random, which
// a browser only compares with one it cached itself: the hash of the
// package's bytes serves as well, and the same files then make the same site.
void settlePackageIdentity(const std::string& staging) {
    const std::string marker = "\"package_uuid\": \"", loader = staging + "/index.js";
    std::string text, digest = fileDigest(staging + "/index.data");
    if (digest.empty() || !readText(loader, text)) return;
    std::size_t start = text.find(marker);
    if (start == std::string::npos) return;
    start += marker.size();
    const std::string hash = digest.substr(digest.find(' ') + 1);  // 32 hexadecimal digits
    const std::string identity = hash.substr(0, 8) + "-" + hash.substr(8, 4) + "-" + hash.substr(12, 4) + "-" +
                                 hash.substr(16, 4) + "-" + hash.substr(20, 12);
    if (text.compare(start + identity.size(), 1, "\"") != 0) return;
    text.replace(start, identity.size(), identity);
    writeGeneratedFile(loader, text);
}

// em++ may finish with a module no browser loads: that build failed too, and
// its log ends with why. "" when the browser loads it.
std::string loadProblem(const WebBuild& build) {
    const std::string problem =
        wasmLoadProblem(build.stagingFolder() + "/index.wasm", searchPath(), build.logFile() + ".wasm");
    if (problem.empty()) return "";
    std::ofstream log(fs::u8path(build.logFile()), std::ios::binary | std::ios::app);
    log << "\nகெல: உலாவி index.wasm-ஐ ஏற்கவில்லை: " << problem << "\n";
    return "உலாவி index.wasm-ஐ ஏற்கவில்லை: " + problem;
}

// The line of em++'s log that tells of a limit of the compiler itself, met
// by generated code that is valid C++; "" when there is none.
std::string compilerLimitLine(const std::string& logFile) {
    static const char* const kLimits[] = {"bracket nesting level exceeded", "instantiation depth exceeds",
                                          "stack nearly exhausted", "exceeds maximum"};
    std::ifstream log(fs::u8path(logFile), std::ios::binary);
    for (std::string line; std::getline(log, line);) {
        for (const char* limit : kLimits) {
            if (line.find(limit) == std::string::npos) continue;
            const std::size_t error = line.find("error: ");  // after the generated file's place
            return error == std::string::npos ? line : line.substr(error + 7);
        }
    }
    return "";
}

// Whether the log holds a diagnostic of the compiler or the linker, not only
// em++'s own line that a tool it started failed.
bool logExplains(const std::string& log) {
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("em++: ", 0) == 0 || line.rfind("emcc: ", 0) == 0) continue;
        if (line.find("error:") != std::string::npos) return true;
    }
    return false;
}

// em++'s linker writes the module through a mapping of the file: on a full
// disk it dies of a signal (SIGBUS, or SIGABRT after a message that found
// no room) instead of saying why, and the log itself may be left empty.
// The compiler's messages go to a log on the same disk, so its own word of
// the full disk can be lost with them.
bool diskWasFull(const WebBuild& build, const std::string& log) {
    constexpr unsigned long long kRoomForAModule = 64ULL << 20;
    const bool unexplained = log.empty() || log.find("failed (received SIG") != std::string::npos ||
                             !logExplains(log);
    return tellsOfAFullDisk(log) || (unexplained && freeSpace(build.cacheDirectory) < kRoomForAModule);
}

bool compile(const WebBuild& build, const std::vector<std::string>& preloads) {
    std::string emxx = findEmxx(build.toolDirectory, searchPath());
    if (emxx.empty()) {
        std::cout << kNoEmscripten << std::flush;
        return false;
    }
    std::error_code ignored;
    emxx = fs::absolute(fs::u8path(emxx), ignored).u8string();  // it starts in the staging folder
    if (!build.exportSite && !preparePreviewFolder(build)) return notTheCodesFault(build);
    // em++ runs in the staging folder and writes "./index.js": the loader
    // names its package by that path, which is then the same in every build.
    std::vector<std::string> command = webCompileCommand(build, emxx, preloads, ".");
    // Copies, not second names: the output folder is the user's, and a
    // file changed there must not change the kept build.
    BuildShelf shelf(build.shelfFolder(), kKeptSites);
    std::string name = webBuildName(build, command);
    if (shelf.take(name, shelvedFiles(build, false), false)) return true;
    // What a build taken away by another run meanwhile left in it.
    for (const char* file : kBuildFiles) removeFile(build.stagingFolder() + "/" + file);
    // An interrupted build says nothing of em++: it is only taken away.
    if (interrupted()) return false;
    CompilerTemporaries temporaries(build.cacheDirectory);
    int status = run_command(command, emxxOptions(build));
    // em++ stops at a precompiled header that another em++ made, where g++
    // would pass it over: the plain line then says whether the unit builds.
    if (status != 0 && !interrupted() && (webSharedPreludeIsCurrent(build) || webPrebuiltHeaderIsCurrent(build))) {
        command = webCompileCommand(build, emxx, preloads, ".", false);
        status = run_command(command, emxxOptions(build));
    }
    if (interrupted()) {
        removeFile(build.logFile());
        return false;
    }
    std::string toolLimit = status == 0 ? loadProblem(build) : compilerLimitLine(build.logFile());
    if (status == 0 && !toolLimit.empty()) status = 1;
    if (status == 0) settlePackageIdentity(build.stagingFolder());
    std::string error;
    publishFile(build.logFile(), build.fixedLogFile(), error);  // a log that cannot be kept fails nothing
    removeFile(build.logFile());
    if (status != 0) {
        std::string log;
        readText(build.fixedLogFile(), log);
        const bool fullDisk = diskWasFull(build, log);
        if (fullDisk) std::cout << diskFullLine(build.stagingFolder() + "/index.wasm") << std::endl;
        else if (toolLimit.empty()) std::cout << kWebCompileFailed << std::flush;
        else std::cout << kWebToolLimitBefore << toolLimit << kWebToolLimitAfter << std::flush;
        build.failedOutsideTheCode = !toolLimit.empty() || fullDisk;
        return false;
    }
    shelf.put(name, shelvedFiles(build, true), false);
    return true;
}

}  // namespace

WebBuild::WebBuild(const std::string& cacheDirectory, bool exportSite, const std::string& toolDirectory)
    : cacheDirectory(cacheDirectory), exportSite(exportSite), toolDirectory(toolDirectory) {}

std::string WebBuild::webSource() const { return runFile("வலை_வெளியீடு.cpp"); }
std::string WebBuild::fixedWebSource() const { return cacheDirectory + "/வலை_வெளியீடு.cpp"; }
std::string WebBuild::includeFolder() const { return getSafeMinGWPath(toolDirectory) + "/உள்ளடக்கம்"; }
std::string WebBuild::objectFolder() const { return getSafeMinGWPath(toolDirectory) + "/திரட்டு"; }
std::string WebBuild::prebuiltPrelude() const { return objectFolder() + "/kela_prelude_web.o"; }
std::string WebBuild::prebuiltHeader() const { return objectFolder() + "/kela_headers_web.h"; }
std::string WebBuild::prebuiltSharedPrelude() const { return objectFolder() + "/kela_prelude_web.h"; }
std::string WebBuild::templateFile() const { return toolDirectory + "/உள்ளடக்கம்/template.html"; }
std::string WebBuild::outputFolder() const {
    return exportSite ? programFile("வெளியீடு") : cacheDirectory + "/வெளியீடு";
}
std::string WebBuild::programFile(const std::string& path) const {
    return programFolder == "." ? path : programFolder + "/" + path;
}
std::string WebBuild::stagingFolder() const { return runFile("தளம்"); }
std::string WebBuild::logFile() const { return runFile("வலை_வெளியீடு.log"); }
std::string WebBuild::fixedLogFile() const { return cacheDirectory + "/வலை_வெளியீடு.log"; }
std::string WebBuild::shelfFolder() const { return cacheDirectory + "/வலை_நிரல்கள்"; }
std::string WebBuild::runFile(const std::string& name) const {
    return cacheDirectory + "/run" + std::to_string(processId()) + "_" + name;
}

std::string findEmxx(const std::string& toolDirectory, const std::string& searchPath) {
    std::string onPath = findOnSearchPath("em++", searchPath);
    if (!onPath.empty()) return onPath;
    std::string bundled = toolDirectory + "/emsdk/upstream/emscripten/em++";
    return isExecutableFile(bundled) ? bundled : "";
}

std::vector<std::string> webCompileCommand(const WebBuild& build, const std::string& emxx,
                                           const std::vector<std::string>& preloads,
                                           const std::string& outputFolder, bool precompiledHeader) {
    std::string include = build.includeFolder();
    std::vector<std::string> command = {
        emxx, getSafeMinGWPath(build.webSource()), build.objectFolder() + "/error_handler_web.o",
        build.objectFolder() + "/nanovg_web.o", "-I" + include, "-I" + include + "/nanovg",
        "-std=c++17", "-finput-charset=UTF-8", "--bind", "-s", "USE_GLFW=3", "-s", "FULL_ES2=1",
        "-s", "WASM=1", "-s", "ALLOW_MEMORY_GROWTH=1", "-s", "EXPORTED_RUNTIME_METHODS=['ccall','cwrap']",
        // em++'s 5 MB stack holds 150 calls of a function of about 350
        // statements; this one holds them for functions of thousands, and
        // the memory starts large enough to hold it.
        "-s", "TOTAL_STACK=" + std::to_string(kPageStackBytes), "-s", "INITIAL_MEMORY=33554432",
        // Without it em++ turns every throw into an abort, and a program's
        // try statement could never catch its run-time errors.
        "-fexceptions",
        // Brackets nest in the generated code as deep as parentheses and
        // calls do in the program, two or three a level; em++'s compiler
        // stops at 256 unless told, where g++ goes on.
        "-fbracket-depth=1024"};
    command.insert(command.end(), kWebProgramOptimisation.begin(), kWebProgramOptimisation.end());
    // Its variables are initialised before the program's, as they are when
    // the prelude heads the unit.
    if (preludeObjectIsCurrent(build.prebuiltPrelude())) {
        command.insert(command.begin() + 1, {"-DKELA_PRELUDE_PREBUILT", build.prebuiltPrelude()});
    }
    // em++ finds the .pch beside the header; the unit's own includes of the
    // same text are then free.
    if (precompiledHeader && webSharedPreludeIsCurrent(build)) {
        command.insert(command.begin() + 1, {"-include", build.prebuiltSharedPrelude()});
    } else if (precompiledHeader && webPrebuiltHeaderIsCurrent(build)) {
        command.insert(command.begin() + 1, {"-include", build.prebuiltHeader()});
    }
    command.insert(command.end(), preloads.begin(), preloads.end());
    command.push_back("-o");
    command.push_back(getSafeMinGWPath(outputFolder) + "/index.js");
    return command;
}

std::string webBuildName(const WebBuild& build, const std::vector<std::string>& command) {
    std::string unit;
    readText(build.webSource(), unit);
    BuildStamp stamp;
    stamp.add(unit);
    for (const std::string& argument : commandWithout(command, {{getSafeMinGWPath(build.webSource()), "UNIT"}}))
        stamp.add(argument);
    // em++ is a script of the emscripten release beside it.
    std::string emxx = programFile(command.front());
    stamp.addFile(emxx);
    stamp.addFile(fs::u8path(emxx).parent_path().u8string() + "/emscripten-version.txt");
    for (const std::string& part : {build.prebuiltPrelude(), build.prebuiltHeader() + ".pch",
                                    build.prebuiltSharedPrelude() + ".pch",
                                    build.objectFolder() + "/error_handler_web.o", build.objectFolder() + "/nanovg_web.o"})
        stamp.addFile(part);
    stamp.addTree(build.includeFolder());
    // What the program carries: the copies em++ reads (driver/web_assets.h),
    // by their path from the folder it runs in and their bytes.
    for (std::size_t i = 0; i + 1 < command.size(); ++i) {
        if (command[i] != "--preload-file") continue;
        stamp.addTreeContent(build.stagingFolder(), preloadSource(command[i + 1]));
    }
    // em++ reads flags of its own from the environment, and hands g++'s on
    // to clang.
    stamp.addEnvironment(kCompilerSettings);
    stamp.addEnvironment(environmentNames(kEmxxSettingPrefixes));
    return stamp.name();
}

bool webPrebuiltHeaderIsCurrent(const WebBuild& build) {
    return precompiledHeaderIsCurrent(build.prebuiltHeader(), build.prebuiltHeader() + ".pch");
}

bool webSharedPreludeIsCurrent(const WebBuild& build) {
    const std::string header = build.prebuiltSharedPrelude();
    return preludeObjectIsCurrent(build.prebuiltPrelude()) &&
           precompiledHeaderIsCurrent(header, header + ".pch", preludeSharedText());
}

CommandOptions emxxOptions(const WebBuild& build) {
    CommandOptions options;
    options.environment = compilerEnvironment(build.cacheDirectory);
    const char* nodePath = std::getenv("NODE_PATH");
    if (!nodePath || !*nodePath) options.environment.push_back("NODE_PATH=/usr/share/nodejs");
    // Its messages are in terms of generated C++, not of the user's program;
    // they are kept for whoever looks into a failed build.
    options.outputFile = build.logFile();
    options.workingFolder = build.stagingFolder();
    return options;
}

// A copy that could not be made: a full disk says so, whatever else went
// wrong names the copy. Neither is the program's fault.
static void copyFailed(const WebBuild& build, const std::string& copy, const std::error_code& error) {
    if (error.value() == ENOSPC) std::cerr << diskFullLine(copy) << std::endl;
    else std::cerr << cannotWriteLine(copy) << std::endl;
    notTheCodesFault(build);
}

// A file of the program's folder copied into this run's folder, where it is
// read from from now on; false after the line that says why it was not.
static bool carryFile(const WebBuild& build, const std::string& path, const std::string& copy) {
    std::error_code error;
    switch (copyFileInside(build.programFile(path), build.programFolder, build.stagingFolder() + "/" + copy, error)) {
        case CopyInside::Copied: return true;
        case CopyInside::Outside: std::cerr << kAssetOutsideBefore << path << kAssetOutsideAfter; break;
        case CopyInside::Failed: copyFailed(build, build.stagingFolder() + "/" + copy, error); break;
    }
    return false;
}

// Says, a line each, which files the build may not carry; true when there
// is none.
static bool noneRefused(const PreloadList& preloads) {
    for (const std::string& file : preloads.outside) std::cerr << kAssetOutsideBefore << file << kAssetOutsideAfter;
    for (const std::string& file : preloads.tooLong) std::cerr << kAssetTooLongBefore << file << kAssetTooLongAfter;
    return preloads.outside.empty() && preloads.tooLong.empty();
}

// Everything the build takes from the program's folder was checked when
// the page was translated and when the preloads were listed; it is copied
// now into this run's own folder, checked once more as it is opened, and
// only the copies are read after: a file swapped for a link meanwhile
// ships nothing from outside, now or in a kept build.
static bool carryEveryFile(const WebBuild& build, const PageFacts& facts, PreloadList& preloads, PageValues& values) {
    std::string failed;
    std::error_code error;
    if (!prepareFolder(build.stagingFolder(), true)) return notTheCodesFault(build);
    if (!carryFiles(preloads, build.programFolder, build.stagingFolder(), failed, error)) {
        noneRefused(preloads);
        if (!failed.empty()) copyFailed(build, failed, error);
        return false;
    }
    const std::string icon = facts.icon ? "icon" + fs::u8path(*facts.icon).extension().u8string() : "";
    values.icon = facts.icon && fileExists(build.programFile(*facts.icon)) && carryFile(build, *facts.icon, icon)
                      ? iconValue(build.stagingFolder() + "/" + icon)
                      : kDefaultIcon;
    if (!build.exportSite) return true;
    for (const std::string& script : facts.localDatabaseScripts)
        if (!carryFile(build, script, script)) return false;
    return true;
}

// What the export puts into the site: the build files (one the build did
// not make is removed), then the database scripts that the page loads from
// beside it, copied from the program's folder to the same place in the site.
static std::vector<SiteFile> exportedFiles(const WebBuild& build, const std::vector<std::string>& scripts) {
    std::vector<SiteFile> files;
    for (const char* name : kBuildFiles) {
        std::string built = build.stagingFolder() + "/" + name;
        files.emplace_back(name, fileExists(built) ? built : "");
    }
    for (const std::string& script : scripts) files.emplace_back(script, build.stagingFolder() + "/" + script);
    return files;
}

// Once, naming them all: "assets/.env, assets/.git".
static std::string hiddenFilesLine(const std::vector<std::string>& hidden) {
    std::string names;
    for (const std::string& path : hidden) names += (names.empty() ? "" : ", ") + path;
    return kHiddenLeftOutBefore + names + "\n";
}

// Names each function that cannot recurse on the page as deep as the
// language allows (driver/page_depth.h); a module that cannot be read tells
// of none.
static void warnOfShallowFunctions(const WebBuild& build, const PageFacts& facts) {
    if (facts.functions.empty()) return;
    std::string module;
    if (!readText(build.stagingFolder() + "/index.wasm", module)) return;
    for (const ShallowFunction& function : shallowFunctions(module, facts))
        std::cerr << kShallowFunctionBefore << function.line << kShallowFunctionMiddle << function.name
                  << kShallowFunctionDepth << function.depth
                  << (function.engineStack ? kShallowFunctionEngine : kShallowFunctionEmxx) << std::flush;
}

// The preview's page is served from memory, and reloads itself after the
// next build, with the files it names or carried (`carried`) and no other;
// an exported site is opened from any server, where nothing answers
// "/version".
static bool finishBuild(const WebBuild& build, const PageFacts& facts, const std::string& templateText,
                        PageValues values, FolderHandle& site, const std::vector<std::string>& carried) {
    if (!build.exportSite) {
        if (!moveBuild(build.stagingFolder(), build.outputFolder())) return false;
        values.liveReloadVersion = build.lastVersion() + 1;
        std::set<std::string> served = pageFiles(facts);
        served.insert(carried.begin(), carried.end());
        build.publish(fillTemplate(templateText, values), served, values.liveReloadVersion);
        return true;
    }
    return placeExport(build.outputFolder(), site, exportedFiles(build, facts.localDatabaseScripts),
                       fillTemplate(templateText, values), build.cacheDirectory);
}

static bool buildFromSource(const WebBuild& build, const PageFacts& facts) {
    std::string templateText;
    if (!readText(build.templateFile(), templateText)) {
        std::cerr << kTemplateMissingBefore << build.toolDirectory << kTemplateMissingAfter << std::flush;
        return notTheCodesFault(build);
    }
    PageValues values;
    values.title = facts.title.value_or("");
    values.background = facts.background.value_or("");

    PreloadList preloads = preloadList(facts, build.programFolder);
    if (!noneRefused(preloads)) return false;
    for (const std::string& video : preloads.missingVideos)
        std::cerr << kVideoMissingBefore << video << kVideoMissingAfter << std::flush;
    for (const PreloadList::MissingFile& picture : preloads.missingPictures)
        std::cerr << kPictureMissingBefore << picture.line << kPictureMissingMiddle << picture.path
                  << kPictureMissingAfter << std::flush;
    for (const IgnoredSetting& setting : facts.ignoredSettings)
        std::cerr << kIgnoredSettingBefore << setting.line << kIgnoredSettingMiddle << "'" << setting.word << "': "
                  << setting.reason << kIgnoredSettingAfter << std::flush;
    if (build.exportSite && !preloads.hidden.empty()) std::cout << hiddenFilesLine(preloads.hidden) << std::flush;
    // The site folder is judged before em++ spends its time.
    FolderHandle site;
    if (build.exportSite && !openExportFolder(build.outputFolder(), site)) return notTheCodesFault(build);
    if (!carryEveryFile(build, facts, preloads, values) || !compile(build, preloads.arguments)) return false;
    warnOfShallowFunctions(build, facts);
    return finishBuild(build, facts, templateText, values, site, preloads.paths) || notTheCodesFault(build);
}

bool buildWebApp(const WebBuild& build, const PageFacts& facts, std::string generated) {
    bool built = (writeGeneratedFiles(build.webSource(), build.fixedWebSource(), generated) ||
                  notTheCodesFault(build)) &&
                 buildFromSource(build, facts);
    removeFile(build.webSource());
    std::error_code ignored;
    fs::remove_all(fs::u8path(build.stagingFolder()), ignored);
    return built;
}
