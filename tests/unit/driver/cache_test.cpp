#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "child_process.h"
#include "driver/cache.h"

namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const std::string& name) {
    fs::path folder = fs::path(testing::TempDir()) / ("cache-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs prepareCacheDirectory with TMPDIR set; status 0 with the folder on
// standard output, or 1 with the error line.
ChildResult prepareWith(const std::string& tmpdir) {
    return runInChild([&] {
        setenv("TMPDIR", tmpdir.c_str(), 1);
        std::string folder, error;
        if (!prepareCacheDirectory(folder, error)) {
            std::cout << error;
            std::exit(1);
        }
        std::cout << folder;
    });
}

TEST(CacheDirectory, IsMadeInsideTmpdir) {
    fs::path tmp = freshFolder("தற்காலிகம் $x;");
    ChildResult r = prepareWith(tmp.string());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, (tmp / "Qelmorath_Cache").string());
    EXPECT_TRUE(fs::is_directory(tmp / "Qelmorath_Cache"));
    EXPECT_EQ(prepareWith(tmp.string()).status, 0);  // already there
    EXPECT_EQ(generatedFilePath("/c"), "/c/generated.cpp");
}

TEST(CacheDirectory, ABadTmpdirIsAClearError) {
    fs::path tmp = freshFolder("bad");
    ChildResult missing = prepareWith((tmp / "இல்லை").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("பிழை: தற்காலிகக் கோப்பகம் '" + (tmp / "இல்லை").string() + "'"), std::string::npos)
        << missing.out;

    std::ofstream(tmp / "Qelmorath_Cache") << "a file in the way";
    ChildResult blocked = prepareWith(tmp.string());
    EXPECT_EQ(blocked.status, 1);
    EXPECT_NE(blocked.out.find("Qelmorath_Cache"), std::string::npos) << blocked.out;
}

TEST(GeneratedFile, IsReplacedOrReportedAsUnwritable) {
    fs::path tmp = freshFolder("write");
    std::string path = (tmp / "generated.cpp").string();
    ASSERT_TRUE(writeGeneratedFile(path, "int main() { return 0; }\n// a longer first version\n"));
    ASSERT_TRUE(writeGeneratedFile(path, "int main() {}\n"));
    std::stringstream content;
    content << std::ifstream(path).rdbuf();
    EXPECT_EQ(content.str(), "int main() {}\n");

    EXPECT_FALSE(writeGeneratedFile((tmp / "இல்லை" / "generated.cpp").string(), "x"));
    EXPECT_FALSE(writeGeneratedFile(tmp.string(), "x"));  // a folder
    EXPECT_FALSE(writeGeneratedFile("/dev/full", std::string(1 << 16, 'x')));  // the disk is full
    EXPECT_EQ(cannotWriteLine("/c/generated.cpp"), "Error: /c/generated.cpp என்ற கோப்பை உருவாக்க முடியவில்லை!");
}

}  // namespace
