#include "Workers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>
#include <stdexcept>
#include <string>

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

TEST(Workers, failTheRunWhenOneOfThemFails) {
    EXPECT_THROW(runJobs(50, 3, [] { return std::make_unique<Squares>(17); }), std::runtime_error);
    EXPECT_THROW(runJobs(5, 2, []() -> std::unique_ptr<Worker> { throw std::runtime_error("no level"); }),
                 std::runtime_error);
}

} // namespace
} // namespace vq::test
