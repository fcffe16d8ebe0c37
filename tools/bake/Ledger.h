#pragma once

#include "bake/Source.h"

#include <cstdint>
#include <map>

namespace bake {

/// What earlier bakes have made: for each job's fingerprint, the files it wrote. It is kept beside res/, not in it.
class Ledger {
public:
    struct File {
        std::string name;
        /// Size and time of the last write, which tell when something else has changed the file since.
        std::string stamp;
    };
    using Files = std::vector<File>;

    explicit Ledger(Path res) : res_(std::move(res)) {}

    /// A missing or damaged ledger reads as empty, so that everything is baked again.
    void load();
    void save() const;

    /// The files of a job when all of them are still as it left them; else null.
    [[nodiscard]] const Files* intactFiles(std::uint64_t job) const;

    /// The files `names` as they are now.
    [[nodiscard]] Files inspect(const std::vector<std::string>& names) const;
    void record(std::uint64_t job, Files files) { jobs_[job] = std::move(files); }

private:
    [[nodiscard]] std::string path() const;
    [[nodiscard]] std::string stampOf(const std::string& name) const;

    Path res_;
    std::map<std::uint64_t, Files> jobs_;
};

} // namespace bake
