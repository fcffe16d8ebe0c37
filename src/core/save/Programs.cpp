// The data store's side of the robots' folders, LEVEL/group_TEAM/robot_INDEX.

#include "core/DataManager.h"
#include "core/save/SaveFile.h"
#include "core/save/Saving.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace vq {
namespace {

constexpr const char* CONFIG_FILE = "/config.json";

// A level's own robot has a single program, so the tag matters only for the player's.
std::string programFile(const RobotIdentity& robot, int tag) {
    return robot.isLevelOwned() ? "/ai.json" : fmt::format("/ai_{}.json", tag);
}

// The level's own robots can be stored in player level mode only. One of another team also needs
// its folder to exist already, while a robot of the player's team does not.
bool isWritable(const DataManager& data, const RobotIdentity& robot) {
    const bool isResource = robot.isLevelOwned() && !data.playerLevelMode;
    return !isResource && (robot.team == TEAM_PLAYER || files::isFolder(data.getRobotAIPath(robot)));
}

} // namespace

// Hands out the text even when it is damaged. Once such a file has been set aside it is gone from
// its path, so its text is remembered and later reads still return the same.
std::string DataManager::readPlayerFile(const RobotIdentity& robot, const std::string& path, SaveLayout layout) const {
    std::optional<std::string> text = saving::read(path);
    if (!text) {
        const auto found = setAsideTexts_.find(path);
        return found != setAsideTexts_.end() ? found->second : "";
    }
    // A file is there again, so the remembered text is out of date.
    setAsideTexts_.erase(path);
    // An empty text is a program that has not been written yet; a level's own files are the level's.
    if (robot.isLevelOwned() || text->empty() || isLaidOut(layout, *text))
        return std::move(*text);
    // Set aside at once, so that the player hears of it when it is found, not when the program is next stored.
    if (saving::setAside(SaveKind::PROGRAM, path))
        setAsideTexts_.emplace(path, *text);
    return std::move(*text);
}

// The level's own robots live in the level's folder, the player's in the program folder of the
// current mode, as in levels/level_7/group_1/robot_2. The result has no final slash, which is why
// the file names here begin with one.
std::string DataManager::robotFolder(std::string_view levelKey, const RobotIdentity& robot) const {
    const PathId programs = playerLevelMode ? PATH_PLAYER_LEVEL_PROGRAMS : PATH_CAMPAIGN_PROGRAMS;
    const std::string level =
        robot.isLevelOwned() ? levelFolder(levelKey) : fmt::format("{}{}/", getPath(programs), levelKey);
    return fmt::format("{}group_{}/robot_{}", level, robot.team, robot.robotIndex);
}

std::string DataManager::getRobotAIPath(const RobotIdentity& robot) const {
    return robotFolder(currentLevelKey, robot);
}

int DataManager::getRobotAITag(const RobotIdentity& robot) const {
    const Json config =
        Json::parse(readPlayerFile(robot, getRobotAIPath(robot) + CONFIG_FILE, SaveLayout::PROGRAM_CHOICE));
    // Keeps the tag within the existing alternatives: a stored 0 becomes 1 and a stored 9 becomes
    // 5.
    return std::clamp(config["tag"].asInt(1), 1, AI_TAG_COUNT);
}

// Replaces the whole config file. The tag is stored as given; getRobotAITag() brings it into range
// when reading.
void DataManager::setRobotAITag(const RobotIdentity& robot, int tag) const {
    Json config;
    config.edit().set("tag", tag);
    if (isWritable(*this, robot))
        saving::write(SaveKind::PROGRAM, getRobotAIPath(robot) + CONFIG_FILE, config.text());
}

std::string DataManager::getRobotAIData(const RobotIdentity& robot) const {
    return getRobotAIData(robot, getRobotAITag(robot));
}

std::string DataManager::getRobotAIData(const RobotIdentity& robot, int tag) const {
    return getRobotAIData(currentLevelKey, robot.team, robot.robotIndex, tag, robot.fixedAI);
}

std::string DataManager::getRobotAIData(std::string_view levelKey, int team, int robotIndex, int tag,
                                        bool fixed) const {
    const RobotIdentity robot{team, robotIndex, fixed};
    return readPlayerFile(robot, robotFolder(levelKey, robot) + programFile(robot, tag), SaveLayout::PROGRAM);
}

// Stores into the alternative that the robot's config names, so to write another one,
// setRobotAITag() has to come first.
void DataManager::saveRobotAIData(const RobotIdentity& robot, std::string_view text) const {
    const std::string path = getRobotAIPath(robot) + programFile(robot, getRobotAITag(robot));
    if (!isWritable(*this, robot))
        return;
    // A damaged file that could not be set aside must not be overwritten.
    const std::string left = saving::read(path).value_or("");
    // A missing or empty file has nothing to lose and is written at once; a well-formed program is
    // simply replaced.
    if (left.empty() || isLaidOut(SaveLayout::PROGRAM, left) || saving::setAside(SaveKind::PROGRAM, path))
        saving::write(SaveKind::PROGRAM, path, text);
}

// The identity is built with fixedAI set, so that robotFolder() chooses the level's folder even
// for the player's team. Empty when there is no such file.
std::string DataManager::getRobotAttributesData(std::string_view levelKey, int team, int robotIndex) const {
    // Attributes belong to the level, whoever writes the program.
    const RobotIdentity levelOwned{team, robotIndex, true};
    return files::read(robotFolder(levelKey, levelOwned) + "/attributes.json").value_or("");
}

// Looks at the program of the chosen tag. Empty lines do not count: {"ai": [{}, {}]} is not
// programmed, but one line with any member is enough.
bool DataManager::isRobotProgrammed(const RobotIdentity& robot) const {
    const Json program = Json::parse(getRobotAIData(robot));
    return std::ranges::any_of(program["ai"].items(), [](JsonView line) { return line.isObject() && line.size() > 0; });
}

} // namespace vq
