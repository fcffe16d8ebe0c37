#include "Workers.h"

#include <fmt/format.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace vq::search {
namespace {

constexpr int NOT_RUN = -1;
constexpr int EXIT_WORKER_FAILED = 3;
constexpr auto POLL_TIME = std::chrono::milliseconds(100);
constexpr auto PROGRESS_TIME = std::chrono::seconds(5);

/// Shared by the workers, which take the jobs one at a time in order.
struct Board {
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
};

static_assert(std::atomic<std::size_t>::is_always_lock_free, "the board is shared between processes");

class SharedMemory {
public:
    explicit SharedMemory(std::size_t size) : size_(size) {
        memory_ = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory_ == MAP_FAILED)
            throw std::runtime_error("cannot share memory with the workers");
    }
    SharedMemory(const SharedMemory&) = delete;
    SharedMemory& operator=(const SharedMemory&) = delete;
    ~SharedMemory() { munmap(memory_, size_); }

    [[nodiscard]] void* data() const { return memory_; }

private:
    void* memory_;
    std::size_t size_;
};

[[noreturn]] void work(Board& board, int* results, std::size_t count, const WorkerStart& start) {
    int status = EXIT_SUCCESS;
    try {
        const std::unique_ptr<Worker> worker = start();
        for (std::size_t job = board.next++; job < count; job = board.next++) {
            results[job] = worker->run(job);
            ++board.done;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "worker: {}\n", error.what());
        status = EXIT_WORKER_FAILED;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

/// Waits for every worker; false when one of them failed.
bool waitFor(std::vector<pid_t> workers, const Board& board, std::size_t count, const Progress& progress) {
    bool succeeded = true;
    auto lastShown = std::chrono::steady_clock::now();
    while (!workers.empty()) {
        std::this_thread::sleep_for(POLL_TIME);
        std::erase_if(workers, [&](pid_t worker) {
            int status = 0;
            if (waitpid(worker, &status, WNOHANG) != worker)
                return false;
            succeeded = succeeded && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
            return true;
        });
        if (progress && std::chrono::steady_clock::now() - lastShown >= PROGRESS_TIME) {
            progress(board.done, count);
            lastShown = std::chrono::steady_clock::now();
        }
    }
    return succeeded;
}

} // namespace

std::vector<int> runJobs(std::size_t count, int workers, const WorkerStart& start, const Progress& progress) {
    if (count == 0)
        return {};
    const SharedMemory memory(sizeof(Board) + count * sizeof(int));
    auto* board = new (memory.data()) Board;
    auto* results = reinterpret_cast<int*>(static_cast<char*>(memory.data()) + sizeof(Board));
    std::fill_n(results, count, NOT_RUN);

    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<pid_t> children;
    for (int index = 0; index < std::max(1, workers); ++index) {
        const pid_t child = fork();
        if (child == 0)
            work(*board, results, count, start);
        if (child < 0)
            break;
        children.push_back(child);
    }
    if (children.empty())
        throw std::runtime_error("cannot start a worker");
    const bool succeeded = waitFor(children, *board, count, progress);
    std::vector<int> found(results, results + count);
    if (!succeeded || std::ranges::count(found, NOT_RUN) > 0)
        throw std::runtime_error(fmt::format("a worker failed; {} of {} jobs were run", board->done.load(), count));
    return found;
}

std::string runApart(const std::function<std::string()>& work) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot start a process");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        close(ends[0]);
        int status = EXIT_SUCCESS;
        try {
            const std::string text = work();
            for (std::size_t written = 0; written < text.size();) {
                const ssize_t step = write(ends[1], text.data() + written, text.size() - written);
                if (step <= 0)
                    break;
                written += static_cast<std::size_t>(step);
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            status = EXIT_WORKER_FAILED;
        }
        close(ends[1]);
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    close(ends[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = read(ends[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        throw std::runtime_error("a process failed");
    return text;
}

} // namespace vq::search
