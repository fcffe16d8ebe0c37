// A custom event, of which robots send thousands a second.

#include "AllocationCounter.h"
#include "engine/base/Event.h"

#include <benchmark/benchmark.h>

namespace vq::bench {
namespace {

void eventToHundredListeners(benchmark::State& state) {
    engine::Event<int> event{"EVENT_BENCH"};
    long sum = 0;
    std::vector<engine::Connection> listeners;
    // Each send adds 1 per listener, so "reached" shows 100 when every listener is called exactly
    // once.
    for (int i = 0; i < 100; ++i)
        listeners.push_back(event.listen([&sum](int value) { sum += value; }));

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Counting around the send alone leaves out what registering the listeners allocated.
        const std::size_t before = allocationCount();
        event.send(1);
        allocations += allocationCount() - before;
    }
    state.counters["reached"] = benchmark::Counter(static_cast<double>(sum), benchmark::Counter::kAvgIterations);
    // A total and not an average, so that even one allocation in the whole run shows.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(eventToHundredListeners);

} // namespace
} // namespace vq::bench
