#include "driver/web_assets.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const char* const kAssetsFolder = "assets";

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

PreloadList preloadList(const PageFacts& facts, const std::string& workingFolder) {
    PreloadList list;
    bool hasAssets = holdsAFile(fs::u8path(workingFolder) / kAssetsFolder);
    if (hasAssets) list.arguments = {"--preload-file", kAssetsFolder};
    std::set<std::string> files = facts.preloads;
    for (const std::string& video : facts.backgroundVideos) {
        if (videoOpens(video, workingFolder)) files.insert(video);
        else list.missingVideos.push_back(video);
    }
    for (const NamedFile& picture : facts.pictures) {
        if (!isFileIn(workingFolder, picture.path)) list.missingPictures.push_back({picture.path, picture.line});
    }
    for (const std::string& path : files) {
        // The folder carries its own files already.
        if (hasAssets && path.rfind(std::string(kAssetsFolder) + "/", 0) == 0) continue;
        if (!existsIn(workingFolder, path)) continue;
        list.arguments.push_back("--preload-file");
        list.arguments.push_back(preloadPath(path));
    }
    return list;
}
