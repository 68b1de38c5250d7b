#include "driver/wasm_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace {

// A refusal prints its reason alone, not a stack of this script.
const char* const kCompileScript =
    "try { new WebAssembly.Module(require('fs').readFileSync(process.argv[1])); }"
    " catch (e) { console.log(String(e)); process.exit(1); }";

// What a program's size can push towards V8's limits, at a fifth or less of
// each: locals of one function (50,000), the bytes of one function body
// (7,654,321) and the count of functions (1,000,000). em++'s other counts
// (types, globals, tables, memory, segments) stay small whatever the program.
const std::uint64_t kEasyLocals = 10000;
const std::uint64_t kEasyBodyBytes = 1 << 20;
const std::uint64_t kEasyFunctions = 100000;

std::string findNode(const std::string& searchPath) {
    std::string node = findOnSearchPath("node", searchPath);
    return node.empty() ? findOnSearchPath("nodejs", searchPath) : node;
}

std::string readAll(const std::string& path) {
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Reads the bytes of a module in order; any read past the end, or a number
// longer than its encoding allows, makes it fail for good.
class Reader {
public:
    Reader(const std::string& bytes, std::size_t begin, std::size_t end) : bytes(bytes), at(begin), end(end) {}
    bool failed() const { return broken; }
    bool done() const { return at >= end; }
    std::size_t position() const { return at; }
    std::uint8_t byte() {
        if (at >= end) broken = true;
        return broken ? 0 : static_cast<std::uint8_t>(bytes[at++]);
    }
    std::uint64_t number() {  // unsigned LEB128 of at most 32 bits
        std::uint64_t value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & 0x7f) << shift;
            if (!(next & 0x80)) return value;
        }
        broken = true;
        return 0;
    }
    // Skips `count` bytes; false past the end.
    bool skip(std::uint64_t count) {
        if (broken || count > end - at) broken = true;
        else at += count;
        return !broken;
    }

private:
    const std::string& bytes;
    std::size_t at;
    std::size_t end;
    bool broken = false;
};

// Whether each function body of the code section between `begin` and `end`
// stays well inside V8's limits.
bool easyCode(const std::string& bytes, std::size_t begin, std::size_t end) {
    Reader code(bytes, begin, end);
    const std::uint64_t functions = code.number();
    if (code.failed() || functions > kEasyFunctions) return false;
    for (std::uint64_t f = 0; f < functions; ++f) {
        const std::uint64_t size = code.number();
        if (code.failed() || size > kEasyBodyBytes || size > end - code.position()) return false;
        Reader body(bytes, code.position(), code.position() + size);
        std::uint64_t locals = 0;
        for (std::uint64_t groups = body.number(); groups > 0 && !body.failed(); --groups) {
            locals += body.number();
            body.byte();  // the type
            if (locals > kEasyLocals) return false;
        }
        if (body.failed() || !code.skip(size)) return false;
    }
    return code.done();
}

// A well-formed module whose functions stay well inside V8's limits: what
// em++ makes of every program but a very large one. Anything else is left
// to the engine.
bool plainlyLoadable(const std::string& bytes) {
    if (bytes.compare(0, 8, std::string("\0asm\1\0\0\0", 8)) != 0) return false;
    Reader module(bytes, 8, bytes.size());
    while (!module.done()) {
        const std::uint8_t id = module.byte();
        const std::uint64_t size = module.number();
        const std::size_t begin = module.position();
        if (!module.skip(size)) return false;
        if (id == 10 && !easyCode(bytes, begin, begin + size)) return false;
    }
    return !module.failed();
}

}  // namespace

std::string wasmLoadProblem(const std::string& wasmPath, const std::string& searchPath,
                            const std::string& scratchFile) {
    if (plainlyLoadable(readAll(wasmPath))) return "";
    const std::string node = findNode(searchPath);
    if (node.empty()) return "";
    CommandOptions options;
    options.outputFile = scratchFile;
    const int status = run_command({node, "-e", kCompileScript, wasmPath}, options);
    std::string said = readAll(scratchFile);
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::u8path(scratchFile), ignored);
    if (status == 0) return "";
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
    return said.empty() ? node + " ended with status " + std::to_string(status) : said;
}
