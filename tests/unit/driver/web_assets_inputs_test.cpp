// The pictures that input widgets name are carried by the web build: the
// search bar's icons and a widget in a text field's leading slot.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "driver/pipeline.h"
#include "driver/web_assets.h"

namespace {

TEST(PagePreloads, NameSearchBarIconsAndLeadingPictures) {
    const std::string program = R"(வலைதளம் சோதனை (
    தலைமை (
        இணைய_தலைப்பு: "சோதனை"
    )
    குமரி (
        நெடுவரிசை(
            தேடல்_பட்டை(தேடல்_படம்: "find.svg", அழி_படம்: "clear.png")
            தேடுபொறி(தேடல்_படம்: "other.png")
            உரைபெட்டி(முன்னணி: படம்(பாதை: "lead.svg", அகலம்: 24, உயரம்: 24))
        )
    )
    வரையறை ()
)
)";
    Pass pass(program, "a.உல்வெ");
    ASSERT_TRUE(runFrontEnd(pass)) << pass.failure;
    EXPECT_EQ(pass.pageFacts.preloads, (std::set<std::string>{"find.svg", "clear.png", "other.png", "lead.svg"}));
}

}  // namespace
