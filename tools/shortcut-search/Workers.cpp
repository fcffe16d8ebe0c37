/*
 * Runs numbered jobs in forked child processes and gathers their results in job order. runJobs
 * makes a shared counter, forks the workers and polls one pipe for each; a child takes the next
 * number, runs that job and writes a line back, until the numbers reach the count. The parent
 * splits the incoming bytes into lines and files each result under its job number. When the pipes
 * have closed it reaps the children and returns the results. The counter must exist before the
 * first fork, since the children inherit its mapping.
 */
#include "Workers.h"

#include <fmt/format.h>

#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace vq::search {
namespace {

constexpr int EXIT_WORKER_FAILED = 3;
constexpr int POLL_MILLISECONDS = 200;
constexpr auto PROGRESS_TIME = std::chrono::seconds(5);

// An atomic that is not lock-free may rely on a lock in each process's own memory, which would not
// keep other processes out.
static_assert(std::atomic<std::size_t>::is_always_lock_free, "the job counter is shared between processes");

/// The number of the next job to take, shared by the workers.
class SharedCounter {
public:
    SharedCounter() {
        // MAP_SHARED makes the forked children count on the same page. With a private mapping each
        // would count from 0 and run every job itself.
        memory_ =
            mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory_ == MAP_FAILED)
            throw std::runtime_error("cannot share memory with the workers");
        counter_ = new (memory_) std::atomic<std::size_t>(0);
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    ~SharedCounter() { munmap(memory_, sizeof(std::atomic<std::size_t>)); }

    std::size_t take() { return (*counter_)++; }

private:
    void* memory_;
    std::atomic<std::size_t>* counter_;
};

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Each result goes to the caller as a line: the job's number, a tab and the result.
[[noreturn]] void work(SharedCounter& counter, std::size_t count, const WorkerStart& start, int output) {
    int status = EXIT_SUCCESS;
    try {
        const std::unique_ptr<Worker> worker = start();
        // A worker stops at the first number that is not below the count, so the counter runs past
        // it: with 5 jobs and 2 workers it ends at 7.
        for (std::size_t job = counter.take(); job < count; job = counter.take())
            if (!writeAll(output, fmt::format("{}\t{}\n", job, worker->run(job))))
                throw std::runtime_error("the search has stopped listening");
    } catch (const std::exception& error) {
        fmt::print(stderr, "worker: {}\n", error.what());
        status = EXIT_WORKER_FAILED;
    }
    close(output);
    // _exit skips the exit handlers and static destructors inherited from the parent, but also the
    // flushing of stdio, so that is done by hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

struct Child {
    pid_t pid;
    int output;
    std::string pending;
};

/// The workers started. However the caller leaves, each is killed unless it has been reaped, reaped, and its pipe
/// closed.
class Children {
public:
    Children() = default;
    Children(const Children&) = delete;
    Children& operator=(const Children&) = delete;
    ~Children() {
        for (Child& child : children_) {
            closeOutput(child);
            // A reaped child has pid -1, and kill with -1 would signal every process the user may
            // signal.
            if (child.pid > 0) {
                kill(child.pid, SIGKILL);
                waitpid(child.pid, nullptr, 0);
            }
        }
    }

    std::vector<Child>& all() { return children_; }

    static void closeOutput(Child& child) {
        if (child.output >= 0)
            close(child.output);
        child.output = -1;
    }

    /// Waits for every worker to end, and gives whether all of them succeeded.
    bool reap() {
        bool succeeded = true;
        for (Child& child : children_) {
            closeOutput(child);
            int status = 0;
            const bool reaped = waitpid(child.pid, &status, 0) == child.pid;
            child.pid = -1;
            succeeded = succeeded && reaped && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
        }
        return succeeded;
    }

private:
    std::vector<Child> children_;
};

/// Takes the whole lines that have come in.
void takeLines(Child& child, std::vector<std::optional<std::string>>& results, std::size_t& done) {
    // A read can end inside a line, so the tail stays in pending: after "3\tab" and then "c\n4\t",
    // job 3 gets "abc" and "4\t" waits for more.
    for (std::size_t end = child.pending.find('\n'); end != std::string::npos; end = child.pending.find('\n')) {
        const std::string line = child.pending.substr(0, end);
        child.pending.erase(0, end + 1);
        const std::size_t tab = line.find('\t');
        // Starting from an out-of-range number sends a line without plain digits before its tab to
        // the throw below, where a job answered twice also ends.
        std::size_t job = results.size();
        if (tab != std::string::npos && tab > 0 && line.find_first_not_of("0123456789") == tab)
            job = std::stoul(line.substr(0, tab));
        if (job >= results.size() || results[job])
            throw std::runtime_error("a worker answered out of turn");
        results[job] = line.substr(tab + 1);
        ++done;
    }
}

} // namespace

std::vector<std::string> runJobs(std::size_t count, int workers, const WorkerStart& start, const Progress& progress) {
    if (count == 0)
        return {};
    SharedCounter counter;
    // Text still buffered at the fork would be copied into each child and printed again when the
    // child flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    Children pool;
    std::vector<Child>& children = pool.all();
    children.reserve(static_cast<std::size_t>(std::max(1, workers)));
    for (int index = 0; index < std::max(1, workers) && static_cast<std::size_t>(index) < count; ++index) {
        int ends[2];
        if (pipe(ends) != 0)
            break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            for (const Child& other : children)
                close(other.output);
            work(counter, count, start, ends[1]);
        }
        // The parent's read gives 0 only once no process holds the write end, so the parent drops
        // its copy here, before the next fork could inherit it.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        children.push_back({pid, ends[0], {}});
    }
    if (children.empty())
        throw std::runtime_error("cannot start a worker");

    std::vector<std::optional<std::string>> results(count);
    std::size_t done = 0;
    std::vector<Child*> open;
    for (Child& child : children)
        open.push_back(&child);
    auto lastShown = std::chrono::steady_clock::now();
    while (!open.empty()) {
        std::vector<pollfd> waiting;
        for (const Child* child : open)
            waiting.push_back({.fd = child->output, .events = POLLIN, .revents = 0});
        poll(waiting.data(), waiting.size(), POLL_MILLISECONDS);
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (waiting[index].revents == 0)
                continue;
            Child& child = *open[index];
            char buffer[4096];
            const ssize_t got = read(child.output, buffer, sizeof buffer);
            if (got > 0) {
                child.pending.append(buffer, static_cast<std::size_t>(got));
                takeLines(child, results, done);
            } else {
                Children::closeOutput(child);
            }
        }
        // Closed workers leave the list only after the pass, because index must mean the same
        // worker in both waiting and open.
        std::erase_if(open, [](const Child* child) { return child->output < 0; });
        if (progress && std::chrono::steady_clock::now() - lastShown >= PROGRESS_TIME) {
            progress(done, count);
            lastShown = std::chrono::steady_clock::now();
        }
    }
    // reap stands first so that it runs in either case. As takeLines refuses duplicates, done
    // equal to count means that every result is filled, which the dereference below relies on.
    if (!pool.reap() || done < count)
        throw std::runtime_error(fmt::format("a worker failed; {} of {} jobs were done", done, count));
    std::vector<std::string> found;
    for (std::optional<std::string>& result : results)
        found.push_back(std::move(*result));
    return found;
}

} // namespace vq::search
