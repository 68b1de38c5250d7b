// What the tool needs of the operating system: its own folder, paths for the
// external compilers, running commands, the console and the browser. Only this
// folder knows which system it runs on; this is the POSIX implementation.
#ifndef KELA_PLATFORM_H
#define KELA_PLATFORM_H

#include <string>
#include <system_error>
#include <vector>

// --- paths.cpp

// The folder of the running executable (without a trailing separator).
std::string getAppDirectory();

// The text of `executablePath` before its last '/' or '\'; the whole text when
// it has neither.
std::string directoryOf(const std::string& executablePath);

// A form of `path` that the external compilers accept. POSIX compilers take
// any byte path, so this is the path itself.
std::string getSafeMinGWPath(const std::string& path);

// True when the last bytes of `text` are `suffix`, byte for byte.
bool hasEnding(const std::string& text, const std::string& suffix);

// Whether a file or directory exists at this UTF-8 path (false on any error).
bool fileExists(const std::string& path);

// Whether `path` is a regular file that this process may run.
bool isExecutableFile(const std::string& path);

// Whether a folder may hold what the tool later runs or removes: after
// making it (mode 0700) when it is missing, it is a folder and not a link,
// it belongs to the user the tool runs as, and no one else may write into
// it. Such a folder that others may still read is closed to them. Failed,
// with `error`, when it could neither be made nor looked at.
enum class FolderCheck { Own, Foreign, Failed };
FolderCheck makeOwnFolder(const std::string& path, std::error_code& error);

// Whether another account could rename or replace what the tool makes in
// the folder: it, or a folder on its way from the root (through every link
// on the way, to where each leads), belongs to an account other than the
// user's and root's, or others may write into it without the sticky bit.
// Group write counts as others' unless no account but the user (and root)
// is in the group, as a member or by its own group.
bool othersCanReplaceIn(const std::string& folder);

// Whether programs in the folder may be run: its file system is not
// mounted noexec.
bool folderAllowsRunning(const std::string& folder);

// The bytes the user may still write on the folder's file system; the
// largest value when that cannot be told.
unsigned long long freeSpace(const std::string& folder);

// Copies the file at `path` to `copy` (made anew, with the folders on its
// way) when the file opened is a regular file whose real path lies inside
// `folder`. The check is of the file opened, not of its name: a link put
// in place of a file checked earlier leads nowhere outside. Outside when
// it does not lie there or is no regular file; Failed when it could not be
// opened or copied.
enum class CopyInside { Copied, Outside, Failed };
CopyInside copyFileInside(const std::string& path, const std::string& folder, const std::string& copy);
// As above; when Failed, `failure` says why (a full disk is ENOSPC).
CopyInside copyFileInside(const std::string& path, const std::string& folder, const std::string& copy,
                          std::error_code& failure);

// The user the tool runs as, by number: names a folder of that user's own.
std::string userNumber();

// The first `directory/name` that is an executable file, for the directories
// of `searchPath` (a PATH value: ':' separated, an empty entry meaning the
// working directory); "" when there is none.
std::string findOnSearchPath(const std::string& name, const std::string& searchPath);

// --- process.cpp

// Runs a program with these arguments (the first is the program, looked up on
// PATH) without a shell, with the tool's standard streams, and waits for it.
// Returns its exit status, 128 + the signal number when a signal ended it, or
// 127 when it could not be started (after a line on standard error).
// The program runs in a process group of its own, with the terminal while it
// runs when the tool has it. Ctrl+C, SIGTERM or SIGHUP while it runs is
// passed on to that whole group (a compiler's own helpers too); once the
// program is reaped, the signal ends the tool: through a handler the tool had
// set (exitOnInterrupt), else the way that signal ends any program; or it is
// left noted (deferInterrupts), and run_command returns.
int run_command(const std::vector<std::string>& arguments);

// How run_command starts a program, beyond its arguments.
class CommandOptions {
public:
    // "NAME=value" entries given to the program on top of the tool's own
    // environment; each replaces a variable of the same name.
    std::vector<std::string> environment;
    // When not empty, the program's standard output and standard error go to
    // this file (emptied first) instead of the console. A file that cannot be
    // created is reported like a program that cannot be started (127).
    std::string outputFile;
    // When set, a program that cannot be started is not reported: the
    // reason (an errno value) is put here, and the status is 127. It stays
    // 0 when the program started.
    int* startError = nullptr;
    // When not empty, the folder the program starts in instead of the tool's.
    std::string workingFolder;
    // When set, the program's standard error passes through the tool: it
    // still reaches the tool's standard error as it comes, and its last
    // 64 KiB are kept here, for telling why the program failed.
    std::string* errorText = nullptr;
};
int run_command(const std::vector<std::string>& arguments, const CommandOptions& options);

// Runs the commands, at most `jobs` at a time, each as run_command runs one
// but without the terminal, with `environment` as CommandOptions has it; a
// signal that ends the tool ends them all. The status of each, in the order
// given (127 for one that could not start).
std::vector<int> run_commands(const std::vector<std::vector<std::string>>& commands, unsigned jobs,
                              const std::vector<std::string>& environment = {});

// Starts a program and does not wait for it: it reads nothing, its output is
// dropped, it is in a process group of its own (so Ctrl+C in the tool's
// terminal does not end it), and it is reaped in the background. False when
// it could not be started.
bool startProgram(const std::vector<std::string>& arguments);

// From now on Ctrl+C writes `line` to standard output and ends the tool with
// `status`, also while run_command waits (the command is ended first).
void exitOnInterrupt(const std::string& line, int status);

// From now on Ctrl+C, SIGTERM and SIGHUP (unless the tool was started with
// one ignored) do not end the tool where they come: the signal is noted,
// passed on to the command that runs (which ends), and the tool ends by it
// at endIfInterrupted, once it has taken away what it was making. A call
// that waits is cut short.
void deferInterrupts();

// Whether such a signal has come since deferInterrupts.
bool interrupted();

// Ends the tool the way the signal that came ends any program, so that the
// shell or script that started it sees it; returns when none came.
void endIfInterrupted();

// The processors this process may run on (at least 1): those its affinity
// allows, which under taskset or a container's cpuset can be fewer than the
// machine has.
unsigned usableCores();

// Hands memory the process has freed back to the system where the
// allocator keeps it (its resident size drops); nothing else changes.
void releaseFreeMemory();

// The names of the tool's environment variables that start with one of the
// prefixes, in byte order, each once.
std::vector<std::string> environmentNames(const std::vector<std::string>& prefixes);

// The number of the running process, for names that must not clash with a
// second copy of the tool running at the same time.
long processId();

// Whether a process with this number is running (for files named after a
// run that may have been killed).
bool processIsRunning(long id);

// The arguments as one line for a POSIX shell, each quoted so that blanks,
// quotes, '$' and ';' stay part of the argument. For showing or logging a
// command; run_command needs no quoting.
std::string shellQuote(const std::string& argument);
std::string commandText(const std::vector<std::string>& arguments);

// --- console.cpp

// Prepares the console for UTF-8 text (POSIX terminals are UTF-8 already),
// and keeps the place of a standard stream the tool was started without.
void setupConsole();

// The command line as UTF-8 strings, the program name first. POSIX hands the
// arguments over as bytes, which are UTF-8 on any system this tool supports.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Whether standard output is a terminal (and not a pipe or a file).
bool stdoutIsTerminal();
bool stderrIsTerminal();

// The name the version banner shows.
std::string platformName();

// The command that opens a URL in the user's browser: the first entry of
// $BROWSER when set, otherwise xdg-open.
std::vector<std::string> browserCommand(const std::string& url);

// Opens the URL in the user's browser; the status of the opening command.
int openBrowser(const std::string& url);

#endif  // KELA_PLATFORM_H
