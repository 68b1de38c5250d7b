/*
 * Builds small web programs in the source language around a widget under test, translates them to
 * C++ and gives tests the means to inspect or compile the result. A widget's text is wrapped by
 * widgetApp, turned into a unit by the fixture's translate, and narrowed by frameCode to the
 * drawing code that string searches run on. For a full check, failingUnits writes many units to a
 * scratch folder, runs em++ over them in parallel and returns a report that is empty when no unit
 * was rejected.
 */
#include "widget_units.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "translation_fixture.h"

namespace fs = std::filesystem;

std::string widgetApp(const std::string& body, const std::string& logic) {
    return "வலைதளம் சோதனை (\n    தலைமை (\n        இணைய_தலைப்பு: \"சோதனை\"\n    )\n    குமரி (\n" + body +
           "\n    )\n    வரையறை (\n        எண் = 0\n" + logic + "    )\n)\n";
}

std::string widgetUnit(const std::string& body, const std::string& logic) {
    return translate(widgetApp(body, logic));
}

// Returns everything from render_frame to the end of the unit, or an empty string when the
// function is absent, so a later search for expected code then fails.
std::string frameCode(const std::string& unit) {
    const std::size_t start = unit.find("void render_frame() {");
    return start == std::string::npos ? "" : unit.substr(start);
}

// Advancing by one character lets matches overlap: "aa" is counted twice in "aaa".
std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string failingUnits(const std::vector<std::pair<std::string, std::string>>& namedUnits) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("kela_widgets_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (std::size_t i = 0; i < namedUnits.size(); ++i) {
        std::ofstream(dir / ("u" + std::to_string(i) + ".cpp")) << namedUnits[i].second;
    }
    const fs::path include = fs::path(KELA_TOOL_DIR) / "உள்ளடக்கம்";
    // As the tool compiles a web program when its folder holds the prebuilt
    // parts: the standard headers precompiled, the prelude's out-of-line
    // definitions left to its object. A unit's own code is checked in full.
    const fs::path header = fs::path(KELA_TOOL_DIR) / "திரட்டு" / "kela_headers_web.h";
    std::string prebuilt;
    if (fs::exists(header.string() + ".pch")) prebuilt = "-include \"" + header.string() + "\" -DKELA_PRELUDE_PREBUILT ";
    // Up to eight compilers run at once; each writes its own log, and a failing one adds its file
    // name to "failed". Names arrive in order of completion, so the report need not follow the
    // input order.
    const std::string command = "cd '" + dir.string() +
                                "' && ls u*.cpp | NODE_PATH=${NODE_PATH:-/usr/share/nodejs} xargs -P 8 -I{} sh -c "
                                "'em++ " + prebuilt + "-std=c++17 -fexceptions -fsyntax-only -I \"" +
                                include.string() + "\" -I \"" + (include / "nanovg").string() +
                                "\" {} > {}.log 2>&1 || echo {} >> failed'";
    std::system(command.c_str());
    std::string report;
    std::ifstream failed(dir / "failed");
    for (std::string file; std::getline(failed, file);) {
        // For "u12.cpp" the text after the "u" is "12.cpp", and stoul stops at the dot, giving
        // index 12 into namedUnits.
        const std::size_t index = std::stoul(file.substr(1));
        std::ifstream log(dir / (file + ".log"));
        std::string first, line;
        // Eight log lines per unit keep the report readable when many units fail.
        for (int n = 0; n < 8 && std::getline(log, line); ++n) first += line + "\n";
        report += namedUnits[index].first + ":\n" + first;
    }
    fs::remove_all(dir);
    return report;
}
