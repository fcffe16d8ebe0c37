/*
 * Checks what robots see, whom they choose as target, and how an alert starts, spreads and ends.
 * Sight and targets are read after a step, because moved robots and changed walls count from then
 * on, while a hit alerts its victim and the friends in sight within the call to hurt(). Two tests
 * drive RobotAlert alone, without a battle, to pin down which of several reports counts.
 */
#include "Arena.h"
#include "battle/objects/Obstacle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

TEST(RobotSenses, SightEndsAtItsRadiusAndAtWallsButCrossesBarriers) {
    struct Case {
        const char* row;
        float sight;
        bool sees;
    };
    // The enemy's own radius of 32 counts towards the 256 points between the two.
    for (const auto& [row, sight, sees] :
         {Case{"#1...2#", 225, true}, {"#1...2#", 223, false}, {"#1.~.2#", 300, true}, {"#1.#.2#", 300, false}}) {
        // With the radius, a sight of 225 reaches 257 points and one of 223 only 255. The last two
        // rows have sight to spare, so what stands between the robots decides.
        Arena game(TestLevel({"#######", row, "#######"}).robot('1', {.sight = sight}).robot('2', {.team = 2}));
        game.step();
        EXPECT_EQ(game.player().isEnemyInSight(), sees) << row << ' ' << sight;
        EXPECT_EQ(game.player().isAlert(), sees);
    }
}

TEST(RobotSenses, TargetFollowsTheChosenRule) {
    // The five enemies differ in distance, durability and mark, so that each rule has its own
    // winner. The index counts enemies from 1, here from left to right.
    const auto enemy = [](const char* hp, const char* marked = "0") {
        return TestRobot{.team = 2, .keys = {{"hp", hp}, {"is_target", marked}}};
    };
    Arena game(TestLevel({"#############", "#1.a.b.c.d.e#", "#############"})
                   .robot('1', {.sight = 1000})
                   .robot('a', enemy("10"))
                   .robot('b', enemy("3"))
                   .robot('c', enemy("18"))
                   .robot('d', enemy("10", "1"))
                   .robot('e', enemy("10")));
    const auto choice = [&](TargetType rule) {
        game.player().loadAI(program({{aimAt(rule)}}));
        game.step();
        return game.player().getTargetIndex();
    };
    EXPECT_EQ(choice(TargetType::NEAREST), 1);
    EXPECT_EQ(choice(TargetType::LOWEST_DURABILITY), 2);
    EXPECT_EQ(choice(TargetType::HIGHEST_DURABILITY), 3);
    EXPECT_EQ(choice(TargetType::FARTHEST), 5);
    EXPECT_EQ(choice(TargetType::SPECIAL_TARGET), 4);
    EXPECT_EQ(game.player().targetId, game.enemy(4).objectId);
    game.enemy(4).dead();
    // With the marked enemy gone, the rule settles for the first one, which is also the nearest.
    EXPECT_EQ(choice(TargetType::SPECIAL_TARGET), 1);
}

/// The first three of the player's robots see only their neighbours, the first of them the enemy; the fourth sees none.
TestLevel relay(const std::string& text = {}) {
    // With the radius, a sight of 200 reaches 232 points. The gaps are 128 to the enemy, then 192
    // and 192 between team mates, and 320 to the last. The enemy's sight of 1 keeps it from seeing
    // anyone.
    return TestLevel({"################", "#2.1..1..1....1#", "################"})
        .robot('1', {.program = text, .sight = 200})
        .robot('2', {.team = 2, .sight = 1});
}

TEST(RobotSenses, AlertTravelsAlongTeamMatesInSightAndSoundsOnce) {
    Arena game(relay());
    game.wait(1);
    EXPECT_FALSE(game.player(3).isEnemyInSight());
    EXPECT_TRUE(game.player(3).marks.isAlertMarkShown());
    // The enemy's own position travels with the alert, not that of the team mate who passed it on.
    EXPECT_EQ(game.player(3).senses.getLastSpottedPos(), game.enemy().position());
    EXPECT_FALSE(game.player(4).isAlert());
    EXPECT_GE(game.takeSoundsNamed("alert"), 1);
    // The enemy stays in sight for this second too, so a lasting alert must not sound again.
    game.wait(1);
    EXPECT_EQ(game.takeSoundsNamed("alert"), 0);
}

TEST(RobotSenses, AlertOutlastsItsCauseByTheAlertTime) {
    const auto lasting = [](int seconds) { return program({{command(CommandId::SET_ALERT_TIME, seconds)}}); };
    // Without a command the alert lasts 3 seconds, and a time of 0 still leaves a tenth of a
    // second. The two checks below lie 0.05 seconds before and after the end.
    for (const auto& [text, seconds] : {std::pair{std::string(), 3.0}, {lasting(5), 5}, {lasting(0), 0.1}}) {
        SCOPED_TRACE(seconds);
        Arena game(relay(text));
        // Three steps let the programs set their alert time and the alert reach the second robot,
        // which never sees the enemy itself.
        game.step(3);
        game.enemy().dead();
        game.wait(seconds - 0.05);
        EXPECT_TRUE(game.player(2).isAlert());
        game.wait(0.1);
        EXPECT_FALSE(game.player(2).isAlert());
        EXPECT_FALSE(game.player(2).marks.isAlertMarkShown());
        EXPECT_FALSE(isSet(game.player(2).senses.getLastSpottedPos()));
    }
}

TEST(RobotSenses, OfTwoReportsTheNearerCountsWhileItIsFresh) {
    RobotAlert alert;
    alert.take({10, 0}, 1, {});
    alert.ageReports();
    alert.take({0, 50}, 2, {});
    EXPECT_EQ(alert.alertPos(), (Vec2{10, 0}));
    // A report lasts until the second ageing after it came. This one drops {10, 0}, so the farther
    // {0, 50} counts.
    alert.ageReports();
    alert.take({0, 50}, 3, {});
    EXPECT_EQ(alert.alertPos(), (Vec2{0, 50}));
    // The robot is at the origin here, and {0, 50} lies straight up from it.
    EXPECT_FLOAT_EQ(alert.alertAngle(), PI / 2);
}

TEST(RobotSenses, TheNearestReportIsKeptAsReportsComeAndGoAndTheRobotMoves) {
    RobotAlert alert;
    const auto take = [&](Vec2 place, Vec2 from) {
        // The id rises with every call, so each report counts as a new alert.
        static int alertId = 0;
        alert.take(place, ++alertId, from);
        return alert.alertPos();
    };
    EXPECT_EQ(take({30, 0}, {}), (Vec2{30, 0}));
    EXPECT_EQ(take({0, 40}, {}), (Vec2{30, 0}));
    EXPECT_EQ(take({0, -30}, {}), (Vec2{30, 0})) << "of two as near, the first";
    EXPECT_EQ(take({20, 0}, {}), (Vec2{20, 0}));
    // Distances are measured from where the robot is now: from {0, 40} the report at that very
    // place is nearest. The older reports are kept meanwhile, so {20, 0} wins again once the robot
    // is back.
    EXPECT_EQ(take({0, 40}, {0, 40}), (Vec2{0, 40})) << "the robot has moved";
    EXPECT_EQ(take({30, 0}, {}), (Vec2{20, 0})) << "and back";
    alert.ageReports();
    take({30, 0}, {});
    alert.ageReports(); // {20, 0} goes, {30, 0} and {0, -30} stay
    EXPECT_EQ(take({0, 25}, {}), (Vec2{0, 25}));
    alert.ageReports();
    // Two ageings with no report between them clear the list. {0, 50} is farther off than {0, 25},
    // so it could not win if that were still there.
    alert.ageReports();
    EXPECT_EQ(take({0, 50}, {}), (Vec2{0, 50})) << "the only report left";
}

TEST(RobotSenses, SightFollowsRobotsFromTileToTileAndTheWallsThatGo) {
    const TestLevel level = TestLevel({"#######", //
                                       "#1.#..#", //
                                       "#a.o.2#", //
                                       "#######"})
                                .robot('1', {.sight = 1000})
                                .robot('2', {.team = 2, .sight = 1})
                                .object('o', "wall", {{"type", "1"}});
    Arena game(level);
    game.player().setPosition(level.pointOf('a'));
    game.step();
    EXPECT_FALSE(game.player().isEnemyInSight()) << "an obstacle stands on a wall tile";

    ObjectList near;
    // Whatever is within one point of the tile's centre is listed, and the kind is checked before
    // the cast below, which relies on it.
    ObjectManager::_instance->getObjectsInRange(near, level.pointOf('o'), 1);
    const auto obstacle = std::ranges::find(near, OBJECT_OBSTACLE, &BaseObject::kind);
    ASSERT_NE(obstacle, near.end());
    static_cast<Obstacle*>(*obstacle)->dead();
    game.step();
    EXPECT_TRUE(game.player().isEnemyInSight()) << "its tile is floor again";

    // From this tile the fixed wall in the upper row is in the way. Going there and back shows
    // that sight is worked out anew for each tile the robot comes to.
    game.player().setPosition(level.pointOf('1'));
    game.step();
    EXPECT_FALSE(game.player().isEnemyInSight());
    game.player().setPosition(level.pointOf('a'));
    game.step();
    EXPECT_TRUE(game.player().isEnemyInSight());
}

TEST(RobotSenses, HitFromOutOfSightPointsBackAtItsSource) {
    const auto level = TestLevel({"############", "#1...b.~..2#", "############"})
                           .robot('1', {.sight = 128})
                           .robot('2', {.team = 2, .program = program({{fire()}}), .sight = 1000});
    Arena game(level);
    // The direction is the blow's own, to the left, so its source is sought to the right. With no
    // attacker given the place is a guess, 2 * 128 = 256 points away, which is 'b'.
    game.player().hurt(1, {-1, 0}, nullptr);
    EXPECT_EQ(game.player().senses.spottedPos(), level.pointOf('b')) << "twice the sight radius against the blow";

    // The first blow left 19 of 20, so less than that means the enemy's bullet has come through
    // the barrier. Now there is an attacker, and its true place is taken although it is 576 points
    // off.
    ASSERT_TRUE(game.waitUntil([&] { return game.player().hp < 19; }));
    EXPECT_EQ(game.player().senses.spottedPos(), level.pointOf('2'));
    EXPECT_TRUE(game.player().isAlert());
}

TEST(RobotSenses, AlertReachesAWholeCrowdAndNoOneOutOfSight) {
    // Thirty see one another, so an alert goes through them by their places; the last robot stands behind a wall.
    std::vector<std::string> rows(7, "#......#..#");
    rows.front() = rows.back() = std::string(11, '#');
    for (int y = 1; y <= 5; ++y)
        rows[y].replace(1, 6, "111111");
    rows[3][9] = '3';
    // The '3' is added last and so becomes robot 31, though it stands in the middle row. Sight
    // would span the whole map, so only the wall keeps it out.
    Arena game(TestLevel(rows).robot('1', {.sight = 1000}).robot('3', {.sight = 1000}));
    game.step(2);
    constexpr int CROWD = 30;
    const auto expectOneAlertThroughTheCrowd = [&](int hurt) {
        game.player(hurt).hurt(1, {1, 0}, nullptr);
        for (int i = 1; i <= CROWD; ++i) {
            if (!game.player(i).isDead) {
                // No step lies between the blow and this check, so the alert must have gone
                // through the whole crowd within hurt(). Equal ids show that it is the same alert
                // and not one of their own.
                EXPECT_EQ(game.player(i).senses.alert.lastAlertId(), game.player(hurt).senses.alert.lastAlertId()) << i;
            }
        }
        EXPECT_FALSE(game.player(CROWD + 1).isAlert());
    };
    expectOneAlertThroughTheCrowd(1);
    game.step();
    expectOneAlertThroughTheCrowd(17);
    // A death strikes a robot from every list at once.
    game.player(5).dead();
    expectOneAlertThroughTheCrowd(30);
    game.step();
    expectOneAlertThroughTheCrowd(2);
}

TEST(RobotSenses, LateHitReachesNoRobotThatHasLeft) {
    Arena game(TestLevel({"#######", "#1.1.1#", "#######"}).robot('1').goal(GoalType::HOLD_FOR_TIME, 1));
    ASSERT_EQ(game.finish(), BATTLE_WON);
    game.player(2).dead();
    game.wait(0.3);
    ASSERT_EQ(game.tryRobot(1, 2), nullptr);

    // The removed robot must be gone from this list as well. The hit that follows is passed on to
    // visible friends, and a leftover pointer would lead to an object that may no longer exist.
    EXPECT_EQ(game.player(1).senses.visibleFriends(), std::vector{&game.player(3)});
    game.player(1).hurt(1, {1, 0}, nullptr);
    EXPECT_TRUE(game.player(3).isAlert());
}

} // namespace
} // namespace vq::test
