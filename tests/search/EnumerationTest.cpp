/*
 * Checks the programs that the search tries on a level: what a level offers, the short programs
 * made from that offer, the neighbours of one program, and the ways to hand programs to a team.
 * Most tests start from smallLevel, change a field or two and look through the list that
 * shortPrograms returns. Both the contents and the order matter, since a limit on the count keeps
 * the start of a list; that is why several tests compare positions. The first test alone opens
 * levels in a BattleDriver, to compare the offer with real maps.
 */
#include "Enumeration.h"
#include "BattlePlay.h"
#include "core/chips/ChipCatalogue.h"
#include "support/Folders.h"
#include "support/Solution.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vq::test {
namespace {

using namespace search;

const ChipCatalogue& catalogue() {
    // Built at the first call and then shared by the tests of this file.
    static const ChipCatalogue chips;
    return chips;
}

/// A level that offers a little of everything, and bans a little of everything.
LevelOffer smallLevel() {
    // Banning MODULE_WAYPOINT_END_OP keeps the loop mark & out of routes. Tests that replace
    // bannedModules lift this ban as well, unless they list it again.
    return {.conditions = {ConditionId::SEE_ENEMY, ConditionId::CHECK_HP, ConditionId::CHECK_WAYPOINT_DISTANCE,
                           ConditionId::CHECK_SIGNAL},
            .commands = {CommandId::SET_MOVE_MODE, CommandId::SET_ATTACK_MODE, CommandId::SET_SIGNAL},
            .moveModes = {MoveMode::STAND, MoveMode::WAYPOINT, MoveMode::TRACE},
            .targetTypes = {TargetType::NEAREST, TargetType::FARTHEST},
            .bannedModules = {MODULE_WAYPOINT_END_OP},
            .waypoints = "ABC",
            .markedWaypoints = "C",
            .robots = {1, 2}};
}

bool within(int number, const auto& offered) {
    // Chips carry plain numbers while the offer lists enum values, so both are compared as
    // numbers.
    return std::ranges::any_of(offered, [&](auto word) { return numberOf(word) == number; });
}

TEST(LevelOffer, isWhatTheEditorOffersOnARealLevel) {
    BattleDriver game;
    // An assertion that ends the test, because the offer is read from whichever level is open.
    ASSERT_TRUE(tools::openLevel(game, levelSources(18), "", "test"));
    // The offer is taken through its text form and back, so what follows checks writing and
    // parsing too.
    const LevelOffer offer = LevelOffer::parse(offerOfOpenLevel().text());
    // The map bans Target durability, Target direction, Match time and Target index; Wander, Explore and Patrol;
    // Alert time and Aiming offset. The two robots of its own run their own programs.
    EXPECT_EQ(offer.conditions, (std::vector{ConditionId::IS_ALERT, ConditionId::SEE_ENEMY, ConditionId::CHECK_HP,
                                             ConditionId::VISIBLE_ENEMY_COUNT, ConditionId::VISIBLE_FRIEND_COUNT,
                                             ConditionId::CHECK_TARGET_DISTANCE, ConditionId::CHECK_WAYPOINT_DISTANCE,
                                             ConditionId::CHECK_SIGNAL}));
    EXPECT_EQ(offer.commands, (std::vector{CommandId::SET_MOVE_MODE, CommandId::SET_ATTACK_MODE, CommandId::SET_TARGET,
                                           CommandId::SET_SIGNAL}));
    // Explore is banned on this map and must be gone, while path finding, which is not, must be
    // there exactly once.
    EXPECT_EQ(std::ranges::count(offer.moveModes, MoveMode::EXPLORE), 0);
    EXPECT_EQ(std::ranges::count(offer.moveModes, MoveMode::PATHFINDING), 1);
    EXPECT_EQ(offer.robots, std::vector{1});
    EXPECT_EQ(offer.waypoints, "AB");
    EXPECT_FALSE(offer.directControl);

    // On the escort's road, a walk from the first robot meets the waypoints in an order that is not the alphabet's.
    ASSERT_TRUE(tools::openLevel(game, levelSources(27), "", "test"));
    EXPECT_EQ(offerOfOpenLevel().walkingOrder, "ACBD");

    // D is next to the turret and B a diagonal step from it; C is two tiles away, and E is beside a friend.
    const TempFolder folder;
    TestLevel({"########", "#1A.CD2#", "#E...B.#", "#3.....#", "########"})
        .robot('1')
        .robot('3')
        .robot('2', {.team = 2, .type = TURRET})
        .write(folder.path() + "level/", folder.path() + "programs/");
    // The level just written replaces the one that was open; the folder has to outlive this call.
    ASSERT_TRUE(tools::openLevel(game, folder.path() + "level", "", "test"));
    EXPECT_EQ(offerOfOpenLevel().besideEnemies, "BD");
}

TEST(ShortPrograms, useOnlyWhatTheLevelOffers) {
    const LevelOffer offer = smallLevel();
    const std::vector<ProgramDocument> programs = shortPrograms(offer, catalogue(), 400);
    // The offer has to be rich enough to fill the whole budget; a shorter list would fail here.
    ASSERT_EQ(programs.size(), 400);
    // A program that came twice would be stored once, leaving fewer texts than programs.
    std::set<std::string> texts;
    // Gathered over the whole list, since a single program may well be flat or free of conditions.
    bool nests = false;
    bool conditional = false;
    for (const ProgramDocument& program : programs) {
        texts.insert(program.text());
        // smallLevel leaves mostLines alone, and three lines is the limit that then applies.
        EXPECT_LE(program.lineCount(), 3) << program.text();
        for (const ProgramLine& line : program.lines) {
            nests = nests || line.indent > 0;
            conditional = conditional || !line.conditions.empty();
            for (const ProgramChip& chip : line.conditions)
                EXPECT_TRUE(within(chip.info.id, offer.conditions)) << program.text();
            for (const ProgramChip& chip : line.commands) {
                EXPECT_TRUE(within(chip.info.id, offer.commands)) << program.text();
                if (chip.info.is(CommandId::SET_MOVE_MODE)) {
                    // For a move command the parameter is the number of the mode, so it has to be
                    // among the offered modes.
                    EXPECT_TRUE(within(chip.info.param, offer.moveModes)) << program.text();
                }
            }
            // Waypoints are named both by the walk command and by the distance condition, so both
            // kinds of chip are looked at. The data may hold only A, B and C: "AB&" would be found
            // out at index 2.
            for (const auto* chips : {&line.conditions, &line.commands})
                for (const ProgramChip& chip : *chips)
                    if (chip.info.is(MoveMode::WAYPOINT) || chip.info.is(ConditionId::CHECK_WAYPOINT_DISTANCE)) {
                        EXPECT_FALSE(chip.info.data.empty()) << program.text();
                        EXPECT_EQ(chip.info.data.find_first_not_of("ABC"), std::string::npos) << program.text();
                    }
        }
    }
    EXPECT_EQ(texts.size(), programs.size()) << "every program once";
    EXPECT_TRUE(nests);
    EXPECT_TRUE(conditional);
    // The laziest come first: a line that walks, the marked waypoint first among the routes, and fires.
    const auto walkToC = std::ranges::find(programs,
                                           R"({"ai":[{"comds":[{"uid":0,"cid":1,"param":8,"data":"C"},)"
                                           R"({"uid":1,"cid":2,"param":1}]}]})",
                                           &ProgramDocument::text);
    // A program that is missing altogether gives the end of the list, 400, and fails as well.
    // Index 1 leaves room for just one program ahead of it.
    EXPECT_EQ(walkToC - programs.begin(), 1);
}

TEST(ShortPrograms, walkEveryWaypointInTheOrderThatAWalkMeetsThem) {
    LevelOffer offer = smallLevel();
    const auto walksBca = [](const ProgramDocument& program) {
        // The quotes on both sides make this the whole route; "ABCA" or "BCAB" does not match.
        return program.text().find(R"("data":"BCA")") != std::string::npos;
    };
    // Without a walking order this route is not among the first 400, so finding it below is owed
    // to the order alone.
    EXPECT_FALSE(std::ranges::any_of(shortPrograms(offer, catalogue(), 400), walksBca));
    offer.walkingOrder = "BCA";
    const std::vector<ProgramDocument> programs = shortPrograms(offer, catalogue(), 400);
    // Among the first four; if no program walked it, the distance would be 400.
    EXPECT_LT(std::ranges::find_if(programs, walksBca) - programs.begin(), 4);
}

TEST(ShortPrograms, writeWhatAPlayerWouldFromTheMapAndTheSolution) {
    LevelOffer offer = smallLevel();
    offer.waypoints = "ABCDEFG";
    // G is the seventh waypoint, so it would come late if letters were simply taken from the
    // front.
    offer.besideEnemies = "G";
    offer.knownRoutes = {"DAG"};
    offer.mostLines = 5;
    const std::vector<ProgramDocument> programs = shortPrograms(offer, catalogue(), 2000);
    // Gives the index of the first program with exactly this route, or the size of the list when
    // there is none.
    const auto firstWalking = [&](const std::string& route) {
        return std::ranges::find_if(programs,
                                    [&](const ProgramDocument& program) {
                                        return program.text().find(R"("data":")" + route + '"') != std::string::npos;
                                    }) -
               programs.begin();
    };
    // The waypoint beside an enemy, though it is past the first five, and the solution's route come early; loops are
    // written out where the editor cannot mark them.
    EXPECT_LT(firstWalking("G"), 4);
    EXPECT_LT(firstWalking("DAG"), 4);
    // The round through A to E and G, written twice over. Here it is enough that the route occurs
    // anywhere, as the size of the list would mean that it does not.
    EXPECT_LT(firstWalking("ABCDEGABCDEG"), std::ssize(programs));
    std::set<int> lines;
    std::set<ComparisonOp> ops;
    for (const ProgramDocument& program : programs) {
        lines.insert(program.lineCount());
        for (const ProgramLine& line : program.lines)
            for (const ProgramChip& chip : line.conditions)
                if (chip.info.is(ConditionId::CHECK_HP))
                    ops.insert(chip.info.op);
    }
    // Equality of the sets asks for two things: each length from one to five occurs, and no
    // program is longer than mostLines.
    EXPECT_EQ(lines, (std::set{1, 2, 3, 4, 5}));
    // Six different operators have to turn up on the hit point condition across the list.
    EXPECT_EQ(ops.size(), 6) << "every comparison";
}

TEST(ShortPrograms, honourTheEditorsBannedParts) {
    LevelOffer offer = smallLevel();
    // Indents and conditions are separate bans: a program may have neither a nested line nor a
    // line with a condition.
    offer.bannedModules = {MODULE_INDENT, MODULE_CONDITIONS};
    for (const ProgramDocument& program : shortPrograms(offer, catalogue(), 200))
        for (const ProgramLine& line : program.lines) {
            EXPECT_EQ(line.indent, 0) << program.text();
            EXPECT_TRUE(line.conditions.empty()) << program.text();
        }

    offer.bannedModules = {MODULE_ADD_LINE};
    const std::vector<ProgramDocument> oneLine = shortPrograms(offer, catalogue(), 200);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(oneLine.empty());
    for (const ProgramDocument& program : oneLine)
        EXPECT_EQ(program.lines.size(), 1) << program.text();

    // Without the ban, a route may loop.
    offer.bannedModules = {};
    // The same offer apart from the bans, so the mark & appears here and stays away for the
    // untouched smallLevel below.
    const std::vector<ProgramDocument> all = shortPrograms(offer, catalogue(), 400);
    EXPECT_TRUE(
        std::ranges::any_of(all, [](const ProgramDocument& p) { return p.text().find('&') != std::string::npos; }));
    for (const ProgramDocument& program : shortPrograms(smallLevel(), catalogue(), 400))
        EXPECT_EQ(program.text().find('&'), std::string::npos) << program.text();
}

TEST(ShortPrograms, areTheSameForTheSameLevelAndCount) {
    const std::vector<ProgramDocument> first = shortPrograms(smallLevel(), catalogue(), 300);
    const std::vector<ProgramDocument> again = shortPrograms(smallLevel(), catalogue(), 300);
    EXPECT_EQ(first, again);
    // A smaller budget takes the start of the same list.
    const std::vector<ProgramDocument> fewer = shortPrograms(smallLevel(), catalogue(), 50);
    // Reads as many elements of the longer list as the shorter one has, 50 of 300, so the longer
    // one must be the second range.
    EXPECT_TRUE(std::equal(fewer.begin(), fewer.end(), first.begin()));
}

TEST(Neighbours, differFromTheProgramByALittleWithinWhatTheLevelOffers) {
    LevelOffer offer = smallLevel();
    offer.bannedModules = {MODULE_INDENT};
    // The last of sixty is taken as the starting point, made under the same indent ban that its
    // neighbours must respect.
    const ProgramDocument program = shortPrograms(offer, catalogue(), 60).back();
    const std::vector<ProgramDocument> near = neighbours(program, offer, catalogue(), 40);
    ASSERT_EQ(near.size(), 40);
    // The same arguments have to give the same neighbours in the same order.
    EXPECT_EQ(near, neighbours(program, offer, catalogue(), 40));
    std::set<std::string> texts;
    for (const ProgramDocument& each : near) {
        texts.insert(each.text());
        // The program itself does not count as its own neighbour.
        EXPECT_NE(each.text(), program.text());
        EXPECT_LE(each.lineCount(), 3) << each.text();
        // A neighbour may gain or lose one line at most, and the limit of three lines holds for it
        // too.
        EXPECT_LE(std::abs(each.lineCount() - program.lineCount()), 1) << each.text();
        for (const ProgramLine& line : each.lines) {
            EXPECT_EQ(line.indent, 0) << each.text();
            for (const ProgramChip& chip : line.commands)
                EXPECT_TRUE(within(chip.info.id, offer.commands)) << each.text();
        }
    }
    EXPECT_EQ(texts.size(), near.size());
}

TEST(ProgramSets, runAProgramOnEveryRobotOrOneRobotsBesideTheSolution) {
    const std::vector<ProgramDocument> programs = shortPrograms(smallLevel(), catalogue(), 3);
    const std::string first = programs[0].text();
    // One set for each program, not for each pairing: three programs on two robots give three
    // sets, with the same text on both robots.
    const std::vector<ProgramSet> sets = programSets(programs, {1, 2}, 100);
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0].programs, (ProgramTexts{{1, first}, {2, first}}));
    EXPECT_EQ(sets[0].label(), "every robot");
    // The last argument caps the number of sets.
    EXPECT_EQ(programSets(programs, {1, 2}, 2).size(), 2);

    // Robot 2 tries the programs in turn while robot 1 keeps "one" from the solution; the
    // solution's own "two" gives way.
    const std::vector<ProgramSet> beside = besideSolution(programs, 2, {{1, "one"}, {2, "two"}});
    ASSERT_EQ(beside.size(), 3);
    EXPECT_EQ(beside[0].programs, (ProgramTexts{{1, "one"}, {2, first}}));
    EXPECT_EQ(beside[0].shape, SetShape::ONE_ROBOT);
    EXPECT_EQ(beside[0].robot, 2);
    EXPECT_EQ(beside[0].label(), "robot 2");
}

TEST(Combinations, giveEachRobotOneOfItsCandidatesBestFirst) {
    const std::map<int, std::vector<std::string>> candidates{{1, {"a", "b"}}, {2, {"x", "y", "z"}}};
    const std::vector<ProgramSet> all = combinations(candidates, 100, {});
    // Two candidates times three make six teams, well below the limit of 100; the empty filter
    // rejects none.
    ASSERT_EQ(all.size(), 6);
    EXPECT_EQ(all[0].programs, (ProgramTexts{{1, "a"}, {2, "x"}}));
    EXPECT_EQ(all[0].label(), "a program each");
    // The next best are one rank down on either robot, before two ranks down.
    EXPECT_EQ((std::set<ProgramTexts>{all[1].programs, all[2].programs}),
              (std::set<ProgramTexts>{{{1, "b"}, {2, "x"}}, {{1, "a"}, {2, "y"}}}));
    // The worst of both robots comes last, three ranks down in all.
    EXPECT_EQ(all[5].programs, (ProgramTexts{{1, "b"}, {2, "z"}}));

    // Teams for which this returns true are left out. They do not use up the limit: of b with x, y
    // and z, the first two fill it.
    const auto withoutA = [](const ProgramTexts& team) { return team.at(1) == "a"; };
    const std::vector<ProgramSet> some = combinations(candidates, 2, withoutA);
    ASSERT_EQ(some.size(), 2);
    EXPECT_EQ(some[0].programs, (ProgramTexts{{1, "b"}, {2, "x"}}));
    EXPECT_EQ(some[1].programs, (ProgramTexts{{1, "b"}, {2, "y"}}));
    // A robot without candidates leaves no complete team, so there is no combination at all.
    EXPECT_TRUE(combinations({{1, {"a"}}, {2, {}}}, 10, {}).empty());
}

} // namespace
} // namespace vq::test
