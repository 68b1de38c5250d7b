// What generate() hands the build of a web program besides its unit: the
// page's values and the files the build carries, from the top-level apps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "scratch_folder.h"
#include "translation_fixture.h"

namespace fs = std::filesystem;

namespace {

// Translated in `folder`, where the tool translates: in the program's own.
PageFacts factsOf(const fs::path& folder, const std::string& source) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    PageFacts facts;
    translate(source, &facts);
    fs::current_path(before);
    return facts;
}

void touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST(PageFacts, ComeOutOfGenerateForASmallWebProgram) {
    ScratchFolder folder("page-facts");
    for (const char* name : {"sea.mp4", "firebasejs/firebase-app-compat.js", "firebasejs/firebase-database-compat.js"})
        touch(folder.path() / name);
    const PageFacts facts = factsOf(folder.path(), R"(வலைதளம் அ (
    தரவுத்தளமேலாண்மை (
        பயர்பேசு_அமைப்பு (
            database_url: "ws://localhost:1"
        )
    )
    தலைமை (
        இணைய_தலைப்பு: "தலைப்பு"
        சின்னம்: "icon.png"
        பின்னணிகாணொளி: "sea.mp4"
    )
    குமரி (
        படம்(பாதை: "logo.png")
    )
    வரையறை ()
)
)");
    EXPECT_EQ(facts.title, "தலைப்பு");
    EXPECT_EQ(facts.icon, "icon.png");
    EXPECT_FALSE(facts.background.has_value());
    EXPECT_EQ(facts.preloads, (std::set<std::string>{"icon.png", "logo.png"}));
    EXPECT_EQ(facts.backgroundVideos, std::set<std::string>{"sea.mp4"});
    ASSERT_EQ(facts.pictures.size(), 1u);
    EXPECT_EQ(facts.pictures[0].path, "logo.png");
    EXPECT_EQ(facts.pictures[0].line, 13);
    const std::vector<std::string> scripts = {"firebasejs/firebase-app-compat.js",
                                              "firebasejs/firebase-database-compat.js"};
    EXPECT_EQ(facts.localDatabaseScripts, scripts);
}

// One app with the given head items and an empty body.
std::string app(const std::string& head) {
    return "வலைதளம் அ (\n    தலைமை (\n" + head + "    )\n    குமரி ()\n    வரையறை ()\n)\n";
}

// The first head that gives a text or a colour (a text, a colour literal or
// நிறம்.<word>) sets each value; a value of another kind leaves it to a
// later head.
TEST(PageFacts, TheFirstHeadThatGivesAValueSetsIt) {
    ScratchFolder folder("page-values");
    const struct {
        const char* name;
        std::string source;
        std::optional<std::string> title, background;
    } cases[] = {
        {"none", "அச்சிடு 1\n", std::nullopt, std::nullopt},
        {"the first head", app("        இணைய_தலைப்பு: \"ஒன்று\"\n        பின்னணி: \"#102030\"\n") +
                               app("        இணைய_தலைப்பு: \"இரண்டு\"\n        பின்னணி: \"நீலம்\"\n"),
         "ஒன்று", "#102030"},
        {"an empty text counts", app("        இணைய_தலைப்பு: \"\"\n") + app("        இணைய_தலைப்பு: \"இரண்டு\"\n"), "",
         std::nullopt},
        {"a member's colour word", app("        பின்னணி: நிறம்.சிவப்பு\n") + app("        பின்னணி: \"நீலம்\"\n"),
         std::nullopt, "#ff0000"},
        {"a colour name, checked", app("        பின்னணி: \"நீலம்\"\n"), std::nullopt, "#0000ff"},
    };
    for (const auto& c : cases) {
        const PageFacts facts = factsOf(folder.path(), c.source);
        EXPECT_EQ(facts.title, c.title) << c.name;
        EXPECT_EQ(facts.background, c.background) << c.name;
    }
}

}  // namespace
