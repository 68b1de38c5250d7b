/*
 * Runs short programs through the driver's passes and checks what the Pass object holds
 * afterwards: generated text, syntax tree, function table, or the failed stage and its message.
 * The web app test calls lexPass and parsePass itself, in that order, and stops before generation;
 * the others use runFrontEnd.
 */
#include <gtest/gtest.h>

#include "driver/pipeline.h"

namespace {

TEST(Pipeline, TurnsAProgramIntoATranslationUnit) {
    Pass pass("அச்சிடு \"வணக்கம்\"\r\n", "a.உல்வெ");
    ASSERT_TRUE(runFrontEnd(pass)) << pass.failure;
    EXPECT_EQ(pass.failedStage, Stage::None);
    EXPECT_NE(pass.generated.find("int main"), std::string::npos);
    EXPECT_NE(pass.generated.find("வணக்கம்"), std::string::npos);
    EXPECT_TRUE(topLevelWebApps(pass.program).empty());
}

TEST(Pipeline, FindsATopLevelWebApp) {
    Pass pass("அச்சிடு \"முன்\"\nவலைதளம்(தலைமை() குமரி() வரையறை())\n", "a.உல்வெ");
    ASSERT_TRUE(lexPass(pass));
    ASSERT_TRUE(parsePass(pass));
    EXPECT_EQ(topLevelWebApps(pass.program).size(), 1u);
}

TEST(Pipeline, KeepsTheStageAndMessageOfAnException) {
    // A wrong call that the generator raises as an exception instead of
    // reporting it in a box.
    Pass pass("அச்சிடு உள்ளீடு(1, 2)\n", "a.உல்வெ");
    EXPECT_FALSE(runFrontEnd(pass));
    EXPECT_EQ(pass.failedStage, Stage::Generation);
    // rfind from position 0 can match only at the start, so the message must begin with this code.
    EXPECT_EQ(pass.failure.rfind("கெல-331: ", 0), 0u) << pass.failure;
}

TEST(Pipeline, EveryPassHasItsOwnTables) {
    Pass first("செயல் கூட்டல்(அ, ஆ):\n    திரும்பு அ\nஅச்சிடு கூட்டல்(1, 2)\n", "a.உல்வெ");
    ASSERT_TRUE(runFrontEnd(first)) << first.failure;
    EXPECT_EQ(first.functionSignatures.count("கூட்டல்"), 1u);
    // first is still alive here, so a table shared between passes would show its function in
    // second.
    Pass second("அச்சிடு 1\n", "a.உல்வெ");
    ASSERT_TRUE(runFrontEnd(second)) << second.failure;
    EXPECT_EQ(second.functionSignatures.count("கூட்டல்"), 0u);
}

}  // namespace
