#pragma once

#include "core/data/LevelDataConfig.h"
#include "engine/io/Json.h"

#include <string_view>
#include <vector>

namespace vq {

/// The key of the entry that closes the server's list. It is no level.
inline constexpr std::string_view END_OF_LEVELS = "end_of_levels";

/// The levels that the browser shows: the server's list, merged with the list of those that are installed. Its records
/// are its own, not the data store's. Any JSON is accepted; what is not a list of levels adds nothing.
class LevelListing {
public:
    /// What a longer list from the server is cut to.
    static constexpr std::size_t MAX_SERVER_LEVELS = 2000;

    /// Of entries with the same key, the first holds.
    void addServerList(engine::JsonView list);
    /// Takes the player's results from `records`. Those of a level that the server has in another version, higher or
    /// lower, are void, and are cleared in `records` too.
    void addLocalList(engine::JsonView list, LevelTable& records);
    /// Has `END_OF_LEVELS` change places with the last level.
    void placeEndLast();
    void markInstalled(std::string_view key);

    /// In the order shown.
    [[nodiscard]] const std::vector<std::string>& levelKeys() const { return levelKeys_; }
    /// Null for an unknown key.
    [[nodiscard]] const LevelDataConfig* find(std::string_view key) const;
    [[nodiscard]] bool isEmpty() const { return levelKeys_.empty(); }

private:
    /// The entry with the level's key, which is `level` unless there was one already.
    LevelDataConfig& insert(const LevelDataConfig& level);

    LevelTable levelEntries_;
    std::vector<std::string> levelKeys_;
};

} // namespace vq
