#pragma once

/// What a step of the bake works with: it looks through content/ and adds a job for each thing to make.
/// Planning happens in every bake, so it must be quick; a job runs only when its inputs have changed.

#include "bake/Source.h"

#include <cstdint>
#include <functional>

namespace bake {

/// A hash of everything that a job's result depends on.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& addFile(const Path& file) { return add(readFile(file)); }

    [[nodiscard]] std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325;
};

/// Takes the files that one job makes.
class Output {
public:
    explicit Output(Path folder) : folder_(std::move(folder)) {}

    /// `name` counts from res/ and must stay inside it.
    void write(const Path& name, std::string_view bytes);
    /// Makes `name` a symbolic link to `target`, an absolute path.
    void link(const Path& name, const Path& target);

    /// The res/ being baked.
    [[nodiscard]] const Path& folder() const { return folder_; }
    [[nodiscard]] const std::vector<std::string>& written() const { return written_; }

private:
    Path folder_;
    std::vector<std::string> written_;
};

struct Job {
    /// The file to blame when `run` throws anything but a `BakeError`. Its name counts among the inputs.
    Path source;
    Fingerprint inputs;
    /// Runs on any thread, beside other jobs. It must give the same bytes for the same inputs.
    std::function<void(Output&)> run;
    /// Runs alone on the main thread after the other jobs instead: for work that needs their results, or parts of the
    /// engine that are not thread-safe.
    bool runsLast = false;
};

class Plan {
public:
    explicit Plan(Path content) : content_(std::move(content)) {}

    /// The content/ being baked.
    [[nodiscard]] const Path& content() const { return content_; }

    void add(Job job) { jobs_.push_back(std::move(job)); }
    /// A job that copies `source` to `name` in res/.
    void addCopy(const Path& source, const Path& name);
    /// A job that makes `name` in res/ a link to `source`, a file outside content/.
    void addLink(const Path& source, const Path& name);

    [[nodiscard]] std::vector<Job> takeJobs() { return std::move(jobs_); }

private:
    Path content_;
    std::vector<Job> jobs_;
};

struct Step {
    std::string_view name;
    /// Raise it when the step's code gives other bytes for the same sources, so that old results are baked again.
    int version;
    void (*plan)(Plan&);
};

} // namespace bake
