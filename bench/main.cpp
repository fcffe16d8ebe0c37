// The benchmark; docs/performance.md says what each figure means and what it should be.

#include "Probe.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    using vq::bench::Probe;
    if (argc == 3 && argv[1] == Probe::OPTION)
        return Probe::serve(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
