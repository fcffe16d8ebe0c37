#include "CoreFixture.h"
#include "core/save/Saving.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "support/SmallDisk.h"

#include <functional>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace vq::test {
namespace {

constexpr int NO_RECORD = LevelDataConfig::NO_RECORD;

class Saves : public CoreFixture {};

TEST_F(Saves, aFirstLaunchWritesNothing) {
    EXPECT_THAT(files::list(game.dataFolder()), testing::IsEmpty());
    EXPECT_EQ(data().levelConfigs.size(), 30u);
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_EQ(data().findLevel("level_31"), nullptr);
}

TEST_F(Saves, winsKeepTheBestOfEachMeasure) {
    win("level_1", 40000, 6);
    win("level_2", 900, 0);
    win("level_1", 35000, 8);
    win("no such level", 1, 1);
    EXPECT_EQ(data().levelsReached, 2);
    EXPECT_EQ(saved("progress.json"), R"({"progress":{"level_1":{"min_time":35000,"min_chips":6,"beaten":1},)"
                                      R"("level_2":{"min_time":900,"min_chips":0,"beaten":1}},"version":"1.2.23"})");
    game.relaunch();
    EXPECT_EQ(data().levelsReached, 2);
    EXPECT_EQ(data().findLevel("level_1")->min_time, 35000);
    EXPECT_EQ(data().findLevel("level_2")->min_chips, NO_RECORD);
    EXPECT_TRUE(data().findLevel("level_2")->beaten);
}

TEST_F(Saves, theCampaignEndsAtTheFirstGapAndAtLevel30) {
    save("progress.json", R"({"progress":{"level_1":{},"level_2":{"beaten":1},"level_4":{"beaten":1}},"version":"x"})");
    reload();
    EXPECT_EQ(data().levelsReached, 2);
    EXPECT_FALSE(data().findLevel("level_4")->beaten);

    std::string records = R"("level_1":{})";
    for (int number = 2; number <= 33; ++number)
        records += ",\"" + campaignLevelKey(number) + "\":{}";
    save("progress.json", R"({"progress":{)" + records + "}}");
    reload();
    EXPECT_EQ(data().levelsReached, 30);
    EXPECT_TRUE(data().isGameBeaten());
}

TEST_F(Saves, theFirstRecordAddsNoSecondVersion) {
    save("progress.json", R"({"version":"1.2.23"})");
    win("level_1", 5, 1);
    EXPECT_EQ(saved("progress.json"),
              R"({"version":"1.2.23","progress":{"level_1":{"min_time":5,"min_chips":1,"beaten":1}}})");
}

TEST_F(Saves, settingsWritersKeepEachOthersKeys) {
    data().setChallengeMode(false);
    EXPECT_EQ(saved("settings.json"), MISSING);

    save("settings.json", R"({"other":[1],"options":{"lang":0,"future":"x"}})");
    data().setChallengeMode(true);
    data().setPreviousLevelId(5);
    data().setPreviousPlayerLevelsPage(2);
    data().fullscreen = true;
    LangManager::getInstance()->setLang(LANG_CT);
    SoundManager::getInstance()->musicOff = true;
    data().saveOptions();
    EXPECT_EQ(saved("settings.json"),
              R"({"other":[1],"options":{"lang":2,"future":"x","challenge":1,"previous_level":5,)"
              R"("previous_player_levels_page":2,"winmode":0,"music":0,"sound":1}})");

    game.relaunch();
    EXPECT_TRUE(data().fullscreen && data().challengeMode);
    EXPECT_EQ(data().previousLevel, 5);
    EXPECT_EQ(data().previousPlayerLevelsPage, 2);
    EXPECT_EQ(LangManager::getInstance()->lang(), LANG_CT);
    EXPECT_TRUE(SoundManager::getInstance()->musicOff);
    EXPECT_FALSE(SoundManager::getInstance()->soundOff);
}

TEST_F(Saves, aWinMarksWhatTheMapOffered) {
    data().getBannedConditions() = data().getAvailableConditions();
    std::erase(data().getBannedConditions(), ConditionId::CHECK_SIGNAL);
    data().getBannedCommands() = {CommandId::SET_ATTACK_MODE, CommandId::SET_TARGET, CommandId::SET_SIGNAL};
    data().getBannedMovemodes() = data().getAvailableMoveModes();
    data().bannedModules = {MODULE_WAYPOINT_END_OP};
    data().markUsedChips();
    EXPECT_EQ(saved("user.json"), R"({"used_condition":[{"id":15}],"used_command":[{"id":1},{"id":4},{"id":5}]})");
    EXPECT_FALSE(data().isNew(ConditionId::CHECK_SIGNAL));
    EXPECT_TRUE(data().isNew(ConditionId::SEE_ENEMY) && data().isNew(CommandId::SET_SIGNAL) &&
                data().isNew(MoveMode::WANDER) && data().isWaypointEndOpNew());
    // A player level offers every chip, so none is new there.
    data().playerLevelMode = true;
    EXPECT_FALSE(data().isNew(ConditionId::SEE_ENEMY) || data().isNew(CommandId::SET_SIGNAL) ||
                 data().isNew(MoveMode::WANDER) || data().isWaypointEndOpNew());
    data().playerLevelMode = false;

    data().getBannedCommands().clear();
    data().setChallengeMode(true);
    data().markUsedChips();
    reload();
    EXPECT_EQ(data().usedCommands.numbers(), (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(data().usedAttackModes.numbers(), (std::vector{0, 1}));
    EXPECT_TRUE(data().waypointEndOpUsed);
}

TEST_F(Saves, playerLevelsHaveTheirOwnListAndRecords) {
    save("download_levels/list.json", R"([{"f":"a","n":"One","a":"Me","v":3,"r":4,"j":0},{"f":"../up"},{"f":"b"},)"
                                      R"({"f":"a","n":"Twin"},{"n":"keyless"},7,{"f":".."},{"f":"c"}])");
    reload();
    data().playerLevelMode = true;
    EXPECT_EQ(data().playerLevelConfigs.size(), 3u);
    EXPECT_EQ(data().findLevel("c")->number, 3);
    const LevelDataConfig first = *data().findLevel("a");
    EXPECT_EQ(std::tie(first.name, first.author, first.version, first.rating, first.joystick),
              std::tuple("One", "Me", 3, 4, true));

    win("b", 1200, 3);
    data().saveLevelProgressToFile("c");
    data().markUsedChips();
    data().setTaskDone(TASK_ADD_LINE);
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_EQ(saved("user.json"), R"({"waypoint_end_op_used":1})");
    EXPECT_EQ(saved("help.json"), MISSING);
    EXPECT_THAT(saved("player_level_progress.json"), HasSubstr(R"("c":{"min_time":0,"min_chips":0,"beaten":0})"));
    reload();
    EXPECT_EQ(data().playerLevelConfigs.at("b").min_time, 1200);
}

TEST_F(Saves, aDamagedFileIsSetAsideBeforeItIsStartedAfresh) {
    for (const char* damaged : {R"({"options":{"lang":1)", "[1]"}) {
        save("settings.json", damaged);
        data().setPreviousLevelId(3);
        EXPECT_EQ(saved("settings.json"), R"({"options":{"previous_level":3}})");
    }
    EXPECT_EQ(saved("settings.json.damaged"), R"({"options":{"lang":1)");
    EXPECT_EQ(saved("settings.json.damaged2"), "[1]");

    // A folder in the file's place is set aside too, or no setting would ever last.
    engine::files::remove(game.dataFolder() + "settings.json");
    save("settings.json/inside", "kept");
    data().setPreviousLevelId(4);
    EXPECT_EQ(saved("settings.json"), R"({"options":{"previous_level":4}})");
    EXPECT_EQ(saved("settings.json.damaged3/inside"), "kept");
}

TEST_F(Saves, badFilesGiveTheDefaultsAndCanBeWrittenAgain) {
    const std::string contents[] = {
        "",
        "null",
        R"({"options":{"lang":)",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"options":[],"progress":"x","version":7,"used_command":{},"read_help":3,"done_task":"1"})",
        std::string(R"({"options":{"lang":"1","music":null,"challenge":[]},"used_command":[1,{"id":"2"},{"id":-1},)")
            .append(R"({"id":7}],"done_task":[{}],"read_help":[{"id":1e99}],"help_index":{}})"),
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.substr(0, 60));
        for (const char* name : {"settings.json", "progress.json", "player_level_progress.json", "user.json",
                                 "help.json", "download_levels/list.json"})
            save(name, content);
        reload();
        EXPECT_EQ(data().levelsReached + data().readHelpCount + data().helpIndex, 0);
        EXPECT_TRUE(data().usedCommands.empty() && data().doneTasks.empty() && data().playerLevelConfigs.empty());
        EXPECT_EQ(LangManager::getInstance()->lang(), LANG_EN);
        EXPECT_FALSE(SoundManager::getInstance()->musicOff || data().challengeMode);

        win("level_1", 10, 1);
        data().setChallengeMode(true);
        data().setCommandUsed(CommandId::SET_TARGET);
        data().setTaskDone(TASK_ADD_LINE);
        reload();
        EXPECT_EQ(data().levelsReached, 1);
        EXPECT_TRUE(data().challengeMode && data().usedCommands.contains(CommandId::SET_TARGET));
        EXPECT_THAT(data().doneTasks, ElementsAre(TASK_ADD_LINE));
    }
}

TEST_F(Saves, aResetKeepsOnlySettingsAndDownloads) {
    save("download_levels/list.json", R"([{"f":"a"}])");
    save("undo_stack/1.json", "{}");
    reload();
    data().setPreviousLevelId(1);
    data().setChallengeMode(true);
    data().setTaskDone(TASK_ADD_LINE);
    data().markUsedChips();
    for (const char* key : {"level_1", "a"}) {
        win(key, 10, 1);
        data().saveRobotAIData({}, "{}");
        data().playerLevelMode = true;
    }

    data().resetGame();
    EXPECT_THAT(files::list(game.dataFolder()), ElementsAre("download_levels", "settings.json"));
    EXPECT_EQ(saved("settings.json"), R"({"options":{"previous_level":1,"challenge":0}})");
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_FALSE(data().levelConfigs.at("level_1").beaten);
    EXPECT_EQ(data().playerLevelConfigs.at("a").min_time, NO_RECORD);
    EXPECT_TRUE(data().usedMoveModes.empty() && data().doneTasks.empty() && !data().waypointEndOpUsed);
}

TEST_F(Saves, aDamagedFileIsSetAsideAtOnceAndToldOnceWithWhereItWent) {
    const std::string cases[] = {R"({"progress":{"level_1":{"beaten":1}},"vers)", "", std::string(64, '\0')};
    for (const std::string& damaged : cases) {
        files::remove(game.dataFolder() + "progress.json.damaged");
        save("progress.json", damaged);
        saving::endRun();
        reload();
        EXPECT_EQ(data().levelsReached, 0);
        std::string told = textOf(TextId::MESSAGE_SAVE_DAMAGED);
        for (const auto& [name, value] : {std::pair<std::string, std::string>{"{what}", textOf(TextId::SAVE_PROGRESS)},
                                          {"{aside}", "progress.json.damaged"},
                                          {"{folder}", game.dataFolder()}})
            told.replace(told.find(name), name.size(), value);
        EXPECT_EQ(takeNotice(), told);
        EXPECT_EQ(takeNotice(), std::nullopt);
        EXPECT_EQ(saved("progress.json.damaged"), damaged);
        EXPECT_EQ(saved("progress.json"), MISSING);

        // The first win starts a new file, and the damaged one stays where the player was told it is.
        win("level_1", 5, 1);
        EXPECT_EQ(saved("progress.json.damaged"), damaged);
        EXPECT_THAT(saved("progress.json"), HasSubstr("level_1"));
    }
    // A second damaged file of the same name keeps the first.
    save("progress.json", "{");
    reload();
    EXPECT_EQ(data().levelsReached, 0);
    EXPECT_EQ(saved("progress.json.damaged2"), "{");
}

TEST_F(Saves, aFileThatIsNotLaidOutAsItsKindIsSetAsideAndToldInEveryKind) {
    const auto load = [] { (void)data(); };
    const auto loadProgram = [] {
        data().currentLevelKey = "level_1";
        (void)data().getRobotAIData({TEAM_PLAYER, 1, false});
    };
    const struct {
        const char* file;
        std::string text;
        std::function<void()> read;
    } cases[] = {
        {"progress.json", R"({"version":"0.3.1","progress":[{"level_1":{"beaten":1}}]})", load},
        {"progress.json", R"([{"version":"0.3.1","progress":{"level_1":{"beaten":1}}}])", load},
        {"progress.json", R"({"progress":{"level_1":7}})", load},
        {"progress.json", R"({"progress":{"level_1":{"min_time":"fast"}}})", load},
        {"progress.json", R"({"version":3,"progress":{}})", load},
        {"player_level_progress.json", R"({"progress":{"a":[]}})", load},
        {"settings.json", R"({"options":[]})", load},
        {"settings.json", R"({"options":{"lang":"1"}})", load},
        {"user.json", R"({"used_command":{}})", load},
        {"user.json", R"({"used_condition":[1]})", load},
        {"user.json", R"({"version":"0.3.1","progress":{"level_1":"won"}})", load},
        {"help.json", R"({"read_help":3})", load},
        {"help.json", R"({"help_index":{}})", load},
        {"download_levels/list.json", R"({"f":"a"})", load},
        {"levels/level_1/group_1/robot_1/ai_1.json", R"({"ai":{}})", loadProgram},
        {"levels/level_1/group_1/robot_1/ai_1.json", R"([{"ai":[]}])", loadProgram},
        {"levels/level_1/group_1/robot_1/ai_1.json", R"({"ai":[3]})", loadProgram},
        {"levels/level_1/group_1/robot_1/config.json", R"({"tag":"2"})", loadProgram},
    };
    for (const auto& [file, text, read] : cases) {
        SCOPED_TRACE(std::string(file) + " " + text);
        files::remove(game.dataFolder() + file + ".damaged");
        save(file, text);
        saving::endRun();
        reload();
        read();
        EXPECT_EQ(saved(std::string(file) + ".damaged"), text);
        EXPECT_EQ(saved(file), MISSING);
        const std::optional<std::string> told = takeNotice();
        EXPECT_THAT(told.value_or(""), HasSubstr(std::string(files::nameOf(file)) + ".damaged"));
        EXPECT_EQ(takeNotice(), std::nullopt);
    }

    // What the game writes is kept as it is.
    const std::pair<const char*, const char*> sound[] = {
        {"progress.json", R"({"version":"1.2.23","progress":{"level_1":{"min_time":9,"min_chips":1,"beaten":1}}})"},
        {"settings.json", R"({"options":{"lang":0,"future":"x"},"other":[1]})"},
        {"help.json", R"({"help_index":2,"read_help":[{"id":1}],"done_task":[]})"},
        {"user.json", R"({"used_command":[{"id":2}],"waypoint_end_op_used":1})"},
    };
    for (const auto& [file, text] : sound)
        save(file, text);
    saving::endRun();
    reload();
    EXPECT_EQ(data().levelsReached, 1);
    EXPECT_EQ(takeNotice(), std::nullopt);
    for (const auto& [file, text] : sound)
        EXPECT_EQ(saved(file), text);
}

TEST_F(Saves, whatFailsAtOneMomentIsNamedInOneListThatReadsWellInEachLanguage) {
    const SmallDisk disk(game.dataFolder(), 256);
    if (!disk.isMounted())
        GTEST_SKIP() << SmallDisk::WHY_NOT_MOUNTED;
    disk.fillUpTo(0);
    const struct {
        LangId language;
        std::size_t count;
        std::string list;
    } lists[] = {{LANG_EN, 1, "your program"},
                 {LANG_EN, 2, "your program, and your progress and records"},
                 {LANG_EN, 3, "your program, your progress and records, and the record of the chips you have used"},
                 {LANG_CH, 2, "你的程序以及你的进度和成绩"},
                 {LANG_CH, 3, "你的程序、你的进度和成绩以及用过的芯片记录"},
                 {LANG_CT, 3, "你的程式、你的進度和成績以及用過的晶片紀錄"}};
    const std::pair<SaveKind, const char*> saves[] = {
        {SaveKind::PROGRAM, "ai.json"}, {SaveKind::PROGRESS, "p"}, {SaveKind::USED_CHIPS, "u"}};
    for (const auto& [language, count, list] : lists) {
        saving::endRun();
        LangManager::getInstance()->setLang(language);
        for (std::size_t index = 0; index < count; ++index)
            saving::write(saves[index].first, game.dataFolder() + saves[index].second, "{}");
        std::string told = textOf(TextId::MESSAGE_SAVE_DISK_FULL);
        EXPECT_EQ(takeNotice(), told.replace(told.find("{what}"), 6, list));
    }
    saving::endRun();
    LangManager::getInstance()->setLang(LANG_EN);
}

} // namespace
} // namespace vq::test
