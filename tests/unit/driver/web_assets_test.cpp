#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "driver/pipeline.h"
#include "driver/web_assets.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

const char* const kProgram = R"(வலைதளம் சோதனை (
    தலைமை (
        இணைய_தலைப்பு: "சோதனை"
        சின்னம்: "icon.png"
        பின்னணி: "#102030"
        பின்னணிபடம்: "back ground.webp"
        பின்னணிகாணொளி: "v@1.mp4"
    )
    குமரி (
        நெடுவரிசை(
            படம்(பாதை: "logo@2x.png")
            படம்(பாதை: "assets/in.png")
            படம்(பாதை: "pic.svg")
            படம்(பாதை: "pic.svg")
            படம்(பாதை: "missing.png")
            படம்(பாதை: "notes.txt")
            உரை("அ", உரைபாணி(எழுத்துரு: "f $x;.ttf"))
        )
    )
    வரையறை ()
)
வலைதளம் இரண்டு (
    தலைமை (
        பக்கம்: "இரண்டு"
        பின்னணிபடம்: "pic.svg"
        பின்னணிகாணொளி: "gone.mp4"
    )
    குமரி ()
    வரையறை ()
)
)";

// The page facts of `source`, translated where both its videos open.
PageFacts factsOf(const std::string& source) {
    ScratchFolder folder("translated");
    for (const char* video : {"v@1.mp4", "gone.mp4"}) std::ofstream(folder.path() / video) << "x";
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    Pass pass(source, "a.உல்வெ");
    const bool translated = runFrontEnd(pass);
    fs::current_path(before);
    EXPECT_TRUE(translated) << pass.failure;
    return pass.pageFacts;
}

TEST(PagePreloads, NameMediaIconsFontsAndBackgroundPicturesOnce) {
    std::set<std::string> expected = {"icon.png",    "logo@2x.png", "assets/in.png",   "pic.svg",
                                      "missing.png", "f $x;.ttf",   "back ground.webp"};
    EXPECT_EQ(factsOf(kProgram).preloads, expected);
}

class PreloadListTest : public testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("preload-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void touch(const std::string& name) {
        fs::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << "x";
    }
};

TEST_F(PreloadListTest, PreloadsWhatExistsEachPathOnceAsWritten) {
    for (const char* name : {"icon.png", "logo@2x.png", "assets/in.png", "pic.svg", "notes.txt", "f $x;.ttf",
                             "back ground.webp", "v@1.mp4"})
        touch(name);
    PreloadList list = preloadList(factsOf(kProgram), dir.string());
    std::vector<std::string> expected = {
        "--preload-file", "assets",                                      // the folder, whole
        "--preload-file", "back ground.webp",                            // a background, whatever its ending
        "--preload-file", "f $x;.ttf",                                   // one argument, nothing expanded
        "--preload-file", "icon.png", "--preload-file", "logo@@2x.png",  // '@' doubled
        "--preload-file", "pic.svg",                                     // once, for a widget and a header
        "--preload-file", "v@@1.mp4",
    };
    EXPECT_EQ(list.arguments, expected);
    EXPECT_EQ(list.missingVideos, std::vector<std::string>{"gone.mp4"});  // opened when translated, gone since
}

TEST_F(PreloadListTest, WithoutAnAssetsFolderItsPathsAreNamedOneByOne) {
    const PageFacts facts = factsOf(kProgram);
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, std::vector<std::string>{});
    touch("assets/in.png");
    fs::rename(dir / "assets", dir / "elsewhere");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, std::vector<std::string>{});
    touch("icon.png");
    std::vector<std::string> expected = {"--preload-file", "icon.png"};
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, expected);
}

// A picture without its file draws nothing; the build goes on and names it
// with its line. Icons, fonts and backgrounds are not pictures here.
TEST_F(PreloadListTest, PicturesThatNameNoFileAreListedWithTheirLine) {
    touch("pic.svg");
    fs::create_directories(dir / "notes.txt");  // a folder is no picture
    std::vector<std::pair<std::string, int>> missing;
    for (const auto& picture : preloadList(factsOf(kProgram), dir.string()).missingPictures)
        missing.push_back({picture.path, picture.line});
    const std::vector<std::pair<std::string, int>> expected = {
        {"logo@2x.png", 11}, {"assets/in.png", 12}, {"missing.png", 15}, {"notes.txt", 16}};
    EXPECT_EQ(missing, expected);
}

// em++ stops with "Nothing to do!" on a preloaded folder without files.
TEST_F(PreloadListTest, AnAssetsFolderWithoutFilesIsNotPreloaded) {
    const PageFacts facts = factsOf("வலைதளம் அ (\n    தலைமை ()\n    குமரி ()\n    வரையறை ()\n)\n");
    const std::vector<std::string> none, folder = {"--preload-file", "assets"};
    fs::create_directories(dir / "assets");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, none) << "empty";
    fs::create_directories(dir / "assets/a/b");
    fs::create_directories(dir / "assets/c");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, none) << "only empty folders";
    touch("assets/a/b/deep.png");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, folder) << "one file, deep down";
}

}  // namespace
