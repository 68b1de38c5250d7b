// The front end and the generator tell nodes apart by their kind (parser/ast.h):
// a walk switches on it, a lone test reads as<T>. A dynamic_cast would work
// as well, until a pass misses a kind that a switch would have named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(NodeKinds, NoDynamicCastInTheStagesThatWalkTheTree) {
    std::size_t filesRead = 0;
    for (const char* folder : {"parser", "generator", "pages", "widgets"}) {
        const fs::path root = fs::path(KELA_SOURCE_DIR) / "src" / folder;
        ASSERT_TRUE(fs::is_directory(root)) << root;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            const std::string ending = entry.path().extension().string();
            if (ending != ".cpp" && ending != ".h") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                EXPECT_EQ(line.find("dynamic_cast"), std::string::npos) << entry.path().string() << ":" << number;
            }
            ++filesRead;
        }
    }
    EXPECT_GT(filesRead, 50u);
}

}  // namespace
