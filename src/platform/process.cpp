#include "platform/platform.h"

#include <fcntl.h>
#include <malloc.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <thread>

extern char** environ;

// What run_command starts runs in a process group of its own: g++ with its
// cc1plus and assembler, em++ with its helpers, or the user's program with
// whatever it started. A signal that ends the tool is passed on to the whole
// group, so nothing the tool started outlives it.
static const int kPassedOn[] = {SIGINT, SIGTERM, SIGHUP};
static volatile sig_atomic_t g_group = 0;
static volatile sig_atomic_t g_signal = 0;
// The groups of commands run side by side (run_commands).
constexpr unsigned kMostJobs = 32;
static volatile sig_atomic_t g_groups[kMostJobs] = {};

static void passOn(int signalNumber) {
    g_signal = signalNumber;
    if (g_group > 0) kill(-static_cast<pid_t>(g_group), signalNumber);
    for (volatile sig_atomic_t& group : g_groups) {
        if (group > 0) kill(-static_cast<pid_t>(group), signalNumber);
    }
}

// The signal noted while the tool finishes what it was doing
// (deferInterrupts); 0 while none has come.
static volatile sig_atomic_t g_deferred = 0;

static void noteInterrupt(int signalNumber) { g_deferred = signalNumber; }

// The signal that came while a command ran is handled, once the command has
// ended, the way the tool handles it otherwise: by the handler that was in
// place before (a farewell on Ctrl+C, for example), or else the way that
// signal ends any program, so that a shell or a script that started the tool
// sees it and stops too.
[[noreturn]] static void endBySignal(int signalNumber, const struct sigaction& previous) {
    std::cout.flush();
    std::fflush(stdout);
    sigaction(signalNumber, &previous, nullptr);
    raise(signalNumber);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

// While commands run, the signals that end the tool are passed on to them.
// A signal the tool was started with ignored (Ctrl+C in a background job, a
// hangup under nohup) stays ignored.
class PassedOn {
public:
    PassedOn() {
        struct sigaction forward = {};
        forward.sa_handler = passOn;
        sigemptyset(&forward.sa_mask);
        for (std::size_t i = 0; i < std::size(kPassedOn); ++i) {
            sigaction(kPassedOn[i], &forward, &previous[i]);
            if (previous[i].sa_handler == SIG_IGN) sigaction(kPassedOn[i], &previous[i], nullptr);
        }
        g_signal = 0;
    }
    // Once the commands are reaped, a signal that came ends the tool, or is
    // left noted for it to end by (deferInterrupts).
    void endIfReceived(int received) {
        for (std::size_t i = 0; i < std::size(kPassedOn); ++i) {
            bool ignored = previous[i].sa_handler == SIG_IGN;
            if (kPassedOn[i] != received || ignored) continue;
            if (previous[i].sa_handler == noteInterrupt) g_deferred = received;
            else endBySignal(received, previous[i]);
        }
    }
    void restore() {
        for (std::size_t i = 0; i < std::size(kPassedOn); ++i) sigaction(kPassedOn[i], &previous[i], nullptr);
    }

private:
    struct sigaction previous[std::size(kPassedOn)] = {};
};

// The terminal, when the tool is its foreground job: the command gets it
// while it runs, so that a program reading the terminal is not stopped as a
// background job, and Ctrl+C typed there reaches the command's group.
static int foregroundTerminal() {
    if (isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp()) return STDIN_FILENO;
    return -1;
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

// Giving the terminal to a process group; the tool is a background job when
// it takes the terminal back, and would be stopped without SIGTTOU blocked.
static void giveTerminal(int terminal, pid_t group) {
    if (terminal < 0) return;
    sigset_t ttou, before;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &before);
    tcsetpgrp(terminal, group);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

// The terminal back for the tool, when the command's group still has it.
static void takeTerminalBack(int terminal, pid_t group) {
    if (terminal >= 0 && tcgetpgrp(terminal) == group) giveTerminal(terminal, getpgrp());
}

// Waits for a command that has the terminal. Ctrl+Z there stops the
// command's group alone; the tool then stops too, so that the shell sees its
// job stopped, and when the job is continued the command goes on with it.
static int waitForForeground(pid_t child, int terminal) {
    if (terminal < 0) return waitFor(child);
    int waitStatus = 0;
    for (;;) {
        if (waitpid(child, &waitStatus, WUNTRACED) < 0) {
            if (errno == EINTR) continue;
            return 1 << 8;
        }
        if (!WIFSTOPPED(waitStatus)) return waitStatus;
        takeTerminalBack(terminal, child);
        raise(SIGTSTP);
        // Continued in the background (bg), the shell keeps the terminal.
        if (tcgetpgrp(terminal) == getpgrp()) giveTerminal(terminal, child);
        kill(-child, SIGCONT);
    }
}

static bool sameName(const char* entry, const std::string& assignment) {
    std::string::size_type equals = assignment.find('=');
    std::string name = assignment.substr(0, equals);
    return std::strncmp(entry, name.c_str(), name.size()) == 0 && entry[name.size()] == '=';
}

std::vector<std::string> environmentNames(const std::vector<std::string>& prefixes) {
    std::vector<std::string> names;
    for (char** entry = environ; *entry; ++entry) {
        const std::string name(*entry, std::strcspn(*entry, "="));
        for (const std::string& prefix : prefixes) {
            if (name.compare(0, prefix.size(), prefix) == 0) {
                names.push_back(name);
                break;
            }
        }
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// The tool's environment with the options' entries put over it.
static std::vector<char*> environmentWith(const std::vector<std::string>& added) {
    std::vector<char*> entries;
    for (char** entry = environ; *entry; ++entry) {
        bool replaced = false;
        for (const std::string& assignment : added) replaced = replaced || sameName(*entry, assignment);
        if (!replaced) entries.push_back(*entry);
    }
    for (const std::string& assignment : added) entries.push_back(const_cast<char*>(assignment.c_str()));
    entries.push_back(nullptr);
    return entries;
}

static std::vector<char*> argumentVector(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

static void cannotStart(const std::string& what, int error) {
    std::cerr << "பிழை: '" << what << "' இயக்க முடியவில்லை: " << std::strerror(error) << std::endl;
}

int run_command(const std::vector<std::string>& arguments) {
    return run_command(arguments, CommandOptions());
}

// Copies what comes through the pipe to standard error and keeps its tail,
// until every process holding its other end has closed it.
static void passErrorsOn(int pipeEnd, std::string& kept) {
    constexpr std::size_t kKept = 64 * 1024;
    char buffer[4096];
    for (;;) {
        ssize_t length = read(pipeEnd, buffer, sizeof buffer);
        if (length < 0 && errno == EINTR) continue;
        if (length <= 0) break;
        std::cerr.write(buffer, length);
        std::cerr.flush();
        kept.append(buffer, static_cast<std::size_t>(length));
        if (kept.size() > 2 * kKept) kept.erase(0, kept.size() - kKept);
    }
    close(pipeEnd);
}

int run_command(const std::vector<std::string>& arguments, const CommandOptions& options) {
    if (arguments.empty()) return 127;
    std::vector<char*> argv = argumentVector(arguments);
    std::vector<char*> envp = environmentWith(options.environment);

    int output = -1;
    if (!options.outputFile.empty()) {
        output = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (output < 0) {
            cannotStart(options.outputFile, errno);
            return 127;
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    }

    if (!options.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder.c_str());
    int errors[2] = {-1, -1};
    if (options.errorText && output < 0 && pipe2(errors, O_CLOEXEC) == 0)
        posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
    int terminal = foregroundTerminal();
    if (terminal >= 0) posix_spawn_file_actions_addtcsetpgrp_np(&actions, terminal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    // Output the tool wrote before must come before the child's own.
    std::cout.flush();
    std::fflush(stdout);

    PassedOn passed;

    pid_t child = 0;
    int spawnError = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (output >= 0) close(output);
    if (errors[1] >= 0) close(errors[1]);
    if (errors[0] >= 0 && spawnError != 0) close(errors[0]);
    if (spawnError != 0) {
        passed.restore();
        if (options.startError) *options.startError = spawnError;
        else cannotStart(arguments[0], spawnError);
        return 127;
    }
    g_group = child;
    // A signal that came while the child was being started found no group
    // to pass it on to.
    if (g_signal != 0) kill(-child, g_signal);
    if (errors[0] >= 0) passErrorsOn(errors[0], *options.errorText);
    int waitStatus = waitForForeground(child, terminal);
    // The child's own children may outlive it; a signal that ends the tool
    // ends them too.
    if (g_signal != 0) kill(-child, g_signal);
    g_group = 0;
    takeTerminalBack(terminal, child);

    // Ctrl+C typed on the terminal reaches the child's group alone.
    bool childInterrupted = WIFSIGNALED(waitStatus) && WTERMSIG(waitStatus) == SIGINT;
    passed.endIfReceived(childInterrupted ? SIGINT : static_cast<int>(g_signal));
    passed.restore();
    return statusOf(waitStatus);
}

// Each command in a process group of its own, as with run_command; none has
// the terminal (a compiler reads nothing), and Ctrl+C typed there reaches
// the tool, which passes it on.
static pid_t startInGroup(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<char*> argv = argumentVector(arguments);
    std::vector<char*> envp = environmentWith(environment);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    int spawnError = posix_spawnp(&child, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    if (spawnError == 0) return child;
    cannotStart(arguments.empty() ? std::string() : arguments[0], spawnError);
    return 0;
}

std::vector<int> run_commands(const std::vector<std::vector<std::string>>& commands, unsigned jobs,
                              const std::vector<std::string>& environment) {
    jobs = std::clamp(jobs, 1u, kMostJobs);
    std::vector<int> statuses(commands.size(), 127);
    std::cout.flush();
    std::fflush(stdout);
    PassedOn passed;
    std::vector<std::size_t> runs(jobs, 0);  // the command each slot runs
    std::size_t next = 0, running = 0;
    while (next < commands.size() || running > 0) {
        for (unsigned slot = 0; slot < jobs && next < commands.size() && g_signal == 0; ++slot) {
            if (g_groups[slot] != 0) continue;
            const std::size_t index = next++;
            if (commands[index].empty()) continue;
            pid_t child = startInGroup(commands[index], environment);
            if (child == 0) continue;
            runs[slot] = index;
            g_groups[slot] = child;
            ++running;
            if (g_signal != 0) kill(-child, g_signal);
        }
        if (running == 0) {
            if (next < commands.size() && g_signal == 0) continue;  // only failed starts so far
            break;
        }
        // Only this call's own children are waited for: a browser started
        // earlier is reaped by its own thread.
        bool reaped = false;
        for (unsigned slot = 0; slot < jobs; ++slot) {
            const pid_t child = static_cast<pid_t>(g_groups[slot]);
            int waitStatus = 0;
            if (child <= 0 || waitpid(child, &waitStatus, WNOHANG) != child) continue;
            if (g_signal != 0) kill(-child, g_signal);
            g_groups[slot] = 0;
            statuses[runs[slot]] = statusOf(waitStatus);
            --running;
            reaped = true;
        }
        if (!reaped) usleep(2000);
    }
    passed.endIfReceived(static_cast<int>(g_signal));
    passed.restore();
    return statuses;
}

bool startProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    std::vector<char*> argv = argumentVector(arguments);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = 0;
    int spawnError = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0) return false;
    // Waiting for this child alone leaves run_command's waits undisturbed.
    std::thread([child] { waitFor(child); }).detach();
    return true;
}

// The farewell is kept where the handler can reach it without allocating.
static char g_farewell[512];
static std::size_t g_farewellLength = 0;
static int g_farewellStatus = 0;

static void sayFarewell(int) {
    std::size_t written = 0;
    while (written < g_farewellLength) {
        ssize_t n = write(STDOUT_FILENO, g_farewell + written, g_farewellLength - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    _exit(g_farewellStatus);
}

void exitOnInterrupt(const std::string& line, int status) {
    g_farewellLength = std::min(line.size(), sizeof g_farewell);
    std::memcpy(g_farewell, line.data(), g_farewellLength);
    g_farewellStatus = status;
    struct sigaction farewell = {};
    farewell.sa_handler = sayFarewell;
    sigemptyset(&farewell.sa_mask);
    sigaction(SIGINT, &farewell, nullptr);
}

// Without SA_RESTART: a call that would wait (a lock, a read) returns, and
// the tool goes on to its end.
void deferInterrupts() {
    struct sigaction note = {};
    note.sa_handler = noteInterrupt;
    sigemptyset(&note.sa_mask);
    for (int signalNumber : kPassedOn) {
        struct sigaction previous = {};
        sigaction(signalNumber, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(signalNumber, &note, nullptr);
    }
}

bool interrupted() { return g_deferred != 0; }

void endIfInterrupted() {
    const int signalNumber = g_deferred;
    if (signalNumber == 0) return;
    std::cout.flush();
    std::fflush(stdout);
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
    _exit(128 + signalNumber);
}

unsigned usableCores() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        const int count = CPU_COUNT(&allowed);
        if (count > 0) return static_cast<unsigned>(count);
    }
    return std::max(1u, std::thread::hardware_concurrency());
}

void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

long processId() {
    return static_cast<long>(getpid());
}

bool processIsRunning(long id) {
    return id > 0 && (kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM);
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
