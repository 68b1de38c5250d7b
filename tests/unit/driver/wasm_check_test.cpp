#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "driver/wasm_check.h"
#include "platform/platform.h"
#include "wasm_bytes.h"

namespace fs = std::filesystem;

namespace {

// A module of one function `() -> ()` that declares `locals` i32 locals and
// does nothing: what em++ makes of a page whose drawing is one function.
std::string moduleWithLocals(unsigned locals) {
    const std::string type = section(1, std::string("\1\x60\0\0", 4));
    const std::string function = section(3, std::string("\1\0", 2));
    const std::string body = std::string("\1") + leb128(locals) + "\x7f" + "\x0b";
    const std::string code = section(10, "\1" + leb128(body.size()) + body);
    return kHeader + type + function + code;
}

// A module of one function whose type takes `parameters` i32 values.
std::string moduleWithParameters(unsigned parameters) {
    const std::string type = section(1, "\1\x60" + leb128(parameters) + std::string(parameters, '\x7f') + '\0');
    const std::string function = section(3, std::string("\1\0", 2));
    const std::string code = section(10, std::string("\1\2\0\x0b", 4));
    return kHeader + type + function + code;
}

// A module of one memory of `pages` pages at first, or one table of
// `entries` function references.
std::string moduleWithMemory(unsigned pages) { return kHeader + section(5, std::string("\1\0", 2) + leb128(pages)); }
std::string moduleWithTable(unsigned entries) { return kHeader + section(4, std::string("\1\x70\0", 3) + leb128(entries)); }

std::string searchPath() {
    const char* path = std::getenv("PATH");
    return path ? path : "";
}

}  // namespace

// V8 compiles a function of up to 50,000 locals; em++ does not stop at it.
TEST(WasmCheck, NodeRefusesWhatABrowserRefuses) {
    if (findOnSearchPath("node", searchPath()).empty() && findOnSearchPath("nodejs", searchPath()).empty())
        GTEST_SKIP() << "no node on the search path";
    const fs::path folder = fs::path(testing::TempDir()) / ("wasm-check-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const struct {
        const char* name;
        std::string bytes;
        const char* problem;  // a part of what the engine says; "" when it loads
    } cases[] = {
        {"an empty module", kHeader, ""},
        {"50,000 locals", moduleWithLocals(50000), ""},
        {"50,001 locals", moduleWithLocals(50001), "local count too large"},
        {"a type of 1,000 parameters", moduleWithParameters(1000), ""},
        {"a type of 1,001 parameters", moduleWithParameters(1001), "param count of 1001 exceeds internal limit of 1000"},
        {"a memory of 65,536 pages", moduleWithMemory(65536), ""},
        {"a memory of 65,537 pages", moduleWithMemory(65537), "65536"},
        {"no module at all", "wasm\n", "CompileError"},
    };
    for (const auto& c : cases) {
        const fs::path wasm = folder / "index.wasm";
        std::ofstream(wasm, std::ios::binary) << c.bytes;
        const fs::path scratch = folder / "check.log";
        const std::string problem = wasmLoadProblem(wasm.string(), searchPath(), scratch.string());
        if (*c.problem == '\0') EXPECT_EQ(problem, "") << c.name;
        else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.name << ": " << problem;
        EXPECT_FALSE(fs::exists(scratch)) << c.name;
    }
    fs::remove_all(folder);
}

// Node is asked only about a module that is not plainly within the limits: a
// stand-in node on the search path says when it was.
TEST(WasmCheck, NodeIsAskedOnlyNearALimitOrAboutAStrangeModule) {
    const fs::path folder = fs::path(testing::TempDir()) / ("wasm-ask-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path node = folder / "node";
    std::ofstream(node) << "#!/bin/sh\necho asked\nexit 1\n";
    fs::permissions(node, fs::perms::owner_all);
    const struct {
        const char* name;
        std::string bytes;
        bool asked;
    } cases[] = {
        {"an empty module", kHeader, false},
        {"a function of 10,000 locals", moduleWithLocals(10000), false},
        {"a function of 10,001 locals", moduleWithLocals(10001), true},
        {"a type of 200 parameters", moduleWithParameters(200), false},
        {"a type of 201 parameters", moduleWithParameters(201), true},
        {"a memory of 13,107 pages", moduleWithMemory(13107), false},
        {"a memory of 13,108 pages", moduleWithMemory(13108), true},
        {"a table of 2,000,000 entries", moduleWithTable(2000000), false},
        {"a table of 2,000,001 entries", moduleWithTable(2000001), true},
        {"a section of an unknown kind", kHeader + section(14, "\0"), true},
        {"a module cut short", moduleWithLocals(3).substr(0, 20), true},
        {"a code section longer than the file", kHeader + std::string("\x0a\x7f\x01", 3), true},
        {"another version", std::string("\0asm\2\0\0\0", 8), true},
    };
    for (const auto& c : cases) {
        const fs::path wasm = folder / "index.wasm";
        std::ofstream(wasm, std::ios::binary) << c.bytes;
        const std::string problem = wasmLoadProblem(wasm.string(), folder.string(), (folder / "check.log").string());
        EXPECT_EQ(problem, c.asked ? "asked" : "") << c.name;
    }
    fs::remove_all(folder);
}
