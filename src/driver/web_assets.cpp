#include "driver/web_assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>

#include "pages/named_files.h"
#include "platform/platform.h"
#include "preview/files.h"

namespace fs = std::filesystem;

namespace {

const char* const kAssetsFolder = "assets";

bool isFileIn(const std::string& folder, const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::u8path(folder) / fs::u8path(path), error);
}

bool isHidden(const fs::path& path) { return path.filename().u8string().rfind('.', 0) == 0; }

// The files of the folder, by their paths from the program's folder. A link
// to a folder is not entered (em++ never did), a link to a file is a file.
// Hidden files and folders (".env", ".git/") are someone's secrets or
// tools' records, not the site's: they are left out, and listed in `hidden`.
std::vector<std::string> assetFiles(const std::string& programFolder, std::vector<std::string>& hidden) {
    std::vector<std::string> files;
    const fs::path folder = fs::u8path(programFolder) / kAssetsFolder;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = kAssetsFolder + ("/" + entry->path().lexically_relative(folder).generic_u8string());
        std::error_code ignored;
        if (isHidden(entry->path())) {
            hidden.push_back(path);
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file(ignored)) {
            files.push_back(path);
        }
    }
    std::sort(hidden.begin(), hidden.end());
    return files;
}

// A file deep in folders may be opened from the program's folder and still
// have a real path longer than the system takes: it cannot be told where
// it lies, nor carried.
bool pathTooLong(const std::string& programFolder, const std::string& path) {
    std::error_code error;
    const fs::path real = fs::canonical(fs::u8path(programFolder) / fs::u8path(path), error);
    return real.empty() && error == std::errc::filename_too_long;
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

std::set<std::string> pageFiles(const PageFacts& facts) {
    std::set<std::string> named(facts.preloads);
    named.insert(facts.backgroundVideos.begin(), facts.backgroundVideos.end());
    named.insert(facts.localDatabaseScripts.begin(), facts.localDatabaseScripts.end());
    for (const NamedFile& picture : facts.pictures) named.insert(picture.path);
    if (facts.icon) named.insert(*facts.icon);
    std::set<std::string> files;
    for (const std::string& path : named) files.insert(fs::u8path(path).lexically_normal().generic_u8string());
    return files;
}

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
    for (const std::string& file : assetFiles(programFolder, list.hidden)) files.insert(file);
    // By the path the program names: "./a.png" and "a.png" are one file.
    std::map<std::string, std::string> carried;
    for (const std::string& path : files) {
        if (!isFileIn(programFolder, path)) continue;
        if (!staysInFolder(path, programFolder)) {
            (pathTooLong(programFolder, path) ? list.tooLong : list.outside).push_back(path);
            continue;
        }
        // A name that shows nothing hidden carries nothing hidden:
        // "assets/settings.txt" may be a link to the folder's ".env".
        if (!showsHidden(path) && resolvesToHidden(path, programFolder)) {
            list.hidden.push_back(path);
            continue;
        }
        std::error_code error;
        const fs::path real = fs::canonical(fs::u8path(programFolder) / fs::u8path(path), error);
        if (!error) carried.emplace(fs::u8path(path).lexically_normal().generic_u8string(), real.u8string());
    }
    std::sort(list.hidden.begin(), list.hidden.end());
    for (const auto& [path, real] : carried) {
        list.arguments.push_back("--preload-file");
        list.arguments.push_back(preloadPath(real) + "@" + preloadPath(path));
        list.sources.push_back(real);
        list.paths.push_back(path);
    }
    return list;
}

// The copies are carried as one folder, whatever their number: an argument
// for each of 100,000 files is more than a command line holds.
bool carryFiles(PreloadList& list, const std::string& programFolder, const std::string& runFolder,
                std::string& failed, std::error_code& failure) {
    for (std::size_t i = 0; i < list.paths.size() && failed.empty() && !interrupted(); ++i) {
        const std::string copy = runFolder + "/" + kCarriedFolder + "/" + list.paths[i];
        CopyInside carried = copyFileInside(list.sources[i], programFolder, copy, failure);
        if (carried == CopyInside::Outside) list.outside.push_back(list.paths[i]);
        if (carried == CopyInside::Failed && failure == std::errc::filename_too_long) {
            list.tooLong.push_back(list.paths[i]);
            failure.clear();
        } else if (carried == CopyInside::Failed) {
            failed = copy;
        }
    }
    list.arguments.clear();
    if (!list.paths.empty()) list.arguments = {"--preload-file", kCarriedFolder + std::string("@/")};
    return list.outside.empty() && list.tooLong.empty() && failed.empty();
}
