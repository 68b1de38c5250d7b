/*
 * Collects the file paths written as string literals in a web app's or widget's tree, and judges
 * whether such paths stay in the program's folder. namedFiles() starts the walk, addWidget()
 * recurses through children and widgets held as property values, and addLiteral() records one
 * property with its line and use. The path checks are separate and keep no state:
 * leavesProgramFolder() looks at the text alone, while staysInFolder() and videoOpens() ask the
 * disk.
 */
#include "pages/named_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "cpp_text/translation_text.h"
#include "parser/ast_web.h"
#include "parser/widget_words.h"

namespace {

// A missing property or a value computed at run time adds nothing, since its path cannot be known
// here.
void addLiteral(const WidgetNode& widget, const char* key, FileUse use, std::vector<NamedFile>& files) {
    auto entry = widget.properties.find(key);
    if (entry == widget.properties.end()) return;
    auto* literal = dynamic_cast<const StringLiteral*>(entry->second.get());
    if (literal == nullptr) return;
    // A literal without a line of its own is reported at its widget's.
    const int line = literal->line > 0 ? literal->line : widget.line;
    files.push_back({decodeTextLiteral(literal->value), line, use});
}

void addWidget(const WidgetNode& widget, std::vector<NamedFile>& files) {
    if (widget.kind == word::kImage) addLiteral(widget, word::kPath, FileUse::Picture, files);
    // The head's, and a container's that it draws behind its children.
    addLiteral(widget, word::kBackgroundImage, FileUse::BackgroundPicture, files);
    addLiteral(widget, word::kIcon, FileUse::Icon, files);
    if (widget.kind == word::kSearchBar || widget.kind == word::kSearchField) {
        for (const char* key : {word::kSearchImage, word::kClearImage, word::kStyleSearchImage, word::kStyleClearImage}) {
            addLiteral(widget, key, FileUse::Icon, files);
        }
    }
    // The font's path lies in the text style, not among the properties, so addLiteral() cannot
    // find it.
    if (!widget.textStyle.fontPath.empty()) {
        files.push_back({decodeTextLiteral(widget.textStyle.fontPath), widget.line, FileUse::Font});
    }
    for (const auto& child : widget.children) {
        if (auto* inner = dynamic_cast<const WidgetNode*>(child.get())) addWidget(*inner, files);
    }
    // A widget given as a property's value (a list tile's leading picture,
    // say) is drawn like a child and needs its files as much.
    for (const auto& property : widget.properties) {
        if (const WidgetNode* inner = widgetOf(property.second.get())) addWidget(*inner, files);
    }
}

}  // namespace

// Gives an empty list for a null statement or one that is neither a web app nor a widget.
std::vector<NamedFile> namedFiles(const Statement* statement) {
    std::vector<NamedFile> files;
    if (auto* app = dynamic_cast<const WebAppNode*>(statement)) {
        if (auto* head = dynamic_cast<const WidgetNode*>(app->header.get())) {
            // Read here and not in addWidget(), so a background video is collected from the head
            // alone.
            addLiteral(*head, word::kBackgroundVideo, FileUse::BackgroundVideo, files);
            addWidget(*head, files);
        }
        if (auto* body = dynamic_cast<const WidgetNode*>(app->body.get())) addWidget(*body, files);
    } else if (auto* widget = dynamic_cast<const WidgetNode*>(statement)) {
        addWidget(*widget, files);
    }
    return files;
}

bool leavesProgramFolder(const std::string& path) {
    const std::filesystem::path written = std::filesystem::u8path(path);
    if (written.has_root_path()) return true;
    // Folding the path first leaves ".." at the front just when it climbs out: "a/../b" becomes
    // "b" and stays, "a/../../b" becomes "../b" and leaves.
    const std::filesystem::path normal = written.lexically_normal();
    return !normal.empty() && *normal.begin() == "..";
}

std::string programFolderOf(const std::string& sourceFile) {
    const std::filesystem::path folder = std::filesystem::u8path(sourceFile).parent_path();
    return folder.empty() ? "." : folder.u8string();
}

bool staysInFolder(const std::string& path, const std::string& folder) {
    if (leavesProgramFolder(path)) return false;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path where = fs::u8path(folder) / fs::u8path(path);
    // Does not follow a final link, so a link to nothing counts as present and goes on to
    // canonical(), which fails on it.
    if (fs::symlink_status(where, error).type() == fs::file_type::not_found) return true;
    const fs::path real = fs::canonical(where, error);
    if (error) return false;  // a link to nothing may come to point anywhere
    const fs::path realFolder = fs::canonical(fs::u8path(folder), error);
    if (error) return false;
    // Compares whole path components, so "/a/bc" does not pass as lying in "/a/b". Reaching the
    // end of realFolder means all of its parts matched.
    return std::mismatch(realFolder.begin(), realFolder.end(), real.begin(), real.end()).first == realFolder.end();
}

bool videoOpens(const std::string& path, const std::string& folder) {
    const std::filesystem::path where = std::filesystem::u8path(folder) / std::filesystem::u8path(path);
    std::error_code ignored;
    std::ifstream opened(where, std::ios::binary);
    // On some systems a folder opens as a stream without error, so it is ruled out separately.
    return opened && !std::filesystem::is_directory(where, ignored);
}
