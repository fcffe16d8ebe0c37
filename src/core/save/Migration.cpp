#include "core/save/Migration.h"

#include "core/data/LevelDataConfig.h"
#include "core/data/RobotIdentity.h"
#include "core/save/SaveFile.h"
#include "core/text/LangManager.h"
#include "engine/io/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>

#include <cerrno>
#include <cstring>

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

/// False when the copy is not known to be whole; a file that is not there needs no copy.
bool copyFile(const std::string& from, const std::string& to) {
    if (!files::isFile(from))
        return true;
    const auto text = files::read(from);
    return text && files::write(to, *text);
}

bool copyFolder(const std::string& from, const std::string& to) {
    bool whole = true;
    for (const std::string& name : files::list(from)) {
        if (files::isFolder(from + name))
            whole = copyFolder(from + name + '/', to + name + '/') && whole;
        else
            whole = copyFile(from + name, to + name) && whole;
    }
    return whole;
}

/// Where the programs stay as they were until the conversion is on disk.
std::string originalsFolder() {
    return files::writablePath() + "levels.unconverted/";
}

/// Where they go, in one step, once the conversion is on disk: originals that are only half removed must not look like
/// a conversion to be tried again.
std::string convertedOriginalsFolder() {
    return files::writablePath() + "levels.converted/";
}

/// Where the player's programs that are newer than the originals wait while the originals are converted again.
std::string newerProgramsFolder() {
    return files::writablePath() + "levels.since/";
}

/// Moves into `to` every file of `from` that `to` lacks. Renaming takes no room.
bool fillUp(const std::string& to, const std::string& from) {
    bool whole = true;
    for (const std::string& name : files::list(from)) {
        if (files::isFolder(from + name))
            whole = fillUp(to + name + '/', from + name + '/') && whole;
        else if (!files::isFile(to + name))
            whole = files::createFolders(to) && files::rename(from + name, to + name) && whole;
    }
    return whole;
}

/// An attempt that was cut short may have left the newer programs aside. They are the player's latest work; what lies
/// in their place is a conversion that did not finish.
void bringBackNewerPrograms() {
    if (!files::isFolder(newerProgramsFolder()))
        return;
    files::remove(getPath(PATH_CAMPAIGN_PROGRAMS));
    files::rename(newerProgramsFolder(), getPath(PATH_CAMPAIGN_PROGRAMS));
}

/// Drops a conversion that could not finish, which would only take the room that the next attempt needs.
void abandonAttempt() {
    const int reason = errno;
    files::remove(getPath(PATH_CAMPAIGN_PROGRAMS));
    bringBackNewerPrograms();
    errno = reason;
}

/// Renumbering twice would scramble the programs, so it works on a copy, and an interrupted attempt starts afresh.
/// Programs in today's numbering, written since an attempt that could not finish, are set aside meanwhile. False when
/// the copy is not whole; the originals stay where they are, and the player's newer programs too.
bool startFromOriginals() {
    const std::string programs = getPath(PATH_CAMPAIGN_PROGRAMS);
    if (!files::isFolder(originalsFolder())) {
        if (!files::rename(programs, originalsFolder()))
            return !files::isFolder(programs);
    } else if (files::isFolder(programs) && !files::rename(programs, newerProgramsFolder())) {
        return false;
    }
    if (copyFolder(originalsFolder(), programs))
        return true;
    abandonAttempt();
    return false;
}

/// The newer programs win over the converted ones, in the inserted levels too: the converted ones join them where they
/// have none, and then they take the folder's place.
bool keepNewerPrograms() {
    const std::string programs = getPath(PATH_CAMPAIGN_PROGRAMS);
    return !files::isFolder(newerProgramsFolder()) ||
           (fillUp(newerProgramsFolder(), programs) && files::remove(programs) &&
            files::rename(newerProgramsFolder(), programs));
}

/// Each measure at its best, and beaten when either was.
void keepBetter(JsonEditor record, JsonView other) {
    for (const char* key : {"min_time", "min_chips"}) {
        const int mine = record.view()[key].asInt();
        const int theirs = other[key].asInt();
        if (theirs > 0 && (mine <= 0 || theirs < mine))
            record.set(key, theirs);
    }
    if (other["beaten"].asInt() > 0)
        record.set("beaten", 1);
}

/// Nothing when a program could not be copied.
std::optional<Json> renumbered(JsonView oldRecords, Programs programs) {
    Json records;
    int highest = 0;
    if (programs == Programs::RENUMBER && !startFromOriginals())
        return std::nullopt;
    // From the top down, so that no folder is overwritten before it has been copied.
    for (int old = std::ssize(CAMPAIGN_RENUMBERING); old >= 1; --old) {
        const int number = CAMPAIGN_RENUMBERING[old - 1];
        // A level that is not won yet has no record, but may well have programs.
        if (number != old && programs == Programs::RENUMBER &&
            !moveAIFolder(campaignLevelKey(old), campaignLevelKey(number))) {
            abandonAttempt();
            return std::nullopt;
        }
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
    if (programs == Programs::RENUMBER && !keepNewerPrograms()) {
        abandonAttempt();
        return std::nullopt;
    }
    return records;
}

void tellWaiting(int reason) {
    const bool isFull = reason == ENOSPC || reason == EDQUOT;
    const std::string folder = originalsFolder();
    fmt::print(stderr, "voltarquine: the older saves could not all be carried over ({}); they stay in {}\n",
               std::strerror(reason), folder);
    saving::tell([isFull, folder] {
        std::string text = textOf(isFull ? TextId::MESSAGE_CONVERSION_DISK_FULL : TextId::MESSAGE_CONVERSION_FAILED);
        if (const std::size_t at = text.find("{folder}"); at != text.npos)
            text.replace(at, std::string_view("{folder}").size(), folder);
        return text;
    });
}

} // namespace

void upgradeProgressVersion(std::string_view version, bool progressWasDamaged) {
    files::remove(convertedOriginalsFolder());
    bringBackNewerPrograms();
    // Originals still set aside mean that a conversion could not finish, even if a win has written a version since.
    if (!version.empty() && !files::isFolder(originalsFolder()))
        return;
    // A damaged file is set aside, and the player told, when it is read.
    if (const SaveFile userFile(PATH_USER_FILE); userFile.isDamaged()) {
        (void)userFile.read();
        return;
    }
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
        errno = 0;
        std::optional<Json> records = renumbered(old.root(), progressWasDamaged ? Programs::KEEP : Programs::RENUMBER);
        if (!records) {
            tellWaiting(errno != 0 ? errno : EIO);
            return;
        }
        // What was won since an attempt that could not finish: the better of the two records.
        for (const auto& [key, record] : current["progress"].members()) {
            if (records->root()[key].exists())
                keepBetter(records->edit().member(key), record);
            else
                records->edit().set(key, record);
        }
        root.set("progress", records->root());
    }
    for (const char* key : DROPPED_KEYS)
        root.remove(key);
    root.set("version", PROGRESS_VERSION);
    // Only once the conversion is on the disk may the originals go.
    if (progressFile.write(user) && files::rename(originalsFolder(), convertedOriginalsFolder()))
        files::remove(convertedOriginalsFolder());
}

bool moveAIFolder(std::string_view oldKey, std::string_view newKey) {
    const std::string from = programFolder(oldKey);
    const std::string to = programFolder(newKey);
    if (!files::isFolder(from))
        return true;
    bool whole = files::remove(to) && files::createFolders(to + "group_1/");
    for (int index = 1; index <= LAST_OLD_ROBOT; ++index) {
        const std::string robot = fmt::format("group_1/robot_{}/", index);
        if (!files::isFolder(from + robot))
            continue;
        whole = files::createFolders(to + robot) && whole;
        for (int tag = 1; tag <= AI_TAG_COUNT; ++tag) {
            const std::string program = fmt::format("{}ai_{}.json", robot, tag);
            whole = copyFile(from + program, to + program) && whole;
        }
        whole = copyFile(from + robot + "config.json", to + robot + "config.json") && whole;
    }
    return whole;
}

} // namespace vq
