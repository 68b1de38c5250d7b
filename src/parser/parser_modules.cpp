// Imports: "நூஇறக்கி" and a string name another source file, which is lexed
// and parsed once per compilation; its tables merge into the importer's and
// its statements go in front of the program's own.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include "lexer/lexer.h"
#include "parser/parser.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isReadableFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(fs::u8path(path), error)) return false;
    std::ifstream probe(fs::u8path(path), std::ios::binary);
    return probe.good();
}

// One key per file, however the import spelled its path.
std::string canonicalKey(const std::string& path) {
    std::error_code error;
    fs::path canonical = fs::weakly_canonical(fs::u8path(path), error);
    if (error) canonical = fs::absolute(fs::u8path(path), error);
    return canonical.lexically_normal().u8string();
}

std::string readModuleText(const std::string& path) {
    std::ifstream in(fs::u8path(path), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The module's own error boxes show its lines without a carriage return.
    return normaliseLineEnds(text);
}

// Where a module named `name` is read from, or empty when it is nowhere:
// beside the importing file first, so that a program run from another folder
// takes its own modules and not a file of the same name that happens to lie
// in the working folder (anyone's, in a shared one); then the working folder
// and the library folder.
std::string findModule(const std::string& importer, const std::string& name) {
    std::vector<std::string> places;
    const std::string folder = fs::u8path(importer).parent_path().u8string();
    if (!folder.empty() && !fs::u8path(name).is_absolute()) places.push_back(folder + "/" + name);
    places.push_back(name);
    const std::string library = moduleLibraryDirectory();
    if (!library.empty()) places.push_back(library + "/" + name);
    for (const std::string& place : places) {
        if (isReadableFile(place)) return place;
    }
    return "";
}

// Entries the importer already has keep their value.
template <typename Table>
void mergeMissing(Table& into, const Table& from) {
    for (const auto& entry : from) into.insert(entry);
}

}  // namespace

std::string normaliseModuleName(const std::string& text) {
    std::string name = text == "வலைதளம்" ? "தொகுப்புகள்/வலைதளம்/வலைதளம்.உல்வெ" : text;
    if (!endsWith(name, ".ulvex") && !endsWith(name, ".உல்வெ")) name += ".உல்வெ";
    return name;
}

std::string moduleLibraryDirectory() {
    return Parser::libraryDirectory.empty() ? getAppDirectory() : Parser::libraryDirectory;
}

// The file being parsed is loaded already: a module that imports it back must
// not load it a second time.
void Parser::registerOwnFile() {
    if (!fileName.empty() && isReadableFile(fileName)) importedFiles.insert(canonicalKey(fileName));
}

StatementPtr Parser::parseImportStatement() {
    int line = advance().line;
    if (!check(TokenType::STRING)) பிழை("கெல-281", peek().line);
    std::string name = normaliseModuleName(advance().value);

    const std::string path = findModule(fileName, name);
    if (path.empty()) பிழை("கெல-281", line);
    std::string key = canonicalKey(path);
    if (importedFiles.count(key) != 0) return nullptr;
    importedFiles.insert(key);

    std::string text = readModuleText(path);
    Lexer lexer(text, path);
    Parser module(lexer.tokenize(), text, path);
    module.importedFiles = importedFiles;
    module.nestingDepth = nestingDepth;  // a chain of imports nests too
    module.importChain = importChain;
    module.importChain.push_back(fileName);
    Program program = module.parse();

    mergeMissing(functionSignatures, module.functionSignatures);
    mergeMissing(structs, module.structs);
    mergeMissing(abstractStructs, module.abstractStructs);
    mergeMissing(enums, module.enums);
    auto moduleSource = std::make_shared<const std::string>(text);
    for (StatementPtr& statement : program.statements) {
        auto nested = program.origins.find(statement.get());
        importedOrigins[statement.get()] =
            nested != program.origins.end() ? nested->second : SourceOrigin{path, moduleSource};
        importedStatements.push_back(std::move(statement));
    }
    importedFiles = std::move(module.importedFiles);
    return nullptr;
}
