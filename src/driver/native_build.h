// Building the generated translation unit into a native program with g++
// and running it in the same console.
#ifndef KELA_DRIVER_NATIVE_BUILD_H
#define KELA_DRIVER_NATIVE_BUILD_H

#include <string>
#include <string_view>
#include <vector>

#include "driver/unit_pieces.h"
#include "runtime/prelude_text.h"
#include "platform/platform.h"

class NativeBuild {
public:
    std::string generatedFile;   // the translation unit to build
    std::string cacheDirectory;  // receives the executable
    std::string toolDirectory;   // holds src/, உள்ளடக்கம்/ and திரட்டு/
    // A unit with more of main than two pieces of this size is compiled in
    // pieces, side by side (driver/unit_pieces.h).
    std::size_t pieceBytes = kPieceBytes;

    NativeBuild(const std::string& generatedFile, const std::string& cacheDirectory,
                const std::string& toolDirectory = getAppDirectory());

    std::string includeFolder() const;
    std::string objectFolder() const;
    std::string diagnosticsSource() const;
    std::string diagnosticsObject() const;
    std::string prebuiltHeader() const;   // its .gch and .fingerprint lie beside it
    std::string prebuiltPrelude() const;  // the prelude's definitions; a .fingerprint beside it
    std::string prebuiltSharedPrelude() const;  // its shared part; .gch and .fingerprint beside it
    std::string temporaryExecutable() const;
    std::string finalExecutable() const;
    std::string shelfFolder() const;  // the programs built lately (driver/build_shelf.h)
};

// How many built programs the cache keeps: a user's few programs in turn,
// each a static program of a few megabytes.
inline constexpr std::size_t kKeptPrograms = 8;

class BuildResult {
public:
    bool compiled = false;  // false after the red failure line
    int programStatus = 0;  // the program's exit status when it ran
};

// The compile of the diagnostics module into `output`.
std::vector<std::string> objectCompileCommand(const NativeBuild& build, const std::string& output);

// The compile and link of the whole program into the temporary executable;
// it starts from the precompiled standard headers while they are current,
// and compiles only the program's own part of the unit, linked with the
// prebuilt prelude object, while that is current. With both the object and
// the precompiled shared prelude current, it starts from the latter instead:
// the unit's copy of the shared part is then skipped.
std::vector<std::string> buildCommand(const NativeBuild& build);
// The same for another unit, linked with these objects too.
std::vector<std::string> buildCommand(const NativeBuild& build, const std::string& unit,
                                      const std::vector<std::string>& objects);

// mold links a static program in a fraction of ld's time (bench/README.md);
// without it on the search path, g++ links with its own linker.
inline const char* const kFastLinker = "-fuse-ld=mold";
bool hasFastLinker();

// The compile of one piece of a large unit (driver/unit_pieces.h) into an
// object, against the precompiled headers and the prebuilt prelude.
std::vector<std::string> pieceCommand(const NativeBuild& build, const std::string& piece, const std::string& object);

// The name of what the build line would make of the unit: its text, the
// line itself (its own files aside), the compiler it runs and every file
// the line reads besides the unit (the prebuilt parts, the headers). A
// program kept under this name is what building would make now.
std::string nativeBuildName(const NativeBuild& build);

// What the environment tells g++ besides its arguments (where to look for
// headers, libraries and its own parts): a build made under other settings
// is another build.
inline const std::vector<std::string> kCompilerSettings = {"CPATH",        "CPLUS_INCLUDE_PATH", "C_INCLUDE_PATH",
                                                           "LIBRARY_PATH", "GCC_EXEC_PREFIX",    "COMPILER_PATH"};

// The optimisation of the user's program, chosen by measurement (bench/README.md).
// The precompiled standard headers are made with the same level
// (cmake/prelude_headers.cmake): g++ passes a .gch over otherwise.
inline const char* const kProgramOptimisation = "-Og";

// g++ collects its garbage sooner than it does by default (a heap of 128 MB,
// then twice the size left after each collection): a large program's compile
// peaks about a quarter lower, in the same time (bench/README.md).
inline const char* const kCompilerMemory[] = {"--param", "ggc-min-expand=30", "--param", "ggc-min-heapsize=65536"};

// The tool folder's precompiled header is there and was made from the
// standard headers of the prelude this tool writes: the header and its
// fingerprint both hold exactly that text. A missing or stale part means the
// unit is built on its own, as it stands.
bool prebuiltHeaderIsCurrent(const NativeBuild& build);

// The same for any compiler's precompiled header: `compiled` is there, and
// `header` and its fingerprint both hold `text` (by default the prelude's
// standard headers).
bool precompiledHeaderIsCurrent(const std::string& header, const std::string& compiled,
                                std::string_view text = preludeHeadersText());

// A prelude object (g++'s or em++'s) is there and was compiled from the very
// prelude this tool writes: the fingerprint beside it holds exactly that text.
bool preludeObjectIsCurrent(const std::string& object);

// The tool folder's g++ prelude object is current.
bool prebuiltPreludeIsCurrent(const NativeBuild& build);

// The precompiled shared prelude is current: made from the shared part of
// the prelude this tool writes, and the prelude object it was made for (its
// definitions are left out of it) is current too.
bool prebuiltSharedPreludeIsCurrent(const NativeBuild& build);

// The diagnostics object exists and is not older than its source.
bool diagnosticsObjectIsCurrent(const NativeBuild& build);

// Compiles the diagnostics object when it is missing or stale. It is
// compiled under a name of its own and renamed into place only when the
// compile succeeded, so a failed or interrupted compile, or another copy of
// the tool compiling at the same time, never leaves a broken object.
bool ensureDiagnosticsObject(const NativeBuild& build);

// The cache keeps the program that building would make now: the run takes
// it instead of starting the compiler.
bool nativeProgramIsKept(const NativeBuild& build);

// Builds the program, or takes the one built from the same unit and line
// when the cache keeps it, and when that succeeded, runs it and waits for it.
BuildResult buildNativeApp(const NativeBuild& build);

#endif  // KELA_DRIVER_NATIVE_BUILD_H
