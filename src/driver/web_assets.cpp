#include "driver/web_assets.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "pages/named_files.h"

namespace fs = std::filesystem;

namespace {

const char* const kAssetsFolder = "assets";

bool isFileIn(const std::string& folder, const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(folder) / fs::u8path(path), error);
}

// The files of the folder, by their paths from the program's folder. A link
// to a folder is not entered (em++ never did), a link to a file is a file.
std::vector<std::string> assetFiles(const std::string& programFolder) {
    std::vector<std::string> files;
    const fs::path folder = fs::u8path(programFolder) / kAssetsFolder;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored))
            files.push_back(kAssetsFolder + ("/" + entry->path().lexically_relative(folder).generic_u8string()));
    }
    return files;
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

PreloadList preloadList(const PageFacts& facts, const std::string& programFolder) {
    PreloadList list;
    std::set<std::string> files(facts.preloads);
    for (const std::string& video : facts.backgroundVideos) {
        if (videoOpens(video, programFolder)) files.insert(video);
        else list.missingVideos.push_back(video);
    }
    for (const NamedFile& picture : facts.pictures) {
        if (!isFileIn(programFolder, picture.path)) list.missingPictures.push_back({picture.path, picture.line});
    }
    for (const std::string& file : assetFiles(programFolder)) files.insert(file);
    // By the path the program names: "./a.png" and "a.png" are one file.
    std::map<std::string, std::string> carried;
    for (const std::string& path : files) {
        if (!isFileIn(programFolder, path)) continue;
        if (!staysInFolder(path, programFolder)) {
            list.outside.push_back(path);
            continue;
        }
        std::error_code error;
        const fs::path real = fs::canonical(fs::u8path(programFolder) / fs::u8path(path), error);
        if (!error) carried.emplace(fs::u8path(path).lexically_normal().generic_u8string(), real.u8string());
    }
    for (const auto& [path, real] : carried) {
        list.arguments.push_back("--preload-file");
        list.arguments.push_back(preloadPath(real) + "@" + preloadPath(path));
        list.sources.push_back(real);
    }
    return list;
}
