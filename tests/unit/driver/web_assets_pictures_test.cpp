// Every picture the picture widgets name reaches the program's file system:
// those of widgets in list-tile slots and snack-bar messages, SVG files,
// endings in capitals, and paths as their literals mean them.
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
    )
    குமரி (
        நெடுவரிசை(
            பட்டியல்_உருப்படி(முன்னணி: வட்டபடம்(படம்(பாதை: "lead.png")), தலைப்பு: படம்(பாதை: "title.svg"))
            பொத்தான்("ச", அழுத்தினால்: அறிவிப்பு_பட்டை(செய்தி: படம்(பாதை: "bar.JPG")))
            படம்(பாதை: "MOVE.GIF")
            படம்(பாதை: "back\\slash.png")
        )
    )
    வரையறை ()
)
)";

TEST(PicturePreloads, SlotsMessagesCapitalsAndDecodedPaths) {
    const fs::path dir = fs::path(testing::TempDir()) / ("pictures-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* name : {"lead.png", "title.svg", "bar.JPG", "MOVE.GIF", "back\\slash.png"}) {
        std::ofstream(dir / name) << "x";
    }
    Pass pass(kProgram, "a.உல்வெ");
    ASSERT_TRUE(runFrontEnd(pass)) << pass.failure;
    std::vector<std::string> expected;
    for (const char* name : {"MOVE.GIF", "back\\slash.png", "bar.JPG", "lead.png", "title.svg"})
        expected.insert(expected.end(), {"--preload-file", fs::canonical(dir / name).string() + "@" + name});
    EXPECT_EQ(preloadList(pass.pageFacts, dir.string()).arguments, expected);
    fs::remove_all(dir);
}

}  // namespace
