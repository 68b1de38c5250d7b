#include "driver/web_assets.h"

#include <filesystem>
#include <system_error>

#include "generator/translation_text.h"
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

const StringLiteral* stringProperty(const WidgetNode& widget, const std::string& key) {
    auto entry = widget.properties.find(key);
    if (entry == widget.properties.end()) return nullptr;
    return dynamic_cast<const StringLiteral*>(entry->second.get());
}

// The path as the program opens it: the text the literal means.
void addString(const WidgetNode& widget, const std::string& key, std::set<std::string>& paths) {
    if (const StringLiteral* literal = stringProperty(widget, key)) paths.insert(decodeTextLiteral(literal->value));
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
    if (!statement) return;
    if (auto* app = dynamic_cast<const WebAppNode*>(statement)) {
        collectImagePaths(app->header.get(), paths);
        collectImagePaths(app->body.get(), paths);
        return;
    }
    auto* widget = dynamic_cast<const WidgetNode*>(statement);
    if (!widget) return;
    if (widget->kind == "படம்") addString(*widget, "பாதை", paths);
    addString(*widget, "சின்னம்", paths);
    if (widget->kind == "தேடல்_பட்டை" || widget->kind == "தேடுபொறி") {
        addString(*widget, "தேடல்_படம்", paths);
        addString(*widget, "அழி_படம்", paths);
    }
    if (!widget->textStyle.fontPath.empty()) paths.insert(decodeTextLiteral(widget->textStyle.fontPath));
    for (const auto& child : widget->children) collectImagePaths(child.get(), paths);
    // A widget given as a property's value (a list tile's leading picture,
    // say) is drawn like a child and needs its files as much.
    for (const auto& property : widget->properties) {
        if (const WidgetNode* inner = widgetOf(property.second.get())) collectImagePaths(inner, paths);
    }
}

void collectBackgroundPaths(const Program& program, std::set<std::string>& pictures,
                            std::set<std::string>& videos) {
    for (const auto& statement : program.statements) {
        if (const WidgetNode* header = headerOf(statement.get())) {
            addString(*header, "பின்னணிபடம்", pictures);
            addString(*header, "பின்னணிகாணொளி", videos);
        }
    }
}

PreloadList preloadList(const Program& program, const std::string& workingFolder) {
    std::set<std::string> named, backgrounds, videos;
    for (const auto& statement : program.statements) collectImagePaths(statement.get(), named);
    collectBackgroundPaths(program, backgrounds, videos);

    PreloadList list;
    bool hasAssets = existsIn(workingFolder, kAssetsFolder);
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
    for (const std::string& path : files) {
        // The folder carries its own files already.
        if (hasAssets && path.rfind(std::string(kAssetsFolder) + "/", 0) == 0) continue;
        if (path.empty() || !existsIn(workingFolder, path)) continue;
        list.arguments.push_back("--preload-file");
        list.arguments.push_back(preloadPath(path));
    }
    return list;
}
