#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.h"
#include "driver/messages.h"
#include "driver/pipeline.h"
#include "driver/web_build.h"
#include "driver/web_page.h"
#include "runtime/prelude_text.h"

namespace fs = std::filesystem;

namespace {

// Stands in for em++: keeps its arguments and NODE_PATH, talks on both
// streams and writes the three outputs next to the file named after -o, the
// module an empty one; while a file "fail" is beside it, it writes broken ones
// and fails, as a link that fails half-way may; while a file "unloadable" is,
// it writes a module no engine compiles and succeeds; while a file
// "refuse_pch" is, it fails any line that starts from a precompiled header, as
// an em++ other than its maker does.
const char* const kFakeEmxx = R"SH(#!/bin/sh
here=${0%/*}
printf '%s\n' "$@" > "$here/arguments"
echo run >> "$here/runs"
if [ -e "$here/refuse_pch" ]; then
  for a in "$@"; do [ "$a" = -include ] && { echo "pch refused" >&2; exit 1; }; done
fi
printf '%s' "${NODE_PATH-unset}" > "$here/node_path"
pwd > "$here/folder"
echo "em++ says hello"; echo "em++ warns" >&2
out=""; data=""
while [ $# -gt 0 ]; do
  case "$1" in -o) out="$2"; shift;; --preload-file) data=1;; esac
  shift
done
dir=${out%/*}
stamp=""; [ -e "$here/stamp" ] && read -r stamp < "$here/stamp"
[ -e "$here/fail" ] && stamp=broken
echo "js $stamp" > "$dir/index.js"; printf '\000asm\001\000\000\000' > "$dir/index.wasm"
[ -e "$here/fail" ] || [ -e "$here/unloadable" ] && echo wasm > "$dir/index.wasm"
[ -n "$data" ] && echo data > "$dir/index.data"
[ -e "$here/fail" ] && exit 1
exit 0
)SH";

const char* const kProgram = "வலைதளம் சோதனை (\n    தலைமை (\n        இணைய_தலைப்பு: \"<சோதனை>\"\n    )\n"
                             "    குமரி ()\n    வரையறை (\n        அச்சிடு \"தொடக்கம்\"\n    )\n)\n";

std::string readFile(const fs::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

void makeExecutable(const fs::path& path, const std::string& text) {
    writeFile(path, text);
    chmod(path.c_str(), 0755);
}

class WebBuildTest : public testing::Test {
protected:
    fs::path root, tool, cache, work, fake;

    void SetUp() override {
        root = fs::path(testing::TempDir()) /
               ("web-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        tool = root / "கருவி $x;'q";
        cache = root / "cache dir";
        work = root / "work";
        fake = root / "fake bin";
        fs::create_directories(cache);
        fs::create_directories(work);
        fs::create_directories(tool / "உள்ளடக்கம்");
        fs::copy_file(KELA_SOURCE_DIR "/src/driver/template.html", tool / "உள்ளடக்கம்" / "template.html");
        makeExecutable(fake / "em++", kFakeEmxx);
    }
    void TearDown() override { fs::remove_all(root); }

    WebBuild build(bool exportSite) const {
        WebBuild b(cache.string(), exportSite, tool.string());
        b.lastVersion = [] { return 4; };
        // The child reports what was published on its standard output.
        b.publish = [](const std::string& page, const std::set<std::string>&, int version) {
            std::cout << "published " << version << "\n" << page << std::flush;
        };
        return b;
    }

    // One build in a child working in `work`, with the fake em++ alone on
    // the search path (it needs nothing but the shell's own commands).
    ChildResult buildInChild(bool exportSite, const char* nodePath = nullptr, const std::string& program = kProgram) {
        WebBuild b = build(exportSite);
        std::string path = fake.string(), dir = work.string();
        return runInChild([=] {
            setenv("PATH", path.c_str(), 1);
            if (nodePath) setenv("NODE_PATH", nodePath, 1);
            else unsetenv("NODE_PATH");
            if (chdir(dir.c_str()) != 0) std::exit(98);
            Pass pass(program, "a.உல்வெ");
            if (!runFrontEnd(pass)) std::exit(97);
            std::exit(buildWebApp(b, pass.pageFacts, pass.generated) ? 0 : 1);
        });
    }

    std::vector<std::string> recordedArguments() const {
        std::vector<std::string> arguments;
        std::ifstream file(fake / "arguments");
        for (std::string line; std::getline(file, line);) arguments.push_back(line);
        return arguments;
    }
    fs::path previewOutput() const { return cache / "வெளியீடு"; }
    // A staging folder of any run left in the cache, or anything hidden in
    // a site folder.
    bool stagingLeft() const {
        for (const fs::path& folder : {cache, previewOutput(), work / "வெளியீடு"}) {
            std::error_code ignored;
            for (fs::directory_iterator entry(folder, ignored), end; !ignored && entry != end; ++entry) {
                const std::string name = entry->path().filename().string();
                if (name.rfind(".", 0) == 0 || hasEnding(name, "_தளம்")) return true;
            }
        }
        return false;
    }
};

TEST_F(WebBuildTest, APreviewBuildPutsTheOutputInPlaceThenPublishesItsPage) {
    ChildResult r = buildInChild(false);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out.rfind("published 5\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("<title>&lt;சோதனை&gt;</title>"), std::string::npos);
    EXPECT_NE(r.out.find("var version = 5;"), std::string::npos);

    WebBuild b = build(false);
    std::vector<std::string> expected = webCompileCommand(b, (fake / "em++").string(), {}, ".");
    // The source and the staging folder are the building run's own; em++
    // works in the latter, so that what it writes names no run.
    std::vector<std::string> recorded = recordedArguments();
    ASSERT_EQ(recorded.size() + 1, expected.size());
    EXPECT_EQ(std::vector<std::string>(recorded.begin() + 1, recorded.end() - 1),
              std::vector<std::string>(expected.begin() + 2, expected.end() - 1));
    EXPECT_EQ(fs::path(recorded.front()).parent_path(), cache);
    EXPECT_EQ(recorded.back(), "./index.js");
    const fs::path staging = readFile(fake / "folder").substr(0, readFile(fake / "folder").size() - 1);
    EXPECT_EQ(staging.parent_path(), fs::canonical(cache));
    EXPECT_EQ(staging.filename().string().rfind("run", 0), 0u) << staging;
    EXPECT_TRUE(hasEnding(staging.filename().string(), "_தளம்")) << staging;
    EXPECT_NE(std::find(expected.begin(), expected.end(), "-fexceptions"), expected.end());
    EXPECT_NE(std::find(expected.begin(), expected.end(), "EXPORTED_RUNTIME_METHODS=['ccall','cwrap']"),
              expected.end());
    EXPECT_EQ(readFile(fake / "node_path"), "/usr/share/nodejs");
    EXPECT_NE(readFile(b.fixedWebSource()).find("தொடக்கம்"), std::string::npos);
    EXPECT_EQ(readFile(b.fixedLogFile()), "em++ says hello\nem++ warns\n");
    for (const auto& entry : fs::directory_iterator(cache))
        EXPECT_NE(entry.path().filename().string().rfind("run", 0), 0u) << entry.path();
    EXPECT_TRUE(fs::exists(previewOutput() / "index.js"));
    EXPECT_TRUE(fs::exists(previewOutput() / "index.wasm"));
    EXPECT_FALSE(fs::exists(previewOutput() / "index.data"));
    EXPECT_FALSE(stagingLeft());
    EXPECT_EQ(r.err, "");
}

// em++'s prelude object is linked ahead of the unit, which is compiled
// without the prelude's definitions, only while its fingerprint is this
// tool's prelude.
TEST_F(WebBuildTest, TheLineUsesTheWebPreludeObjectOnlyWhileItIsCurrent) {
    WebBuild b = build(false);
    const std::string object = b.prebuiltPrelude();
    const std::string current(preludeText());
    struct Case {
        const char* name;
        bool object;
        std::string fingerprint;
        bool used;
    } cases[] = {
        {"current", true, current, true},
        {"no object", false, current, false},
        {"fingerprint of another prelude", true, current + " ", false},
        {"no fingerprint", true, "", false},
    };
    for (const Case& c : cases) {
        fs::remove_all(tool / "திரட்டு");
        if (c.object) writeFile(object, "");
        if (!c.fingerprint.empty()) writeFile(object + ".fingerprint", c.fingerprint);
        std::vector<std::string> line = webCompileCommand(b, "em++", {}, b.stagingFolder());
        auto unit = std::find(line.begin(), line.end(), b.webSource());
        auto linked = std::find(line.begin(), line.end(), object);
        auto macro = std::find(line.begin(), line.end(), "-DKELA_PRELUDE_PREBUILT");
        EXPECT_EQ(linked != line.end(), c.used) << c.name;
        EXPECT_EQ(macro != line.end(), c.used) << c.name;
        if (c.used) {
            EXPECT_LT(linked, unit) << c.name;
        }
    }
}

// The line starts from em++'s precompiled standard headers, ahead of the
// unit, only while the .pch is there and the header and its fingerprint are
// this tool's; em++ would stop at a stale one instead of passing it over.
TEST_F(WebBuildTest, TheLineUsesTheWebPrecompiledHeaderOnlyWhileItIsCurrent) {
    WebBuild b = build(false);
    const std::string header = b.prebuiltHeader();
    const std::string current(preludeHeadersText());
    const std::string other = current + "#include <bitset>\n";
    struct Case {
        const char* name;
        std::string header, fingerprint;
        bool pch, used;
    } cases[] = {
        {"all current", current, current, true, true},
        {"no .pch", current, current, false, false},
        {"fingerprint of another prelude", current, other, true, false},
        {"header of another prelude", other, current, true, false},
        {"no fingerprint", current, "", true, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(tool / "திரட்டு");
        writeFile(header, c.header);
        if (!c.fingerprint.empty()) writeFile(header + ".fingerprint", c.fingerprint);
        if (c.pch) writeFile(header + ".pch", "");
        // The g++ header beside it says nothing about em++'s.
        writeFile(b.objectFolder() + "/kela_headers.h.gch", "");
        std::vector<std::string> line = webCompileCommand(b, "em++", {}, b.stagingFolder());
        auto include = std::find(line.begin(), line.end(), "-include");
        EXPECT_EQ(include != line.end(), c.used) << c.name;
        EXPECT_EQ(webPrebuiltHeaderIsCurrent(b), c.used) << c.name;
        if (c.used) {
            ASSERT_LT(include + 1, line.end()) << c.name;
            EXPECT_EQ(include[1], header) << c.name;
            EXPECT_LT(include, std::find(line.begin(), line.end(), b.webSource())) << c.name;
        }
    }
}

// The precompiled shared part of the prelude replaces the standard headers
// only while it is this tool's and the prelude object it goes with is
// current: without the object, the unit needs the prelude's definitions.
TEST_F(WebBuildTest, TheLineStartsFromTheSharedPreludeOnlyWhileItAndTheObjectAreCurrent) {
    WebBuild b = build(false);
    const std::string shared = b.prebuiltSharedPrelude();
    const std::string text(preludeSharedText());
    const std::string headers(preludeHeadersText());
    struct Case {
        const char* name;
        bool objectCurrent;
        std::string header, fingerprint;
        bool pch;
        std::string expected;  // the header the line includes
    } cases[] = {
        {"all current", true, text, text, true, shared},
        {"a stale object", false, text, text, true, b.prebuiltHeader()},
        {"no .pch", true, text, text, false, b.prebuiltHeader()},
        {"fingerprint of another prelude", true, text, text + " ", true, b.prebuiltHeader()},
        {"header of another prelude", true, text + " ", text, true, b.prebuiltHeader()},
    };
    for (const Case& c : cases) {
        fs::remove_all(tool / "திரட்டு");
        writeFile(b.prebuiltPrelude(), "");
        writeFile(b.prebuiltPrelude() + ".fingerprint", c.objectCurrent ? std::string(preludeText()) : "");
        writeFile(b.prebuiltHeader(), headers);
        writeFile(b.prebuiltHeader() + ".fingerprint", headers);
        writeFile(b.prebuiltHeader() + ".pch", "");
        writeFile(shared, c.header);
        writeFile(shared + ".fingerprint", c.fingerprint);
        if (c.pch) writeFile(shared + ".pch", "");
        std::vector<std::string> line = webCompileCommand(b, "em++", {}, b.stagingFolder());
        auto include = std::find(line.begin(), line.end(), "-include");
        ASSERT_LT(include + 1, line.end()) << c.name;
        EXPECT_EQ(include[1], c.expected) << c.name;
        EXPECT_EQ(std::count(line.begin(), line.end(), "-include"), 1) << c.name;
        EXPECT_EQ(webSharedPreludeIsCurrent(b), c.expected == shared) << c.name;
    }
}

// A build that fails from the precompiled header is tried once more on the
// plain line, whose messages are the ones kept; one that succeeds is not.
TEST_F(WebBuildTest, ALineRefusedWithThePrecompiledHeaderIsRetriedPlain) {
    WebBuild b = build(false);
    const std::string current(preludeHeadersText());
    for (bool refused : {false, true}) {
        fs::remove(fake / "runs");
        writeFile(b.prebuiltHeader(), current);
        writeFile(b.prebuiltHeader() + ".fingerprint", current);
        writeFile(b.prebuiltHeader() + ".pch", "");
        if (refused) writeFile(fake / "refuse_pch", "");
        ChildResult r = buildInChild(false);
        EXPECT_EQ(r.status, 0) << refused << r.out << r.err;
        std::vector<std::string> last = recordedArguments();
        EXPECT_EQ(std::find(last.begin(), last.end(), "-include") == last.end(), refused) << refused;
        EXPECT_EQ(readFile(fake / "runs"), refused ? "run\nrun\n" : "run\n");
        EXPECT_EQ(readFile(b.fixedLogFile()).find("pch refused"), std::string::npos);
    }
}

TEST(WebPrebuiltHeader, TheReposToolFolderHoldsItCurrent) {
    WebBuild repo("/c", false, KELA_TOOL_DIR);
    if (!fs::exists(repo.prebuiltPrelude())) GTEST_SKIP() << "built without the web target";
    EXPECT_TRUE(webPrebuiltHeaderIsCurrent(repo));
    EXPECT_TRUE(webSharedPreludeIsCurrent(repo));
}

TEST_F(WebBuildTest, AUsersNodePathIsKept) {
    ASSERT_EQ(buildInChild(false, "/elsewhere").status, 0);
    EXPECT_EQ(readFile(fake / "node_path"), "/elsewhere");
}

TEST_F(WebBuildTest, AFailedCompileLeavesTheLastBuildAndPublishesNothing) {
    writeFile(fake / "stamp", "old");
    ASSERT_EQ(buildInChild(false).status, 0);
    writeFile(fake / "fail", "");
    // An edit: the program built before would be taken from the cache.
    std::string edited = kProgram;
    edited.replace(edited.find("தொடக்கம்"), std::string("தொடக்கம்").size(), "திருத்தம்");
    ChildResult r = buildInChild(false, nullptr, edited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kWebCompileFailed);
    EXPECT_EQ(readFile(previewOutput() / "index.js"), "js old\n");
    EXPECT_FALSE(stagingLeft());
    EXPECT_EQ(readFile(build(false).fixedLogFile()), "em++ says hello\nem++ warns\n");
}

// A module that the browser's engine refuses is a failed build, whatever
// em++ said: the last build stays, and the log ends with the engine's reason.
TEST_F(WebBuildTest, AModuleNoBrowserLoadsFailsTheBuild) {
    const std::string node = findOnSearchPath("node", std::getenv("PATH") ? std::getenv("PATH") : "");
    if (node.empty()) GTEST_SKIP() << "no node on the search path";
    fs::create_symlink(node, fake / "node");
    writeFile(fake / "stamp", "old");
    ASSERT_EQ(buildInChild(false).status, 0);
    writeFile(fake / "unloadable", "");
    // An edit: the program built before would be taken from the cache.
    std::string edited = kProgram;
    edited.replace(edited.find("தொடக்கம்"), std::string("தொடக்கம்").size(), "திருத்தம்");
    for (bool exportSite : {false, true}) {
        ChildResult r = buildInChild(exportSite, nullptr, edited);
        EXPECT_EQ(r.status, 1) << exportSite;
        // The engine's reason, not a line blaming the program's syntax.
        EXPECT_EQ(r.out.rfind(kWebToolLimitBefore + "உலாவி index.wasm-ஐ ஏற்கவில்லை: CompileError", 0), 0u) << r.out;
        EXPECT_EQ(r.out.find("Syntax"), std::string::npos) << r.out;
        const std::string log = readFile(build(exportSite).fixedLogFile());
        EXPECT_EQ(log.rfind("em++ says hello\nem++ warns\n\nகெல: உலாவி index.wasm-ஐ ஏற்கவில்லை: CompileError", 0), 0u)
            << log;
        EXPECT_FALSE(stagingLeft());
    }
    EXPECT_EQ(readFile(previewOutput() / "index.js"), "js old\n");
    EXPECT_FALSE(fs::exists(work / "வெளியீடு" / "index.html"));
}

TEST_F(WebBuildTest, AnExportWritesAPageWithoutLiveReloadBesideTheBuild) {
    writeFile(work / "assets" / "a.png", "x");
    writeFile(work / "வெளியீடு" / "index.data", "stale");
    ChildResult r = buildInChild(true);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");  // nothing published
    fs::path site = work / "வெளியீடு";
    std::string page = readFile(site / "index.html");
    EXPECT_NE(page.find("<title>&lt;சோதனை&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find(kScriptTag), std::string::npos);
    EXPECT_EQ(page.find("/version"), std::string::npos);
    EXPECT_EQ(readFile(site / "index.data"), "data\n");
    EXPECT_TRUE(fs::exists(site / "index.wasm"));
    // em++ wrote into the cache, not into the site that is uploaded.
    const std::string folder = readFile(fake / "folder");
    EXPECT_EQ(folder.rfind((fs::canonical(cache) / "run").string(), 0), 0u) << folder;
    EXPECT_FALSE(stagingLeft());
}

TEST_F(WebBuildTest, AFailedExportWritesNoPage) {
    writeFile(fake / "fail", "");
    EXPECT_EQ(buildInChild(true).status, 1);
    EXPECT_FALSE(fs::exists(work / "வெளியீடு" / "index.html"));
}

TEST_F(WebBuildTest, FileSystemErrorsFailTheBuildWithALineAndRunNothing) {
    struct Case {
        const char* name;
        fs::path blocker;  // a file or folder where the build needs the other
        bool exportSite;
    };
    const Case cases[] = {
        {"web source is a folder", cache / "வலை_வெளியீடு.cpp" / "x", false},
        {"preview output is a file", cache / "வெளியீடு", false},
        {"export output is a file", work / "வெளியீடு", true},
    };
    for (const Case& c : cases) {
        fs::remove_all(cache);
        fs::remove_all(work);
        fs::create_directories(work);
        writeFile(c.blocker, "");
        fs::remove(fake / "arguments");
        ChildResult r = buildInChild(c.exportSite);
        EXPECT_EQ(r.status, 1) << c.name << r.err;
        EXPECT_NE(r.err.find(kCannotWriteBefore), std::string::npos) << c.name << r.err;
        EXPECT_EQ(r.err.find("uncaught"), std::string::npos) << c.name;
        EXPECT_FALSE(fs::exists(fake / "arguments")) << c.name;
    }
}

TEST_F(WebBuildTest, AMissingTemplateOrCompilerIsNamed) {
    fs::remove(fake / "em++");
    ChildResult r = buildInChild(false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kNoEmscripten);

    fs::remove(tool / "உள்ளடக்கம்" / "template.html");
    r = buildInChild(false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, kTemplateMissingBefore + tool.string() + kTemplateMissingAfter);
}

TEST_F(WebBuildTest, EmxxIsLookedForOnTheSearchPathThenInTheToolFolder) {
    fs::path onPath = root / "path bin", other = root / "other bin", bundled = tool / "emsdk/upstream/emscripten";
    makeExecutable(onPath / "em++", "#!/bin/sh\n");
    writeFile(other / "em++", "not executable");
    fs::create_directories(root / "folder bin" / "em++");
    makeExecutable(bundled / "em++", "#!/bin/sh\n");
    std::string t = tool.string(), onPathEmxx = (onPath / "em++").string(), bundledEmxx = (bundled / "em++").string();
    struct Case {
        std::string searchPath;
        std::string toolDirectory;
        std::string found;
    };
    const Case cases[] = {
        {other.string() + ":" + onPath.string(), t, onPathEmxx},      // a file that cannot run is passed over
        {(root / "folder bin").string() + ":" + onPath.string(), t, onPathEmxx},
        {other.string(), t, bundledEmxx},                            // then the tool folder's copy
        {"", t, bundledEmxx},
        {other.string(), (root / "no tool").string(), ""},           // else nothing
    };
    for (const Case& c : cases) EXPECT_EQ(findEmxx(c.toolDirectory, c.searchPath), c.found) << c.searchPath;
}

}  // namespace
