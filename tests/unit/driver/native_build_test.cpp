/*
 * Checks the step that turns a generated C++ unit into a running Linux program with g++. A fixture
 * lays out a private tool folder and cache folder, and the tests add, spoil or remove the prebuilt
 * parts there: a precompiled header, a precompiled shared prelude, the prelude object and the
 * diagnostics object. Some tests only read the command that would be run; others compile and run
 * in a child process and compare output and status. The rest follow what stays on disk, what is
 * reused by a later build, and which changes give a build another name.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "child_process.h"
#include "driver/messages.h"
#include "driver/native_build.h"
#include "driver/pipeline.h"
#include "runtime/prelude_text.h"

namespace fs = std::filesystem;

namespace {

// Prints 1 only when the proverb function is linked in and returns some text, so the output proves
// that the diagnostics object was used. Status 5 cannot be mistaken for success, a run-time error
// (1) or the failed build's 100.
const char* const kProgram =
    "#include <iostream>\n"
    "#include \"error_handler.h\"\n"
    "int main() {\n"
    "    std::cout << \"வணக்கம் \" << !ErrorHandler::பொன்மொழி_பெறு().empty() << std::endl;\n"
    "    return 5;\n"
    "}\n";

// A tool folder and a cache folder whose names hold blanks, quotes, '$' and
// ';', as a user's folders may; nothing in them may reach a shell.
class NativeBuildTest : public testing::Test {
protected:
    fs::path root;
    fs::path tool;
    fs::path cache;

    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time out of each
        // other's folders; the removal below clears what a broken run with the same number left.
        root = fs::path(testing::TempDir()) /
               ("native-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        tool = root / "கருவி $HOME;'q\" dir";
        cache = root / "cache `id` dir";
        fs::create_directories(tool / "src");
        fs::create_directories(tool / "உள்ளடக்கம்");
        fs::create_directories(tool / "திரட்டு");
        fs::create_directories(cache);
        fs::path source = KELA_SOURCE_DIR "/src";
        // Copies, not links, because several tests spoil or touch the diagnostics source and the
        // repo's own must not change.
        fs::copy_file(source / "error_handler.cpp", tool / "src" / "error_handler.cpp");
        fs::copy_file(source / "error_handler.h", tool / "உள்ளடக்கம்" / "error_handler.h");
        fs::copy_file(source / "error_codes.h", tool / "உள்ளடக்கம்" / "error_codes.h");
        writeProgram(kProgram);
    }
    void TearDown() override { fs::remove_all(root); }

    // Made anew on each call. It carries paths, so objects from separate calls speak of the same
    // files as long as the fixture's folders stay the same.
    NativeBuild build() const {
        return NativeBuild((cache / "generated.cpp").string(), cache.string(), tool.string());
    }
    void writeProgram(const std::string& text) { std::ofstream(cache / "generated.cpp") << text; }

    // Builds and runs in a child: its output, and as status the program's
    // own, or 100 when the build failed.
    ChildResult buildInChild(std::size_t pieceBytes = kPieceBytes) {
        NativeBuild b = build();
        b.pieceBytes = pieceBytes;
        // The build object is captured by value and the status is passed through exit, the one
        // number a child can hand back; the output streams carry the rest.
        return runInChild([b] {
            BuildResult result = buildNativeApp(b);
            std::exit(result.compiled ? result.programStatus : 100);
        });
    }

    // The line is printed when the diagnostics object is being compiled, so its absence from a run
    // shows that the object was reused.
    bool hasObjectLine(const ChildResult& r) { return r.err.find(kObjectFileLine) != std::string::npos; }

    // A precompiled header of the tool folder the repo's build assembled,
    // with its fingerprint, put at `here`.
    static void takeRepoPrecompiled(const char* name, const fs::path& here) {
        fs::path repo = fs::path(KELA_TOOL_DIR "/திரட்டு") / name;
        fs::copy_file(repo, here);
        fs::copy_file(repo.string() + ".fingerprint", here.string() + ".fingerprint");
        // g++ looks for the .gch beside the header it is told to include, so the link must bear
        // the copied header's name. These copies and links throw when the target exists, hence the
        // drop functions that tests call first.
        fs::create_symlink(repo.string() + ".gch", here.string() + ".gch");
    }
    static void dropPrecompiled(const std::string& header) {
        // Removing a file that is not there is no error, so this also works when nothing was put
        // in place. For a link only the link goes, not the repo's file behind it.
        for (const char* suffix : {"", ".fingerprint", ".gch"}) fs::remove(header + suffix);
    }
    void takeRepoPrebuiltHeader() { takeRepoPrecompiled("kela_headers.h", build().prebuiltHeader()); }
    void dropPrebuiltHeader() { dropPrecompiled(build().prebuiltHeader()); }
    // The precompiled shared prelude.
    void takeRepoSharedPrelude() { takeRepoPrecompiled("kela_prelude.h", build().prebuiltSharedPrelude()); }
    void dropSharedPrelude() { dropPrecompiled(build().prebuiltSharedPrelude()); }
    // The prelude object of the repo's tool folder.
    void takeRepoPrebuiltPrelude() {
        fs::path repo = KELA_TOOL_DIR "/திரட்டு/kela_prelude.o";
        fs::path here = build().prebuiltPrelude();
        // The object itself is linked but its fingerprint copied, so a test can write another
        // fingerprint here without reaching the repo's.
        fs::create_symlink(repo, here);
        fs::copy_file(repo.string() + ".fingerprint", here.string() + ".fingerprint");
    }
    void dropPrebuiltPrelude() {
        for (const char* suffix : {"", ".fingerprint"}) fs::remove(build().prebuiltPrelude() + suffix);
    }
    // The unit the front end writes for a golden program.
    std::string unitOf(const char* name) {
        fs::path path = fs::path(KELA_SOURCE_DIR "/tests/programs") / (std::string(name) + ".உல்வெ");
        std::ifstream file(path, std::ios::binary);
        std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The path given here travels into the generated unit, which is how a run-time error can
        // later name the user's file.
        Pass pass(source, path.string());
        // An EXPECT, since the fatal ASSERT forms work only in functions that return void. On
        // failure the test goes on with whatever was generated.
        EXPECT_TRUE(runFrontEnd(pass)) << name << ": " << pass.failure;
        return pass.generated;
    }
};

// The header has to come straight after the compiler's name: g++ can use a precompiled header only
// before it has seen any other code. The size is checked first, as a shorter command has no such
// places.
bool startsFrom(const NativeBuild& build, const std::string& header) {
    std::vector<std::string> command = buildCommand(build);
    return command.size() > 2 && command[1] == "-include" && command[2] == header;
}

bool startsFromPrebuiltHeader(const NativeBuild& build) { return startsFrom(build, build.prebuiltHeader()); }

bool startsFromSharedPrelude(const NativeBuild& build) { return startsFrom(build, build.prebuiltSharedPrelude()); }

// The prelude object is linked ahead of the unit, which is then compiled
// without the prelude's definitions.
bool linksPrebuiltPrelude(const NativeBuild& build) {
    std::vector<std::string> command = buildCommand(build);
    auto object = std::find(command.begin(), command.end(), build.prebuiltPrelude());
    auto unit = std::find(command.begin(), command.end(), build.generatedFile);
    auto macro = std::find(command.begin(), command.end(), "-DKELA_PRELUDE_PREBUILT");
    // Object and macro must come as a pair. With the object alone the prelude would be defined
    // twice, and with the macro alone its definitions would be absent at link time.
    EXPECT_EQ(object == command.end(), macro == command.end());
    return object != command.end() && object < unit;
}

TEST(PrebuiltHeader, TheReposToolFolderHoldsItCurrent) {
    // The unit and cache names are made up; whether the prebuilt parts are current depends on the
    // tool folder.
    EXPECT_TRUE(prebuiltHeaderIsCurrent(NativeBuild("g.cpp", "/c", KELA_TOOL_DIR)));
    EXPECT_TRUE(prebuiltPreludeIsCurrent(NativeBuild("g.cpp", "/c", KELA_TOOL_DIR)));
    EXPECT_TRUE(prebuiltSharedPreludeIsCurrent(NativeBuild("g.cpp", "/c", KELA_TOOL_DIR)));
}

// The shared prelude is used only with its own .gch, header and fingerprint
// current and the prelude object beside it current (the shared part leaves
// the definitions to the object); otherwise the line falls back to the
// standard headers.
TEST_F(NativeBuildTest, AMissingOrStaleSharedPreludeFallsBackToTheHeaders) {
    const std::string current(preludeSharedText());
    // One more line at the end is enough to make it another prelude, as happens when the tool is
    // updated but its prebuilt parts are not.
    const std::string other = current + "int changed;\n";
    // The first row is the complete set, and each row after it breaks a single condition, so a
    // failure points at the check concerned.
    struct Case {
        const char* name;
        std::string header, fingerprint;
        bool gch, object, used;
    } cases[] = {
        {"all current", current, current, true, true, true},
        {"no .gch", current, current, false, true, false},
        {"fingerprint of another prelude", current, other, true, true, false},
        {"header of another prelude", other, current, true, true, false},
        {"empty fingerprint", current, "", true, true, false},
        {"no prelude object", current, current, true, false, false},
    };
    // Kept current through the whole loop, so there is something to fall back to and the last
    // check can expect exactly one of the two starts.
    takeRepoPrebuiltHeader();
    for (const Case& c : cases) {
        dropSharedPrelude();
        // Needed before the object is taken again, because the copy of its fingerprint throws if
        // an older one is still there.
        dropPrebuiltPrelude();
        if (c.object) takeRepoPrebuiltPrelude();
        std::ofstream(build().prebuiltSharedPrelude(), std::ios::binary) << c.header;
        std::ofstream(build().prebuiltSharedPrelude() + ".fingerprint", std::ios::binary) << c.fingerprint;
        // An empty file will do: the command is only put together here, not run, so g++ never
        // opens it.
        if (c.gch) std::ofstream(build().prebuiltSharedPrelude() + ".gch") << "";
        EXPECT_EQ(prebuiltSharedPreludeIsCurrent(build()), c.used) << c.name;
        EXPECT_EQ(startsFromSharedPrelude(build()), c.used) << c.name;
        EXPECT_EQ(startsFromPrebuiltHeader(build()), !c.used) << c.name;
    }
}

TEST_F(NativeBuildTest, AMissingOrStalePrebuiltPartBuildsTheUnitAsItStands) {
    const std::string current(preludeHeadersText());
    const std::string other = current + "#include <bitset>\n";
    struct Case {
        const char* name;
        std::string header, fingerprint;
        bool gch, used;
    } cases[] = {
        {"all current", current, current, true, true},
        {"no .gch", current, current, false, false},
        {"fingerprint of another prelude", current, other, true, false},
        {"header of another prelude", other, current, true, false},
        {"empty fingerprint", current, "", true, false},
    };
    EXPECT_FALSE(startsFromPrebuiltHeader(build()));  // nothing prebuilt at all
    for (const Case& c : cases) {
        dropPrebuiltHeader();
        std::ofstream(build().prebuiltHeader(), std::ios::binary) << c.header;
        std::ofstream(build().prebuiltHeader() + ".fingerprint", std::ios::binary) << c.fingerprint;
        // Present but empty, as only its existence matters for choosing the command.
        if (c.gch) std::ofstream(build().prebuiltHeader() + ".gch") << "";
        EXPECT_EQ(startsFromPrebuiltHeader(build()), c.used) << c.name;
        EXPECT_EQ(prebuiltHeaderIsCurrent(build()), c.used) << c.name;
    }
}

TEST_F(NativeBuildTest, AMissingOrStalePreludeObjectBuildsTheWholeUnit) {
    const std::string current(preludeText());
    // The row with half the prelude guards against a comparison that stops at the end of the
    // fingerprint: a matching beginning must not pass for the whole.
    struct Case {
        const char* name;
        bool object;
        std::string fingerprint;
        bool used;
    } cases[] = {
        {"current", true, current, true},
        {"no object", false, current, false},
        {"fingerprint of another prelude", true, current + "int changed;\n", false},
        {"fingerprint of a shorter prelude", true, current.substr(0, current.size() / 2), false},
        {"empty fingerprint", true, "", false},
    };
    EXPECT_FALSE(linksPrebuiltPrelude(build()));  // nothing prebuilt at all
    for (const Case& c : cases) {
        dropPrebuiltPrelude();
        // The object's content plays no part in the choice; its existence and the fingerprint
        // beside it decide.
        if (c.object) std::ofstream(build().prebuiltPrelude()) << "";
        std::ofstream(build().prebuiltPrelude() + ".fingerprint", std::ios::binary) << c.fingerprint;
        EXPECT_EQ(linksPrebuiltPrelude(build()), c.used) << c.name;
        EXPECT_EQ(prebuiltPreludeIsCurrent(build()), c.used) << c.name;
    }
}

// The output with the box's proverb left out: it is drawn at random.
std::string withoutProverb(const std::string& output) {
    std::string kept;
    for (const std::string& line : splitLines(stripAnsi(output)))
        if (line.find("✨") == std::string::npos) kept += line + "\n";
    return kept;
}

// The generated unit builds on its own with the plain line, and builds from
// the precompiled header, from the prelude object, and from both run it the
// same, error box (with the user's file and line) and status included. The
// programs use structs, exceptions, maps, lambdas and run-time errors.
TEST_F(NativeBuildTest, PlainAndPrebuiltBuildsRunTheSame) {
    // Built up front, or the first build alone would print the line about compiling the object and
    // its error stream would differ from the later ones.
    ASSERT_TRUE(ensureDiagnosticsObject(build()));
    // Header and prelude object are bits 1 and 2, so kBoth is 3. kAll adds the shared prelude as a
    // further bit and still contains the other two, which is why the loop tests it by equality.
    enum Parts { kNone = 0, kHeader = 1, kPrelude = 2, kBoth = 3, kAll = 7 };
    const std::vector<Parts> allKinds = {kHeader, kPrelude, kBoth, kAll};
    struct Case {
        const char* name;
        std::vector<Parts> prebuilt;
    } cases[] = {
        {"driver/hello", allKinds},
        {"driver/runtime_error", allKinds},
        {"text/joining_and_escapes", {kBoth, kAll}},
        {"structs/objects_more", {kBoth, kAll}},
        {"control/switch_enum_try", {kBoth, kAll}},
        {"maps/missing_key", {kBoth, kAll}},
        {"lambdas/lambdas", {kBoth, kAll}},
        {"errors/uncaught_names_statement", {kBoth, kAll}},
    };
    for (const Case& c : cases) {
        fs::path path = fs::path(KELA_SOURCE_DIR "/tests/programs") / (std::string(c.name) + ".உல்வெ");
        writeProgram(unitOf(c.name));

        dropPrebuiltHeader();
        dropPrebuiltPrelude();
        dropSharedPrelude();
        // Makes sure that the reference build really uses none of the prebuilt parts.
        ASSERT_FALSE(startsFromPrebuiltHeader(build()) || linksPrebuiltPrelude(build()));
        ChildResult plain = buildInChild();
        // If the plain build failed, a prebuilt one failing too would look like agreement in the
        // status check below.
        EXPECT_NE(plain.status, 100) << c.name << plain.err;
        for (Parts parts : c.prebuilt) {
            // The parts of the previous round are taken away first, so each round holds exactly
            // the chosen set and the copies find no file in their way.
            dropPrebuiltHeader();
            dropPrebuiltPrelude();
            dropSharedPrelude();
            if (parts & kHeader) takeRepoPrebuiltHeader();
            if (parts & kPrelude) takeRepoPrebuiltPrelude();
            if (parts == kAll) takeRepoSharedPrelude();
            // With kAll the header is in place too, but the command starts from the shared
            // prelude, since there is only one start.
            ASSERT_EQ(startsFromPrebuiltHeader(build()), parts == kHeader || parts == kBoth);
            ASSERT_EQ(startsFromSharedPrelude(build()), parts == kAll);
            ASSERT_EQ(linksPrebuiltPrelude(build()), (parts & kPrelude) != 0);
            ChildResult prebuilt = buildInChild();
            EXPECT_EQ(prebuilt.status, plain.status) << c.name << parts << prebuilt.err;
            EXPECT_EQ(withoutProverb(prebuilt.out), withoutProverb(plain.out)) << c.name << parts;
            EXPECT_EQ(withoutProverb(prebuilt.err), withoutProverb(plain.err)) << c.name << parts;
            // Status 1 marks the programs that end in a run-time error; their box must name the
            // source file, not the generated unit.
            if (prebuilt.status == 1) {
                EXPECT_NE(prebuilt.out.find(path.string()), std::string::npos) << c.name;
            }
        }
    }
}

// A program with more of main than two pieces' worth is compiled in pieces
// side by side and runs as the whole unit does: its structs, functions and
// lambdas and its program variables (a seed held unboxed too) are shared by
// every piece, and a run-time error in the last piece names its line. No
// piece is left behind.
TEST_F(NativeBuildTest, AProgramBuiltInPiecesRunsAsTheWholeUnit) {
    // As in the comparison above, this keeps the object's compile line out of the first of the two
    // runs.
    ASSERT_TRUE(ensureDiagnosticsObject(build()));
    std::string source =
        "கட்டமைப்பு பை:\n"
        "    எண்ணிக்கை = 0\n"
        "    செயல் போடு(தான், n):\n"
        "        தான்.எண்ணிக்கை = தான்.எண்ணிக்கை கூட்டு n\n"
        "செயல் இரட்டி(n):\n"
        "    திரும்பு n பெருக்கு 2\n"
        "செயல் அடுத்து():\n"
        "    விதை = (விதை பெருக்கு 31 கூட்டு 7) மீதி 1000\n"
        "விதை = 5\n"
        "மூன்றால் = x => x பெருக்கு 3\n"
        "ப = பை()\n"
        "மொத்தம் = 0\n"
        "சுழி = 0\n";
    // Each round calls a function, changes a program variable from inside a function, and uses a
    // lambda with an object, so wherever the unit is cut the pieces need shared names.
    for (int i = 0; i < 150; ++i) {
        source += "மொத்தம் = மொத்தம் கூட்டு இரட்டி(" + std::to_string(i) + ")\n";
        source += "அடுத்து()\n";
        source += "ப.போடு(மூன்றால்(" + std::to_string(i) + "))\n";
        if (i % 50 == 0) source += "அச்சிடு மொத்தம், \" \", ப.எண்ணிக்கை\n";
    }
    source += "அச்சிடு மொத்தம், \" \", ப.எண்ணிக்கை\nஅச்சிடு விதை\nஅச்சிடு 1 வகு சுழி\n";
    Pass pass(source, "பெரியது.உல்வெ");
    ASSERT_TRUE(runFrontEnd(pass)) << pass.failure;
    writeProgram(pass.generated);
    UnitPieces pieces;
    // Shows that the default size leaves this unit whole while 4096 bytes cut it, so the two runs
    // below really are one of each kind.
    ASSERT_FALSE(cutIntoPieces(pass.generated, kPieceBytes, pieces));
    ASSERT_TRUE(cutIntoPieces(pass.generated, 4096, pieces));
    ASSERT_GE(pieces.pieces.size(), 3u);

    takeRepoPrebuiltHeader();
    takeRepoPrebuiltPrelude();
    ChildResult whole = buildInChild();
    // The program kept from the whole build would be taken again: the kept
    // programs do not tell a build in pieces from a whole one.
    fs::remove_all(build().shelfFolder());
    ChildResult inPieces = buildInChild(4096);
    EXPECT_EQ(whole.status, 1) << whole.err;
    EXPECT_EQ(inPieces.status, whole.status) << inPieces.err;
    EXPECT_EQ(withoutProverb(inPieces.out), withoutProverb(whole.out));
    EXPECT_EQ(withoutProverb(inPieces.err), withoutProverb(whole.err));
    // The numbers 0 to 149 add up to 11175; doubled by the function that is 22350, tripled by the
    // lambda 33525.
    EXPECT_NE(inPieces.out.find("22350 33525\n"), std::string::npos) << inPieces.out;
    // The seed goes 5, then 162 (5 * 31 + 7), then 29 (5029 modulo 1000), and stands at 805 after
    // 150 steps. A piece with its own copy of the variable would end elsewhere.
    EXPECT_NE(inPieces.out.find("\n805\n"), std::string::npos) << inPieces.out;
    EXPECT_NE((inPieces.out + inPieces.err).find("469"), std::string::npos) << inPieces.out << inPieces.err;
    for (const auto& entry : fs::directory_iterator(cache)) {
        EXPECT_EQ(entry.path().filename().string().find("ulvex_"), std::string::npos) << entry.path();
    }
}

// The build line's optimisation level and macros are the ones the repo's
// precompiled headers were made with: g++ passes over a .gch made with
// others, and every build would parse the prelude again.
TEST_F(NativeBuildTest, TheBuildLineCanUseTheReposPrecompiledHeaders) {
    writeProgram(unitOf("driver/hello"));
    takeRepoPrebuiltHeader();
    // The header alone comes first. In the second round it stays in place while the shared prelude
    // and its object are added, and the shared prelude takes over the start of the line.
    for (bool shared : {false, true}) {
        if (shared) {
            takeRepoPrebuiltPrelude();
            takeRepoSharedPrelude();
        }
        ASSERT_EQ(startsFromSharedPrelude(build()), shared);
        ASSERT_EQ(startsFromPrebuiltHeader(build()), !shared);
        std::vector<std::string> command = buildCommand(build());
        command.erase(std::find(command.begin(), command.end(), build().diagnosticsObject()));  // nothing is linked
        // Inserted after the compiler's name so that the rest of the line, with its optimisation
        // level and macros, is tested as it is. A .gch that g++ passes over becomes an error, so
        // status 0 means it was accepted.
        command.insert(command.begin() + 1, {"-Winvalid-pch", "-Werror=invalid-pch", "-fsyntax-only"});
        EXPECT_EQ(run_command(command), 0) << shared;
    }
}

TEST_F(NativeBuildTest, BuildsOnceAndRunsWithTheProgramsStatus) {
    ChildResult first = buildInChild();
    EXPECT_EQ(first.status, 5) << first.err;
    EXPECT_TRUE(hasObjectLine(first));
    EXPECT_NE(first.out.find("வணக்கம் 1\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(build().diagnosticsObject()));
    EXPECT_TRUE(fs::exists(cache / kExecutableName));
    // The run's own is gone; the shelf keeps the program.
    EXPECT_EQ(std::distance(fs::directory_iterator(cache), fs::directory_iterator()), 3);
    EXPECT_EQ(std::distance(fs::directory_iterator(build().shelfFolder()), fs::directory_iterator()), 1);

    // Nothing has changed since the first run, so neither the unit nor the diagnostics object
    // gives a reason to compile.
    ChildResult second = buildInChild();
    EXPECT_EQ(second.status, 5);
    EXPECT_FALSE(hasObjectLine(second));  // the object is reused
}

TEST_F(NativeBuildTest, ANewerDiagnosticsSourceRebuildsTheObject) {
    ASSERT_EQ(buildInChild().status, 5);
    EXPECT_TRUE(diagnosticsObjectIsCurrent(build()));
    fs::path source = tool / "src" / "error_handler.cpp";
    // Counted from the object's own time, not from now, so the source is newer for certain however
    // coarse the file system's clock is.
    fs::last_write_time(source, fs::last_write_time(build().diagnosticsObject()) + std::chrono::seconds(5));
    EXPECT_FALSE(diagnosticsObjectIsCurrent(build()));
    ChildResult again = buildInChild();
    EXPECT_EQ(again.status, 5);
    EXPECT_TRUE(hasObjectLine(again));
}

TEST_F(NativeBuildTest, AFailedObjectCompileLeavesNoObjectBehind) {
    // Added at the end of the private copy, so the source still exists and is found but cannot
    // compile.
    std::ofstream(tool / "src" / "error_handler.cpp", std::ios::app) << "\nthis is not C++;\n";
    ChildResult r = buildInChild();
    EXPECT_EQ(r.status, 100);
    EXPECT_NE(r.err.find(kCompileFailed), std::string::npos);
    EXPECT_EQ(r.out.find("வணக்கம்"), std::string::npos);
    EXPECT_TRUE(fs::is_empty(tool / "திரட்டு"));  // neither the object nor a partial one
    // The build itself still ran, and the failure is told once.
    EXPECT_NE(r.err.find("error_handler_native_windows.o"), std::string::npos) << r.err;
    // The first and the last occurrence are the same one, so the message stands there once.
    EXPECT_EQ(r.err.find(kCompileFailed), r.err.rfind(kCompileFailed));
}

TEST_F(NativeBuildTest, AnOlderObjectThatCannotBeRemadeIsStillLinked) {
    ASSERT_EQ(buildInChild().status, 5);
    fs::path object = build().diagnosticsObject();
    // Remembered so that the end of the test can tell the old object from one written again.
    auto builtAt = fs::last_write_time(object);
    fs::path source = tool / "src" / "error_handler.cpp";
    std::ofstream(source, std::ios::app) << "\nthis is not C++;\n";
    // Set explicitly, because the append might fall within the same clock tick as the object and
    // leave it looking current.
    fs::last_write_time(source, builtAt + std::chrono::seconds(5));

    ChildResult r = buildInChild();
    EXPECT_TRUE(hasObjectLine(r));  // the remake was tried
    EXPECT_EQ(r.status, 5) << r.err;
    EXPECT_NE(r.out.find("வணக்கம் 1\n"), std::string::npos);
    // An unchanged time shows that the failed compile did not write over the usable object.
    EXPECT_EQ(fs::last_write_time(object), builtAt);
}

TEST_F(NativeBuildTest, ACompileErrorKeepsThePreviousProgramAndRunsNothing) {
    ASSERT_EQ(buildInChild().status, 5);
    fs::path program = cache / kExecutableName;
    auto builtAt = fs::last_write_time(program);

    // Valid except for one unknown name, which must turn up in the error stream as proof that the
    // compiler's output is passed on.
    writeProgram("int main() { return undeclared; }\n");
    ChildResult r = buildInChild();
    EXPECT_EQ(r.status, 100);
    EXPECT_NE(r.err.find("undeclared"), std::string::npos);  // the compiler's own message
    EXPECT_NE(r.err.find(kCompileFailed + "\n"), std::string::npos);
    EXPECT_EQ(r.out.find("வணக்கம்"), std::string::npos);
    // The new program takes the old one's place only after a successful build, so the previous one
    // is still there with its old time.
    EXPECT_EQ(fs::last_write_time(program), builtAt);
}

TEST_F(NativeBuildTest, TheProgramReadsTheToolsStandardInput) {
    writeProgram(
        "#include <iostream>\n#include <string>\n"
        "int main() { std::string line; std::getline(std::cin, line); std::cout << '<' << line << '>'; }\n");
    NativeBuild b = build();
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    // Seven code points of three bytes and the newline make 22 bytes. That fits into the pipe's
    // buffer, so the write finishes although nobody is reading yet.
    ASSERT_EQ(write(input[1], "உள்ளீடு\n", 22), 22);
    // Closed before the child starts, so it does not inherit the writing end and a reader gets an
    // end of input after the line.
    close(input[1]);
    ChildResult r = runInChild([&] {
        // The fixture's own helper has no place for this step, so the build is called directly.
        // The program inherits the redirected input from the child.
        dup2(input[0], STDIN_FILENO);
        std::exit(buildNativeApp(b).programStatus);
    });
    close(input[0]);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("<உள்ளீடு>"), std::string::npos);
}

// The name of the build as another run (another process, its own file
// names) computes it, with PATH set to `path` when not empty.
std::string nameInChild(const NativeBuild& build, const std::string& path = "") {
    // The child has another process number and so another temporary executable name, which must
    // not show in the result. The changed PATH ends with the child.
    return runInChild([&] {
        if (!path.empty()) setenv("PATH", path.c_str(), 1);
        std::cout << nativeBuildName(build);
    }).out;
}

TEST_F(NativeBuildTest, TheBuildsNameFollowsEveryInputButNotTheRunsOwnFiles) {
    takeRepoPrebuiltHeader();
    takeRepoPrebuiltPrelude();
    const std::string first = nativeBuildName(build());
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(nameInChild(build()), first);
    fs::path bin = root / "bin";
    fs::create_directories(bin);
    // Any executable will do: it only has to be found under the compiler's name ahead of the real
    // one.
    fs::copy_file("/usr/bin/true", bin / "g++");
    struct Change {
        const char* what;
        std::function<void()> make;
        std::string path;
    };
    // The changes are made in this order and stay in place, so each row is compared with the state
    // just before it, not with the first name. The compiler row changes nothing on disk and acts
    // through its path alone.
    const Change changes[] = {
        {"the unit", [&] { writeProgram(std::string(kProgram) + "\n"); }, ""},
        {"the compiler", [] {}, (bin.string() + ":" + std::getenv("PATH"))},
        {"the precompiled headers' line", [&] { dropPrebuiltHeader(); }, ""},
        {"the prelude object's stamp", [&] {
             fs::path object = build().prebuiltPrelude();
             // The link to the repo's object gives way to a copy with the same bytes, so only the
             // file's stamp can make the name differ. The link has to go first, as the copy does
             // not replace an existing file.
             fs::remove(object);
             fs::copy_file(KELA_TOOL_DIR "/திரட்டு/kela_prelude.o", object);
         }, ""},
        {"the diagnostics object", [&] { std::ofstream(build().diagnosticsObject()) << "o"; }, ""},
        {"a header", [&] { std::ofstream(tool / "உள்ளடக்கம்" / "extra.h") << "//"; }, ""},
    };
    std::string before = first;
    for (const Change& change : changes) {
        change.make();
        std::string now = nameInChild(build(), change.path);
        EXPECT_NE(now, before) << change.what;
        // Computed again without the row's path, so a changed PATH does not carry over to the next
        // comparison.
        before = nameInChild(build());
    }
}

TEST(NativeBuildCommand, LinksWithMoldOnlyWhenTheSearchPathHasIt) {
    fs::path root = fs::path(testing::TempDir()) / ("linker-" + std::to_string(getpid()));
    fs::create_directories(root / "with");
    fs::create_directories(root / "without");
    // Any executable of that name is enough, since the command is only put together. Overwriting
    // is allowed because the folder's name can return with a reused process number.
    fs::copy_file("/usr/bin/true", root / "with" / "ld.mold", fs::copy_options::overwrite_existing);
    NativeBuild b("/c/generated.cpp", "/c", "/t");
    for (const char* folder : {"with", "without"}) {
        ChildResult r = runInChild([&] {
            // Replaces the search path instead of extending it, so a mold installed on the machine
            // cannot be found in the second round.
            setenv("PATH", (root / folder).c_str(), 1);
            std::vector<std::string> command = buildCommand(b);
            std::cout << std::count(command.begin(), command.end(), kFastLinker);
        });
        EXPECT_EQ(r.out, folder == std::string("with") ? "1" : "0") << folder;
    }
    fs::remove_all(root);
}

TEST(NativeBuildCommand, HasTheLinuxForm) {
    NativeBuild b("/c/generated.cpp", "/c", "/t");
    std::vector<std::string> command = buildCommand(b);
    EXPECT_EQ(command.front(), "g++");
    // Windows libraries and the .exe ending would break a Linux link, so no argument may contain
    // them.
    for (const std::string& argument : command) {
        EXPECT_EQ(argument.find(".exe"), std::string::npos) << argument;
        EXPECT_EQ(argument.find("ws2_32"), std::string::npos) << argument;
        EXPECT_EQ(argument.find("wsock32"), std::string::npos) << argument;
    }
    // The process number keeps two runs in one cache folder from writing the same file; the final
    // name below is shared by all runs.
    EXPECT_EQ(b.temporaryExecutable(), "/c/ulvex_temp_app." + std::to_string(getpid()));
    EXPECT_EQ(b.finalExecutable(), "/c/" + kExecutableName);
    // The object bears this name on Linux too, so it has to match wherever the object is looked
    // up.
    EXPECT_EQ(b.diagnosticsObject(), "/t/திரட்டு/error_handler_native_windows.o");
}

}  // namespace
