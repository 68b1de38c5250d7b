// The exported site, வெளியீடு/ beside the program: opened and checked once
// before the build, then replaced whole in its export's turn by a folder
// with every file written anew. A link planted in it (by an archive, a
// clone or another account sharing the folder) is never written through, a
// second name of a file there (a hard-link snapshot of the site) keeps its
// bytes, two exports into one folder leave the whole site of one of them,
// and a kill or a full disk leaves the old site whole.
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

// In its turn among the exports into the folder (after one line naming the
// process of another export it waits for, and giving up with a line after
// kSiteTurnWait), and after checking the folder again for links: fills a
// new folder with the files, the page as index.html and the user's other
// files, and puts it in the folder's place in one step. False after the
// line naming the file that could not be written (a full disk said as
// such); the old site is then untouched.
bool placeExport(const std::string& path, FolderHandle& site, const std::vector<SiteFile>& files,
                 const std::string& page, const std::string& cacheFolder);

// Long enough for another export to write a site of large media; a holder
// that keeps the lock longer has stopped.
inline constexpr int kSiteTurnWait = 30;  // seconds

#endif  // KELA_DRIVER_SITE_EXPORT_H
