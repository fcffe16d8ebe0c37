#pragma once

/// Runs jobs in worker processes. The game keeps its state in singletons, so one process plays one battle at a time;
/// each worker is forked from a caller that has not started the game, and sets it up for itself.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vq::search {

/// What one worker process does.
class Worker {
public:
    virtual ~Worker() = default;
    /// The result of job `job`, on one line.
    virtual std::string run(std::size_t job) = 0;
};

using WorkerStart = std::function<std::unique_ptr<Worker>()>;
/// Told now and then how many jobs are done.
using Progress = std::function<void(std::size_t done, std::size_t count)>;

/// The results of jobs 0 to `count` - 1, each run once by one of `workers` processes, which take them in order; the
/// same whatever the number of workers, for a worker whose result depends on the job alone. Throws
/// `std::runtime_error` when a worker fails.
std::vector<std::string> runJobs(std::size_t count, int workers, const WorkerStart& start,
                                 const Progress& progress = {});

} // namespace vq::search
