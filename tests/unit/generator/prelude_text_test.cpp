// The embedded prelude text, the values filled into it, and the C++ string
// literals that the generator writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "cpp_text/cpp_literal.h"
#include "runtime/prelude_text.h"
#include "passed_checks.h"
#include "prelude_harness.h"

namespace fs = std::filesystem;

namespace {

TEST(PreludeText, StartsWithTheStandardHeadersInOrder) {
    const std::string text(preludeText());
    const char* const headers[] = {"iostream", "string", "iomanip", "cmath", "thread", "chrono",
                                   "ctime", "any", "vector", "map", "set", "memory",
                                   "functional", "algorithm", "sstream", "fstream", "cstdio", "cstdlib"};
    std::size_t at = 0;
    for (const char* header : headers) {
        const std::string line = std::string("\n#include <") + header + ">\n";
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << header;
        at = found + 1;
    }
    EXPECT_LT(at, text.find("global_vars"));
}

TEST(PreludeText, SectionsStandInTheirOrder) {
    const std::string text(preludeText());
    const char* const landmarks[] = {
        "std::map<std::string, std::any> global_vars;",
        "[[noreturn]] void ulvex_runtime_error(std::string code, std::string file, int line);",
        "const int MAX_CALL_DEPTH = 150;",
        "struct CallTracker {",
        "float திரை_அகலம் = 1280.0f;",
        "void செல்க(std::string pageName)",
        "std::map<std::string, std::string> g_inputValues;",
        "struct _UlvexChar {",
        "struct _StructBase {",
        "#include \"error_codes.h\"",
        "#include \"error_handler.h\"",
        "[[noreturn]] void ulvex_runtime_error(std::string code, std::string file, int line) {",
        "std::string fn_முழுவதும்(std::tm* t);",
        "std::string fn_any_to_string(const std::any& val) {",
        "std::string fn_any_to_json(const std::any& val) {",
        "std::string என்னவகை_கண்டுபிடி(const std::any& மதிப்பு) {",
        "long double fn_get_double(const std::any& a) {",
        "std::any fn_div_any(const std::any& left, const std::any& right) {",
        "std::any fn_add_any(const std::any& left, const std::any& right) {",
        "std::string fn_resolve_module_path(const std::string& module_name) {",
        "std::any fn_cast_to_number(const std::any& val, int line_num) {",
        "std::any fn_logic_not(const std::any& val) {",
        "float lerp(float start, float target, float progress) {",
        "namespace QelmorathCurves {",
        "std::function<float(float)> getEasingFunction(const std::string& curveName) {",
        "std::any fn_கோப்பு_எழுது(",
        "struct WidgetPos {",
        "void updateUI() {}",
        "#endif  // KELA_PRELUDE_SHARED\n",
        "std::string g_currentPage = ",
        "const char* const g_source_file = ",
    };
    std::size_t at = 0;
    for (const char* landmark : landmarks) {
        const std::size_t found = text.find(landmark, at);
        ASSERT_NE(found, std::string::npos) << landmark;
        at = found;
    }
    EXPECT_EQ(text.find("kela-prelude: standalone"), std::string::npos);
}

// A header that the compiler's widgets share with the runtime stands in the
// prelude once, in place of the section's include line: a program includes
// nothing of the compiler's.
TEST(PreludeText, HoldsTheSharedKindHeadersOnceEach) {
    const std::string text(preludeText());
    EXPECT_EQ(text.find("kela-prelude: inline"), std::string::npos);
    EXPECT_EQ(text.find("#include \"kind_"), std::string::npos);
    // The button's header and the pickers' are each included by two
    // sections.
    for (const char* definition :
         {"struct UlvexSwitchStyle {", "struct UlvexTabBarStyle {", "struct UlvexCardStyle {",
          "struct UlvexSpinnerStyle {", "constexpr float kUlvexSwitchWidth", "struct UlvexCheckBoxStyle {",
          "struct UlvexSearchStyle {", "struct UlvexButtonStyle {", "constexpr float kUlvexTextButtonHeight",
          "struct UlvexTextStyle {", "struct UlvexDropdownStyle {", "struct UlvexPictureStyle {"}) {
        const std::size_t found = text.find(definition);
        ASSERT_NE(found, std::string::npos) << definition;
        EXPECT_EQ(text.find(definition, found + 1), std::string::npos) << definition;
    }
    // Each before the first use of it: inside the shared part, where the
    // section that draws the kind stands.
    EXPECT_LT(text.find("struct UlvexSwitchStyle {"), text.find("bool ulvex_switch(const UlvexSwitchStyle&"));
    EXPECT_LT(text.find("struct UlvexSwitchStyle {"), preludeSharedText().size());
    EXPECT_LT(text.find("struct UlvexTextButtonStyle {"),
              text.find("ulvex_text_button_place(const UlvexTextButtonStyle&"));
    EXPECT_LT(text.find("struct UlvexDropdownStyle {"), text.find("ulvex_dropdown_box(const UlvexDropdownStyle&"));
}

// The shared part is the prelude up to the first placeholder, inside its
// guard; the program's values follow it, and the standard headers open it.
TEST(PreludeText, TheSharedPartIsTheSameForEveryProgram) {
    const std::string text(preludeText());
    const std::string shared(preludeSharedText());
    ASSERT_EQ(text.substr(0, shared.size()), shared);
    EXPECT_EQ(shared.find("@@KELA_"), std::string::npos);
    EXPECT_EQ(text.find("\"@@KELA_"), text.find("\"@@KELA_START_PAGE@@\"", shared.size()));
    const std::string guard = "#ifndef KELA_PRELUDE_SHARED\n#define KELA_PRELUDE_SHARED\n";
    ASSERT_NE(shared.find(guard), std::string::npos);
    EXPECT_EQ(shared.substr(shared.find(guard) + guard.size(), preludeHeadersText().size()), preludeHeadersText());
    const std::string close = "\n#endif  // KELA_PRELUDE_SHARED\n";
    EXPECT_EQ(shared.substr(shared.size() - close.size()), close);
    // What follows only defines the program's values.
    EXPECT_LT(text.size() - shared.size(), 1024u);

    const std::string one = renderPrelude("முகப்பு", "ஒன்று.உல்வெ");
    const std::string other = renderPrelude("அமைப்பு", "C:\\வேறு.உல்வெ");
    EXPECT_EQ(one.substr(0, shared.size()), shared);
    EXPECT_EQ(other.substr(0, shared.size()), shared);
}

TEST(PreludeText, FillsInTheStartPageAndTheSourceFile) {
    const std::string text = renderPrelude("முகப்பு", "நிரல்.உல்வெ");
    EXPECT_NE(text.find("\nstd::string g_currentPage = \"முகப்பு\";\n"), std::string::npos);
    EXPECT_EQ(text.find("@@KELA_"), std::string::npos);
    EXPECT_NE(text.find("\nconst char* const g_source_file = \"நிரல்.உல்வெ\";\n"), std::string::npos);

    // A name that would break the literal is escaped, never pasted raw.
    const std::string odd = renderPrelude("a\"b", "C:\\dir\\x.உல்வெ");
    EXPECT_NE(odd.find("std::string g_currentPage = \"a\\\"b\";"), std::string::npos);
    EXPECT_NE(odd.find("\"C:\\\\dir\\\\x.உல்வெ\""), std::string::npos);
}

TEST(CppStringLiteral, KeepsEveryByteOfTheText) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "\"\""},
        {"வணக்கம்", "\"வணக்கம்\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"C:\\பாதை", "\"C:\\\\பாதை\""},
        {"a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {std::string("x\0" "1", 3), "\"x\\0001\""},
        {"\x1b[0m", "\"\\033[0m\""},
        {"what?" "?!", "\"what?\\?!\""},
        {"??" "?=", "\"?\\?\\?=\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cppStringLiteral(c.first), c.second);
    }
}

// Odd file names and page names still give a program that compiles and names
// the file exactly.
TEST(CppStringLiteral, OddNamesStillCompile) {
    const std::string body =
        "int main() {\n"
        "    std::cout << g_source_file << \"|\" << g_currentPage << std::endl;\n"
        "    return 0;\n"
        "}\n";
    const std::string text = renderPrelude("p\"\\?" "?=q\n", "dir\\\"x\".உல்வெ") + body;
    const fs::path dir = fs::temp_directory_path() / ("kela_literal_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream(dir / "p.cpp") << text;
    }
    const std::string src = (fs::path(KELA_SOURCE_DIR) / "src").string();
    const std::string command = "g++ -std=c++17 -fsyntax-only -I '" + src + "' '" + (dir / "p.cpp").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    fs::remove_all(dir);
}

// Runs a compile of the section files unless the same command passed before
// on the same sections and the headers they include.
void expectSectionsCompile(const std::string& command) {
    const fs::path src = fs::path(KELA_SOURCE_DIR) / "src";
    const std::string key =
        checkKey(command, {folderContents(src / "runtime" / "common"), folderContents(src / "runtime" / "console"),
                           folderContents(src / "runtime" / "web"), folderContents(src / "drawing"),
                           fileContents(src / "error_codes.h"), fileContents(src / "error_handler.h")});
    if (passedBefore(key)) return;
    const int status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command;
    if (status == 0) recordPass(key);
}

// Each section file is real C++ that compiles on its own.
TEST(PreludeText, EachSectionFileCompilesOnItsOwn) {
    const fs::path runtime = fs::path(KELA_SOURCE_DIR) / "src" / "runtime";
    std::vector<std::string> sections;
    for (const char* part : {"common", "console", "web"}) {
        for (const auto& entry : fs::directory_iterator(runtime / part)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
                entry.path().extension() == ".cpp") {
                sections.push_back(entry.path().string());
            }
        }
    }
    ASSERT_GE(sections.size(), 17u);
    // One compiler per section, side by side: each pulls in all sections before it.
    std::string command = "printf '%s\\n'";
    for (const std::string& section : sections) command += " '" + section + "'";
    command += " | xargs -P 8 -I{} g++ -std=c++17 -Wall -Wextra -Wpedantic -Werror -fsyntax-only -I '" +
               (fs::path(KELA_SOURCE_DIR) / "src").string() + "' {}";
    expectSectionsCompile(command);
}


// The same with Emscripten, where the web-only sections are compiled too.
// Not pedantic: the inline JavaScript of EM_ASM is not ISO C++.
TEST(PreludeText, EachSectionFileCompilesForTheWeb) {
    const fs::path dir = fs::path(KELA_SOURCE_DIR) / "src" / "runtime";
    std::string command = "cd '" + dir.string() + "' && ls */[0-9][0-9]_*.cpp | NODE_PATH=${NODE_PATH:-/usr/share/nodejs} "
                          "xargs -P 4 -I{} em++ -std=c++17 -fexceptions -Wall -Wextra -Werror "
                          "-Wno-unused-parameter -fsyntax-only -I '" +
                          (fs::path(KELA_SOURCE_DIR) / "src").string() + "' -I '" +
                          (fs::path(KELA_SOURCE_DIR) / "src" / "drawing").string() + "' {}";
    expectSectionsCompile(command);
}

}  // namespace
