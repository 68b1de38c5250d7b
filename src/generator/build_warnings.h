// What a program does that follows the language's rules but is most likely
// not what its writer meant: the build goes on and the user hears of the
// word at its line (generator_warnings.cpp finds them).
#ifndef KELA_GENERATOR_BUILD_WARNINGS_H
#define KELA_GENERATOR_BUILD_WARNINGS_H

#include <map>
#include <set>
#include <string>
#include <vector>

struct BuildWarning {
    int line;
    std::string word;    // as written
    std::string reason;
};

// The warnings of one translation, and what it saw of the program-wide names
// that the warning of names never set reads at its end.
struct WarningLog {
    std::vector<BuildWarning> warned;  // in the order met
    // Program-wide names as values are read (with the first line each is
    // read at), and every other use that reaches a name's entry: a store,
    // a call, a binding, all of which count as setting it.
    std::map<std::string, int> globalsRead;
    std::set<std::string> globalsReached;
    std::set<std::string> localsSetInFunctions;  // a read of one at the top level reads another
    bool readingGlobal = false;

    // Once per line and word: a chain checks its operations twice.
    void warn(int line, const std::string& word, const std::string& reason);
    std::vector<BuildWarning> byLine() const;
};

#endif  // KELA_GENERATOR_BUILD_WARNINGS_H
