#include "preview/site.h"

#include <filesystem>
#include <mutex>
#include <utility>

std::atomic<int> g_appVersion{1};

namespace {

std::mutex g_web_html_mutex;
std::string g_web_html;
std::set<std::string> g_page_files;  // under the same lock

}  // namespace

// The old text is freed after the lock is given up, so a reader never waits
// for a large page to be released.
void publishPage(std::string page) {
    {
        std::lock_guard<std::mutex> lock(g_web_html_mutex);
        g_web_html.swap(page);
    }
}

void publishPageFiles(std::set<std::string> paths) {
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    g_page_files.swap(paths);
}

bool pageUsesFile(const std::string& path) {
    const std::string normal = std::filesystem::u8path(path).lexically_normal().generic_u8string();
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    return g_page_files.count(normal) != 0;
}

std::string currentPage() {
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    return g_web_html;
}
