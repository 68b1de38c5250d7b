// How long a user waits for a hello-world program: the whole tool (front end,
// native build, run) against a plain g++ build and run of the same
// translation unit, and the front end alone. Needs the tool built
// (build/tool/கெல); works in a temporary folder with its own TMPDIR.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/native_build.h"
#include "driver/pipeline.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const char* const kHello = "அச்சிடு \"வணக்கம், உலகமே!\"\n";
const char* const kExpected = "வணக்கம், உலகமே!";

// A working folder with the program and a TMPDIR of its own, made once and
// removed when the benchmark ends.
class WorkFolder {
public:
    fs::path path;
    WorkFolder() : path(fs::temp_directory_path() / ("kela-bench-" + std::to_string(getpid()))) {
        fs::create_directories(path / "tmp");
        std::ofstream(path / "hello.உல்வெ") << kHello;
        setenv("TMPDIR", (path / "tmp").c_str(), 1);
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

const fs::path& workFolder() {
    static const WorkFolder folder;
    return folder.path;
}

// Runs a shell line and reads its output until the expected text arrives;
// false when it never does.
bool runUntilOutput(const std::string& line) {
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return false;
    std::string seen;
    char buffer[4096];
    bool found = false;
    while (!found && fgets(buffer, sizeof buffer, pipe)) {
        seen += buffer;
        found = seen.find(kExpected) != std::string::npos;
    }
    pclose(pipe);
    return found;
}

std::string toolLine() {
    return "cd " + shellQuote(workFolder().string()) + " && " +
           commandText({KELA_TOOL_DIR "/கெல", "hello.உல்வெ"}) + " 2>&1";
}

void BM_ToolToProgramOutput(benchmark::State& state) {
    std::string line = toolLine();
    if (!runUntilOutput(line)) return state.SkipWithError("the tool did not print the program's output");
    for (auto _ : state) {
        if (!runUntilOutput(line)) return state.SkipWithError("no output");
    }
}
BENCHMARK(BM_ToolToProgramOutput)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The translation unit and the runtime object that the tool left behind,
// built and run by g++ directly with the same command.
void BM_PlainGxxBuildAndRun(benchmark::State& state) {
    if (!runUntilOutput(toolLine())) return state.SkipWithError("the tool did not run");
    fs::path cache = workFolder() / "tmp" / "Qelmorath_Cache";
    NativeBuild build((cache / "generated.cpp").string(), cache.string(), KELA_TOOL_DIR);
    std::string line = commandText(buildCommand(build)) + " && " + shellQuote(build.temporaryExecutable());
    for (auto _ : state) {
        if (!runUntilOutput(line)) return state.SkipWithError("g++ did not build the program");
    }
}
BENCHMARK(BM_PlainGxxBuildAndRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Lexer, parser and generator in the process: the tool's own share.
void BM_FrontEnd(benchmark::State& state) {
    for (auto _ : state) {
        Pass pass(kHello, "hello.உல்வெ");
        if (!runFrontEnd(pass)) return state.SkipWithError(pass.failure.c_str());
        benchmark::DoNotOptimize(pass.generated.size());
    }
}
BENCHMARK(BM_FrontEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
