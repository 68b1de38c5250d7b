#include "driver/wasm_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "driver/wasm_reader.h"
#include "platform/platform.h"

namespace {

// A refusal prints its reason alone, not a stack of this script.
const char* const kCompileScript =
    "try { new WebAssembly.Module(require('fs').readFileSync(process.argv[1])); }"
    " catch (e) { console.log(String(e)); process.exit(1); }";

// V8's limits, at a fifth or less of each, for what a program's size can
// push towards them: parameters and results of one function type (1,000
// each), locals of one function (50,000), the bytes of one function body
// (7,654,321), the entries of each section (100,000 imports, exports, data
// segments and tables; 1,000,000 types, functions, globals and tags), the
// initial size of a table (10,000,000 entries) and of a memory (65,536
// pages, also the most a memory may declare: em++ declares its own maximum,
// half of it, with ALLOW_MEMORY_GROWTH), and the module (1 GiB).
const std::uint64_t kEasyParameters = 200;
const std::uint64_t kEasyLocals = 10000;
const std::uint64_t kEasyBodyBytes = 1 << 20;
const std::uint64_t kEasyEntries = 20000;
const std::uint64_t kEasyFunctions = 100000;  // also types, globals and tags
const std::uint64_t kEasyTableSize = 2000000;
const std::uint64_t kEasyMemoryPages = 13107;
const std::uint64_t kMemoryPages = 65536;
const std::uint64_t kEasyModuleBytes = 200u << 20;

std::string findNode(const std::string& searchPath) {
    std::string node = findOnSearchPath("node", searchPath);
    return node.empty() ? findOnSearchPath("nodejs", searchPath) : node;
}

std::string readAll(const std::string& path) {
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Whether each function body of the code section between `begin` and `end`
// stays well inside V8's limits.
bool easyCode(const std::string& bytes, std::size_t begin, std::size_t end) {
    WasmReader code(bytes, begin, end);
    const std::uint64_t functions = code.number();
    if (code.failed() || functions > kEasyFunctions) return false;
    for (std::uint64_t f = 0; f < functions; ++f) {
        const std::uint64_t size = code.number();
        if (code.failed() || size > kEasyBodyBytes || size > end - code.position()) return false;
        WasmReader body(bytes, code.position(), code.position() + size);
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

// i32, i64, f32, f64, v128, funcref, externref.
bool plainValueType(std::uint8_t type) { return (type >= 0x7b && type <= 0x7f) || type == 0x70 || type == 0x6f; }

bool referenceType(std::uint8_t type) { return type == 0x70 || type == 0x6f; }

// Whether every function type of the type section has few parameters and
// results, each of a plain value type. Any other form of type (the
// proposals' structs and arrays) is left to the engine.
bool easyTypes(const std::string& bytes, std::size_t begin, std::size_t end) {
    WasmReader types(bytes, begin, end);
    const std::uint64_t count = types.number();
    if (types.failed() || count > kEasyFunctions) return false;
    for (std::uint64_t t = 0; t < count; ++t) {
        if (types.byte() != 0x60) return false;
        for (int list = 0; list < 2; ++list) {  // the parameters, then the results
            const std::uint64_t values = types.number();
            if (types.failed() || values > kEasyParameters) return false;
            for (std::uint64_t v = 0; v < values; ++v) {
                if (!plainValueType(types.byte())) return false;
            }
        }
    }
    return !types.failed() && types.done();
}

// Whether the limits of a table or memory that `reader` is at stay well
// inside `easyInitial`, and its maximum, if any, inside `most`.
bool easyLimits(WasmReader& reader, std::uint64_t easyInitial, std::uint64_t most) {
    const std::uint8_t flags = reader.byte();
    if (flags > 1) return false;  // shared or 64-bit: left to the engine
    if (reader.number() > easyInitial) return false;
    return !(flags & 1) || reader.number() <= most;
}

// Whether every table (or memory) that the section declares is small.
bool easyTables(const std::string& bytes, std::size_t begin, std::size_t end, bool memories) {
    WasmReader section(bytes, begin, end);
    const std::uint64_t count = section.number();
    if (section.failed() || count > kEasyEntries) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (!memories && !referenceType(section.byte())) return false;
        const bool easy = memories ? easyLimits(section, kEasyMemoryPages, kMemoryPages)
                                   : easyLimits(section, kEasyTableSize, UINT32_MAX);
        if (!easy) return false;
    }
    return !section.failed() && section.done();
}

// Whether the imports are few, their names short, and the tables and
// memories among them small.
bool easyImports(const std::string& bytes, std::size_t begin, std::size_t end) {
    WasmReader imports(bytes, begin, end);
    const std::uint64_t count = imports.number();
    if (imports.failed() || count > kEasyEntries) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        for (int name = 0; name < 2; ++name) {  // the module, then the field
            const std::uint64_t length = imports.number();
            if (length > kEasyEntries || !imports.skip(length)) return false;
        }
        const std::uint8_t kind = imports.byte();
        if (kind == 0) imports.number();  // a function: its type
        else if (kind == 1 && !(referenceType(imports.byte()) && easyLimits(imports, kEasyTableSize, UINT32_MAX)))
            return false;
        else if (kind == 2 && !easyLimits(imports, kEasyMemoryPages, kMemoryPages)) return false;
        else if (kind == 3) imports.skip(2);  // a global: its type and mutability
        else if (kind > 3) return false;
    }
    return !imports.failed() && imports.done();
}

// Whether the sections whose entries are only counted here hold few of
// them: exports, globals, functions, element and data segments, tags. An
// element segment's entries are fewer than the section's bytes.
bool easyCount(std::uint8_t id, const std::string& bytes, std::size_t begin, std::size_t end) {
    WasmReader section(bytes, begin, end);
    const std::uint64_t count = section.number();
    if (section.failed()) return false;
    if (id == 9 && end - begin > kEasyTableSize) return false;
    return count <= (id == 3 || id == 6 || id == 13 ? kEasyFunctions : kEasyEntries);
}

// A well-formed module whose every count and size stays well inside V8's
// limits: what em++ makes of every program but a very large one. Anything
// else, a section of a kind not known here among it, is left to the engine.
bool plainlyLoadable(const std::string& bytes) {
    if (bytes.size() > kEasyModuleBytes) return false;
    if (bytes.compare(0, 8, std::string("\0asm\1\0\0\0", 8)) != 0) return false;
    WasmReader module(bytes, 8, bytes.size());
    while (!module.done()) {
        const std::uint8_t id = module.byte();
        const std::uint64_t size = module.number();
        const std::size_t begin = module.position();
        if (!module.skip(size)) return false;
        const std::size_t end = begin + size;
        bool easy = true;
        switch (id) {
            case 0: break;  // a custom section: names, for one
            case 1: easy = easyTypes(bytes, begin, end); break;
            case 2: easy = easyImports(bytes, begin, end); break;
            case 4: easy = easyTables(bytes, begin, end, false); break;
            case 5: easy = easyTables(bytes, begin, end, true); break;
            case 3: case 6: case 7: case 9: case 11: case 13: easy = easyCount(id, bytes, begin, end); break;
            case 8: case 12: break;  // the start function, the count of data segments
            case 10: easy = easyCode(bytes, begin, end); break;
            default: return false;
        }
        if (!easy) return false;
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
