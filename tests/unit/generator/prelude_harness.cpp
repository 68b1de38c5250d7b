/*
 * Compiles C++ texts into executables kept in a disk cache, runs them through the shell in scratch
 * directories and turns their output into fields. buildPreludeProgram puts the prelude before a
 * body and hands the whole to buildProgramText, which holds the cache lock while it looks up or
 * compiles. runProgram collects both output streams and the status, and parseRuntimeBox reads the
 * error box out of the text. runScenario joins these steps for the one shared program.
 */
#include "prelude_harness.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "child_process.h"
#include "runtime/prelude_text.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty text, the same as an empty file.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Nothing is special to the shell inside single quotes except the quote itself, so that one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// An exit with 3 gives 3, a death by signal 9 gives 137, and -1 means the shell could not be
// started.
int runShell(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status == -1) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

fs::path cacheDirectory() {
    fs::path dir = fs::path(KELA_TEST_CACHE) / "prelude_programs";
    fs::create_directories(dir);
    return dir;
}

std::string hexHash(const std::string& text) {
    char buffer[32];
    // Sixteen hex digits and the final zero take 17 of the 32 bytes.
    std::snprintf(buffer, sizeof buffer, "%016zx", std::hash<std::string>{}(text));
    return buffer;
}

// The diagnostics module, compiled once per version of its source.
fs::path diagnosticsObject() {
    const fs::path source = fs::path(KELA_SOURCE_DIR) / "src" / "error_handler.cpp";
    // The text of the source and both headers goes into the name, so a change to one of them leads
    // to a new object instead of a stale one.
    const std::string key = readFile(source) + readFile(fs::path(KELA_SOURCE_DIR) / "src" / "error_codes.h") +
                            readFile(fs::path(KELA_SOURCE_DIR) / "src" / "error_handler.h");
    const fs::path object = cacheDirectory() / ("error_handler_" + hexHash(key) + ".o");
    if (!fs::exists(object)) {
        // Compiled under a name of this process and then renamed within the same directory, so the
        // final name never stands for a half-written object.
        const fs::path temporary = object.string() + "." + std::to_string(getpid());
        const std::string command = "g++ -std=c++17 -c " + shellQuote(source.string()) + " -I " +
                                    shellQuote((fs::path(KELA_SOURCE_DIR) / "src").string()) + " -o " +
                                    shellQuote(temporary.string());
        // After a failed compile the path is returned all the same; linking against the absent
        // object then fails, and buildProgramText reports it.
        if (runShell(command) == 0) fs::rename(temporary, object);
    }
    return object;
}

// Holds an exclusive lock on the cache while it lives, so tests running side
// by side compile each program once and the others wait for it.
class CacheLock {
public:
    CacheLock() : fd_(::open((cacheDirectory() / "lock").c_str(), O_CREAT | O_RDWR, 0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~CacheLock() {
        // Closing the descriptor gives up the lock, as does the end of the process, so a crashed
        // test leaves no lock behind.
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor a second time and end the lock while the other object
    // still counts on it.
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;

private:
    int fd_;
};

}  // namespace

std::string buildPreludeProgram(const std::string& body) {
    return buildProgramText(renderPrelude("home", kTestSourceName) + body);
}

std::string buildProgramText(const std::string& text) {
    CacheLock lock;
    const fs::path object = diagnosticsObject();
    // The object's path holds the hash of the diagnostics sources, so a change there also gives
    // the program a new name and links it afresh.
    const fs::path executable = cacheDirectory() / ("program_" + hexHash(text + object.string()));
    if (fs::exists(executable)) return executable.string();

    const std::string stamp = std::to_string(getpid());
    const fs::path source = executable.string() + "." + stamp + ".cpp";
    const fs::path temporary = executable.string() + "." + stamp + ".tmp";
    const fs::path log = executable.string() + "." + stamp + ".log";
    writeFile(source, text);
    const std::string command = "g++ -std=c++17 -Wall -Wextra " + shellQuote(source.string()) + " " +
                                shellQuote(object.string()) + " -I " +
                                shellQuote((fs::path(KELA_SOURCE_DIR) / "src").string()) + " -o " +
                                shellQuote(temporary.string()) + " > " + shellQuote(log.string()) + " 2>&1";
    const int status = runShell(command);
    const std::string messages = readFile(log);
    fs::remove(log);
    if (status != 0) {
        ADD_FAILURE() << "the prelude program does not compile (source kept at " << source << "):\n"
                      << messages.substr(0, 6000);
        return "";
    }
    // Prelude code must stay free of warnings, like the rest of the tree.
    EXPECT_EQ(messages.find("warning"), std::string::npos) << messages.substr(0, 6000);
    fs::remove(source);
    // Last step: the executable gets its cached name only when complete, which is what the early
    // return on an existing file relies on.
    fs::rename(temporary, executable);
    return executable.string();
}

ProgramRun runProgram(const std::string& executable, const std::vector<std::string>& args,
                      const std::string& input, const std::string& sourceText) {
    ProgramRun run;
    // The status stays -1, so a test that expects 0 or 1 fails here too.
    if (executable.empty()) return run;
    // The process id keeps parallel tests apart; the random number keeps apart equal runs within
    // one process.
    const fs::path dir = fs::temp_directory_path() /
                         ("kela_prelude_run_" + std::to_string(getpid()) + "_" +
                          hexHash(executable + input + sourceText + std::to_string(std::rand())));
    fs::create_directories(dir);
    writeFile(dir / kTestSourceName, sourceText);
    writeFile(dir / "stdin.txt", input);
    // The program must start inside the directory, because the error box opens the source by its
    // bare name. A run that hangs is ended after 60 seconds, and timeout then reports 124.
    std::string command = "cd " + shellQuote(dir.string()) + " && timeout 60 " + shellQuote(executable);
    for (const std::string& arg : args) command += " " + shellQuote(arg);
    command += " < stdin.txt > stdout.txt 2> stderr.txt";
    run.status = runShell(command);
    run.out = readFile(dir / "stdout.txt");
    run.err = readFile(dir / "stderr.txt");
    fs::remove_all(dir);
    return run;
}

RuntimeBox parseRuntimeBox(const std::string& output) {
    RuntimeBox box;
    const std::vector<std::string> lines = splitLines(stripAnsi(output));
    // Gives the text behind the marker and leaves `rest` alone when the marker is absent: "  📍
    // இடம்    : வரி 7" gives "7".
    auto after = [](const std::string& line, const std::string& marker, std::string& rest) {
        const std::size_t at = line.find(marker);
        if (at == std::string::npos) return false;
        rest = line.substr(at + marker.size());
        return true;
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string rest;
        // The siren alone is not enough; the heading must follow the code. From "கெல-311 ] :: ..."
        // the part before " ]" is kept.
        if (after(lines[i], "🚨 [ ", rest) && rest.find(" ] :: பொருள் பிழை (இயக்கநேரம்)") != std::string::npos) {
            box.found = true;
            box.code = rest.substr(0, rest.find(" ]"));
        } else if (after(lines[i], "📂 கோப்பு  : ", rest)) {
            box.file = rest;
        } else if (after(lines[i], "📍 இடம்    : வரி ", rest)) {
            box.line = std::atoi(rest.c_str());
        } else if (after(lines[i], "╰── மச்சி, ", rest)) {
            box.title = rest;
        } else if (after(lines[i], "🔍 பிழை கண்டறியப்பட்ட பகுதி:", rest) && i + 1 < lines.size()) {
            std::string shown;
            // The source text stands on the next line behind its number: "    07 |  ஏழு" gives
            // "ஏழு".
            if (after(lines[i + 1], " |  ", shown)) box.lineText = shown;
        } else if (after(lines[i], "💡 சரி செய்யும் முறை:", rest) && i + 1 < lines.size()) {
            // Skips the five blanks of the indent; the minimum keeps substr from throwing on a
            // shorter line.
            box.hint = lines[i + 1].substr(std::min<std::size_t>(5, lines[i + 1].size()));
        }
    }
    return box;
}

const std::string& scenarioProgram() {
    // Built on the first call and kept for the process. A failed build is kept as an empty path,
    // which runProgram answers with status -1.
    static const std::string executable = buildPreludeProgram(
        readFile(fs::path(KELA_SOURCE_DIR) / "tests" / "unit" / "generator" / "prelude_scenarios.inc"));
    return executable;
}

ProgramRun runScenario(const std::string& name, const std::string& input, const std::string& sourceText) {
    return runProgram(scenarioProgram(), {name}, input, sourceText);
}
