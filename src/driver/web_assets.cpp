#include "driver/web_assets.h"

#include <filesystem>
#include <system_error>

#include "pages/named_files.h"
#include "parser/ast_web.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const char* const kAssetsFolder = "assets";
const char* const kPreloadedEndings[] = {".png", ".jpg", ".jpeg", ".gif", ".svg", ".mp4",
                                         ".ttf", ".otf", ".woff", ".woff2"};

const WidgetNode* headerOf(const Statement* statement) {
    auto* app = dynamic_cast<const WebAppNode*>(statement);
    return app ? dynamic_cast<const WidgetNode*>(app->header.get()) : nullptr;
}

// Endings in any case: a picture named "A.PNG" or "B.GIF" is drawn from the
// program's file system as much as one in small letters.
bool preloadedByEnding(const std::string& path) {
    std::string lower = path;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (const char* ending : kPreloadedEndings) {
        if (hasEnding(lower, ending)) return true;
    }
    return false;
}

bool existsIn(const std::string& folder, const std::string& path) {
    std::error_code error;
    return fs::exists(fs::u8path(folder) / fs::u8path(path), error);
}

bool isFileIn(const std::string& folder, const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(folder) / fs::u8path(path), error);
}

// em++'s packager refuses a preload that carries no file ("Nothing to do!"),
// so a folder of empty folders is as good as none.
bool holdsAFile(const fs::path& folder) {
    std::error_code error;
    if (fs::is_regular_file(folder, error)) return true;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->is_regular_file(error)) return true;
    }
    return false;
}

// em++ reads "a@b" as "a, placed at b"; "@@" is a literal '@'.
std::string preloadPath(const std::string& path) {
    std::string escaped;
    for (char c : path) {
        escaped += c;
        if (c == '@') escaped += '@';
    }
    return escaped;
}

}  // namespace

std::string extractHeaderProperty(const Program& program, std::string key) {
    for (const auto& statement : program.statements) {
        const WidgetNode* header = headerOf(statement.get());
        if (!header) continue;
        auto entry = header->properties.find(key);
        if (entry == header->properties.end()) continue;
        if (auto* text = dynamic_cast<const StringLiteral*>(entry->second.get())) return text->value;
        if (auto* colour = dynamic_cast<const ColorExpression*>(entry->second.get()))
            return colour->isHex ? colour->hexValue : colour->colorName;
    }
    return "";
}

void collectImagePaths(const Statement* statement, std::set<std::string>& paths) {
    for (const NamedFile& file : namedFiles(statement)) {
        if (file.use != FileUse::BackgroundPicture && file.use != FileUse::BackgroundVideo) paths.insert(file.path);
    }
}

void collectBackgroundPaths(const Program& program, std::set<std::string>& pictures,
                            std::set<std::string>& videos) {
    for (const auto& statement : program.statements) {
        if (!headerOf(statement.get())) continue;
        for (const NamedFile& file : namedFiles(statement.get())) {
            if (file.use == FileUse::BackgroundPicture) pictures.insert(file.path);
            if (file.use == FileUse::BackgroundVideo) videos.insert(file.path);
        }
    }
}

PreloadList preloadList(const Program& program, const std::string& workingFolder) {
    std::set<std::string> named, backgrounds, videos;
    for (const auto& statement : program.statements) collectImagePaths(statement.get(), named);
    collectBackgroundPaths(program, backgrounds, videos);

    PreloadList list;
    bool hasAssets = holdsAFile(fs::u8path(workingFolder) / kAssetsFolder);
    if (hasAssets) list.arguments = {"--preload-file", kAssetsFolder};
    std::set<std::string> files;
    for (const std::string& path : named) {
        if (preloadedByEnding(path)) files.insert(path);
    }
    files.insert(backgrounds.begin(), backgrounds.end());
    for (const std::string& video : videos) {
        if (existsIn(workingFolder, video)) files.insert(video);
        else list.missingVideos.push_back(video);
    }
    for (const auto& statement : program.statements) {
        for (const NamedFile& file : namedFiles(statement.get())) {
            if (file.use == FileUse::Picture && !file.path.empty() && !isFileIn(workingFolder, file.path))
                list.missingPictures.push_back({file.path, file.line});
        }
    }
    for (const std::string& path : files) {
        // The folder carries its own files already.
        if (hasAssets && path.rfind(std::string(kAssetsFolder) + "/", 0) == 0) continue;
        if (path.empty() || !existsIn(workingFolder, path)) continue;
        list.arguments.push_back("--preload-file");
        list.arguments.push_back(preloadPath(path));
    }
    return list;
}
