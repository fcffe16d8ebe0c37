#include "core/save/Migration.h"

#include "core/data/LevelDataConfig.h"
#include "core/data/RobotIdentity.h"
#include "core/save/SaveFile.h"
#include "engine/io/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

using namespace engine;

namespace vq {
namespace {

/// Today's number of the old levels 1 to 25.
constexpr std::array CAMPAIGN_RENUMBERING{1,  4,  6,  7,  8,  10, 11, 13, 14, 15, 16, 17, 18,
                                          19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
constexpr std::array INSERTED_LEVELS{12, 9, 5, 3, 2};
constexpr int LAST_OLD_ROBOT = 19;
constexpr std::array DROPPED_KEYS{"options", "used_movemode", "used_attackmode", "used_command", "used_condition"};

enum class Programs { RENUMBER, KEEP };

std::string programFolder(std::string_view levelKey) {
    return fmt::format("{}{}/", getPath(PATH_CAMPAIGN_PROGRAMS), levelKey);
}

void copyFile(const std::string& from, const std::string& to) {
    if (const auto text = files::read(from))
        files::write(to, *text);
}

void copyFolder(const std::string& from, const std::string& to) {
    for (const std::string& name : files::list(from)) {
        if (files::isFolder(from + name))
            copyFolder(from + name + '/', to + name + '/');
        else
            copyFile(from + name, to + name);
    }
}

/// Where the programs stay as they were until the conversion is on disk.
std::string originalsFolder() {
    return files::writablePath() + "levels.unconverted/";
}

/// Renumbering twice would scramble the programs, so it works on a copy, and an interrupted attempt starts afresh.
void startFromOriginals() {
    const std::string programs = getPath(PATH_CAMPAIGN_PROGRAMS);
    if (files::isFolder(originalsFolder()) || files::rename(programs, originalsFolder())) {
        files::remove(programs);
        copyFolder(originalsFolder(), programs);
    }
}

Json renumbered(JsonView oldRecords, Programs programs) {
    Json records;
    int highest = 0;
    if (programs == Programs::RENUMBER)
        startFromOriginals();
    // From the top down, so that no folder is overwritten before it has been copied.
    for (int old = std::ssize(CAMPAIGN_RENUMBERING); old >= 1; --old) {
        const int number = CAMPAIGN_RENUMBERING[old - 1];
        // A level that is not won yet has no record, but may well have programs.
        if (number != old && programs == Programs::RENUMBER)
            moveAIFolder(campaignLevelKey(old), campaignLevelKey(number));
        const JsonView record = oldRecords[campaignLevelKey(old)];
        if (!record.exists())
            continue;
        records.edit().set(campaignLevelKey(number), record);
        highest = std::max(highest, number);
    }
    for (const int number : INSERTED_LEVELS) {
        if (number >= highest)
            continue;
        JsonEditor record = records.edit().member(campaignLevelKey(number));
        for (const char* key : {"min_changes", "min_time", "min_chips"})
            record.set(key, 0);
        if (programs == Programs::RENUMBER)
            files::remove(programFolder(campaignLevelKey(number)));
    }
    return records;
}

} // namespace

void upgradeProgressVersion(std::string_view version) {
    if (!version.empty())
        return;
    Json user = Json::load(getPath(PATH_USER_FILE));
    if (!user.isValid() || !user.root().isObject())
        return;

    const SaveFile progressFile(PATH_PROGRESS_FILE);
    const Json current = progressFile.read();
    const Json old = Json::parse(user["progress"].text());
    const bool hasOldRecords = !old.root().members().empty();
    if (!hasOldRecords && !current["progress"].members().empty())
        return;

    JsonEditor root = user.edit();
    root.remove("progress");
    if (hasOldRecords) {
        // Only today's layout has a progress file to damage, so the programs beside one are renumbered already.
        const Json records = renumbered(old.root(), progressFile.isDamaged() ? Programs::KEEP : Programs::RENUMBER);
        root.set("progress", records.root());
    }
    for (const char* key : DROPPED_KEYS)
        root.remove(key);
    root.set("version", PROGRESS_VERSION);
    progressFile.write(user);
    if (const Json written = progressFile.read(); written["version"].exists())
        files::remove(originalsFolder());
}

void moveAIFolder(std::string_view oldKey, std::string_view newKey) {
    const std::string from = programFolder(oldKey);
    const std::string to = programFolder(newKey);
    if (!files::isFolder(from))
        return;
    files::remove(to);
    files::createFolders(to + "group_1/");
    for (int index = 1; index <= LAST_OLD_ROBOT; ++index) {
        const std::string robot = fmt::format("group_1/robot_{}/", index);
        if (!files::isFolder(from + robot))
            continue;
        files::createFolders(to + robot);
        for (int tag = 1; tag <= AI_TAG_COUNT; ++tag) {
            const std::string program = fmt::format("{}ai_{}.json", robot, tag);
            copyFile(from + program, to + program);
        }
        copyFile(from + robot + "config.json", to + robot + "config.json");
    }
}

} // namespace vq
