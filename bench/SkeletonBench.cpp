// A skeleton out of sight only keeps time; one in sight is posed as well.

#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonNode.h"

#include <benchmark/benchmark.h>

namespace vq::bench {
namespace {

using engine::SkeletonNode;

constexpr float STEP = 1.0f / 60;

engine::RefPtr<SkeletonNode> walkingSoldier(benchmark::State& state) {
    // A relative path, so the benchmark has to be started from the directory that holds res.
    engine::files::addSearchPath("res");
    SkeletonNode* soldier = SkeletonNode::create("anims/robot_shibing");
    if (soldier->isEmpty())
        state.SkipWithError("res/ has not been baked");
    // Looped, so that the animation does not run out however many iterations are made.
    soldier->setAnimation("left_1", SkeletonNode::Play::LOOP);
    return soldier;
}

void skeletonStep(benchmark::State& state) {
    const auto soldier = walkingSoldier(state);
    // If loading failed, the state is already skipped and this loop does not run.
    for ([[maybe_unused]] auto iteration : state)
        soldier->update(STEP);
}
BENCHMARK(skeletonStep);

void skeletonStepAndPose(benchmark::State& state) {
    const auto soldier = walkingSoldier(state);
    for ([[maybe_unused]] auto iteration : state) {
        soldier->update(STEP);
        // Asking for the box is what has the skeleton posed, and the wrapper keeps the compiler
        // from dropping the unused result. The difference from `skeletonStep` is the price of the
        // pose.
        benchmark::DoNotOptimize(soldier->poseBox());
    }
}
BENCHMARK(skeletonStepAndPose);

} // namespace
} // namespace vq::bench
