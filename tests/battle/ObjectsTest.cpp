/*
 * Checks the registry of battle objects and what lives in it: the order of a frame, searches and
 * damage by range, the quadtree, contacts, flashes, waypoints, portals, bullets and repair
 * stations. Probe, an object that only records its calls, is used where the registry itself
 * matters, and real robots in a BattleDriver elsewhere. Added objects wait until the next
 * preUpdate, so the tests that add probes call it before they search or deal damage.
 */
#include "battle/bullets/BaseBullet.h"
#include "battle/map/MapManager.h"
#include "battle/models/BaseModel.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Portal.h"
#include "battle/objects/Quadtree.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "effects/strips/Electricity.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "support/BattleDriver.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

namespace vq::test {
namespace {

/// An object that notes what is done to it.
class Probe : public BaseObject {
public:
    // The journal is optional and only borrowed: it has to outlive every update of the probe. The
    // radius of 10 enters into the distances in the tests below.
    bool init(std::string* journal = nullptr) {
        journal_ = journal;
        radius = 10;
        return true;
    }
    // The base class has to run as well, since it is the target's update that lets a contact
    // cooldown run out.
    void update(float dt) override {
        BaseObject::update(dt);
        note('u');
    }
    void doActions(float) override { note('a'); }
    // Keeps only the direction; the number of entries tells how often the probe was hit. It has no
    // hp to lose and accepts every hit.
    bool hurt(float, Vec2 direction, BaseObject*) override {
        hits.push_back(direction);
        return true;
    }
    using BaseObject::createCircleBody;

    std::vector<Vec2> hits;

private:
    // Writes the pass and the id held at that moment, such as u2, so the journal shows both the
    // order and who took part.
    void note(char pass) {
        if (journal_)
            *journal_ += pass + std::to_string(objectId);
    }

    std::string* journal_ = nullptr;
};

ObjectManager& objects() {
    return *ObjectManager::_instance;
}

// The probe is only handed in here. Until the next preUpdate it is neither updated nor found by a
// search.
Probe* addProbe(Vec2 position, std::string* journal = nullptr) {
    Probe* probe = make<Probe>(journal);
    probe->createCircleBody();
    probe->setPosition(position);
    objects().addObject(probe);
    return probe;
}

TEST(Registry, RunsAllUpdatesBeforeAnyActionAndRemovesAtTheEnd) {
    BattleDriver game(TestLevel({"...."}));
    std::string journal;
    addProbe({}, &journal);
    // Marked for removal from the start, it still takes part in both passes and goes only in
    // postUpdate. The fourth probe comes after preUpdate and so waits for the next frame.
    addProbe({}, &journal)->toRemove = true;
    addProbe({}, &journal);
    objects().preUpdate();
    addProbe({}, &journal);
    objects().update(1);
    objects().postUpdate();
    EXPECT_EQ(std::exchange(journal, {}), "u1u2u3a1a2a3");
    EXPECT_FALSE(objects().getObject(2) || objects().getObject(4));

    objects().preUpdate();
    objects().update(1);
    // The fourth probe keeps its own number; the free 2 is not given out again.
    EXPECT_EQ(journal, "u1u3u4a1a3a4");

    // After clearAll the ids begin at 1 again.
    objects().clearAll();
    const Probe* probe = addProbe({0, 250.5f});
    objects().preUpdate();
    EXPECT_EQ(objects().getObject(1), probe);
    // A greater y gives a lower z, so what stands further up is drawn behind. The 250.5 counts as
    // 251.
    EXPECT_EQ(probe->z(), 100000 - 251);
}

TEST(Registry, ACircleFindsTheLiveObjectsThatTouchIt) {
    BattleDriver game(TestLevel({"...."}));
    // With its radius of 10 this probe just touches the circle: 100 + 10 = 110. The one at {80,
    // 80} is about 113 away and misses, though it would overlap a square around the circle. The
    // one at the centre is added after preUpdate and is not live yet.
    Probe* touching = addProbe({110, 0});
    addProbe({80, 80});
    objects().preUpdate();
    addProbe({0, 0});
    ObjectList found;
    objects().getObjectsInRange(found, {}, 100);
    EXPECT_THAT(found, ElementsAre(touching));
}

TEST(Registry, DamageReachesTheKindsAskedForOfOtherTeams) {
    const TestLevel level = TestLevel({"1.2.."}).robot('1').robot('2', {2});
    BattleDriver game(level);
    Probe* wall = addProbe(level.pointOf('1') + Vec2{64, 0});
    Probe* building = addProbe(wall->position());
    Probe* shielded = addProbe(wall->position());
    wall->kind = OBJECT_OBSTACLE;
    building->kind = OBJECT_BUILDING;
    // The source hits as HIT_BULLET, which this mask does not include, so the probe is spared by
    // every call.
    shielded->hitMask = HIT_WALL;
    objects().preUpdate();

    Probe* source = make<Probe>();
    source->team = 1;
    source->hitCategory = HIT_BULLET;
    // With the line below there are five hits of 1. A robot and an obstacle each answer to one of
    // the two lowest bits, so each is missed once: hp falls from 20 to 16, and the wall counts 4.
    // The building is reached only by 255 and DAMAGE_ALL. Robot 1 shares the source's team and
    // loses nothing.
    for (const unsigned targets : {1u, 2u, 3u, 255u})
        objects().rangeDamage(level.pointOf('1'), 200, 1, source, targets);
    objects().lineDamage({0, 32}, {300, 32}, 5, 1, source, DAMAGE_ALL);
    EXPECT_EQ(game.robot(1).hp, 20);
    EXPECT_EQ(game.robot(2).hp, 16);
    EXPECT_EQ(wall->hits.size(), 4u);
    // A range pushes away from its centre, here to the right, while the line reports the direction
    // against its own.
    EXPECT_THAT(building->hits, ElementsAre(Vec2{1, 0}, Vec2{-1, 0}));
    EXPECT_TRUE(shielded->hits.empty());

    EXPECT_EQ(objects().getNearestRobotPosInRange({120, 32}, 200), level.pointOf('2'));
    // {-1, -1} means that no robot is in range, so a caller has to test for it before using the
    // point.
    EXPECT_EQ(objects().getNearestRobotPosInRange({120, 900}, 200), (Vec2{-1, -1}));
    // At a distance of 15 the two circles of radius 10 overlap. Moving into the wall turns x
    // round; moving away from it gives the zero vector, which means no bounce.
    source->setPosition(wall->position() - Vec2{15, 0});
    source->moveDirection = {3, 1};
    EXPECT_EQ(objects().getObstacleReflection(source), (Vec2{-3, 1}));
    source->moveDirection = {-3, 1};
    EXPECT_EQ(objects().getObstacleReflection(source), Vec2{});
}

TEST(Quadtree, AgreesWithBruteForce) {
    Random random(1);
    // Points lie on a grid of 8 and reach past the bounds of 64, so many fall exactly on an edge
    // of the tree or of a query box. That is where a tree and a plain comparison would most easily
    // disagree.
    const auto somewhere = [&] { return Vec2{random.between(-9, 9) * 8.0f, random.between(-9, 9) * 8.0f}; };
    const QTAABB all{{}, {64, 64}};
    Quadtree tree(all.centre, all.halfSize);
    ObjectList inserted;
    for (int i = 0; i < 300; ++i) {
        Probe* probe = make<Probe>();
        probe->setPosition(somewhere());
        // A point outside the bounds has to be refused, and only accepted probes enter the list
        // for comparison.
        ASSERT_EQ(tree.insert(probe), all.contains(probe->position()));
        if (all.contains(probe->position()))
            inserted.push_back(probe);
    }
    for (int i = 0; i < 50; ++i) {
        const QTAABB box{somewhere(), {16, 24}};
        ObjectList found;
        ObjectList expected = inserted;
        tree.queryRange(found, box);
        std::erase_if(expected, [&](const BaseObject* object) { return !box.contains(object->position()); });
        EXPECT_THAT(found, UnorderedElementsAreArray(expected));
    }
    // No battle ends a frame here, so the probes are released by hand, once the last query is
    // done.
    releaseFrameObjects();
}

TEST(BattleObject, ASourceWithACooldownHitsOnceInAWhile) {
    // Held by RefPtr, as there is no registry here to keep the objects.
    const RefPtr<Probe> target = make<Probe>();
    const RefPtr<Probe> source = make<Probe>();
    // Without an interval on the source, each contact counts. With an interval of 1 the next one
    // counts only after two updates of 0.5, that is, as soon as the full second has passed.
    EXPECT_TRUE(target->contact(source) && target->contact(source));
    source->contactInterval = 1;
    EXPECT_TRUE(target->contact(source));
    target->update(0.5f);
    EXPECT_FALSE(target->contact(source));
    target->update(0.5f);
    EXPECT_TRUE(target->contact(source));
}

TEST(BattleObject, ASecondFlashDoesNotLengthenTheFirst) {
    BattleDriver game(TestLevel({"1"}).robot('1'));
    BaseRobot& robot = game.robot(1);
    game.start();
    for (const Flash flash : {Flash::HURT, Flash::FIRE}) {
        // At sixty steps a second, 0.1 lasts 6 steps. The second flash comes after 4 and the check
        // after 7: the first is over by then, while a restarted one would run until step 10.
        robot.playEffect(flash, 0.1f);
        game.step(4);
        robot.playEffect(flash, 0.1f);
        EXPECT_TRUE(robot.model->bodySkeleton->shader());
        game.step(3);
        EXPECT_FALSE(robot.model->bodySkeleton->shader());
    }
}

TEST(Waypoint, IsLitWhileOccupiedAndStaysReached) {
    const TestLevel level = TestLevel({"1...A"}).robot('1');
    BattleDriver game(level);
    const Waypoint& waypoint = *MapManager::_instance->findWaypoint('A');
    game.start();
    // Moved by hand instead of walking; the waypoint notices with the next step.
    game.robot(1).setPosition(level.pointOf('A'));
    game.step();
    EXPECT_EQ(waypoint.label->textColor().rgb(), colors::WHITE);
    game.robot(1).setPosition(level.pointOf('1'));
    game.step();
    EXPECT_EQ(waypoint.label->textColor().rgb(), colors::BLACK);
    EXPECT_TRUE(waypoint.reached);
}

// A waypoint's letter lies on the floor: a robot, the wreck of one and a portal on its tile stand over it.
TEST(Waypoint, ItsLetterHidesNothingThatSharesItsTile) {
    // The portal waits 60 seconds for its first entry, so no spawned robot gets into the pictures.
    const TestLevel level = TestLevel({"#########", "#1.A.B.C#", "#2....p.#", "#########"})
                                .robot('1')
                                .robot('2')
                                .object('p', "portal", {{"group_id", "2"}, {"sequence", "60,35,1"}});
    BattleDriver game(level);
    BaseRobot& robot = game.robot(TEAM_PLAYER, 1);
    BaseRobot& wreck = game.robot(TEAM_PLAYER, 2);
    Portal& portal = *game.shown<Portal>();
    robot.setPosition(level.pointOf('A'));
    wreck.setPosition(level.pointOf('B'));
    wreck.dead();
    portal.setPosition(level.pointOf('C'));
    game.step();
    // From here on no time passes, so that what changes in a frame is what the test did.
    game.screenshot();
    // Counts the pixels that a node accounts for by comparing a picture with it and one without.
    // The node is made visible again for the next comparison.
    const auto changed = [&](Node& shown) {
        const Image with = game.screenshot();
        shown.setVisible(false);
        const Image without = game.screenshot();
        shown.setVisible(true);
        long count = 0;
        for (std::size_t index = 0; index < with.pixels().size(); ++index)
            count += int(with.pixels()[index] != without.pixels()[index]);
        return count;
    };
    const std::pair<char, Node*> standing[] = {{'A', &robot}, {'B', &wreck}, {'C', &portal}};
    for (const auto& [letter, object] : standing) {
        SCOPED_TRACE(letter);
        Waypoint& waypoint = *MapManager::_instance->findWaypoint(letter);
        object->setVisible(false);
        // Measured first with the object hidden, as the full size of the letter, then with the
        // object in place. Less than a quarter may still show: of 200 pixels, 49 at most.
        const long alone = changed(waypoint);
        object->setVisible(true);
        const long under = changed(waypoint);
        EXPECT_GT(alone, 0);
        EXPECT_LT(under * 4, alone) << "of the letter's " << alone << " pixels, " << under << " show";
    }
}

// A sequence is read in threes: seconds to wait, robot type, and which reserve to take, counted
// from 1, so "3,35,1" brings the robot with 7 hp after three seconds. The wall keeps the player's
// robot apart from the portal.
TestLevel portalLevel(const std::string& sequence, bool loop = false) {
    return TestLevel({"1#...p..."})
        .robot('1')
        .reserve({.team = 2, .hp = 7})
        .reserve({.team = 2, .hp = 9})
        .object('p', "portal",
                {{"group_id", "2"}, {"sequence", sequence}, {"is_loop", loop ? "1" : "0"}, {"spawn_pos_x", "-5"}});
}

TEST(Portal, CountsDownSpawnsEachEntryAndGoesOff) {
    BattleDriver game(portalLevel("3,35,1,2,36,2,1"));
    const Portal& portal = *game.shown<Portal>();
    // Time spent before the start must not count down.
    game.wait(5);
    EXPECT_EQ(portal.countdownLabel->text(), "3") << "while the program is written";
    game.start();
    game.wait(0.5);
    // Seconds are rounded up: 2.5 left shows 3, and 0.1 left shows 1.
    EXPECT_EQ(portal.countdownLabel->text(), "3");
    game.wait(2.4);
    EXPECT_EQ(portal.countdownLabel->text(), "1");
    EXPECT_EQ(portal.skeleton->animation(), "red-born");
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("portal_born")).Times(1));
    // A portal with entries still to come does not count as a living enemy.
    EXPECT_TRUE(objects().isAllEnemiesDead(1));

    ASSERT_TRUE(game.waitUntil([&] { return game.tryRobot(2, 1); }, 0.15));
    const BaseRobot& robot = game.robot(2, 1);
    // The new robot has no id yet, as the registry has not taken it in, but it already counts as
    // an enemy.
    EXPECT_EQ(robot.objectId, 0);
    EXPECT_FALSE(objects().isAllEnemiesDead(1));
    EXPECT_EQ(robot.position(), portal.position());
    EXPECT_EQ(robot.hp, 7);
    EXPECT_EQ(robot.spawnDelay, 0);
    // The spawn position of -5 in x gives the direction in which the robot sets out, not the place
    // where it appears.
    EXPECT_NEAR(robot.moveDirection.x, -1, 1e-5);
    EXPECT_EQ(portal.countdownLabel->text(), "2");

    // The last 1 of the sequence is no complete entry and is dropped. Two robots have come, the
    // label is empty and the portal is off.
    game.wait(10);
    EXPECT_EQ(game.robot(2, 2).model->modelId, MODEL_SCOUT);
    EXPECT_EQ(objects().robots().size(), 3u);
    EXPECT_EQ(portal.countdownLabel->text(), "");
    EXPECT_EQ(portal.skeleton->animation(), "red-off");
}

TEST(Portal, SkipsWhatItCannotReadOrMake) {
    // In 3.5 seconds a loop of one second spawns three. Unreadable parts are skipped, so
    // "1,,soon,35,1," still gives one entry. An unknown type costs its entry but not the next, and
    // an incomplete entry or a number out of range spawns nothing, even in a loop.
    const struct {
        const char* sequence;
        bool loop;
        std::size_t spawned;
    } cases[] = {{"1,35,1,1", true, 3},       {"1,35", true, 0},     {"1,,soon,35,1,", false, 1},
                 {"1,99,1,1,35,2", false, 1}, {"1,1e30,1", true, 0}, {"1e30,35,1", true, 0}};
    BattleDriver game;
    for (const auto& [sequence, loop, spawned] : cases) {
        game.load(portalLevel(sequence, loop));
        game.start();
        game.wait(3.5);
        EXPECT_EQ(objects().robots().size(), 1 + spawned) << sequence;
        game.takeProblems();
    }
}

TEST(Portal, WaitsWhileTheBattleIsFull) {
    BattleDriver game(portalLevel("0,35,1", true));
    game.start();
    // With no wait between entries this is time enough to go past the limit, if there were none.
    game.step(2 * ObjectManager::MAX_ROBOTS);
    EXPECT_EQ(std::ssize(objects().robots()), ObjectManager::MAX_ROBOTS);

    // The new id follows directly on the last one: the full portal used up no ids while it waited,
    // and exactly one robot filled the free place.
    const int lastId = objects().robots().back()->objectId;
    game.robot(2).dead();
    game.wait(0.5);
    EXPECT_EQ(std::ssize(objects().robots()), ObjectManager::MAX_ROBOTS);
    EXPECT_EQ(objects().robots().back()->objectId, lastId + 1);
}

TEST(Registry, BoundsTheRobotsOfAMapAndBulletsThatNeverEnd) {
    // Bullets without speed stay where they are, so only the bound can stop their number from
    // growing.
    const TestRobot sprayer{
        .program = R"({"ai":[{"comds":[{"cid":2,"param":1}]}]})", .sight = 0, .bulletSpeed = 0, .interval = 0};
    BattleDriver game(TestLevel({std::string(ObjectManager::MAX_ROBOTS + 3, '1')}).robot('1', sprayer));
    EXPECT_THAT(game.takeProblems(), ElementsAre("map.tmx: 3 robots are left out, since a battle holds at most 128"));
    // Without the delay all robots fire from the first step. One bullet each per step reaches the
    // limit, and the two extra steps show that it holds.
    for (BaseRobot* robot : objects().robots())
        robot->spawnDelay = 0;
    game.start();
    game.step(ObjectManager::MAX_BULLETS / ObjectManager::MAX_ROBOTS + 2);
    EXPECT_EQ(std::ssize(MapManager::_instance->objectsLayer->children()),
              ObjectManager::MAX_ROBOTS + ObjectManager::MAX_BULLETS);
}

TEST(Registry, ARobotWhoseBulletsNeverEndStopsOnlyItsOwnFire) {
    const std::string fire = R"({"ai":[{"comds":[{"cid":2,"param":1}]}]})";
    // The enemy has hp enough to outlast the fire, so the battle goes on for the whole wait.
    BattleDriver game(TestLevel({"1.2.......e"})
                          .robot('1', {.program = fire, .sight = 0, .bulletSpeed = 0, .interval = 0})
                          .robot('2', {.program = fire, .sight = 1000, .bulletSpeed = 200, .interval = 0.1f})
                          .robot('e', {.team = 2, .hp = 1e9, .sight = 0}));
    game.start();
    // Bullets are told apart by the id of their owner; other nodes on the layer are passed over.
    const auto bulletsOf = [](const BaseRobot& robot) {
        return std::ranges::count_if(MapManager::_instance->objectsLayer->children(), [&](const Node* node) {
            const auto* bullet = dynamic_cast<const BaseBullet*>(node);
            return bullet && bullet->ownerId == robot.objectId;
        });
    };
    // One robot may hold a third of all bullets. The stalled one must stop exactly there and leave
    // room for its neighbour.
    const int share = ObjectManager::MAX_BULLETS / 3;
    // Long enough for the stalled weapon to fill the whole battle's bullets.
    game.wait(ObjectManager::MAX_BULLETS / 60.0 + 2);
    EXPECT_EQ(bulletsOf(game.robot(TEAM_PLAYER, 1)), share);
    // Its neighbour's bullets reach the enemy within two seconds, so these were fired lately.
    EXPECT_GT(bulletsOf(game.robot(TEAM_PLAYER, 2)), 0);
}

TEST(RepairStation, HealsItsOwnTeamInRangeUntilFull) {
    const MapKeys damaged{{"hp", "5"}};
    // The station reaches two tiles. Robot '1' stands exactly at that distance, 'f' is four tiles
    // away, and '2' is near enough but on the other team.
    BattleDriver game(TestLevel({"2.s.1.f"})
                          .robot('1', {.keys = damaged})
                          .robot('f', {.keys = damaged})
                          .robot('2', {.team = 2, .keys = damaged})
                          .object('s', "repair_station", {{"group_id", "1"}, {"range", "2"}, {"rps", "10"}}));
    game.start();
    game.wait(1.25);
    // 5 hp and 1.25 seconds at 10 a second make 17.5. The beam spans the two tiles of 64.
    EXPECT_NEAR(game.robot(1).hp, 17.5, 0.01);
    ASSERT_EQ(game.all<Electricity>().size(), 1u);
    EXPECT_NEAR(game.shown<Electricity>()->length, 128, 5);

    game.wait(2);
    // Healing ends at the full 20 hp, a quarter of a second later, and the beam goes with it.
    EXPECT_EQ(game.robot(1).hp, 20);
    EXPECT_EQ(game.robot(1, 2).hp, 5);
    EXPECT_EQ(game.robot(2).hp, 5);
    EXPECT_FALSE(game.shown<Electricity>());
    EXPECT_THAT(game.takeSounds(), Contains(HasSubstr("recovery_work")).Times(2));
}

} // namespace
} // namespace vq::test
