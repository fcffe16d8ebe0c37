#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// A zip archive in memory, which may come from a stranger. Entry names are as stored: check them with
/// `files::staysInside` before making a path of one.
class Archive {
public:
    static constexpr std::size_t MAX_ENTRIES = 10'000;
    /// Of all entries together.
    static constexpr std::size_t MAX_UNPACKED_BYTES = 256 << 20;
    static constexpr std::size_t MAX_ENTRY_BYTES = 64 << 20;

    /// What is empty, no zip archive or beyond the limits gives an archive without entries and with an `error`.
    explicit Archive(std::string bytes);
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    [[nodiscard]] bool isValid() const { return error_.empty(); }
    [[nodiscard]] const std::string& error() const { return error_; }

    /// In archive order; a folder's ends in '/'.
    [[nodiscard]] const std::vector<std::string>& names() const { return names_; }
    /// Nothing when the entry is missing or damaged.
    [[nodiscard]] std::optional<std::string> read(const std::string& name) const;

private:
    /// The reason for refusing the archive, or empty.
    std::string open();
    std::string listEntries();

    std::string bytes_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
    std::vector<std::string> names_;
    std::string error_;
};

} // namespace engine
