#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "driver/pipeline.h"
#include "driver/web_assets.h"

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

class Parsed {
public:
    Pass pass;
    explicit Parsed(const std::string& source) : pass(source, "a.உல்வெ") {
        EXPECT_TRUE(lexPass(pass) && parsePass(pass)) << pass.failure;
    }
};

TEST(ExtractHeaderProperty, TakesTheFirstHeaderThatGivesATextOrAColour) {
    Parsed p(kProgram);
    EXPECT_EQ(extractHeaderProperty(p.pass.program, "இணைய_தலைப்பு"), "சோதனை");
    EXPECT_EQ(extractHeaderProperty(p.pass.program, "பின்னணி"), "#102030");
    EXPECT_EQ(extractHeaderProperty(p.pass.program, "பக்கம்"), "இரண்டு");  // the first header has none
    EXPECT_EQ(extractHeaderProperty(p.pass.program, "பின்னணிகாணொளி"), "v@1.mp4");
    EXPECT_EQ(extractHeaderProperty(p.pass.program, "இல்லை"), "");

    // A value of another kind lets a later header answer.
    Parsed q("வலைதளம் அ (\n    தலைமை (\n        பக்கம்: முதல்\n    )\n    குமரி ()\n    வரையறை ()\n)\n"
             "வலைதளம் ஆ (\n    தலைமை (\n        பக்கம்: \"இரண்டாம்\"\n    )\n    குமரி ()\n"
             "    வரையறை ()\n)\n");
    EXPECT_EQ(extractHeaderProperty(q.pass.program, "பக்கம்"), "இரண்டாம்");
    Parsed none("அச்சிடு 1\n");
    EXPECT_EQ(extractHeaderProperty(none.pass.program, "இணைய_தலைப்பு"), "");
}

TEST(CollectImagePaths, NamesImagesIconsAndFontsOnce) {
    Parsed p(kProgram);
    std::set<std::string> paths;
    for (const auto& statement : p.pass.program.statements) collectImagePaths(statement.get(), paths);
    std::set<std::string> expected = {"icon.png", "logo@2x.png", "assets/in.png", "pic.svg",
                                      "missing.png", "notes.txt", "f $x;.ttf"};
    EXPECT_EQ(paths, expected);
    collectImagePaths(nullptr, paths);
    EXPECT_EQ(paths, expected);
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
    Parsed p(kProgram);
    PreloadList list = preloadList(p.pass.program, dir.string());
    std::vector<std::string> expected = {
        "--preload-file", "assets",                                      // the folder, whole
        "--preload-file", "back ground.webp",                            // a background, whatever its ending
        "--preload-file", "f $x;.ttf",                                   // one argument, nothing expanded
        "--preload-file", "icon.png", "--preload-file", "logo@@2x.png",  // '@' doubled
        "--preload-file", "pic.svg",                                     // once, for a widget and a header
        "--preload-file", "v@@1.mp4",
    };
    EXPECT_EQ(list.arguments, expected);
    EXPECT_EQ(list.missingVideos, std::vector<std::string>{"gone.mp4"});
}

TEST_F(PreloadListTest, WithoutAnAssetsFolderItsPathsAreNamedOneByOne) {
    Parsed p(kProgram);
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, std::vector<std::string>{});
    touch("assets/in.png");
    fs::rename(dir / "assets", dir / "elsewhere");
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, std::vector<std::string>{});
    touch("icon.png");
    std::vector<std::string> expected = {"--preload-file", "icon.png"};
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, expected);
}

// A picture without its file draws nothing; the build goes on and names it
// with its line. Icons, fonts and backgrounds are not pictures here.
TEST_F(PreloadListTest, PicturesThatNameNoFileAreListedWithTheirLine) {
    touch("pic.svg");
    fs::create_directories(dir / "notes.txt");  // a folder is no picture
    Parsed p(kProgram);
    std::vector<std::pair<std::string, int>> missing;
    for (const auto& picture : preloadList(p.pass.program, dir.string()).missingPictures)
        missing.push_back({picture.path, picture.line});
    const std::vector<std::pair<std::string, int>> expected = {
        {"logo@2x.png", 11}, {"assets/in.png", 12}, {"missing.png", 15}, {"notes.txt", 16}};
    EXPECT_EQ(missing, expected);
}

// em++ stops with "Nothing to do!" on a preloaded folder without files.
TEST_F(PreloadListTest, AnAssetsFolderWithoutFilesIsNotPreloaded) {
    Parsed p("வலைதளம் அ (\n    தலைமை ()\n    குமரி ()\n    வரையறை ()\n)\n");
    const std::vector<std::string> none, folder = {"--preload-file", "assets"};
    fs::create_directories(dir / "assets");
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, none) << "empty";
    fs::create_directories(dir / "assets/a/b");
    fs::create_directories(dir / "assets/c");
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, none) << "only empty folders";
    touch("assets/a/b/deep.png");
    EXPECT_EQ(preloadList(p.pass.program, dir.string()).arguments, folder) << "one file, deep down";
}

}  // namespace
