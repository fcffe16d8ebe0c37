#pragma once

namespace engine {
class Properties;
}

namespace vq {

struct LevelDataConfig;

/// Reads a map's properties: its goals into `record`, and its bans and its help topics into the data store.
/// An item of a ban that is no number is skipped.
void applyLevelRules(const engine::Properties& properties, LevelDataConfig& record);

} // namespace vq
