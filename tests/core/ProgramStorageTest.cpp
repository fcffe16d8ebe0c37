#include "CoreFixture.h"

#include <filesystem>

namespace vq::test {
namespace {

constexpr RobotIdentity MINE{TEAM_PLAYER, 2, false};
constexpr RobotIdentity FIXED{TEAM_PLAYER, 2, true};
constexpr RobotIdentity ENEMY{2, 1, false};

class ProgramStorage : public CoreFixture {
protected:
    ProgramStorage() { data().currentLevelKey = "key"; }
};

TEST_F(ProgramStorage, eachTagHoldsItsOwnProgram) {
    const std::string third = R"({"ai":[],"tag":3})";
    data().setRobotAITag(MINE, 3);
    data().saveRobotAIData(MINE, third);
    data().setRobotAITag(MINE, 9);
    EXPECT_EQ(saved("levels/key/group_1/robot_2/ai_3.json"), third);
    EXPECT_EQ(saved("levels/key/group_1/robot_2/config.json"), R"({"tag":9})");
    EXPECT_EQ(data().getRobotAITag(MINE), 5);
    EXPECT_EQ(data().getRobotAIData(MINE), "");
    EXPECT_EQ(data().getRobotAIData(MINE, 3), third);

    for (const char* config : {R"({"tag":0})", R"({"tag":"3"})", "3", "{"}) {
        save("levels/key/group_1/robot_2/config.json", config);
        EXPECT_EQ(data().getRobotAITag(MINE), 1) << config;
    }
}

TEST_F(ProgramStorage, theCampaignsOwnFilesAreReadOnly) {
    resources.write("levels/key/group_1/robot_2/ai.json", "fixed");
    resources.write("levels/key/group_1/robot_2/attributes.json", "attributes");
    data().saveRobotAIData(FIXED, "changed");
    EXPECT_EQ(data().getRobotAIData(FIXED), "fixed");
    EXPECT_EQ(data().getRobotAIData(MINE), "");
    EXPECT_EQ(data().getRobotAttributesData("key", TEAM_PLAYER, 2), "attributes");
    EXPECT_FALSE(std::filesystem::exists("levels/key"));
}

TEST_F(ProgramStorage, playerLevelsHaveTheirOwnFolders) {
    data().playerLevelMode = true;
    save("download_levels/key/group_2/robot_1/ai.json", "theirs");
    EXPECT_EQ(data().getRobotAIData(ENEMY), "theirs");
    data().saveRobotAIData(MINE, "mine");
    data().saveRobotAIData(ENEMY, "replaced");
    data().saveRobotAIData({3, 1, false}, "stray");
    EXPECT_EQ(saved("player_levels/key/group_1/robot_2/ai_1.json"), "mine");
    EXPECT_EQ(data().getRobotAIData(ENEMY), "replaced");
    EXPECT_EQ(saved("download_levels/key/group_3/robot_1/ai.json"), MISSING);
}

TEST_F(ProgramStorage, onlyALineWithContentCountsAsProgrammed) {
    for (const char* text : {"", R"({"ai":[{}]})", R"({"ai":{"a":{"b":1}}})", R"({"ai":[[1]]})"}) {
        data().saveRobotAIData(MINE, text);
        EXPECT_FALSE(data().isRobotProgrammed(MINE)) << text;
    }
    data().saveRobotAIData(MINE, R"({"ai":[{},{"comds":[]}]})");
    EXPECT_TRUE(data().isRobotProgrammed(MINE));
}

} // namespace
} // namespace vq::test
