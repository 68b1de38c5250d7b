/*
 * Forks the test process to run a body whose exit would otherwise end the test, and turns what it
 * printed into fields a test can compare. The child's two output streams go into pipes, which the
 * parent empties before it collects the exit status. The captured text can then go to parseBox,
 * which removes the colours, splits it into lines and recognises each line by its fixed label.
 */
#include "child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "error_handler.h"

namespace {

std::string drain(int fd) {
    std::string data;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) data.append(buffer, static_cast<size_t>(n));
    return data;
}

// An empty result means either no match or nothing after the prefix, so parseBox leaves a field at
// its default in both cases.
std::string afterPrefix(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : std::string();
}

}  // namespace

ChildResult runInChild(const std::function<void()>& body) {
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("pipe failed");
    // Text still buffered at the fork would be copied into the child and turn up in its captured
    // output as well.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(outPipe[0]);
        close(errPipe[0]);
        close(outPipe[1]);
        close(errPipe[1]);
        // The child stands where the driver's first pass stands: a catalogue
        // error a stage throws has its box printed and ends the run with 1.
        try {
            body();
        } catch (const CatalogueError& error) {
            ErrorHandler::writeBox(error.box);
            std::cout.flush();
            // _Exit skips exit handlers and static destructors, which belong to the parent's test
            // run. It need not flush streams either, hence the flushes before it.
            std::_Exit(1);
        } catch (const std::exception& e) {
            std::cerr << "uncaught exception: " << e.what() << '\n';
            std::cout.flush();
            std::cerr.flush();
            std::_Exit(99);
        }
        std::cout.flush();
        std::cerr.flush();
        std::fflush(nullptr);
        std::_Exit(0);
    }
    // The reads below end only when no write end is open, so the parent has to give up its own
    // copies first.
    close(outPipe[1]);
    close(errPipe[1]);
    ChildResult result;
    // Both pipes are emptied at once: a child blocked on a full error pipe would never close its
    // output, and reading one after the other would hang.
    std::thread errReader([&] { result.err = drain(errPipe[0]); });
    result.out = drain(outPipe[0]);
    errReader.join();
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A body that exits with 1 gives 1; one ended by SIGABRT, signal 6, gives 134.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string stripAnsi(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b' && i + 1 < text.size() && text[i + 1] == '[') {
            // Parameters run up to a final byte from '@' to '~': in "\x1b[31mx" j stops at the 'm'
            // and the loop goes on with 'x'. A sequence cut off by the end of the text drops the
            // rest.
            size_t j = i + 2;
            while (j < text.size() && !(text[j] >= '@' && text[j] <= '~')) ++j;
            i = j;
            continue;
        }
        plain += text[i];
    }
    return plain;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

BoxReport parseBox(const std::string& output) {
    BoxReport box;
    std::vector<std::string> lines = splitLines(stripAnsi(output));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        std::string rest;
        if (!(rest = afterPrefix(l, "  🚨 [ ")).empty()) {
            size_t close = rest.find(" ] :: ");
            if (close == std::string::npos) continue;
            box.found = true;
            box.code = rest.substr(0, close);
            // The separator " ] :: " is six bytes long, so the category starts right after it.
            box.category = rest.substr(close + 6);
        } else if (!(rest = afterPrefix(l, "  📂 கோப்பு  : ")).empty()) {
            box.file = rest;
        } else if (!(rest = afterPrefix(l, "  📍 இடம்    : வரி ")).empty()) {
            box.line = std::atoi(rest.c_str());
        } else if (!(rest = afterPrefix(l, "       ╰── மச்சி, ")).empty()) {
            box.title = rest;
        } else if (l == "  💡 சரி செய்யும் முறை:" && i + 1 < lines.size()) {
            box.hint = afterPrefix(lines[i + 1], "     ");
        } else if (l.compare(0, 4, "    ") == 0 && l.find(" |  ") != std::string::npos &&
                   box.found && box.lineText.empty() && l.find("▲") == std::string::npos) {
            // Taken once, from the first indented line with a bar after the heading; the marker
            // line with ▲ is passed over.
            box.lineText = l.substr(l.find(" |  ") + 4);
        }
    }
    return box;
}
