// What the program layout needs to know of web apps: whether there is one,
// the start page, their database and logic sections, and the web ending.
//
// The node classes of the web-app sub-language are not part of the syntax
// tree yet, so no top-level statement is a web app: every program takes the
// console ending and starts on the page "home".
#include "generator/generator.h"

bool Generator::isWebProgram() const {
    return false;
}

std::string Generator::findStartPage() const {
    return "home";
}

void Generator::writeWebAppSections() {}

void Generator::writeWebEnding() {}
