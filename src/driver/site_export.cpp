#include "driver/site_export.h"

#include <cerrno>
#include <iostream>

#include "driver/cache.h"
#include "driver/messages.h"

namespace {

bool refuse(const std::string& before, const std::string& path, const std::string& after) {
    std::cerr << before << path << after << std::flush;
    return false;
}

bool holdsNoLink(const std::string& path, const FolderHandle& site) {
    std::string link = site.findLink();
    return link.empty() || refuse(kSiteLinkBefore, path + "/" + link, kSiteLinkAfter);
}

bool writeFailed(const std::string& file, const std::error_code& error) {
    if (error.value() == ENOSPC) std::cerr << diskFullLine(file) << std::endl;
    else std::cerr << cannotWriteLine(file) << " (" << error.message() << ")" << std::endl;
    return false;
}

}  // namespace

bool openExportFolder(const std::string& path, FolderHandle& site) {
    std::error_code error;
    switch (site.open(path, error)) {
        case FolderHandle::Opened::Own: return holdsNoLink(path, site);
        case FolderHandle::Opened::Link: return refuse(kSiteLinkBefore, path, kSiteLinkAfter);
        case FolderHandle::Opened::Foreign: return refuse(kSiteLinkBefore, path, kSiteForeignAfter);
        case FolderHandle::Opened::Failed: break;
    }
    std::cerr << cannotWriteLine(path) << " (" << error.message() << ")" << std::endl;
    return false;
}

bool placeExport(const std::string& path, FolderHandle& site, const std::vector<SiteFile>& files,
                 const std::string& page) {
    std::error_code error;
    if (!site.lock(error)) return writeFailed(path, error);
    // A link planted while em++ ran.
    if (!holdsNoLink(path, site)) return false;
    for (const auto& [name, source] : files) {
        bool placed = source.empty() ? site.remove(name, error) : site.placeFile(name, source, error);
        if (!placed) return writeFailed(path + "/" + name, error);
    }
    return site.placeText("index.html", page, error) || writeFailed(path + "/index.html", error);
}
