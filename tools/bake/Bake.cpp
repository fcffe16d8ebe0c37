/*
 * Brings res/ up to date by running just the jobs whose files are missing, changed or made from
 * other inputs. Every step first plans its jobs, and each job's fingerprint is looked up in the
 * ledger of earlier bakes. Stale jobs run in parallel, then those marked runsLast run one by one
 * if nothing has failed. Files that no job owns are deleted, again only without errors, but the
 * ledger is saved either way so that finished work is kept.
 */
#include "bake/Bake.h"

#include "bake/Ledger.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>

namespace bake {
namespace {

// One planned job and its outcome. While it runs, only one thread touches it, so `files` and
// `error` need no lock.
struct Task {
    Job job;
    std::uint64_t key = 0;
    /// Set once the job's files are known to be up to date.
    std::optional<Ledger::Files> files;
    std::string error;
};

/// Each file in res/ and the source that makes it.
using Owners = std::map<std::string, Path>;

/// Runs `work` and returns what went wrong, if anything did.
std::string errorOf(const Path& blamed, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const BakeError& error) {
        // Already names the file to blame; other exceptions get `blamed` put in front.
        return error.what();
    } catch (const std::exception& error) {
        return BakeError(blamed, error.what()).what();
    }
}

Path folderPath(const Path& folder) {
    // Gives "res", "res/" and "x/../res" the same form: the added slash makes the last part a
    // folder, and parent_path() takes the slash off again. Without this, filename() of "res/"
    // would be empty.
    return (absolute(folder) / "").lexically_normal().parent_path();
}

class Bake {
public:
    Bake(const Path& content, const Path& res) : content_(folderPath(content)), res_(folderPath(res)), earlier_(res_) {}

    BakeResult run(std::span<const Step> steps) {
        create_directories(res_);
        earlier_.load();
        for (const Step& step : steps)
            plan(step);

        runInParallel(takeStale(false));
        if (result_.errors.empty()) {
            for (Task* task : takeStale(true))
                runTask(*task);
            // Reports nothing twice, since this point is reached only when the first collection
            // found no error.
            collectErrors();
        }

        // Comes before the check, because two jobs making the same file is an error too and must
        // prevent the deletion.
        const Owners owners = findOwners();
        if (result_.errors.empty())
            removeAllBut(owners);
        saveLedger();
        return result_;
    }

private:
    void plan(const Step& step) {
        Plan plan(content_);
        std::string error = errorOf(step.name, [&] { step.plan(plan); });
        if (!error.empty())
            result_.errors.push_back(std::move(error));

        // A step that threw may have added jobs before it did; those are still carried out.
        for (Job& job : plan.takeJobs()) {
            // Raising a step's version changes the fingerprint of all its jobs, so they run again.
            job.inputs.add(step.name).add(std::to_string(step.version));
            // Relative, so that this part does not depend on where the content folder lies.
            job.inputs.add(job.source.lexically_proximate(content_).string());
            // The key is read before the job is moved away.
            Task task{.key = job.inputs.value()};
            task.job = std::move(job);
            if (const auto* files = earlier_.intactFiles(task.key)) {
                task.files = *files;
                ++result_.jobsKept;
            }
            tasks_.push_back(std::move(task));
        }
    }

    // The pointers lead into `tasks_`, so no task may be added once planning is over.
    std::vector<Task*> takeStale(bool runsLast) {
        std::vector<Task*> stale;
        for (Task& task : tasks_) {
            if (!task.files && task.job.runsLast == runsLast)
                stale.push_back(&task);
        }
        result_.jobsRun += static_cast<int>(stale.size());
        return stale;
    }

    void runTask(Task& task) const {
        task.error = errorOf(task.job.source, [&] {
            Output output(res_);
            task.job.run(output);
            // Reached only if the job did not throw. A failed job keeps `files` empty and so gets
            // no record.
            task.files = earlier_.inspect(output.written());
        });
    }

    void runInParallel(const std::vector<Task*>& tasks) {
        // Each next++ hands out an index once. With three tasks and two workers, 0, 1 and 2 are
        // shared out, then both workers draw a number past the end and stop.
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency() may return 0, which would leave nobody to do the work.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                for (std::size_t index = next++; index < tasks.size(); index = next++)
                    runTask(*tasks[index]);
            });
        }
        // Destroying a jthread waits for it to finish, so the errors are read only after all the
        // workers are done.
        workers.clear();
        collectErrors();
    }

    void collectErrors() {
        for (const Task& task : tasks_) {
            if (!task.error.empty())
                result_.errors.push_back(task.error);
        }
    }

    Owners findOwners() {
        Owners owners;
        for (const Task& task : tasks_) {
            if (!task.files)
                continue;
            for (const Ledger::File& file : *task.files) {
                // The first job to name a file stays its owner; emplace() changes nothing for a
                // later one, which is reported.
                const auto [owner, isFirst] = owners.emplace(file.name, task.job.source);
                if (isFirst)
                    continue;
                result_.errors.push_back(fmt::format("{}: {} is also made by {}", task.job.source.string(), file.name,
                                                     owner->second.string()));
                contested_.push_back(file.name);
            }
        }
        return owners;
    }

    void removeAllBut(const Owners& owners) const {
        using Walk = std::filesystem::recursive_directory_iterator;
        // Listed in full first, as deleting during the walk could upset the iterator.
        const std::vector<std::filesystem::directory_entry> entries(Walk(res_), Walk{});
        // Backwards, so that a folder comes after what it held.
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            const Path& path = entry->path();
            if (entry->is_directory() ? is_empty(path) : !owners.contains(path.lexically_relative(res_).string())) {
                remove(path);
            }
        }
    }

    void saveLedger() const {
        // Either of two jobs may have written a contested file last, so neither counts as done.
        const auto isContested = [this](const Ledger::File& file) { return std::ranges::count(contested_, file.name); };
        // After a failure, the jobs that could not be planned keep their records.
        Ledger ledger = result_.errors.empty() ? Ledger(res_) : earlier_;
        // After a success the ledger starts out empty, so records of jobs that are no longer
        // planned disappear.
        for (const Task& task : tasks_) {
            if (task.files && std::ranges::none_of(*task.files, isContested))
                ledger.record(task.key, *task.files);
        }
        ledger.save();
    }

    Path content_;
    Path res_;
    // Must stay below `res_`, from which it is built.
    Ledger earlier_;
    std::vector<Task> tasks_;
    std::vector<std::string> contested_;
    BakeResult result_;
};

} // namespace

BakeResult bakeAll(const Path& content, const Path& res, std::span<const Step> steps) {
    if (!is_directory(content))
        return {.errors = {BakeError(content, "is not a folder").what()}};
    // The bake deletes what it has not made, so it must never be pointed at somebody's own folder.
    if (folderPath(res).filename() != "res")
        return {.errors = {BakeError(res, "must be named res").what()}};

    BakeResult result;
    // If run() throws, `result` keeps its zero counts and the exception becomes the only error.
    std::string error = errorOf(res, [&] { result = Bake(content, res).run(steps); });
    if (!error.empty())
        result.errors.push_back(std::move(error));
    return result;
}

} // namespace bake
