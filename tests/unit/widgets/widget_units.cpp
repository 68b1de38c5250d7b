/*
 * Wraps widget source into a web app, translates it, and offers ways to inspect the resulting C++:
 * cutting out the frame function, counting a text, splitting an initialiser into fields. The
 * compile check writes units to a temporary folder, runs em++ on them in parallel and gathers the
 * failures from files the shell leaves there. Units that passed before with the same text and
 * headers are skipped.
 */
#include "widget_units.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sched.h>
#include <unistd.h>

#include "passed_checks.h"
#include "translation_fixture.h"

namespace fs = std::filesystem;

// எண் is defined for every app, so a body may use it without any logic. `logic` goes straight
// before the closing bracket's indentation and must bring its own indentation and final newline.
std::string widgetApp(const std::string& body, const std::string& logic) {
    return "வலைதளம் சோதனை (\n    தலைமை (\n        இணைய_தலைப்பு: \"சோதனை\"\n    )\n    குமரி (\n" + body +
           "\n    )\n    வரையறை (\n        எண் = 0\n" + logic + "    )\n)\n";
}

std::string widgetUnit(const std::string& body, const std::string& logic) {
    return translate(widgetApp(body, logic));
}

std::string frameCode(const std::string& unit) {
    const std::size_t start = unit.find("void render_frame() {");
    if (start == std::string::npos) return "";
    // Without a main after the head, the length becomes huge and substr simply runs to the end of
    // the unit.
    return unit.substr(start, unit.find("\nint main() {", start) - start);
}

namespace {

// The processors this process may use: the compiles run side by side.
unsigned processors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return 2;
}

}  // namespace

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Moving on by one character counts overlapping matches too: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::vector<std::string> settingsOf(const std::string& code, const std::string& type) {
    std::vector<std::string> fields;
    const std::size_t declared = code.find("static const " + type + " ");
    if (declared == std::string::npos) return fields;
    std::size_t at = code.find("= {", declared);
    if (at == std::string::npos) return fields;
    int depth = 0;
    bool inText = false;
    std::string field;
    // Skips "= {" and splits at depth 0 only: {16.0f, 8.0f, {0, 0, 0}} gives 16.0f, 8.0f and {0,
    // 0, 0}.
    for (at += 3; at < code.size(); ++at) {
        const char c = code[at];
        if (inText) {
            field += c;
            // The escaped character is taken along at once, so \" does not end the text.
            if (c == '\\') field += code[++at];
            if (c == '"') inText = false;
            continue;
        }
        if (depth == 0 && (c == ',' || c == '}')) {
            if (c == ',' || !fields.empty() || !field.empty()) fields.push_back(field);  // "{}": none
            field.clear();
            if (c == '}') break;
            if (code[at + 1] == ' ') ++at;
            continue;
        }
        if (c == '"') inText = true;
        if (c == '{') ++depth;
        if (c == '}') --depth;
        field += c;
    }
    return fields;
}

std::string failingUnits(const std::vector<std::pair<std::string, std::string>>& namedUnits) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kela_widgets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path include = fs::path(KELA_TOOL_DIR) / "உள்ளடக்கம்";
    // As the tool compiles a web program when its folder holds the prebuilt
    // parts: the prelude's shared part precompiled, its out-of-line
    // definitions left to its object, at the level the header was made at.
    // A unit's own code is checked in full.
    const fs::path header = fs::path(KELA_TOOL_DIR) / "திரட்டு" / "kela_prelude_web.h";
    std::string prebuilt;
    if (fs::exists(header.string() + ".pch")) prebuilt = "-include \"" + header.string() + "\" -DKELA_PRELUDE_PREBUILT ";
    const std::string compile = "em++ " + prebuilt + "-std=c++17 -fexceptions -O1 -fsyntax-only -I \"" + include.string() +
                                "\" -I \"" + (include / "nanovg").string() + "\"";
    // A unit reads the headers and, through the precompiled one, the text
    // its fingerprint holds.
    const std::string headers = folderContents(include) + fileContents(header.string() + ".fingerprint");
    // Without the tool folder's path, which the sanitized build's differs in.
    const std::string kind = prebuilt.empty() ? "em++ -fsyntax-only" : "em++ -fsyntax-only prebuilt";
    std::vector<std::string> keys(namedUnits.size());
    std::size_t toCheck = 0;
    for (std::size_t i = 0; i < namedUnits.size(); ++i) {
        // The key covers the way of compiling, the unit and the headers, so a change in any of
        // them has the unit compiled again.
        keys[i] = checkKey(kind, {namedUnits[i].second, headers});
        if (passedBefore(keys[i])) continue;
        std::ofstream(dir / ("u" + std::to_string(i) + ".cpp")) << namedUnits[i].second;
        ++toCheck;
    }
    if (toCheck > 0) {
        // Each compile writes its own log, and a failing one adds its file name to `failed`. That
        // file, not the command's exit status, decides the result.
        const std::string command = "cd '" + dir.string() +
                                    "' && ls u*.cpp | NODE_PATH=${NODE_PATH:-/usr/share/nodejs} xargs -P " +
                                    std::to_string(processors()) + " -I{} sh -c '" + compile +
                                    " {} > {}.log 2>&1 || echo {} >> failed'";
        std::system(command.c_str());
    }
    std::string report;
    std::vector<bool> failed(namedUnits.size(), false);
    std::ifstream failures(dir / "failed");
    for (std::string file; std::getline(failures, file);) {
        // For "u12.cpp" the number starts after the u and stoul stops at the dot, giving 12, the
        // unit's index.
        const std::size_t index = std::stoul(file.substr(1));
        failed[index] = true;
        std::ifstream log(dir / (file + ".log"));
        std::string first, line;
        for (int n = 0; n < 8 && std::getline(log, line); ++n) first += line + "\n";
        report += namedUnits[index].first + ":\n" + first;
    }
    for (std::size_t i = 0; i < namedUnits.size(); ++i) {
        // Only a unit whose file was written in this run is recorded, so this must come before the
        // folder is removed.
        if (!failed[i] && fs::exists(dir / ("u" + std::to_string(i) + ".cpp"))) recordPass(keys[i]);
    }
    fs::remove_all(dir);
    return report;
}
