// The seam between the widgets and the runtime (src/runtime/widget_calls.h):
// every runtime function a widget's code names is declared there, and every
// function declared there is one that a runtime section declares or defines.
// A name mistyped in a widget, or a runtime function renamed without its
// callers, fails here instead of in em++ on a user's page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Compiled here so that the header stays valid C++ on its own.
#include "runtime/widget_calls.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> filesIn(const char* folder, const char* extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELA_SOURCE_DIR) / folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

// Runtime names as they stand in a widget's string literals: the text it
// writes into a program. Comments are dropped first, so that a quote in one
// does not start a literal.
std::set<std::string> namesWrittenBy(const std::string& source) {
    static const std::regex comment(R"(//[^\n]*)");
    static const std::regex literal(R"("(?:[^"\\\n]|\\.)*")");
    static const std::regex name(R"(\b(?:ulvex|fn)_[A-Za-z0-9_]+)");
    const std::string code = std::regex_replace(source, comment, "");
    std::set<std::string> names;
    for (std::sregex_iterator it(code.begin(), code.end(), literal), end; it != end; ++it) {
        const std::string text = it->str();
        for (std::sregex_iterator n(text.begin(), text.end(), name); n != end; ++n) names.insert(n->str());
    }
    return names;
}

// The functions a text declares or defines at the start of a line: a
// return type, then the name and its parenthesis.
std::set<std::string> namesDeclaredIn(const std::string& text) {
    static const std::regex declaration(R"((?:^|\n)[A-Za-z_][^\n(=;]*[ *&]((?:ulvex|fn)_[A-Za-z0-9_]+)\()");
    std::set<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

std::set<std::string> seamNames() {
    return namesDeclaredIn(readText(fs::path(KELA_SOURCE_DIR) / "src/runtime/widget_calls.h"));
}

TEST(WidgetsSeam, EveryRuntimeNameAWidgetWritesIsDeclaredInTheSeam) {
    const std::set<std::string> seam = seamNames();
    std::set<std::string> written;
    for (const fs::path& file : filesIn("src/widgets", ".cpp")) {
        for (const std::string& name : namesWrittenBy(readText(file))) {
            written.insert(name);
            EXPECT_TRUE(seam.count(name)) << file.filename().string() << " writes " << name
                                          << ", which src/runtime/widget_calls.h does not declare";
        }
    }
    // The reading itself works: these are written by the switch, the card
    // and every handler.
    for (const char* known : {"ulvex_switch", "ulvex_card_place", "ulvex_run_handler", "fn_compare_any"}) {
        EXPECT_TRUE(written.count(known)) << known;
    }
}

TEST(WidgetsSeam, EveryFunctionOfTheSeamIsOneTheRuntimeHas) {
    std::set<std::string> runtime;
    for (const fs::path& section : filesIn("src/runtime", ".cpp")) {
        for (const std::string& name : namesDeclaredIn(readText(section))) runtime.insert(name);
    }
    const std::set<std::string> seam = seamNames();
    EXPECT_GT(seam.size(), 50u);
    for (const std::string& name : seam) {
        EXPECT_TRUE(runtime.count(name)) << name << " is declared in the seam but in no runtime section";
    }
}

// A table of the reading's cases, so that a change to its patterns that
// misses a form shows here.
TEST(WidgetsSeam, ReadsNamesFromLiteralsAndDeclarationsOnly) {
    EXPECT_EQ(namesWrittenBy("out << \"ulvex_a(x); fn_b(y)\"; // \"ulvex_c\"\nulvex_d();"),
              (std::set<std::string>{"fn_b", "ulvex_a"}));
    EXPECT_EQ(namesWrittenBy(R"(text = "\"ulvex_e\" " + x;)"), (std::set<std::string>{"ulvex_e"}));
    EXPECT_EQ(namesDeclaredIn("void ulvex_f(int x);\ninline float ulvex_g() { return 1; }\n"
                              "template <typename H>\nvoid ulvex_h(H h) {}\n    ulvex_i(2);\nx = ulvex_j(3);\n"
                              "UlvexBox* ulvex_k(const char* s);\n"),
              (std::set<std::string>{"ulvex_f", "ulvex_g", "ulvex_h", "ulvex_k"}));
}

}  // namespace
