// The exported site, வெளியீடு/ beside the program: opened and checked once
// before the build, then filled under its lock with every file written anew
// and renamed into place. A link planted in it (by an archive, a clone or
// another account sharing the folder) is never written through, a second
// name of a file there (a hard-link snapshot of the site) keeps its bytes,
// and two exports into one folder leave the whole site of one of them.
#ifndef KELA_DRIVER_SITE_EXPORT_H
#define KELA_DRIVER_SITE_EXPORT_H

#include <string>
#include <utility>
#include <vector>

#include "platform/folder_handle.h"

// Opens the site folder at `path` (made when missing); false after the one
// line that says why it may not be written: it is a link, it belongs to
// another account, it holds a link (named), or it cannot be made.
bool openExportFolder(const std::string& path, FolderHandle& site);

// A file of the site: its path in the site and the file it is copied from,
// "" for a file the site must not hold (index.data of a build without one).
using SiteFile = std::pair<std::string, std::string>;

// Under the folder's lock, and after checking it again for links: places
// each file, then the page as index.html. False after the line naming the
// file that could not be written (a full disk said as such).
bool placeExport(const std::string& path, FolderHandle& site, const std::vector<SiteFile>& files,
                 const std::string& page);

#endif  // KELA_DRIVER_SITE_EXPORT_H
