// The help topics and the memory fragments, as the game shows them.

#include "core/DataManager.h"
#include "engine/io/Json.h"
#include "engine/render/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "hud/help/DialogHelp.h"
#include "support/Campaign.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/TestProgram.h"
#include "ui/buttons/ButtonDataPiece.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

/// A program whose entering and starting does the task.
std::string exerciseFor(TutorialTask task) {
    using enum ConditionId;
    constexpr ComparisonOp BELOW = ComparisonOp::OP_LESS_THAN;
    // The simplest program, a walk to waypoint A, also serves every task without a case of its
    // own.
    const ChipInfo route = walk(MoveMode::WAYPOINT, "A");
    switch (task) {
    case TASK_ATTACK_MODE: return program({{fire()}});
    case TASK_ADD_LINE:
    case TASK_PLACE_CONDITION:
    // One program does all three tasks: it has a second line, and that line has a condition.
    case TASK_ORDER_LINES: return program({{route}, {when(SEE_ENEMY), fire()}});
    case TASK_SET_SIGNAL: return program({{command(CommandId::SET_SIGNAL, 1, "1")}});
    case TASK_WAYPOINT_DISTANCE: return program({{when(CHECK_WAYPOINT_DISTANCE, BELOW, 1, "A")}});
    case TASK_CHECK_HP: return program({{when(CHECK_HP, BELOW, 10)}});
    case TASK_IS_ALERT: return program({{when(IS_ALERT)}});
    case TASK_PATHFINDING: return program({{walk(MoveMode::PATHFINDING, "A")}});
    case TASK_ALERT_TIME: return program({{command(CommandId::SET_ALERT_TIME, 8)}});
    default: return program({{route}});
    }
}

// A task that its level's bans forbade would hide every later topic.
TEST(HelpTasks, eachCanBeDoneInTheLevelThatFirstOffersIt) {
    GameDriver game;
    DataManager& data = *DataManager::getInstance();
    // The levels are played in order on shared data, so a task done in one level stays done in the
    // next.
    for (int level = 1; level <= DataManager::totalLevels; ++level) {
        SCOPED_TRACE(campaignLevelKey(level));
        enterCampaignLevel(game, level);
        // The task is read after entering, as the level decides which topics are on offer.
        const auto task = static_cast<TutorialTask>(data.getUndoneTaskId());
        if (task == TASK_NONE)
            continue;
        selectRobot(game);
        EditorDriver(game).enterProgram(exerciseFor(task));
        game.tap("button_play");
        // Stops at the first level whose task stays undone, since it would block the later ones
        // too.
        ASSERT_EQ(data.getUndoneTaskId(), TASK_NONE);
        // Level 4's exercise also does the next level's task, which must be shown to be possible there.
        if (std::ranges::count(data.helpTerms, TASK_ORDER_LINES, &HelpTerm::task_id) == 0)
            data.doneTasks.erase(TASK_ORDER_LINES);
    }
    // The terms are now those of the last level, and each task must belong to exactly one of them.
    // The loop relies on the tasks being numbered without gaps.
    for (int task = TASK_SELECT_ROBOT; task <= TASK_ALERT_TIME; ++task)
        EXPECT_EQ(std::ranges::count(data.helpTerms, task, &HelpTerm::task_id), 1) << "task " << task;
}

/// The driver fails a test that asks for a picture or an animation that does not exist.
class ReadingMatter : public testing::TestWithParam<const char*> {
protected:
    // The test's parameter is the language code, so each test runs once per language.
    GameDriver game{{.language = GetParam()}};
    DataManager& data = *DataManager::getInstance();
};

TEST_P(ReadingMatter, everyTopicShowsAllItsBlocksAndOneIsAPicture) {
    // The last level offers all topics; the assertion below keeps the loop over helpItemCount
    // within the list.
    enterCampaignLevel(game, DataManager::totalLevels);
    ASSERT_EQ(std::ssize(data.helpTerms), data.helpItemCount);
    // An undone task would hide the topics after it, so all are marked done before the help opens.
    for (const HelpTerm& topic : data.helpTerms)
        data.setTaskDone(topic.task_id);
    game.tap("button_tips");

    for (int index = 0; index < data.helpItemCount; ++index) {
        SCOPED_TRACE(data.helpTerms[index].title);
        game.shown<DialogHelp>()->setIndex(index);
        const Json content = Json::parse(data.helpTerms[index].content);
        // The view holds one child per block and one more besides.
        EXPECT_EQ(game.find<ScrollView>("ScrollView_Content").children().size(), content.root().size() + 1);
        EXPECT_TRUE(std::ranges::any_of(content.root().items(), [](JsonView block) {
            return block["type"].asString() == "image" || block["type"].asString() == "anim";
        }));
    }
}

TEST_P(ReadingMatter, everyFragmentHasAPictureAndALevelOfItsOwn) {
    // All levels are won before the level screen opens, so that no fragment is held back by
    // progress.
    winLevels(DataManager::totalLevels);
    goTo(game, LEVEL_LAYOUT);
    std::set<int> levels;
    std::set<std::string> pictures;
    for (const ButtonDataPiece* piece : game.all<ButtonDataPiece>()) {
        // The insertion reports false for a level that another piece already has; the pictures are
        // checked the same way.
        EXPECT_TRUE(levels.insert(piece->id).second) << piece->id;
        EXPECT_TRUE(pictures.insert(piece->imagePath).second) << piece->imagePath;
        // A path can be unique and still lead to nothing, so the picture is loaded as well.
        EXPECT_TRUE(Sprite::create(piece->imagePath)->texture()) << piece->imagePath;
    }
    // With no pieces on the screen the loop would pass unnoticed.
    EXPECT_FALSE(levels.empty());
}

// The language code becomes the end of each test's name, so a failure shows its language.
INSTANTIATE_TEST_SUITE_P(Languages, ReadingMatter, testing::Values("en", "ch", "ct"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace vq::test
