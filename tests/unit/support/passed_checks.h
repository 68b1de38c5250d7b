// A record of compiler checks that passed, by a key that holds everything the
// check reads (the command, the source texts, the headers). A check whose key
// passed before is not run again: the plain and the sanitized builds of the
// tests share one record, so a compile of the same text is paid for once.
// Only passes are kept; a failing check runs, and says why, every time.
#ifndef KELA_TEST_PASSED_CHECKS_H
#define KELA_TEST_PASSED_CHECKS_H

#include <filesystem>
#include <string>
#include <vector>

// The key of a check: its command and the given texts, hashed.
std::string checkKey(const std::string& command, const std::vector<std::string>& texts);

// The contents of a file ("" when it cannot be read).
std::string fileContents(const std::filesystem::path& file);

// The contents of every file under `folder`, by relative name, in one text.
std::string folderContents(const std::filesystem::path& folder);

bool passedBefore(const std::string& key);
void recordPass(const std::string& key);

#endif  // KELA_TEST_PASSED_CHECKS_H
