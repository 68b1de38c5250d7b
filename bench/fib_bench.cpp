// Recursive Fibonacci of 27, translated and built the way the tool builds a
// console program (g++ -std=c++17 at the tool's optimisation level), against
// the same algorithm run by CPython. Each iteration starts the program afresh.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/native_build.h"
#include "generator/generator.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace fs = std::filesystem;

namespace {

// Each side prepares its program in a shared scratch folder, then times whole shell commands, so
// process start-up and exit count in each iteration. The translated side goes through lexer,
// parser, generator and g++ before its loop and keeps the executable's path in a static. Success
// is judged by the exit status from run() alone, since output goes to /dev/null. A failed setup
// marks the benchmark as skipped.
const char* const kProgram =
    "செயல் fib(n):\n"
    "    எனில் n சிறிது 2:\n"
    "        திரும்பு n\n"
    "    திரும்பு fib(n கழி 1) கூட்டு fib(n கழி 2)\n"
    "அச்சிடு fib(27)\n";

const char* const kPython =
    "def fib(n):\n"
    "    if n < 2:\n"
    "        return n\n"
    "    return fib(n - 1) + fib(n - 2)\n"
    "print(fib(27))\n";

// A scratch folder of this run, removed when the benchmark ends.
struct Scratch {
    // The process id in the name keeps simultaneous runs out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("kela_fib_bench_" + std::to_string(getpid()));
    Scratch() { fs::create_directories(dir); }
    ~Scratch() {
        // With an error_code, remove_all reports a failure there instead of throwing, which from a
        // destructor would end the process.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

fs::path workDirectory() {
    // Created on first use and destroyed at normal exit, so the executable and the script outlive
    // the functions that wrote them.
    static const Scratch scratch;
    return scratch.dir;
}

int run(const std::string& command) {
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it must be unpacked: exit 3 gives 3,
    // while a shell ended by a signal gives -1, which callers also count as failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The translated program, built once.
const std::string& translatedProgram() {
    // The lambda runs once. An empty string records a failed build, and later calls return it
    // without trying again.
    static const std::string executable = [] {
        const std::string source = kProgram;
        Lexer lexer(source, "fib.உல்வெ");
        const std::vector<Token> tokens = lexer.tokenize();
        Parser parser(tokens, source, "fib.உல்வெ");
        const Program program = parser.parse();
        Generator generator(program, parser.functionSignatures, parser.structs, parser.abstractStructs, source,
                            "fib.உல்வெ");
        const fs::path dir = workDirectory();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // g++ reads it.
        std::ofstream(dir / "generated.cpp") << generator.generate();
        const std::string src = std::string(KELA_SOURCE_DIR) + "/src";
        const std::string command = std::string("g++ -std=c++17 ") + kProgramOptimisation + " -I '" + src +
                                    "' '" + (dir / "generated.cpp").string() + "' '" + src +
                                    "/error_handler.cpp' -o '" + (dir / "fib").string() + "'";
        return run(command) == 0 ? (dir / "fib").string() : std::string();
    }();
    return executable;
}

void TranslatedFib27(benchmark::State& state) {
    const std::string& executable = translatedProgram();
    if (executable.empty()) {
        state.SkipWithError("the translated program did not build");
        return;
    }
    for (auto _ : state) {
        if (run("'" + executable + "' > /dev/null") != 0) state.SkipWithError("the program failed");
    }
}

void CPythonFib27(benchmark::State& state) {
    const fs::path script = workDirectory() / "fib.py";
    std::ofstream(script) << kPython;
    // A missing interpreter makes the shell return a nonzero status, caught here before timing
    // starts.
    if (run("python3 -c pass > /dev/null 2>&1") != 0) {
        state.SkipWithError("python3 is not installed");
        return;
    }
    for (auto _ : state) {
        if (run("python3 '" + script.string() + "' > /dev/null") != 0) state.SkipWithError("python3 failed");
    }
}

BENCHMARK(TranslatedFib27)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CPythonFib27)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
