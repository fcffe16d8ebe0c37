// Plays every level of the baked campaign: its solution wins, and thoughtless programs do not.

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "support/BattleDriver.h"
#include "support/EditorDriver.h"
#include "support/HudTouches.h"
#include "support/Solution.h"
#include "support/TestProgram.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vq::test {
namespace {

constexpr unsigned SOLUTION_SEEDS = 20;
constexpr unsigned LAZY_SEEDS = 5;
constexpr double BATTLE_SECONDS = 120;
/// The levels before it teach the very chips that a lazy program is made of.
constexpr int FIRST_PUZZLE = 4;

DataManager& data() {
    return *DataManager::getInstance();
}

ProgramDocument documentOf(const std::string& text) {
    return ProgramDocument::parse(text, data()).value();
}

bool isOffered(MoveMode mode) {
    return std::ranges::count(data().offeredMoveModes(), mode) > 0;
}

/// Fires, and looks for trouble in the most eager way that the level on show allows.
std::string roamAndFire() {
    for (const MoveMode mode : {MoveMode::EXPLORE, MoveMode::TRACE})
        if (isOffered(mode))
            return program({{walk(mode), fire()}});
    return program({{fire()}});
}

/// The marked waypoints of the level on show.
std::string goalLetters() {
    std::string letters;
    for (const Waypoint* waypoint : MapManager::_instance->visibleWaypoints())
        if (waypoint->isTarget)
            letters += static_cast<char>(waypoint->letter);
    return letters;
}

class CampaignLevel : public testing::TestWithParam<int> {
protected:
    CampaignLevel() { enterCampaignLevel(game, number); }

    /// The same program for every robot that takes one.
    static Programs forEveryRobot(const std::string& text) {
        Programs programs;
        for (const BaseRobot* robot : ObjectManager::_instance->robots())
            if (!robot->identity().isLevelOwned())
                programs[robot->index] = text;
        return programs;
    }

    /// Of the seeds from 1 to `count`, those with which the saved programs do not win.
    std::vector<unsigned> seedsNotWon(unsigned count) {
        std::vector<unsigned> seeds;
        for (unsigned seed = 1; seed <= count; ++seed) {
            game.setSeed(seed);
            game.open();
            game.start();
            if (game.finish(BATTLE_SECONDS) != BATTLE_WON)
                seeds.push_back(seed);
        }
        return seeds;
    }

    /// The editor offers nothing that the level bans, so this fails for a solution that needs any of it.
    void enterByTouch(const Programs& programs) {
        EditorDriver editor(game);
        for (const auto& [index, text] : programs) {
            editor.open(game.robot(TEAM_PLAYER, index));
            editor.enterProgram(text);
            editor.close();
            EXPECT_EQ(data().getRobotAIData({TEAM_PLAYER, index, false}), documentOf(text).text());
        }
    }

    void expectLazinessToFail() {
        game.open();
        std::vector<Programs> attempts{forEveryRobot(roamAndFire())};
        if (const std::string letters = goalLetters(); !letters.empty() && isOffered(MoveMode::WAYPOINT))
            attempts.push_back(forEveryRobot(program({{walk(MoveMode::WAYPOINT, letters), fire()}})));
        for (const Programs& attempt : attempts) {
            storePrograms(number, attempt);
            EXPECT_GT(seedsNotWon(LAZY_SEEDS).size(), LAZY_SEEDS / 2) << testing::PrintToString(attempt);
        }
    }

    const int number = GetParam();
    BattleDriver game;
};

TEST_P(CampaignLevel, isWonByItsSolutionAndNotByLess) {
    EXPECT_THAT(seedsNotWon(1), testing::SizeIs(1)) << "won without a program";

    enterCampaignLevel(game, number);
    enterByTouch(solutionOf(number));
    // The level of direct control is won by a recording, in a test of its own.
    if (!data().userControlMap) {
        EXPECT_THAT(seedsNotWon(SOLUTION_SEEDS), testing::IsEmpty());
    }

    if (number >= FIRST_PUZZLE)
        expectLazinessToFail();
}

INSTANTIATE_TEST_SUITE_P(, CampaignLevel, testing::Range(1, DataManager::totalLevels + 1),
                         [](const auto& level) { return campaignLevelKey(level.param); });

TEST(Campaign, solutionsGrowFromOneLineToADozenWithoutACliff) {
    constexpr int SMALL_STEP = 3;
    const GameDriver game;
    int longest = 0;
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        int lines = 0;
        for (const auto& [index, text] : solutionOf(number))
            lines += documentOf(text).lineCount();
        // Late levels grow by whole robots, so the step allowed grows too.
        EXPECT_LE(lines, number == 1 ? 1 : longest + std::max(SMALL_STEP, longest / 2)) << "level " << number;
        longest = std::max(longest, lines);
    }
    EXPECT_GE(longest, 12);
}

} // namespace
} // namespace vq::test
