#include "driver/wasm_check.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace {

// A refusal prints its reason alone, not a stack of this script.
const char* const kCompileScript =
    "try { new WebAssembly.Module(require('fs').readFileSync(process.argv[1])); }"
    " catch (e) { console.log(String(e)); process.exit(1); }";

std::string findNode(const std::string& searchPath) {
    std::string node = findOnSearchPath("node", searchPath);
    return node.empty() ? findOnSearchPath("nodejs", searchPath) : node;
}

std::string readAll(const std::string& path) {
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

std::string wasmLoadProblem(const std::string& wasmPath, const std::string& searchPath,
                            const std::string& scratchFile) {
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
