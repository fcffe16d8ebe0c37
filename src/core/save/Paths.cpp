/*
 * Maps each id to its folder or file, with the writable folder as the prefix of everything but the
 * campaign levels.
 */
#include "core/save/Paths.h"

#include "engine/io/Files.h"

namespace vq {

std::string getPath(PathId id) {
    const std::string& saves = engine::files::writablePath();
    switch (id) {
    case PATH_CAMPAIGN_LEVELS: return "levels/";
    case PATH_DOWNLOADED_LEVELS: return saves + "download_levels/";
    // Differs from the campaign levels only by the prefix, so the two must not be mixed up.
    case PATH_CAMPAIGN_PROGRAMS: return saves + "levels/";
    case PATH_PLAYER_LEVEL_PROGRAMS: return saves + "player_levels/";
    case PATH_USER_FILE: return saves + "user.json";
    case PATH_PROGRESS_FILE: return saves + "progress.json";
    case PATH_PLAYER_LEVEL_PROGRESS_FILE: return saves + "player_level_progress.json";
    case PATH_SETTINGS_FILE: return saves + "settings.json";
    case PATH_HELP_FILE: return saves + "help.json";
    case PATH_UNDO_STACK: return saves + "undo_stack/";
    }
    // Reached only by a value outside the enum.
    return {};
}

} // namespace vq
