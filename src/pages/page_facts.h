// What the build of a web program needs to know of it besides its unit: the
// values its page template gets and the files the build carries or copies.
// The generator fills them while it writes the pages, so that the build only
// looks for the files and never reads the syntax tree.
#ifndef KELA_PAGES_PAGE_FACTS_H
#define KELA_PAGES_PAGE_FACTS_H

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pages/named_files.h"
#include "widgets/ignored_settings.h"

struct WebAppNode;

// What opens the table of a web program's functions in its module's data
// (written by the generator, read by the build), in 16 bytes with the zeros
// that follow it.
inline constexpr char kFunctionTableMark[] = "kela:functions";

struct PageFacts {
    // From the first top-level head that gives a text or a colour for each;
    // unset when none does.
    std::optional<std::string> title;       // as written
    std::optional<std::string> icon;        // the path as written
    std::optional<std::string> background;  // the style sheet's colour text, "" for no colour
    // Media and fonts by their ending, and background pictures whatever
    // theirs: each path once, as its literal means it.
    std::set<std::string> preloads;
    // Each opened when its page was written; the build looks again.
    std::set<std::string> backgroundVideos;
    std::vector<NamedFile> pictures;  // of picture widgets, in the order written
    // Paths, from the working folder, of the database scripts that a page
    // loads from beside it; the site needs them at the same place.
    std::vector<std::string> localDatabaseScripts;
    // What the page's widgets pass over, in the order written; the build
    // warns of each.
    std::vector<IgnoredSetting> ignoredSettings;
    // The program's functions and methods, in the order written into the
    // unit; the unit's table of them (written last) gives each its place
    // here, so that the build can name the one a frame of the module is.
    struct Function {
        std::string name;  // a method as "<struct>.<method>"
        int line;
    };
    std::vector<Function> functions;
};

// The web-app blocks of the program's top level, in order (those of imported
// modules first); nested blocks do not count. A program with one is a web
// program: the driver chooses the web target by it, before the generator
// runs, and the generator writes a page block for each.
std::vector<const WebAppNode*> topLevelWebApps(const Program& program);

// Adds what a top-level web app tells: its head's page values, where an
// earlier head has not given them, and the files it names.
void addPageFacts(const WebAppNode& app, PageFacts& facts);

#endif  // KELA_PAGES_PAGE_FACTS_H
