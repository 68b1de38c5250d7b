// Runs a piece of code in a forked child, so tests can observe what ends the
// process: the boxed error report and its exit status.
#ifndef KELA_TEST_CHILD_PROCESS_H
#define KELA_TEST_CHILD_PROCESS_H

#include <functional>
#include <string>
#include <vector>

struct ChildResult {
    std::string out;   // everything written to standard output
    std::string err;   // everything written to standard error
    int status = -1;   // exit status, or 128 + signal number
};

// Runs `body` in a child process and returns its output and status; a body
// that returns normally exits with 0.
ChildResult runInChild(const std::function<void()>& body);

// The text without ANSI escape sequences.
std::string stripAnsi(const std::string& text);

std::vector<std::string> splitLines(const std::string& text);

// What a boxed report says, read back from its (ANSI-stripped) lines.
struct BoxReport {
    bool found = false;
    std::string code;      // "கெல-101"
    std::string category;  // "சொல் பிழை"
    std::string file;
    int line = -1;
    std::string lineText;
    std::string title;
    std::string hint;
};

BoxReport parseBox(const std::string& output);

#endif  // KELA_TEST_CHILD_PROCESS_H
