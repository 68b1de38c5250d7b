// Finished builds kept in a folder of the cache under the name of what they
// were built from (driver/build_stamp.h), so that running a program again
// unchanged takes its build instead of making it again. A few recent builds
// are kept; the one used longest ago goes first. The shelf is used only
// when its folder is the user's own (makeOwnFolder), and a kept file only
// when it is still the file that was kept: its size and hash are recorded
// beside it.
#ifndef KELA_DRIVER_BUILD_SHELF_H
#define KELA_DRIVER_BUILD_SHELF_H

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class BuildShelf {
public:
    BuildShelf(const std::string& folder, std::size_t kept);

    // The files of the build with this name put where they are wanted:
    // (name in the build, path) pairs; a file the build does not hold is
    // removed from its path, as a build that did not make it leaves none.
    // `link` gives a second name to the kept file instead of a copy. False
    // when no such build is kept or it could not be taken whole; the caller
    // then builds. A build whose file changed since it was kept is dropped.
    bool take(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
              bool link) const;

    // Keeps a build's files ((path, name in the build) pairs) under this
    // name, as second names when `link`, then removes the builds past the
    // bound. The build appears whole or not at all to a run sharing the
    // folder; one that cannot be kept is only built again next time.
    void put(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files,
             bool link) const;

    // Removes the build of this name, one that could not be used.
    void drop(const std::string& name) const;

    std::string entry(const std::string& name) const;

    // A build of this name is kept (take may still find it gone, when
    // another run trims it meanwhile).
    bool holds(const std::string& name) const;

private:
    void trim() const;
    std::string folder_;
    std::size_t kept_;
};

#endif  // KELA_DRIVER_BUILD_SHELF_H
