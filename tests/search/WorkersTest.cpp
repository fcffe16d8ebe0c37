#include "Workers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace vq::test {
namespace {

using namespace search;

/// Answers with the job's square, and with the process that ran it.
class Squares : public Worker {
public:
    explicit Squares(std::size_t failAt = SIZE_MAX) : failAt_(failAt) {}

    std::string run(std::size_t job) override {
        if (job == failAt_)
            throw std::runtime_error("cannot do it");
        return std::to_string(job * job) + " " + std::to_string(getpid());
    }

private:
    std::size_t failAt_;
};

TEST(Workers, runEveryJobOnceAndGiveTheResultsInTheJobsOrder) {
    constexpr std::size_t JOBS = 200;
    const std::vector<std::string> results = runJobs(JOBS, 4, [] { return std::make_unique<Squares>(); });
    ASSERT_EQ(results.size(), JOBS);
    std::set<std::string> processes;
    for (std::size_t job = 0; job < JOBS; ++job) {
        const std::size_t space = results[job].find(' ');
        EXPECT_EQ(results[job].substr(0, space), std::to_string(job * job));
        processes.insert(results[job].substr(space + 1));
    }
    EXPECT_FALSE(processes.contains(std::to_string(getpid()))) << "the caller runs no job itself";
    EXPECT_LE(processes.size(), 4);
    EXPECT_TRUE(runJobs(0, 4, [] { return std::make_unique<Squares>(); }).empty());
}

/// Answers job 3 at once with two lines, the second of which is no answer at all, and takes far longer over the rest
/// than the test may take.
class Garbled : public Worker {
public:
    static constexpr auto SLOW_JOB = std::chrono::seconds(20);

    std::string run(std::size_t job) override {
        if (job != 3)
            std::this_thread::sleep_for(SLOW_JOB);
        return job == 3 ? "9\nnonsense" : "0";
    }
};

std::size_t openFiles() {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

bool hasChildren() {
    errno = 0;
    return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

TEST(Workers, failTheRunWhenOneOfThemFailsOrAnswersBadlyAndLeaveNoneBehind) {
    const std::size_t files = openFiles();
    EXPECT_THROW(runJobs(50, 3, [] { return std::make_unique<Squares>(17); }), std::runtime_error);
    EXPECT_THROW(runJobs(5, 2, []() -> std::unique_ptr<Worker> { throw std::runtime_error("no level"); }),
                 std::runtime_error);
    // The others are still busy when the bad answer comes: they are stopped, not waited for.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(runJobs(400, 4, [] { return std::make_unique<Garbled>(); }), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, Garbled::SLOW_JOB / 4);
    EXPECT_FALSE(hasChildren());
    EXPECT_EQ(openFiles(), files);
}

} // namespace
} // namespace vq::test
