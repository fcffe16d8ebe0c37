#pragma once

#include <string>

namespace vq {

enum PathId : int {
    PATH_CAMPAIGN_LEVELS = 0, ///< Among the resources; all the others are in the save folder.
    PATH_DOWNLOADED_LEVELS = 1,
    PATH_CAMPAIGN_PROGRAMS = 2,
    PATH_PLAYER_LEVEL_PROGRAMS = 3,
    PATH_USER_FILE = 4,
    PATH_PROGRESS_FILE = 5,
    PATH_PLAYER_LEVEL_PROGRESS_FILE = 6,
    PATH_SETTINGS_FILE = 7,
    PATH_HELP_FILE = 8,
    PATH_UNDO_STACK = 9,
};

/// Where the game keeps something; a folder ends in '/'. Empty for an unknown id.
std::string getPath(PathId id);

} // namespace vq
