// The program editor with 30 lines of 4 chips each, in a battle of 5 against 5 in which every robot runs that program.

#include "battle/robots/BaseRobot.h"
#include "support/BattleDriver.h"
#include "support/EditorDriver.h"
#include "support/TestProgram.h"

#include <benchmark/benchmark.h>

namespace vq::bench {
namespace {

using namespace test;

constexpr int LINE_COUNT = 30;

/// Every condition holds, so that every chip reports in every step.
TestLevel battlefield() {
    std::vector<TestLine> lines;
    for (int i = 0; i < LINE_COUNT; ++i)
        lines.push_back(
            nested({when(ConditionId::SEE_ENEMY), when(ConditionId::CHECK_HP, ComparisonOp::OP_GREATER_THAN, i),
                    walk(MoveMode::SIDESTEP), fire()},
                   i % 3));
    TestRobot soldier{.program = program(lines), .hp = 1e7, .sight = 3000};
    std::vector<std::string> rows(7, "#.1......2.#");
    rows.front() = rows.back() = "############";
    TestLevel level(rows);
    level.robot('1', soldier);
    soldier.team = 2;
    return level.robot('2', soldier);
}

/// Opening and closing again, undrawn.
void editorOpening(benchmark::State& state) {
    BattleDriver game(battlefield());
    AIWindow& window = EditorDriver(game).window();
    for ([[maybe_unused]] auto iteration : state) {
        window.setRobot(&game.robot(TEAM_PLAYER));
        if (window.lineList().lineCount() != LINE_COUNT)
            state.SkipWithError("the program is not on show");
        window.setRobot(nullptr);
        game.step();
    }
}

/// The live view costs the difference between the two.
void stepWithLiveView(benchmark::State& state) {
    BattleDriver game(battlefield());
    const EditorDriver editor(game);
    const bool shown = state.range(0) != 0;
    editor.window().setRobot(shown ? &game.robot(TEAM_PLAYER) : nullptr);
    editor.window().setIsRunning(true);
    game.start();
    game.wait(BattleDriver::WARM_UP_SECONDS + 5);
    for ([[maybe_unused]] auto iteration : state)
        game.step();
    if (shown && editor.line(LINE_COUNT).commandButtons().back()->debugResult() != RESULT_PASSED)
        state.SkipWithError("the live view is not fed");
}

BENCHMARK(editorOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(stepWithLiveView)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vq::bench
