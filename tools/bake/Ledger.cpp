/*
 * Keeps the record of finished jobs as a JSON file: fingerprints in hex, each with its files and
 * their stamps. load() and save() translate between that text and the map, while intactFiles()
 * compares the stored stamps with fresh ones from the disk.
 */
#include "bake/Ledger.h"

#include "engine/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace bake {

void Ledger::load() {
    const auto json = engine::Json::parse(engine::files::read(path()).value_or("{}"));
    for (const auto& [job, files] : json.root().members()) {
        // Base 16, to match the {:x} in save().
        Files& entry = jobs_[std::strtoull(std::string(job).c_str(), nullptr, 16)];
        for (const auto& [name, stamp] : files.members())
            entry.push_back({std::string(name), stamp.asString()});
    }
}

void Ledger::save() const {
    engine::Json json;
    for (const auto& [job, files] : jobs_) {
        auto entry = json.edit().member(fmt::format("{:x}", job)).setEmptyObject();
        for (const File& file : files)
            entry.member(file.name).set(std::string_view(file.stamp));
    }
    const std::string text = json.text();
    // An unchanged ledger is not written again.
    if (engine::files::read(path()) == text)
        return;
    if (!engine::files::write(path(), text))
        throw BakeError(path(), "cannot be written");
}

const Ledger::Files* Ledger::intactFiles(std::uint64_t job) const {
    const auto found = jobs_.find(job);
    if (found == jobs_.end())
        return nullptr;
    const auto isIntact = [this](const File& file) { return file.stamp == stampOf(file.name); };
    // A job that wrote no files counts as intact.
    return std::ranges::all_of(found->second, isIntact) ? &found->second : nullptr;
}

Ledger::Files Ledger::inspect(const std::vector<std::string>& names) const {
    Files files;
    for (const std::string& name : names)
        files.push_back({name, stampOf(name)});
    return files;
}

std::string Ledger::path() const {
    // Relies on `res_` having no slash at its end: "a/res" gives "a/res.ledger.json", beside the
    // folder.
    return res_.string() + ".ledger.json";
}

std::string Ledger::stampOf(const std::string& name) const {
    const Path file = res_ / name;
    std::error_code missing;
    // With an error code, a missing file gives error values instead of throwing, so its stamp
    // differs from the recorded one.
    return fmt::format("{} {}", file_size(file, missing), last_write_time(file, missing).time_since_epoch().count());
}

} // namespace bake
