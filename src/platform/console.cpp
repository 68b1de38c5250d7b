#include "platform/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

// A standard stream the tool was started without would be taken by the next
// file the tool opens (the translated program, a page), and what the tool
// prints would be written into that file. /dev/null holds its place, closed
// again at the start of every program the tool runs: the user's program
// finds the stream closed, as the user left it, and says so.
void setupConsole() {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        const int stand_in = open("/dev/null", (stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
        if (stand_in >= 0 && stand_in != stream) {
            dup3(stand_in, stream, O_CLOEXEC);
            close(stand_in);
        }
    }
}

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
