#include "driver/build_shelf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "driver/build_stamp.h"
#include "driver/cache.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

// Beside the files of a kept build: for each, its size and hash as it was
// kept. It also tells the tool's own builds from anything else in the folder.
const char* const kDigests = "digests";

// A second name for the same file costs nothing; a file system without
// links gets a real copy.
bool placeFile(const fs::path& from, const fs::path& to, bool link) {
    std::error_code error;
    fs::remove(to, error);
    if (link) {
        error.clear();
        fs::create_hard_link(from, to, error);
        if (!error) return true;
    }
    error.clear();
    fs::copy_file(from, to, error);
    return !error;
}

bool isRealFolder(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool isRealFile(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::regular;
}

// The kept build's files by name, each with its digest; empty when the
// build has no readable list of them.
std::map<std::string, std::string> readDigests(const fs::path& kept) {
    std::map<std::string, std::string> digests;
    if (!isRealFile(kept / kDigests)) return digests;
    std::ifstream list(kept / kDigests, std::ios::binary);
    for (std::string name, digest; std::getline(list, name) && std::getline(list, digest);) digests[name] = digest;
    return digests;
}

}  // namespace

BuildShelf::BuildShelf(const std::string& folder, std::size_t kept) : folder_(folder), kept_(kept) {}

std::string BuildShelf::entry(const std::string& name) const { return folder_ + "/" + name; }

bool BuildShelf::holds(const std::string& name) const {
    return isRealFolder(fs::u8path(folder_)) && isRealFile(fs::u8path(entry(name)) / kDigests);
}

bool BuildShelf::take(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
                      bool link) const {
    std::error_code error;
    if (!holds(name) || makeOwnFolder(folder_, error) != FolderCheck::Own) return false;
    fs::path kept = fs::u8path(entry(name));
    std::map<std::string, std::string> digests = readDigests(kept);
    // Used now: the last to be removed.
    fs::last_write_time(kept, fs::file_time_type::clock::now(), error);
    for (const auto& [file, path] : files) {
        std::error_code ignored;
        auto digest = digests.find(file);
        if (digest == digests.end()) {
            fs::remove(fs::u8path(path), ignored);
            continue;
        }
        // What is taken is checked, not the kept file: a second name is
        // the same file, and a copy is what will be used.
        bool whole = isRealFile(kept / fs::u8path(file)) && placeFile(kept / fs::u8path(file), fs::u8path(path), link);
        if (whole && fileDigest(path) == digest->second) continue;
        // Changed or cut short since it was kept: built again, and kept anew.
        fs::remove(fs::u8path(path), ignored);
        drop(name);
        return false;
    }
    // A run that trimmed the build away meanwhile may have left a part.
    return isRealFolder(kept);
}

void BuildShelf::put(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
                     bool link) const {
    std::error_code error;
    if (makeOwnFolder(folder_, error) != FolderCheck::Own) return;
    fs::path kept = fs::u8path(entry(name));
    fs::path partial = fs::u8path(entry(name) + "." + std::to_string(processId()) + ".new");
    removeFilesOfEndedRuns(folder_);
    fs::remove_all(partial, error);
    bool whole = !error && fs::create_directory(partial, error);
    std::string digests;
    for (const auto& [path, file] : files) {
        std::error_code ignored;
        if (!whole || !fs::exists(fs::u8path(path), ignored)) continue;
        whole = placeFile(fs::u8path(path), partial / fs::u8path(file), link);
        std::string digest = whole ? fileDigest((partial / fs::u8path(file)).u8string()) : "";
        whole = whole && !digest.empty();
        digests += file + "\n" + digest + "\n";
    }
    whole = whole && writeGeneratedFile((partial / kDigests).u8string(), digests);
    // A build of the same name kept meanwhile by another run is as good.
    if (whole) fs::rename(partial, kept, error);
    if (!whole || error) fs::remove_all(partial, error);
    trim();
}

void BuildShelf::drop(const std::string& name) const {
    std::error_code error;
    if (isRealFolder(fs::u8path(entry(name)))) fs::remove_all(fs::u8path(entry(name)), error);
}

// Only the tool's own builds go: a folder that holds its list of digests.
// remove_all takes a link inside one away, never what it points to.
void BuildShelf::trim() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> builds;
    std::error_code error;
    for (fs::directory_iterator entry(fs::u8path(folder_), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (hasEnding(entry->path().filename().u8string(), ".new") || !isRealFolder(entry->path()) ||
            !isRealFile(entry->path() / kDigests))
            continue;
        auto time = entry->last_write_time(ignored);
        if (!ignored) builds.emplace_back(time, entry->path());
    }
    if (builds.size() <= kept_) return;
    std::sort(builds.begin(), builds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = kept_; i < builds.size(); ++i) fs::remove_all(builds[i].second, error);
}
