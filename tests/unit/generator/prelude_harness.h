// Builds small programs made of the runtime prelude and a hand-written main
// (the code a translated program would hold), runs them and reads back what
// they print, including the run-time error box.
#ifndef KELA_TEST_PRELUDE_HARNESS_H
#define KELA_TEST_PRELUDE_HARNESS_H

#include <string>
#include <vector>

struct ProgramRun {
    std::string out;     // standard output, ANSI sequences kept
    std::string err;
    int status = -1;     // exit status, or 128 + signal
};

// What the run-time error box says.
struct RuntimeBox {
    bool found = false;
    std::string code;
    std::string file;
    int line = -1;
    std::string lineText;
    std::string title;
    std::string hint;
};

// The name under which programs are compiled; the error box reads source lines
// from a file of this name in the directory the program runs in.
inline const char* const kTestSourceName = "சோதனை.உல்வெ";

// The prelude (start page "home", file kTestSourceName) followed by `body`.
// The binary is cached on disk by the hash of its text, so tests running in
// parallel or one after another compile each distinct program once. Returns
// the path of the executable; fails the current test (and returns "") when the
// program does not compile.
std::string buildPreludeProgram(const std::string& body);

// The same for a complete translation unit.
std::string buildProgramText(const std::string& text);

// Runs the executable in a fresh directory holding `sourceText` under
// kTestSourceName, with `input` on standard input.
ProgramRun runProgram(const std::string& executable, const std::vector<std::string>& args = {},
                      const std::string& input = "", const std::string& sourceText = "");

RuntimeBox parseRuntimeBox(const std::string& output);

// The executable of the shared scenario program (prelude_scenarios.inc).
const std::string& scenarioProgram();

// Runs one scenario of the shared program.
ProgramRun runScenario(const std::string& name, const std::string& input = "",
                       const std::string& sourceText = "");

#endif  // KELA_TEST_PRELUDE_HARNESS_H
