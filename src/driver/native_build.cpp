#include "driver/native_build.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <system_error>

#include "driver/build_shelf.h"
#include "driver/build_stamp.h"
#include "driver/cache.h"
#include "driver/messages.h"
#include "runtime/prelude_text.h"

namespace fs = std::filesystem;

NativeBuild::NativeBuild(const std::string& generatedFile, const std::string& cacheDirectory,
                         const std::string& toolDirectory)
    : generatedFile(generatedFile), cacheDirectory(cacheDirectory), toolDirectory(toolDirectory) {}

std::string NativeBuild::includeFolder() const { return getSafeMinGWPath(toolDirectory) + "/உள்ளடக்கம்"; }
std::string NativeBuild::objectFolder() const { return getSafeMinGWPath(toolDirectory) + "/திரட்டு"; }
std::string NativeBuild::diagnosticsSource() const { return toolDirectory + "/src/error_handler.cpp"; }
std::string NativeBuild::diagnosticsObject() const { return objectFolder() + "/error_handler_native_windows.o"; }
std::string NativeBuild::prebuiltHeader() const { return objectFolder() + "/kela_headers.h"; }
std::string NativeBuild::prebuiltPrelude() const { return objectFolder() + "/kela_prelude.o"; }
std::string NativeBuild::prebuiltSharedPrelude() const { return objectFolder() + "/kela_prelude.h"; }
// The program of this run: a second copy of the tool building at the same
// time writes and runs a program of its own.
std::string NativeBuild::temporaryExecutable() const {
    return cacheDirectory + "/ulvex_temp_app." + std::to_string(processId());
}
// <cache>/குறியீடு_செயலி
std::string NativeBuild::finalExecutable() const { return cacheDirectory + "/" + kExecutableName; }
std::string NativeBuild::shelfFolder() const { return cacheDirectory + "/நிரல்கள்"; }

std::vector<std::string> objectCompileCommand(const NativeBuild& build, const std::string& output) {
    return {"g++", "-c", build.diagnosticsSource(), "-o", output, "-std=c++17", "-I" + build.includeFolder()};
}

static std::string fileText(const std::string& path) {
    std::ifstream file(fs::u8path(path), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

static bool fileHolds(const std::string& path, std::string_view text) { return fileText(path) == text; }

bool precompiledHeaderIsCurrent(const std::string& header, const std::string& compiled, std::string_view text) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(compiled), error) && fileHolds(header + ".fingerprint", text) &&
           fileHolds(header, text);
}

bool prebuiltHeaderIsCurrent(const NativeBuild& build) {
    return precompiledHeaderIsCurrent(build.prebuiltHeader(), build.prebuiltHeader() + ".gch");
}

bool preludeObjectIsCurrent(const std::string& object) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(object), error) && fileHolds(object + ".fingerprint", preludeText());
}

bool prebuiltPreludeIsCurrent(const NativeBuild& build) { return preludeObjectIsCurrent(build.prebuiltPrelude()); }

bool prebuiltSharedPreludeIsCurrent(const NativeBuild& build) {
    const std::string header = build.prebuiltSharedPrelude();
    return prebuiltPreludeIsCurrent(build) && precompiledHeaderIsCurrent(header, header + ".gch", preludeSharedText());
}

std::vector<std::string> buildCommand(const NativeBuild& build) {
    return buildCommand(build, build.generatedFile, {});
}

std::vector<std::string> buildCommand(const NativeBuild& build, const std::string& unit,
                                      const std::vector<std::string>& objects) {
    std::string include = build.includeFolder();
    std::vector<std::string> command = {"g++"};
    // The unit includes the same text again; its guards make that free.
    if (prebuiltSharedPreludeIsCurrent(build)) {
        command.insert(command.end(), {"-include", build.prebuiltSharedPrelude()});
    } else if (prebuiltHeaderIsCurrent(build)) {
        command.insert(command.end(), {"-include", build.prebuiltHeader()});
    }
    // The object comes first: its variables are initialised before the
    // program's, as they are when the prelude heads the unit.
    if (prebuiltPreludeIsCurrent(build)) {
        command.insert(command.end(), {"-DKELA_PRELUDE_PREBUILT", build.prebuiltPrelude()});
    }
    command.insert(command.end(), std::begin(kCompilerMemory), std::end(kCompilerMemory));
    command.push_back(getSafeMinGWPath(unit));
    command.insert(command.end(), objects.begin(), objects.end());
    command.insert(command.end(), {build.diagnosticsObject(), "-o", build.temporaryExecutable(), "-std=c++17",
                                   kProgramOptimisation, "-I" + include, "-I" + include + "/nanovg", "-static",
                                   "-static-libstdc++", "-static-libgcc", "-lm", "-lpthread"});
    if (hasFastLinker()) command.push_back(kFastLinker);
    return command;
}

bool hasFastLinker() {
    const char* path = std::getenv("PATH");
    return !findOnSearchPath("ld.mold", path ? path : "").empty();
}

std::vector<std::string> pieceCommand(const NativeBuild& build, const std::string& piece, const std::string& object) {
    std::string include = build.includeFolder();
    std::vector<std::string> command = {"g++"};
    if (prebuiltHeaderIsCurrent(build)) command.insert(command.end(), {"-include", build.prebuiltHeader()});
    // Declarations only: the prelude's definitions are in its object, the
    // program's own values (its file name, say) in the rest of the unit.
    command.insert(command.end(), std::begin(kCompilerMemory), std::end(kCompilerMemory));
    command.insert(command.end(), {"-DKELA_PRELUDE_PREBUILT", "-DKELA_PRELUDE_OBJECT", "-c", getSafeMinGWPath(piece), "-o", object,
                                   "-std=c++17", kProgramOptimisation, "-I" + include, "-I" + include + "/nanovg"});
    return command;
}

std::string nativeBuildName(const NativeBuild& build) {
    std::vector<std::string> command = commandWithout(
        buildCommand(build), {{getSafeMinGWPath(build.generatedFile), "UNIT"}, {build.temporaryExecutable(), "OUT"}});
    BuildStamp stamp;
    stamp.add(fileText(build.generatedFile));
    for (const std::string& argument : command) stamp.add(argument);
    stamp.addProgram(command.front());
    if (hasFastLinker()) stamp.addProgram("ld.mold");
    // The prebuilt parts: the line names them only while they are current.
    for (const std::string& file : {build.prebuiltHeader() + ".gch", build.prebuiltSharedPrelude() + ".gch",
                                     build.prebuiltPrelude(), build.diagnosticsObject()})
        stamp.addFile(file);
    stamp.addTree(build.includeFolder());
    stamp.addEnvironment(kCompilerSettings);
    return stamp.name();
}

namespace {

// The files of a unit built in pieces, all named for this run and removed
// with it.
struct PieceFiles {
    std::string rest;
    std::vector<std::string> sources;
    std::vector<std::string> objects;

    PieceFiles() = default;
    PieceFiles(const PieceFiles&) = delete;
    PieceFiles& operator=(const PieceFiles&) = delete;
    ~PieceFiles() {
        if (!rest.empty()) removeFile(rest);
        for (const std::string& file : sources) removeFile(file);
        for (const std::string& file : objects) removeFile(file);
    }
};

// A large unit cut into pieces and written beside it; false when it is
// built whole: it is small, the prelude is not prebuilt (each piece would
// define it again), or a file could not be written.
bool writePieces(const NativeBuild& build, PieceFiles& files) {
    if (!prebuiltPreludeIsCurrent(build)) return false;
    std::ifstream file(fs::u8path(build.generatedFile), std::ios::binary);
    const std::string unit((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    UnitPieces pieces;
    if (!file || !cutIntoPieces(unit, build.pieceBytes, pieces)) return false;
    const std::string stem = build.cacheDirectory + "/ulvex_piece." + std::to_string(processId()) + ".";
    for (std::size_t i = 0; i < pieces.pieces.size(); ++i) {
        files.sources.push_back(stem + std::to_string(i + 1) + ".cpp");
        files.objects.push_back(stem + std::to_string(i + 1) + ".o");
        if (!writeGeneratedFile(files.sources.back(), pieces.pieces[i])) return false;
    }
    files.rest = build.cacheDirectory + "/ulvex_rest." + std::to_string(processId()) + ".cpp";
    return writeGeneratedFile(files.rest, pieces.rest);
}

// The link, which writes the largest file, with what g++ says kept.
int link(const NativeBuild& build, const std::vector<std::string>& command, std::string& errors) {
    CommandOptions options;
    options.environment = compilerEnvironment(build.cacheDirectory);
    options.errorText = &errors;
    return run_command(command, options);
}

// Compiles the pieces side by side, on as many cores as there are; then
// the rest of the unit, linked with them.
int compileInPieces(const NativeBuild& build, const PieceFiles& files, std::string& errors) {
    std::vector<std::vector<std::string>> commands;
    for (std::size_t i = 0; i < files.sources.size(); ++i) {
        commands.push_back(pieceCommand(build, files.sources[i], files.objects[i]));
    }
    for (int status : run_commands(commands, usableCores(), compilerEnvironment(build.cacheDirectory))) {
        if (status != 0) return status;
    }
    return link(build, buildCommand(build, files.rest, files.objects), errors);
}

int compileProgram(const NativeBuild& build, std::string& errors) {
    CompilerTemporaries temporaries(build.cacheDirectory);
    PieceFiles files;
    if (writePieces(build, files)) return compileInPieces(build, files, errors);
    return link(build, buildCommand(build), errors);
}

}  // namespace

bool diagnosticsObjectIsCurrent(const NativeBuild& build) {
    std::error_code objectError, sourceError;
    auto object = fs::last_write_time(fs::u8path(build.diagnosticsObject()), objectError);
    if (objectError) return false;
    auto source = fs::last_write_time(fs::u8path(build.diagnosticsSource()), sourceError);
    // Without its source the object cannot be remade; use what is there.
    return sourceError || source <= object;
}

bool ensureDiagnosticsObject(const NativeBuild& build) {
    if (diagnosticsObjectIsCurrent(build)) return true;
    std::cerr << kObjectFileLine << std::flush;
    std::string object = build.diagnosticsObject();
    std::string partial = object + "." + std::to_string(processId()) + ".part";
    std::error_code error;
    CompilerTemporaries temporaries(build.cacheDirectory);
    CommandOptions options;
    options.environment = compilerEnvironment(build.cacheDirectory);
    if (run_command(objectCompileCommand(build, partial), options) == 0) {
        fs::rename(fs::u8path(partial), fs::u8path(object), error);
        if (!error) return true;
    }
    fs::remove(fs::u8path(partial), error);
    return false;
}

bool nativeProgramIsKept(const NativeBuild& build) {
    // A stale diagnostics object is compiled first, which changes the name.
    return diagnosticsObjectIsCurrent(build) &&
           BuildShelf(build.shelfFolder(), kKeptPrograms).holds(nativeBuildName(build));
}

// The program's code is blamed only when the disk was not what failed.
static BuildResult compileFailed(const NativeBuild& build, const std::string& errors) {
    if (tellsOfAFullDisk(errors)) std::cerr << diskFullLine(build.temporaryExecutable()) << "\n" << std::flush;
    else std::cerr << kCompileFailed << "\n" << std::flush;
    return BuildResult();
}

// The program of this run made, or taken from the shelf unless `build
// anew`; false after the red failure line.
static bool makeProgram(const NativeBuild& build, bool anew, bool& taken) {
    BuildShelf shelf(build.shelfFolder(), kKeptPrograms);
    std::string name = nativeBuildName(build), program = build.temporaryExecutable();
    if (anew) shelf.drop(name);
    taken = !anew && shelf.take(name, {{kExecutableName, program}}, true);
    if (taken) return true;
    std::string errors;
    if (compileProgram(build, errors) != 0) {
        compileFailed(build, errors);
        return false;
    }
    shelf.put(name, {{program, kExecutableName}}, true);
    return true;
}

// Puts a copy of this run's program at the fixed name and runs this run's
// own, which no other run can replace. On failure the old program stays in
// place, and running it would pass off stale code as the new build. The
// user may change the copy; the kept build is not a second name of it.
static BuildResult publishAndRun(const NativeBuild& build, int* startError) {
    std::string program = build.temporaryExecutable(), error;
    if (!publishFile(program, build.finalExecutable(), error, false)) {
        std::cerr << kCannotWriteBefore << build.finalExecutable() << kCannotWriteAfter << " (" << error << ")"
                  << std::endl;
        removeFile(program);
        return BuildResult();
    }
    BuildResult result;
    result.compiled = true;
    CommandOptions options;
    options.startError = startError;
    result.programStatus = run_command({program}, options);
    removeFile(program);
    return result;
}

BuildResult buildNativeApp(const NativeBuild& build) {
    // The object's own compile is not judged here: when it failed, the build
    // below lacks the object and fails with the compiler's messages and the
    // red line, and an older object that could not be remade is still linked.
    ensureDiagnosticsObject(build);
    bool taken = false;
    if (!makeProgram(build, false, taken)) return BuildResult();
    int startError = 0;
    BuildResult result = publishAndRun(build, taken ? &startError : nullptr);
    // A kept program that does not start (its mode changed, say) is built
    // again once; one just built that does not start is reported.
    if (startError == 0) return result;
    if (!makeProgram(build, true, taken)) return BuildResult();
    return publishAndRun(build, nullptr);
}
