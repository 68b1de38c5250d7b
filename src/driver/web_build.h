// Building a web program with em++ into index.js, index.wasm and index.data,
// and the page that loads them, for the preview or for an export.
#ifndef KELA_DRIVER_WEB_BUILD_H
#define KELA_DRIVER_WEB_BUILD_H

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "pages/page_facts.h"
#include "platform/platform.h"

class WebBuild {
public:
    std::string cacheDirectory;  // holds the web source and the em++ log
    bool exportSite;             // into வெளியீடு/ beside the program
    std::string programFolder = ".";  // what the program's relative paths start from
    std::string toolDirectory;   // holds உள்ளடக்கம்/, திரட்டு/ and maybe emsdk/
    // The preview's build number: the last one a page was published with.
    std::function<int()> lastVersion = [] { return 1; };
    // Gives the preview a page, the files of the program's folder it uses
    // and its number, once its build is in place.
    std::function<void(const std::string& page, const std::set<std::string>& files, int version)> publish =
        [](const std::string&, const std::set<std::string>&, int) {};
    // Set by a build that failed at something the program is not to blame
    // for: a limit of em++ or of the browser, the site folder refused, a
    // file that could not be written, a full disk.
    mutable bool failedOutsideTheCode = false;

    WebBuild(const std::string& cacheDirectory, bool exportSite,
             const std::string& toolDirectory = getAppDirectory());

    // What this run builds and what em++ tells it have names of their own,
    // which a second copy of the tool at the same time never touches; each
    // is then copied to the fixed name where a user looks for it.
    std::string webSource() const;
    std::string fixedWebSource() const;
    std::string includeFolder() const;
    std::string objectFolder() const;
    std::string prebuiltPrelude() const;  // em++'s prelude object; a .fingerprint beside it
    std::string prebuiltHeader() const;   // em++'s precompiled headers: a .pch and a .fingerprint beside it
    std::string prebuiltSharedPrelude() const;  // the prelude's shared part, the same way
    std::string templateFile() const;
    std::string outputFolder() const;
    std::string programFile(const std::string& path) const;  // a path of the program, from here
    // This run's folder in the cache: em++ runs and writes there, and it
    // holds the copies of the files the build carries (driver/web_assets.h),
    // until the build moves into the output folder or the export's site.
    std::string stagingFolder() const;
    std::string logFile() const;
    std::string fixedLogFile() const;   // what em++ printed last time
    std::string shelfFolder() const;    // the sites built lately (driver/build_shelf.h)

private:
    std::string runFile(const std::string& name) const;
};

// em++ on the search path, else the tool folder's emsdk copy; "" when
// neither is there.
std::string findEmxx(const std::string& toolDirectory, const std::string& searchPath);

// The em++ line for the program, writing into `outputFolder`. While the
// prelude object is current, only the program's own part of the unit is
// compiled, and the object is linked ahead of it. Unless `precompiledHeader`
// is false, it starts from the precompiled shared part of the prelude while
// that and the object are current, else from the precompiled standard
// headers while they are.
std::vector<std::string> webCompileCommand(const WebBuild& build, const std::string& emxx,
                                           const std::vector<std::string>& preloads,
                                           const std::string& outputFolder, bool precompiledHeader = true);

// How em++ compiles the program's unit. Unoptimised, every value of a
// function is a local of its own and the engine gives each a place on its
// stack: a function of 40 statements could not recurse 60 deep, and a large
// page passed the engine's limit on locals. Code generation at -O1 shares
// the locals that are never live at once. The IR passes are left out, and
// machine CSE (quadratic in a long function's size: minutes for a function
// of 1,000 statements), so a page builds in about the time it did
// unoptimised. -O1 turns the runtime's checks off; they stay as they were.
// The precompiled headers are made at the same level
// (cmake/prelude_headers.cmake): clang refuses a .pch made at another.
inline const std::vector<std::string> kWebProgramOptimisation = {
    "-O1", "-Xclang", "-disable-llvm-optzns", "-mllvm", "-fast-isel", "-mllvm", "-disable-machine-cse",
    "-s", "ASSERTIONS=1"};

// How many em++ builds the cache keeps: each carries the program's
// preloaded media, which may be large.
inline constexpr std::size_t kKeptSites = 4;

// The name of what this em++ line would make of the web source: its text,
// the line (its own files aside), em++ and its version, the prebuilt parts,
// the headers and every preloaded file (driver/build_stamp.h).
std::string webBuildName(const WebBuild& build, const std::vector<std::string>& command);

// em++ needs Node modules that Debian keeps in /usr/share/nodejs, and gets
// the compilers' temporary folder (driver/cache.h).
CommandOptions emxxOptions(const WebBuild& build);

// The tool folder's em++ precompiled header was made from the standard
// headers of the prelude this tool writes (driver/native_build.h).
bool webPrebuiltHeaderIsCurrent(const WebBuild& build);
// Its precompiled shared part was made from this tool's prelude, and the
// prelude object it is read with is current.
bool webSharedPreludeIsCurrent(const WebBuild& build);

// Writes the web source, fills the page, builds with em++ (or takes the
// build of the same inputs the cache keeps) and puts the build in the
// output folder. Only a build that succeeded replaces the output,
// writes an export's index.html and publishes its page and number. False
// after a line that says why.
bool buildWebApp(const WebBuild& build, const PageFacts& facts, std::string generated);

#endif  // KELA_DRIVER_WEB_BUILD_H
