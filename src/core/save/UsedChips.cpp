// The data store's side of user.json.

#include "core/DataManager.h"
#include "core/save/IdList.h"
#include "core/save/SaveFile.h"

#include <algorithm>
#include <utility>

using namespace engine;

namespace vq {
namespace {

// Remembers which chips the player has already had in the campaign, so that the others can be told
// apart as new. The sets are filled from the user file once and then answer from memory. Marking a
// chip goes through the same sets, and the file is touched only when a mark adds something.
constexpr const char* USED_CONDITIONS = "used_condition";
constexpr const char* USED_COMMANDS = "used_command";
constexpr const char* USED_MOVE_MODES = "used_movemode";
constexpr const char* USED_ATTACK_MODES = "used_attackmode";
constexpr const char* USED_WAYPOINT_END = "waypoint_end_op_used";

// Adds the stored ids to what the set already holds, without emptying it first.
void readWords(JsonView list, auto& words) {
    for (const int id : readIdList(list))
        words.insertNumber(id);
}

// Writes the whole list under its key, but only when the word was not in the set yet. If a level
// offers five conditions and two of them are new, marking all five writes the file twice.
void markUsed(auto& words, const char* key, auto word) {
    if (words.insert(word))
        writeIdList(PATH_USER_FILE, key, words.numbers());
}

} // namespace

void DataManager::loadUsedChips() {
    const Json file = SaveFile(PATH_USER_FILE).read();
    readWords(file[USED_CONDITIONS], usedConditions);
    readWords(file[USED_COMMANDS], usedCommands);
    readWords(file[USED_MOVE_MODES], usedMoveModes);
    readWords(file[USED_ATTACK_MODES], usedAttackModes);
    waypointEndOpUsed = file[USED_WAYPOINT_END].asInt() > 0;
}

void DataManager::markUsedChips() {
    for (const ConditionId id : offeredConditions())
        setConditionUsed(id);
    for (const CommandId id : offeredCommands())
        setCommandUsed(id);
    for (const MoveMode mode : offeredMoveModes())
        setMoveModeUsed(mode);
    // Attack modes are picked through the SET_ATTACK_MODE command, so a level that bans it leaves
    // both modes unmarked.
    if (std::ranges::count(getBannedCommands(), CommandId::SET_ATTACK_MODE) == 0) {
        setAttackModeUsed(AttackMode::CEASE_FIRE);
        setAttackModeUsed(AttackMode::NORMAL_ATTACK);
    }
    if (!getBannedModules().contains(MODULE_WAYPOINT_END_OP))
        setWaypointEndOpUsed();
}

// In a player level nothing counts as new, whatever the set holds.
bool DataManager::isNew(ConditionId id) const {
    return !playerLevelMode && !usedConditions.contains(id);
}

bool DataManager::isNew(CommandId id) const {
    return !playerLevelMode && !usedCommands.contains(id);
}

bool DataManager::isNew(MoveMode mode) const {
    return !playerLevelMode && !usedMoveModes.contains(mode);
}

bool DataManager::isWaypointEndOpNew() const {
    return !playerLevelMode && !waypointEndOpUsed;
}

// Player levels leave the record alone, so a chip met there first still shows as new in the
// campaign.
void DataManager::setConditionUsed(ConditionId id) {
    if (!playerLevelMode)
        markUsed(usedConditions, USED_CONDITIONS, id);
}

void DataManager::setCommandUsed(CommandId id) {
    if (!playerLevelMode)
        markUsed(usedCommands, USED_COMMANDS, id);
}

void DataManager::setMoveModeUsed(MoveMode mode) {
    if (!playerLevelMode)
        markUsed(usedMoveModes, USED_MOVE_MODES, mode);
}

void DataManager::setAttackModeUsed(AttackMode mode) {
    if (!playerLevelMode)
        markUsed(usedAttackModes, USED_ATTACK_MODES, mode);
}

void DataManager::setWaypointEndOpUsed() {
    // Sets the flag and yields its old value in one step, so the file is updated only on the first
    // call.
    if (std::exchange(waypointEndOpUsed, true))
        return;
    SaveFile(PATH_USER_FILE).update([](JsonEditor root) {
        root.remove(USED_WAYPOINT_END);
        root.set(USED_WAYPOINT_END, 1);
    });
}

} // namespace vq
