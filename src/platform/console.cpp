#include "platform/platform.h"

#include <unistd.h>

#include <cstdlib>

void setupConsole() {}

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i] ? argv[i] : "");
    return arguments;
}

bool stdoutIsTerminal() {
    return isatty(STDOUT_FILENO) == 1;
}

bool stderrIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

std::string platformName() {
#if defined(__linux__)
    return "Linux";
#else
    return "தெரியாத தளம்";
#endif
}

// $BROWSER may list several commands separated by ':'; the first is the
// user's choice.
std::vector<std::string> browserCommand(const std::string& url) {
    const char* browser = std::getenv("BROWSER");
    std::string program = browser ? browser : "";
    program = program.substr(0, program.find(':'));
    if (program.empty()) program = "xdg-open";
    return {program, url};
}

int openBrowser(const std::string& url) {
    return run_command(browserCommand(url));
}
