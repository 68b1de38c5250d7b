#include "platform/platform.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

extern char** environ;

// The child that run_command waits for; the interrupt handler passes Ctrl+C on
// to it, in case the signal was sent to the tool alone.
static volatile sig_atomic_t g_child = 0;
static volatile sig_atomic_t g_interrupted = 0;

static void forwardInterrupt(int) {
    g_interrupted = 1;
    if (g_child > 0) kill(static_cast<pid_t>(g_child), SIGINT);
}

// Ends the tool the way Ctrl+C ends any program, so that a shell or a script
// that started it sees the interrupt and stops too.
[[noreturn]] static void endAsInterrupted() {
    std::cout.flush();
    std::fflush(stdout);
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
    _exit(128 + SIGINT);
}

static int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 1;
}

static int waitFor(pid_t child) {
    int waitStatus = 0;
    while (waitpid(child, &waitStatus, 0) < 0) {
        if (errno != EINTR) return 1 << 8;  // reads as an exit with status 1
    }
    return waitStatus;
}

int run_command(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return 127;
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // Output the tool wrote before must come before the child's own.
    std::cout.flush();
    std::fflush(stdout);

    struct sigaction forward = {}, previous = {};
    forward.sa_handler = forwardInterrupt;
    sigemptyset(&forward.sa_mask);
    sigaction(SIGINT, &forward, &previous);
    // A tool started with Ctrl+C ignored (a background job) keeps ignoring it.
    bool ignoring = previous.sa_handler == SIG_IGN;
    if (ignoring) sigaction(SIGINT, &previous, nullptr);
    g_interrupted = 0;

    pid_t child = 0;
    int spawnError = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (spawnError != 0) {
        sigaction(SIGINT, &previous, nullptr);
        std::cerr << "பிழை: '" << arguments[0] << "' இயக்க முடியவில்லை: " << std::strerror(spawnError)
                  << std::endl;
        return 127;
    }
    g_child = child;
    // Ctrl+C that came while the child was being started found no child to
    // pass it on to.
    if (g_interrupted && !ignoring) kill(child, SIGINT);
    int waitStatus = waitFor(child);
    g_child = 0;
    sigaction(SIGINT, &previous, nullptr);

    bool childInterrupted = WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == SIGINT;
    if (!ignoring && (g_interrupted || childInterrupted)) endAsInterrupted();
    return statusOf(waitStatus);
}

long processId() {
    return static_cast<long>(getpid());
}

// '=' is left out: a first word like A=b would be taken as an assignment.
static bool isShellSafe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != '\0' && std::strchr("_@%+:,./-", c) != nullptr);
}

std::string shellQuote(const std::string& argument) {
    bool safe = !argument.empty();
    for (unsigned char c : argument) safe = safe && isShellSafe(c);
    if (safe) return argument;
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

std::string commandText(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments) {
        if (!text.empty()) text += ' ';
        text += shellQuote(argument);
    }
    return text;
}
