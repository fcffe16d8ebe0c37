/*
 * Fires bullets down a narrow corridor and checks where they end and whom they hurt. The Bullet
 * tests build the map with range(), and shoot() calls the weapon directly and steps the battle
 * until the bullet has left the scene. The RobotWeapon tests let a program give the order to fire
 * instead, and look at the bullets still in flight.
 */
#include "Arena.h"

#include <gtest/gtest.h>

using namespace engine;

namespace vq::test {
namespace {

/// A corridor in which '1' is the player's robot, 'f' a friend, '2' an enemy and 'w' a wall object.
TestLevel range(const std::string& row, const TestRobot& player = {}) {
    // The row lies in the middle of seven and sets the width of the map. It needs at least two
    // characters, or size() - 2 wraps round to a huge length.
    const std::string wall(row.size(), '#');
    const std::string floor = '#' + std::string(row.size() - 2, '.') + '#';
    return TestLevel({wall, floor, floor, row, floor, floor, wall})
        .robot('1', player)
        .robot('f')
        .robot('2', {.team = 2})
        .object('w', "wall");
}

// The reference keeps the bullet alive after it has left its parent, so that its last position can
// still be read.
struct Shot {
    RefPtr<RobotBullet> bullet;
    int steps = 0;
};

/// Fires to the right from the middle of the player's robot, and steps until the bullet has gone.
Shot shoot(Arena& game, const BulletPattern& pattern) {
    game.player().weapon.shotBullet(pattern, game.player().position(), 0);
    // Takes the first bullet in the battle, so no other may be in flight. The limit of 600 steps,
    // ten seconds, ends the loop for a bullet that never goes.
    Shot shot{game.bullets().at(0)};
    for (; shot.bullet->parent() && shot.steps < 600; ++shot.steps)
        game.step();
    return shot;
}

TEST(Bullet, PassesFriendsAndBarriersAndHitsTheFirstEnemyAtAnySpeed) {
    // At 1e6 a bullet covers over 16000 points in one step, more than the whole corridor, so
    // looking only at where each step ends would miss the enemy. Both speeds must stop 16 points
    // short of its centre.
    for (const float speed : {390.0f, 1e6f}) {
        SCOPED_TRACE(speed);
        Arena game(range("#1.f.~.2.2.#"));
        const Shot shot = shoot(game, {.bulletId = 1, .damage = 3, .speed = speed});
        EXPECT_EQ(game.player(1).hp + game.player(2).hp, 40);
        EXPECT_EQ(game.enemy(1).hp, 17);
        EXPECT_EQ(game.enemy(2).hp, 20);
        EXPECT_EQ(shot.bullet->position(), game.enemy(1).position() - (Vec2{16, 0}));
        EXPECT_GE(game.takeSoundsNamed("hit"), 1);
    }
}

TEST(Bullet, EndsExactlyAtItsRange) {
    Arena game(range("#1.....2#"));
    // The weapon adds the robot's radius of 32 to the range, so the flight is 100 points. At 390 /
    // 60 = 6.5 points a step that takes 15.4 steps, and the 16th is cut short.
    const Shot shot = shoot(game, {.bulletId = 1, .damage = 1, .speed = 390, .range = 100 - 32});
    EXPECT_EQ(shot.steps, 16);
    EXPECT_EQ(shot.bullet->position(), game.player().position() + (Vec2{100, 0}));
}

TEST(Bullet, WallShieldsTheRobotRightBehindIt) {
    // The wall tile's near edge is 2.5 tiles from the robot, 160 points. The wall object is met
    // like a robot, 16 points before its centre: 192 - 16 = 176.
    for (const auto& [row, stop] : {std::pair{"#1..#2.#", 160.0f}, {"#1..w2.#", 176.0f}}) {
        Arena game(range(row));
        const Shot shot = shoot(game, {.bulletId = 1, .damage = 1, .speed = 390});
        EXPECT_EQ(game.enemy().hp, 20) << row;
        EXPECT_EQ(shot.bullet->position().x - game.player().position().x, stop) << row;
    }
}

TEST(Bullet, ExplosionHurtsEachEnemyInReachOnce) {
    const BulletPattern shell{.bulletId = RobotBullet::EXPLOSIVE_ID, .damage = 4, .speed = 390};
    Arena game(range("#1.f22.2.#"));
    shoot(game, shell);
    EXPECT_EQ(game.enemy(1).hp, 16);
    EXPECT_EQ(game.enemy(2).hp, 16);
    EXPECT_EQ(game.enemy(3).hp, 20);
    EXPECT_EQ(game.player(2).hp, 20);
    EXPECT_EQ(game.takeSoundsNamed("explode"), 1);

    BulletPattern fallsShort = shell;
    // This shell ends 1 + 32 = 33 points out and explodes there without hitting anyone. The first
    // enemy is 159 points from that place and is hurt, the second is 223 away and is not.
    fallsShort.range = 1;
    shoot(game, fallsShort);
    EXPECT_EQ(game.enemy(1).hp, 12);
    EXPECT_EQ(game.enemy(2).hp, 16);
}

TEST(Bullet, OnlyTheFirstKindSpins) {
    Arena game(range("#1.......#"));
    for (const int id : {RobotBullet::SPINNING_ID, 1}) {
        const Shot shot = shoot(game, {.bulletId = id, .speed = 390, .range = 10});
        // A spinning bullet turns 1300 degrees a second. Its 10 + 32 points take 7 steps, which
        // makes about 152 degrees.
        EXPECT_NEAR(shot.bullet->mainNode->rotation(), id == 0 ? shot.steps * 1300 / 60.0 : 0, 0.1);
    }
}

TEST(RobotWeapon, FiresAtItsIntervalAlongItsHeadingWithNothingInSight) {
    Arena game(range("#...1...#", {.program = program({{fire(AttackMode::SKILL_ATTACK)}}),
                                   .bulletSpeed = 10,
                                   .range = 300,
                                   .keys = {{"angle", "90"}}}));
    game.step();
    // The order to fire outlives the program that gave it, so shots go on under an empty one. The
    // bullets are slow enough that all three are still flying when they are counted.
    game.player().loadAI(program({}));
    game.wait(1.2);
    ASSERT_EQ(game.bullets().size(), 3u);
    const RobotBullet& bullet = *game.bullets().front();
    EXPECT_NEAR(bullet.moveDirection.angle(), PI / 2, 1e-5);
    // The distance from the robot's centre to the muzzle is taken off, so the range ends 332
    // points from the centre wherever the bullet starts.
    EXPECT_FLOAT_EQ(bullet.range, 300 + 32 - bullet.origin.distance(game.player().position()));
    EXPECT_EQ(game.player().attackMode, AttackMode::NORMAL_ATTACK);
}

TEST(RobotWeapon, AimsFromItsMuzzleAndTurnsClockwiseByTheOffset) {
    for (const int offset : {0, 3, -3}) {
        Arena game(range("#2..1...#", {.program = program({{command(CommandId::SET_AIMING_OFFSET, offset), fire()}})}));
        game.step();
        const RobotBullet& bullet = *game.bullets().at(0);
        const Vec2 line = (game.enemy().position() - bullet.origin).normalized();
        EXPECT_LT(bullet.origin.x, game.player().position().x);
        // One unit of offset is 5 degrees, and clockwise is negative here: an offset of 3 turns
        // the line of aim by -15.
        EXPECT_NEAR(bullet.moveDirection.distance(line.rotated(toRadians(-5.0f * offset))), 0, 1e-4) << offset;
    }
}

} // namespace
} // namespace vq::test
