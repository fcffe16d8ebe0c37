// Whole scheduler steps of a battle, effects included and nothing drawn. Two equal teams of soldiers that cannot die
// and see the whole map fight at close quarters, which is the worst case for sight and for shared alerts.

#include "AllocationCounter.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "support/BattleDriver.h"
#include "support/TestProgram.h"

#include <benchmark/benchmark.h>

namespace vq::bench {
namespace {

using namespace test;

constexpr int FILE_LENGTH = 10;
constexpr int TILES_BETWEEN_TEAMS = 8;

std::string sixLines() {
    using enum ConditionId;
    using enum ComparisonOp;
    return program({
        {walk(MoveMode::EXPLORE), aimAt(TargetType::NEAREST)},
        {when(IS_ALERT), walk(MoveMode::TRACE)},
        {when(SEE_ENEMY), fire()},
        nested({when(CHECK_TARGET_DISTANCE, OP_LESS_THAN, 10), walk(MoveMode::SIDESTEP)}),
        nested({when(CHECK_TARGET_DISTANCE, OP_LESS_THAN, 5), walk(MoveMode::RETREAT)}),
        {when(CHECK_HP, OP_LESS_THAN, 30), when(VISIBLE_ENEMY_COUNT, OP_GREATER_THAN, 1), walk(MoveMode::RETREAT)},
    });
}

/// The teams face each other in files, on every second tile of a walled field.
TestLevel battlefield(int teamSize) {
    const int files = (teamSize + FILE_LENGTH - 1) / FILE_LENGTH;
    const int width = 4 * files + TILES_BETWEEN_TEAMS + 2;
    std::vector<std::string> rows(2 * FILE_LENGTH + 3, '#' + std::string(width - 2, '.') + '#');
    rows.front() = rows.back() = std::string(width, '#');
    for (int i = 0; i < teamSize; ++i) {
        std::string& row = rows[2 + 2 * (i % FILE_LENGTH)];
        const int depth = 2 + 2 * (i / FILE_LENGTH);
        row[depth] = '1';
        row[width - 1 - depth] = '2';
    }
    TestRobot soldier{.program = sixLines(), .hp = 1e7, .sight = 3000};
    TestLevel level(rows);
    level.robot('1', soldier);
    soldier.team = 2;
    return level.robot('2', soldier);
}

void battleStep(benchmark::State& state) {
    const auto teamSize = static_cast<int>(state.range(0));
    BattleDriver game(battlefield(teamSize));
    game.start();
    game.wait(BattleDriver::WARM_UP_SECONDS + 5);

    const std::size_t allocationsBefore = allocationCount();
    for ([[maybe_unused]] auto iteration : state)
        game.step();
    const auto allocations = static_cast<double>(allocationCount() - allocationsBefore);

    for (const BaseRobot* robot : ObjectManager::_instance->robots()) {
        if (robot->isDead || robot->getVisibleEnemyCount() < teamSize || robot->attackMode == AttackMode::CEASE_FIRE)
            state.SkipWithError("a soldier has dropped out of the fight");
    }
    state.counters["steps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

BENCHMARK(battleStep)->ArgName("team")->Arg(5)->Arg(20)->Arg(50)->Arg(64)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vq::bench
