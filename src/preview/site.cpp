#include "preview/site.h"

#include <mutex>
#include <utility>

std::atomic<int> g_appVersion{1};

namespace {

std::mutex g_web_html_mutex;
std::string g_web_html;

}  // namespace

// The old text is freed after the lock is given up, so a reader never waits
// for a large page to be released.
void publishPage(std::string page) {
    {
        std::lock_guard<std::mutex> lock(g_web_html_mutex);
        g_web_html.swap(page);
    }
}

std::string currentPage() {
    std::lock_guard<std::mutex> lock(g_web_html_mutex);
    return g_web_html;
}
