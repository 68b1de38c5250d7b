#include "driver/build_shelf.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "driver/cache.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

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

}  // namespace

BuildShelf::BuildShelf(const std::string& folder, std::size_t kept) : folder_(folder), kept_(kept) {}

std::string BuildShelf::entry(const std::string& name) const { return folder_ + "/" + name; }

bool BuildShelf::holds(const std::string& name) const {
    std::error_code error;
    return fs::is_directory(fs::u8path(entry(name)), error);
}

bool BuildShelf::take(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
                      bool link) const {
    if (!holds(name)) return false;
    fs::path kept = fs::u8path(entry(name));
    std::error_code error;
    // Used now: the last to be removed.
    fs::last_write_time(kept, fs::file_time_type::clock::now(), error);
    for (const auto& [file, path] : files) {
        std::error_code ignored;
        if (!fs::exists(kept / fs::u8path(file), ignored)) fs::remove(fs::u8path(path), ignored);
        else if (!placeFile(kept / fs::u8path(file), fs::u8path(path), link)) return false;
    }
    // A run that trimmed the build away meanwhile may have left a part.
    return fs::is_directory(kept, error);
}

void BuildShelf::put(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
                     bool link) const {
    fs::path folder = fs::u8path(folder_), kept = fs::u8path(entry(name));
    fs::path partial = fs::u8path(entry(name) + "." + std::to_string(processId()) + ".new");
    std::error_code error;
    fs::create_directories(folder, error);
    removeFilesOfEndedRuns(folder_);
    fs::remove_all(partial, error);
    bool whole = !error && fs::create_directory(partial, error);
    for (const auto& [path, file] : files) {
        std::error_code ignored;
        if (whole && fs::exists(fs::u8path(path), ignored))
            whole = placeFile(fs::u8path(path), partial / fs::u8path(file), link);
    }
    // A build of the same name kept meanwhile by another run is as good.
    if (whole) fs::rename(partial, kept, error);
    if (!whole || error) fs::remove_all(partial, error);
    trim();
}

void BuildShelf::trim() const {
    std::vector<std::pair<fs::file_time_type, fs::path>> builds;
    std::error_code error;
    for (fs::directory_iterator entry(fs::u8path(folder_), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (hasEnding(entry->path().filename().u8string(), ".new") || !entry->is_directory(ignored)) continue;
        auto time = entry->last_write_time(ignored);
        if (!ignored) builds.emplace_back(time, entry->path());
    }
    if (builds.size() <= kept_) return;
    std::sort(builds.begin(), builds.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = kept_; i < builds.size(); ++i) fs::remove_all(builds[i].second, error);
}
