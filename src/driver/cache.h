// The cache folder under the system's temporary folder, where the generated
// translation unit and the native program are kept between runs.
#ifndef KELA_DRIVER_CACHE_H
#define KELA_DRIVER_CACHE_H

#include <string>

// Makes the folder `Qelmorath_Cache` in the temporary folder (TMPDIR when
// set) and gives its path in a form the compilers accept. False, with the
// complete error line in `error`, when the temporary folder is unusable.
bool prepareCacheDirectory(std::string& folder, std::string& error);

// The path of the generated translation unit in the cache folder.
std::string generatedFilePath(const std::string& cacheFolder);

// Replaces the file's content with `text`; false when it could not be
// created or completely written.
bool writeGeneratedFile(const std::string& path, const std::string& text);

// "Error: <path> என்ற கோப்பை உருவாக்க முடியவில்லை!"
std::string cannotWriteLine(const std::string& path);

#endif  // KELA_DRIVER_CACHE_H
