// Imports, in a temporary working directory: where modules are found, that
// each is loaded once, the order of their statements and how tables merge.
#include <gtest/gtest.h>

#include "parse_helpers.h"
#include "platform/platform.h"

namespace {

// Parses the main file as the driver would: read from the working directory
// under its own name.
class Imports : public ::testing::Test {
protected:
    // libraryDirectory is static and outlives the test. Without this reset, a later test would
    // search a temporary folder that has since been deleted.
    void TearDown() override { Parser::libraryDirectory.clear(); }

    // The text is also written to disk under the name given to the parser, so that a module which
    // imports the main file finds a real file there.
    Parsed parseMain(const std::string& source) {
        work.write("முதன்மை.உல்வெ", source);
        return parseSource(source, "முதன்மை.உல்வெ");
    }

    // Built anew for each test and destroyed after TearDown. It changes the working directory of
    // the whole process, which is what lets the tests name modules by relative paths.
    ScopedWorkDir work;
};

// The main file imports அ, which imports ஆ. The innermost module's statements come out first, then
// அ's, then the main file's, even the print that stands above the import.
TEST_F(Imports, ModuleStatementsComeFirstDeepestFirst) {
    work.write("அ.உல்வெ", "நூஇறக்கி \"ஆ\"\nஅச்சிடு \"அ\"\n");
    work.write("ஆ.உல்வெ", "அச்சிடு \"ஆ\"\n");
    Parsed parsed = parseMain("அச்சிடு \"முதல்\"\nநூஇறக்கி \"அ\"\nஅச்சிடு \"கடைசி\"\n");
    EXPECT_EQ(dumpProgram(parsed.program),
              "(print \"ஆ\")\n(print \"அ\")\n(print \"முதல்\")\n(print \"கடைசி\")\n");
}

// The import leaves nothing in the function's body: the dump shows just the return there, and the
// module's print ahead of the function.
TEST_F(Imports, ImportInsideAFunctionStillAddsTopLevelStatements) {
    work.write("கருவி.உல்வெ", "அச்சிடு 1\n");
    Parsed parsed = parseMain("செயல் f():\n    நூஇறக்கி \"கருவி\"\n    திரும்பு 2\n");
    EXPECT_EQ(dumpProgram(parsed.program), "(print 1)\n(fn f () {(return 2)})\n");
}

// All three spellings lead to one file, so loaded modules have to be recognised by the file they
// resolve to, not by the text of the import.
TEST_F(Imports, OneFileUnderSeveralSpellingsLoadsOnce) {
    work.write("கருவி.உல்வெ", "அச்சிடு 1\n");
    Parsed parsed = parseMain(
        "நூஇறக்கி \"கருவி\"\nநூஇறக்கி \"கருவி.உல்வெ\"\nநூஇறக்கி \"./கருவி\"\n");
    EXPECT_EQ(dumpProgram(parsed.program), "(print 1)\n");
}

// A name ending in .ulvex is left alone and a bare name gets .உல்வெ added. வலைதளம் is a special
// case that maps to a path inside the package folder.
TEST_F(Imports, UlvexNameIsUsedAsWritten) {
    work.write("பழைய.ulvex", "அச்சிடு 7\n");
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"பழைய.ulvex\"\n").program), "(print 7)\n");
    EXPECT_EQ(normaliseModuleName("பழைய.ulvex"), "பழைய.ulvex");
    EXPECT_EQ(normaliseModuleName("பழைய"), "பழைய.உல்வெ");
    EXPECT_EQ(normaliseModuleName("வலைதளம்"), "தொகுப்புகள்/வலைதளம்/வலைதளம்.உல்வெ");
}

// While அ is still loading, ஆ asks for it again; that second request is skipped, so ஆ finishes
// first and each print appears once.
TEST_F(Imports, ModulesImportingEachOtherLoadOnce) {
    work.write("அ.உல்வெ", "நூஇறக்கி \"ஆ\"\nஅச்சிடு \"அ\"\n");
    work.write("ஆ.உல்வெ", "நூஇறக்கி \"அ\"\nஅச்சிடு \"ஆ\"\n");
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"அ\"\n").program), "(print \"ஆ\")\n(print \"அ\")\n");
}

// The main file counts as loaded from the start. Otherwise its print would appear twice.
TEST_F(Imports, ModuleImportingTheMainFileDoesNotLoadItAgain) {
    work.write("அ.உல்வெ", "நூஇறக்கி \"முதன்மை\"\nஅச்சிடு \"அ\"\n");
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"அ\"\nஅச்சிடு \"முதன்மை\"\n").program),
              "(print \"அ\")\n(print \"முதன்மை\")\n");
}

// The import sits between two definitions to show both directions: f keeps the main file's one
// parameter against the module's three, and g ends with the later two against the module's one.
// The child struct parses because its parent came in with the import; an unknown parent would be
// an error. நாள்.செவ்வாய் becomes 1, as members count from 0.
TEST_F(Imports, TablesMergeWithTheImportersEntriesWinning) {
    work.write("கருவி.உல்வெ",
               "செயல் f(அ, ஆ, இ):\n    விடு\n"
               "செயல் g(அ):\n    விடு\n"
               "கட்டமைப்பு பெற்றோர்:\n    அ = 1\n"
               "வடிவமைப்பு இடைமுகம்:\n    செயல் m(தான்)\n"
               "வகை நாள்:\n    திங்கள்\n    செவ்வாய்\n");
    Parsed parsed = parseMain(
        "செயல் f(அ):\n    விடு\n"
        "நூஇறக்கி \"கருவி\"\n"
        "செயல் g(அ, ஆ):\n    விடு\n"
        "கட்டமைப்பு பிள்ளை(பெற்றோர்):\n    ஆ = 2\n"
        "அச்சிடு நாள்.செவ்வாய்\n");
    const Parser& p = *parsed.parser;
    EXPECT_EQ(p.functionSignatures.at("f").size(), 1u) << "defined before the import: kept";
    EXPECT_EQ(p.functionSignatures.at("g").size(), 2u) << "defined after the import: replaces";
    EXPECT_EQ(p.structs.count("பெற்றோர்"), 1u);
    EXPECT_EQ(p.structs.count("பிள்ளை"), 1u);
    EXPECT_EQ(p.abstractStructs.count("இடைமுகம்"), 1u);
    EXPECT_NE(dumpProgram(parsed.program).find("(print 1)"), std::string::npos)
        << "an imported enum folds after the import";
    // The merged pointers lead to nodes that the program owns.
    bool owned = false;
    // The table holds plain pointers, so the module's nodes must have moved into the main program;
    // had they been freed with the module, the entry would dangle. Comparing addresses proves this
    // for the imported parent.
    for (const StatementPtr& s : parsed.program.statements) owned |= s.get() == p.structs.at("பெற்றோர்");
    EXPECT_TRUE(owned);
}

// கருவி exists in both places and the local one is taken; தனி exists just in the library, which
// shows that the search goes on there.
TEST_F(Imports, WorkingDirectoryComesBeforeTheLibrary) {
    work.write("நூலகம்/கருவி.உல்வெ", "அச்சிடு \"நூலகம்\"\n");
    work.write("நூலகம்/தனி.உல்வெ", "அச்சிடு \"தனி\"\n");
    work.write("கருவி.உல்வெ", "அச்சிடு \"இங்கே\"\n");
    Parser::libraryDirectory = work.path() + "/நூலகம்";
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"கருவி\"\nநூஇறக்கி \"தனி\"\n").program),
              "(print \"இங்கே\")\n(print \"தனி\")\n");
}

TEST_F(Imports, WebLibraryIsFoundInTheToolFolder) {
    work.write("கருவி/தொகுப்புகள்/வலைதளம்/வலைதளம்.உல்வெ", "அச்சிடு \"வலை\"\n");
    Parser::libraryDirectory = work.path() + "/கருவி";
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"வலைதளம்\"\n").program), "(print \"வலை\")\n");
}

// An empty libraryDirectory means the tool's own folder; a set value is returned as it stands,
// even if no such folder exists.
TEST_F(Imports, LibraryDefaultsToTheRunningToolsFolder) {
    EXPECT_EQ(moduleLibraryDirectory(), getAppDirectory());
    EXPECT_FALSE(moduleLibraryDirectory().empty());
    Parser::libraryDirectory = "/ஏதோ/இடம்";
    EXPECT_EQ(moduleLibraryDirectory(), "/ஏதோ/இடம்");
}

TEST_F(Imports, MissingModuleIsReportedAtTheImportLine) {
    work.write("முதன்மை.உல்வெ", "அச்சிடு 1\nநூஇறக்கி \"இல்லாதது\"\n");
    ParseOutcome outcome = parseInChild("அச்சிடு 1\nநூஇறக்கி \"இல்லாதது\"\n", "முதன்மை.உல்வெ");
    ASSERT_TRUE(outcome.box.found) << outcome.output;
    EXPECT_EQ(outcome.box.code, "கெல-281");
    EXPECT_EQ(outcome.box.line, 2);
}

// Writing the inner file creates a folder that carries the exact file name of the module, so a
// search that merely asks whether the path exists would accept it.
TEST_F(Imports, DirectoryOfTheModulesNameIsNotAModule) {
    work.write("கோப்புறை.உல்வெ/உள்ளே.உல்வெ", "அச்சிடு 1\n");
    ParseOutcome outcome = parseInChild("நூஇறக்கி \"கோப்புறை\"\n", "முதன்மை.உல்வெ");
    EXPECT_EQ(outcome.box.code, "கெல-281") << outcome.output;
}

// The box of an error inside a module names the module and shows its line.
TEST_F(Imports, SyntaxErrorInsideAModuleNamesTheModule) {
    work.write("உடைந்த.உல்வெ", "அச்சிடு 1\nஅ \"உரை\"\n");
    ParseOutcome outcome = parseInChild("நூஇறக்கி \"உடைந்த\"\n", "முதன்மை.உல்வெ");
    ASSERT_TRUE(outcome.box.found) << outcome.output;
    EXPECT_EQ(outcome.box.code, "கெல-208");
    EXPECT_EQ(outcome.box.file, "உடைந்த.உல்வெ");
    EXPECT_EQ(outcome.box.line, 2);
    EXPECT_EQ(outcome.box.lineText, "அ \"உரை\"");
}

TEST_F(Imports, ModuleWithWindowsLineEndsParses) {
    work.write("சாளரம்.உல்வெ", "எனில் அ:\r\n    அச்சிடு 1\r\n");
    EXPECT_EQ(dumpProgram(parseMain("நூஇறக்கி \"சாளரம்\"\n").program), "(if அ {(print 1)})\n");
}

}  // namespace
