#include "CoreFixture.h"

#include "core/save/Saving.h"
#include "core/text/LangManager.h"
#include "support/SmallDisk.h"

#include <fmt/core.h>

namespace vq::test {
namespace {

using namespace engine;

/// A save notice as the player reads it.
std::string fillIn(TextId message, TextId what, const std::string& folder) {
    std::string text = textOf(message);
    text.replace(text.find("{what}"), 6, textOf(what));
    if (const std::size_t at = text.find("{folder}"); at != std::string::npos)
        text.replace(at, 8, folder);
    return text;
}

class Migration : public CoreFixture {
protected:
    static std::string program(int level, int robot = 1, const char* file = "ai_1.json") {
        return fmt::format("levels/level_{}/group_1/robot_{}/{}", level, robot, file);
    }

    /// An old save in which level n was won in n seconds, with the program "old n".
    void saveOldCampaign(int levels) const {
        std::string records;
        for (int number = 1; number <= levels; ++number) {
            records += fmt::format(R"({}"level_{}":{{"min_time":{}000}})", number > 1 ? "," : "", number, number);
            save(program(number), fmt::format("old {}", number));
        }
        save("user.json", R"({"options":{},"progress":{)" + records + R"(},"used_condition":[{"id":2}],"extra":1})");
    }
};

TEST_F(Migration, renumbersRecordsAndPrograms) {
    saveOldCampaign(3);
    save(program(3, 19, "config.json"), "tag");
    save(program(3, 20), "too many");
    const std::string user = saved("user.json");
    reload();

    EXPECT_EQ(data().levelsReached, 6);
    EXPECT_TRUE(data().usedConditions.contains(ConditionId::SEE_ENEMY));
    EXPECT_EQ(saved("progress.json"),
              fmt::format(R"({{"extra":1,"progress":{{"level_6":{{"min_time":3000}},"level_4":{{"min_time":2000}},)"
                          R"("level_1":{{"min_time":1000}},"level_5":{0},"level_3":{0},"level_2":{0}}},)"
                          R"("version":"1.2.23"}})",
                          R"({"min_changes":0,"min_time":0,"min_chips":0})"));
    EXPECT_EQ(saved("user.json"), user);
    EXPECT_THAT(files::list(game.dataFolder() + "levels"), testing::ElementsAre("level_1", "level_4", "level_6"));
    EXPECT_EQ(saved(program(6, 19, "config.json")), "tag");
    EXPECT_EQ(saved(program(6, 20)), MISSING);
}

TEST_F(Migration, aWholeCampaignLosesNoProgramAndIsConvertedOnce) {
    saveOldCampaign(25);
    for (const char* launch : {"first", "second", "after damage"}) {
        SCOPED_TRACE(launch);
        if (launch == std::string("after damage"))
            save("progress.json", R"({"progr)");
        reload();
        EXPECT_EQ(data().levelsReached, 30);
        EXPECT_EQ(data().findLevel("level_13")->min_time, 8000);
        for (const auto& [now, old] : {std::pair{30, 25}, {25, 20}, {13, 8}, {11, 7}, {10, 6}, {8, 5}, {4, 2}, {1, 1}})
            EXPECT_EQ(saved(program(now)), fmt::format("old {}", old));
        EXPECT_EQ(saved(program(12)), MISSING);
    }
}

TEST_F(Migration, anInterruptedConversionStartsAfresh) {
    saveOldCampaign(8);
    save("progress.json.new/blocks the write", "");
    reload();
    // Held in memory, and told.
    ASSERT_EQ(data().levelsReached, 13);
    ASSERT_EQ(saved(program(13)), "old 8");
    EXPECT_EQ(takeNotice(), fillIn(TextId::MESSAGE_SAVE_FAILED, TextId::SAVE_PROGRESS, game.dataFolder()));

    files::remove(game.dataFolder() + "progress.json.new");
    reload();
    EXPECT_EQ(data().levelsReached, 13);
    EXPECT_EQ(saved(program(13)), "old 8");
    EXPECT_EQ(saved(program(4)), "old 2");
    EXPECT_FALSE(files::isFolder(game.dataFolder() + "levels.unconverted"));
}

TEST_F(Migration, aFullDiskDeletesNoOriginalAndWhatIsPlayedMeanwhileWinsOverTheRetry) {
    const std::string saves = game.dataFolder();
    const SmallDisk disk(saves + "small/", 512);
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    files::setWritablePath(saves + "small/");
    saveOldCampaign(25);
    disk.fillUpTo(12);
    reload();

    EXPECT_EQ(data().levelsReached, 0);
    std::string waiting = textOf(TextId::MESSAGE_CONVERSION_DISK_FULL);
    waiting.replace(waiting.find("{folder}"), 8, saves + "small/levels.unconverted/");
    EXPECT_EQ(takeNotice(), waiting);
    EXPECT_EQ(saved("progress.json"), MISSING);
    for (int old = 1; old <= 25; ++old)
        EXPECT_EQ(saved(fmt::format("levels.unconverted/level_{}/group_1/robot_1/ai_1.json", old)),
                  fmt::format("old {}", old));

    // Played meanwhile, in today's numbering: level 1 won faster than of old, and an inserted level begun.
    disk.empty();
    win("level_1", 500, 1);
    save(program(1), "new 1");
    save(program(2), "new 2");
    ASSERT_THAT(saved("progress.json"), testing::HasSubstr("version"));
    reload();
    EXPECT_EQ(data().levelsReached, 30);
    EXPECT_EQ(data().findLevel("level_1")->min_time, 500);
    EXPECT_EQ(data().findLevel("level_1")->min_chips, 1);
    EXPECT_EQ(data().findLevel("level_4")->min_time, 2000);
    EXPECT_EQ(saved(program(1)), "new 1");
    EXPECT_EQ(saved(program(2)), "new 2");
    for (const auto& [now, old] : {std::pair{30, 25}, {25, 20}, {13, 8}, {4, 2}})
        EXPECT_EQ(saved(program(now)), fmt::format("old {}", old));
    EXPECT_FALSE(files::isFolder(game.dataFolder() + "levels.unconverted"));
    EXPECT_FALSE(files::isFolder(game.dataFolder() + "levels.since"));
    EXPECT_EQ(takeNotice(), std::nullopt);
    files::setWritablePath(saves);
}

TEST_F(Migration, aConversionCutShortLeavesTheNewerProgramsInPlace) {
    saveOldCampaign(3);
    ASSERT_TRUE(files::rename(game.dataFolder() + "levels", game.dataFolder() + "levels.unconverted"));
    save("levels.since/level_1/group_1/robot_1/ai_1.json", "new 1");
    save(program(6), "half converted");
    save("progress.json", R"({"progress":{"level_1":{"min_time":900,"beaten":1}},"version":"1.2.23"})");
    reload();
    EXPECT_EQ(data().levelsReached, 6);
    EXPECT_EQ(data().findLevel("level_1")->min_time, 900);
    EXPECT_EQ(saved(program(1)), "new 1");
    EXPECT_EQ(saved(program(6)), "old 3");
    EXPECT_FALSE(files::isFolder(game.dataFolder() + "levels.since"));
}

TEST_F(Migration, originalsThatWereOnTheirWayOutAreNotConvertedAgain) {
    saveOldCampaign(3);
    reload();
    EXPECT_EQ(data().levelsReached, 6);
    save("levels.converted/level_1/group_1/robot_1/ai_1.json", "old 1");
    save(program(1), "new since");
    reload();
    EXPECT_EQ(data().levelsReached, 6);
    EXPECT_EQ(saved(program(1)), "new since");
    EXPECT_FALSE(files::isFolder(game.dataFolder() + "levels.converted"));
}

TEST_F(Migration, theLevelInProgressKeepsItsProgram) {
    saveOldCampaign(3);
    save(program(4), "unfinished");
    reload();
    EXPECT_EQ(data().levelsReached, 6);
    EXPECT_EQ(saved(program(7)), "unfinished");
}

TEST_F(Migration, recordsWithoutAVersionSurviveAUserFileWithoutRecords) {
    const std::string progress = R"({"progress":{"level_1":{"beaten":1}}})";
    save("progress.json", progress);
    save("user.json", R"({"waypoint_end_op_used":1})");
    reload();
    EXPECT_EQ(data().levelsReached, 1);
    EXPECT_EQ(saved("progress.json"), progress);

    files::remove(game.dataFolder() + "progress.json");
    reload();
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_EQ(saved("progress.json"), R"({"waypoint_end_op_used":1,"version":"1.2.23"})");
}

} // namespace
} // namespace vq::test
