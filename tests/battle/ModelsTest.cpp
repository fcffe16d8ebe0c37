/*
 * Checks how a robot's model looks and sounds: which side it shows, which animations and shots
 * belong to its team, how it follows a walk, what it does before the battle starts and how it
 * ends. The first two tests call directionForAngle and createModel directly. The others run a
 * level in BattleDriver and read the skeletons of the model while time passes.
 */
#include "battle/models/CoreModel.h"
#include "battle/robots/BaseRobot.h"
#include "effects/RobotDestroy.h"
#include "engine/action/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleDriver.h"

#include <gmock/gmock.h>

using namespace engine;

namespace vq::test {
namespace {

TEST(Model, TheSideChangesAtSixtyAndAHundredAndTwentyDegrees) {
    // A side includes its lower bound: right runs from -60 up to 60, up from 60 to 120, left from
    // 120 round to -120, and down from there to -60. Left and right thus get twice the angle of up
    // and down.
    const std::pair<float, ModelDirection> cases[] = {{-180, DIRECTION_LEFT}, {-120, DIRECTION_DOWN},
                                                      {-60, DIRECTION_RIGHT}, {60, DIRECTION_UP},
                                                      {119, DIRECTION_UP},    {120, DIRECTION_LEFT}};
    for (const auto& [degrees, side] : cases)
        EXPECT_EQ(directionForAngle(degrees), side) << degrees;
}

TEST(Model, EachShowsItsTeamsAnimationsAndFiresWithItsOwnSound) {
    // The number in a name is mostly the team's, with 2 as the fallback: a spider of team 0 and a
    // scout of team 3 both show stand_2. The bastion does have a third look, so it falls back only
    // for team 4.
    const struct {
        int modelId, team;
        const char *body, *weapon, *sound;
    } cases[] = {
        {MODEL_SOLDIER, 1, "stand_1", "fire_1", "soldier"},     {MODEL_SCOUT, 3, "stand_2", "fire_2", "scout"},
        {MODEL_SPIDER, 0, "stand_2", "fire_2", "spider"},       {MODEL_BASTION, 3, "animation_3", "fire_3", "bastion"},
        {MODEL_BASTION, 4, "animation_2", "fire_2", "bastion"}, {MODEL_SNIPER, 2, "animation_2", "fire_2", "sniper"},
        {MODEL_FURY, 1, "animation_1", "fire_1", "spider"},     {MODEL_TURRET, 2, "F", "fire_1", nullptr},
    };
    BattleDriver game;
    // Drops the sounds made so far, so that each round below finds just its own shot.
    game.takeSounds();
    for (const auto& [modelId, team, body, weapon, sound] : cases) {
        SCOPED_TRACE(modelId);
        BaseModel* model = createModel(modelId, team);
        // The first call has something to show and returns true. Going from 0 to 1 needs no other
        // animation and returns false, unless the update is forced. The robot passed is null,
        // which a model has to bear.
        EXPECT_TRUE(model->updateAnimation(nullptr, 0));
        EXPECT_FALSE(model->updateAnimation(nullptr, 1));
        EXPECT_TRUE(model->updateAnimation(nullptr, BaseModel::FORCE_UPDATE));
        model->fire();
        EXPECT_EQ(model->bodySkeleton->animation(), body);
        EXPECT_EQ(model->weaponSkeleton->animation(), weapon);
        if (sound)
            EXPECT_THAT(game.takeSounds(), testing::ElementsAre(testing::HasSubstr(sound)));
        else
            EXPECT_TRUE(game.takeSounds().empty());
    }
    // An unknown id gives null, so a caller has to check the result.
    for (const int unknown : {0, 21, 31, 39})
        EXPECT_EQ(createModel(unknown, 1), nullptr);
}

TEST(Model, WalksTheWayItsRobotGoesAndThenStands) {
    BattleDriver game(TestLevel({"#######", "#1...A#", "#.....#", "#.....#", "#....B#", "#######"})
                          .robot('1', {.program = R"({"ai":[{"comds":[{"cid":1,"param":8,"data":"AB"}]}]})"}));
    const SkeletonNode& body = *game.robot(1).model->bodySkeleton;
    game.start();
    // The way leads right to A and then down to B. There is no animation for the right: it is the
    // left one mirrored, hence the negative scale.
    for (const char* animation : {"left_1", "down_1", "stand_1"}) {
        ASSERT_TRUE(game.waitUntil([&] { return body.animation() == animation; })) << animation;
        if (animation == std::string("left_1")) {
            EXPECT_LT(body.scaleX(), 0);
        }
    }
}

TEST(Model, WhileEditingWeaponsCircleAndThePlayersRobotsDoTricks) {
    BattleDriver game(TestLevel({"1.2"}).robot('1').robot('2', {2}));
    const BaseModel& own = *game.robot(1).model;
    const BaseModel& enemy = *game.robot(2).model;
    // The battle has not started. The weapons of the two teams circle on opposite sides: the lower
    // one is drawn in front of its body, the higher one behind.
    game.wait(0.25);
    EXPECT_LT(own.weaponSkeleton->position().y, 55);
    EXPECT_GT(own.weaponSkeleton->z(), own.bodySkeleton->z());
    EXPECT_GT(enemy.weaponSkeleton->position().y, 55);
    EXPECT_LT(enemy.weaponSkeleton->z(), enemy.bodySkeleton->z());

    // Here false is the wanted result: no trick may begin within 4.5 seconds.
    EXPECT_FALSE(game.waitUntil([&] { return own.isTricking; }, 4.5));
    ASSERT_TRUE(game.waitUntil([&] { return own.bodySkeleton->animation() == "trick"; }, 26));
    ASSERT_TRUE(game.waitUntil([&] { return !own.isTricking; }));
    EXPECT_EQ(own.bodySkeleton->animation(), "stand_1");
    EXPECT_FALSE(game.waitUntil([&] { return enemy.isTricking; }, 31));
}

TEST(Model, AFighterShattersAndGoesWhileACoreStaysAndChangesSides) {
    BattleDriver game(
        TestLevel({"1.2.c"}).theme(2).robot('1').robot('2', {2}).robot('c', {.team = 2, .type = RED_CORE}));
    game.start();
    constexpr int TAG = 7;
    // A long fade is put on the core under a tag, to prove that its death stops what its body was
    // doing. Left running, it would make the core vanish although it stays.
    game.robot(2, 2).model->bodySkeleton->runAction(act::fadeOut(10), TAG);
    game.robot(2, 1).dead();
    game.robot(2, 2).dead();
    // The fighter is hidden at once but leaves a step later, while the core is still found as
    // number 2 of its team.
    game.step(5);
    EXPECT_EQ(game.all<RobotDestroy>().size(), 2u);
    EXPECT_FALSE(game.robot(2, 1).model->bodySkeleton->isVisible());
    game.step();
    EXPECT_FALSE(game.tryRobot(2, 1));

    const auto& core = dynamic_cast<const CoreModel&>(*game.robot(2, 2).model);
    EXPECT_FALSE(core.bodySkeleton->hasAction(TAG));
    EXPECT_EQ(core.coreBase->animation(), "2-red-off");
    // The leading 2 is the theme of the map. Only after the destruction effect does the base go
    // from red to green.
    game.wait(5);
    EXPECT_EQ(core.coreBase->animation(), "2-green-normal");
    EXPECT_EQ(core.bodySkeleton->animation(), "green-normal");
    EXPECT_FALSE(game.shown<RobotDestroy>());
}

} // namespace
} // namespace vq::test
