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
    // The em++ arguments that carry these files of the folder: each real
    // path placed at its path in the program, '@' doubled in both.
    std::vector<std::string> carried(const std::vector<std::string>& names) const {
        auto escaped = [](std::string text) {
            for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 2))
                text.insert(at, "@");
            return text;
        };
        std::vector<std::string> arguments;
        for (const std::string& name : names) {
            arguments.push_back("--preload-file");
            arguments.push_back(escaped(fs::canonical(dir / name).string()) + "@" + escaped(name));
        }
        return arguments;
    }
};

TEST_F(PreloadListTest, PreloadsWhatExistsEachPathOnceAsWritten) {
    for (const char* name : {"icon.png", "logo@2x.png", "assets/in.png", "pic.svg", "notes.txt", "f $x;.ttf",
                             "back ground.webp", "v@1.mp4"})
        touch(name);
    PreloadList list = preloadList(factsOf(kProgram), dir.string());
    // The folder's files one by one; a background whatever its ending; one
    // argument each, nothing expanded; once, for a widget and a header.
    EXPECT_EQ(list.arguments, carried({"assets/in.png", "back ground.webp", "f $x;.ttf", "icon.png", "logo@2x.png",
                                       "pic.svg", "v@1.mp4"}));
    EXPECT_EQ(list.missingVideos, std::vector<std::string>{"gone.mp4"});  // opened when translated, gone since
}

TEST_F(PreloadListTest, WithoutAnAssetsFolderItsPathsAreNamedOneByOne) {
    const PageFacts facts = factsOf(kProgram);
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, std::vector<std::string>{});
    touch("assets/in.png");
    fs::rename(dir / "assets", dir / "elsewhere");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, std::vector<std::string>{});
    touch("icon.png");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, carried({"icon.png"}));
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
    const std::vector<std::string> none;
    fs::create_directories(dir / "assets");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, none) << "empty";
    fs::create_directories(dir / "assets/a/b");
    fs::create_directories(dir / "assets/c");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, none) << "only empty folders";
    touch("assets/a/b/deep.png");
    EXPECT_EQ(preloadList(facts, dir.string()).arguments, carried({"assets/a/b/deep.png"})) << "one file, deep down";
}

// A link is carried under its own name, as the program names it; one whose
// file lies outside the program's folder is not carried at all.
TEST_F(PreloadListTest, ALinkIsCarriedByItsNameOnlyWhenItsFileIsInTheFolder) {
    const PageFacts facts = factsOf("வலைதளம் அ (\n    தலைமை ()\n    குமரி ()\n    வரையறை ()\n)\n");
    touch("site/pictures/in.png");
    touch("outside/secret.png");
    fs::create_directories(dir / "site/assets");
    fs::create_symlink("../pictures/in.png", dir / "site/assets/in.png");
    fs::create_symlink(dir / "outside/secret.png", dir / "site/assets/secret.png");
    PreloadList list = preloadList(facts, (dir / "site").string());
    EXPECT_EQ(list.outside, std::vector<std::string>{"assets/secret.png"});
    const std::vector<std::string> expected = {
        "--preload-file", fs::canonical(dir / "site/pictures/in.png").string() + "@assets/in.png"};
    EXPECT_EQ(list.arguments, expected);
}

}  // namespace
