/*
 * Remembers passed checks as files named by a hash of what each check reads, so a later run can
 * look one up by name alone. A caller builds the key with checkKey, from file or folder contents
 * where needed, asks passedBefore, and calls recordPass once the check has succeeded.
 */
#include "passed_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path recordFolder() {
    const fs::path folder = fs::path(KELA_TEST_CACHE) / "passed_checks";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

// FNV-1a, 64 bits: the same on every run and build, unlike std::hash.
std::uint64_t fnv1a(const std::string& text, std::uint64_t hash = 1469598103934665603ull) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string checkKey(const std::string& command, const std::vector<std::string>& texts) {
    // Two 64-bit hashes with different starting values make accidental equal keys far less likely
    // than one would.
    std::uint64_t first = fnv1a(command), second = fnv1a(command, 0x9e3779b97f4a7c15ull);
    for (const std::string& text : texts) {
        // The length in front keeps the boundaries between texts in the key: "ab", "c" is hashed
        // as "2:ab1:c", but "a", "bc" as "1:a2:bc".
        const std::string framed = std::to_string(text.size()) + ":" + text;
        first = fnv1a(framed, first);
        second = fnv1a(framed, second ^ 0x5bd1e995ull);
    }
    char key[40];
    std::snprintf(key, sizeof key, "%016llx%016llx", static_cast<unsigned long long>(first),
                  static_cast<unsigned long long>(second));
    return key;
}

std::string fileContents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string folderContents(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // Directory order is unspecified; without sorting, the same files could give different keys.
    std::sort(files.begin(), files.end());
    std::string contents;
    for (const fs::path& file : files) {
        const std::string text = fileContents(file);
        contents += fs::relative(file, folder).string() + "\n" + std::to_string(text.size()) + "\n" + text;
    }
    return contents;
}

bool passedBefore(const std::string& key) {
    // Existence alone counts; the record's content is not read.
    return fs::exists(recordFolder() / key);
}

void recordPass(const std::string& key) {
    // Written under a name of its own and renamed, so that a reader never
    // sees a record that is not there yet.
    const fs::path record = recordFolder() / key;
    // The process number keeps test processes that record the same key at once from writing to one
    // partial file.
    const fs::path part = record.string() + "." + std::to_string(::getpid());
    std::ofstream(part) << "passed\n";
    std::error_code ignored;
    // A failed rename is ignored, since a missing record only means that the check runs again.
    fs::rename(part, record, ignored);
}
