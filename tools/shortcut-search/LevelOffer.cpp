/*
 * Collects what the open level lets the player write and carries it between processes as JSON.
 * `offerOfOpenLevel` reads the game's singletons, so a level must be open when it runs; `text` and
 * `parse` need no level. The two must agree on the key names, because a field reaches the other
 * process only when both of them name it.
 */
#include "LevelOffer.h"

#include "battle/map/MapManager.h"
#include "battle/objects/ObjectManager.h"
#include "battle/objects/Waypoint.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "engine/io/Json.h"

#include <algorithm>

using namespace engine;

namespace vq::search {
namespace {

/// A waypoint this near an enemy, a tile and a half, is one that a player would walk to for the enemy's sake.
constexpr float BESIDE = 96;

// `Word` is named by the caller and not deduced, which lets one body write vectors and the set of
// banned modules alike.
template <class Word>
void writeList(JsonEditor list, const auto& words) {
    // Makes the member an array before anything is appended, so an empty list is still written as
    // a list.
    list.setEmptyArray();
    for (const Word word : words)
        list.append().set(numberOf(word));
}

template <class Word>
std::vector<Word> readList(JsonView list) {
    std::vector<Word> words;
    for (const JsonView item : list.items())
        words.push_back(Word(item.asInt()));
    return words;
}

// Greedy: from where the walk stands, take the nearest waypoint, move there, repeat. Starting at x
// = 0 with A at 200, B at 100 and C at -120, it takes B (100 away), then A (100 from B against 220
// for C), then C, giving "BAC". It is not the shortest tour. `left` is a copy, because the loop
// empties it.
std::string walkingOrder(std::vector<Waypoint*> left, Vec2 from) {
    std::string order;
    while (!left.empty()) {
        const auto nearest = std::ranges::min_element(
            left, {}, [&](const Waypoint* waypoint) { return (waypoint->position() - from).lengthSquared(); });
        order += static_cast<char>((*nearest)->letter);
        from = (*nearest)->position();
        left.erase(nearest);
    }
    return order;
}

} // namespace

bool LevelOffer::offers(CommandId command) const {
    return std::ranges::count(commands, command) > 0;
}

// A ban on the conditions module outweighs the list, so a condition can be in `conditions` and
// still not be offered.
bool LevelOffer::offers(ConditionId condition) const {
    return !bans(MODULE_CONDITIONS) && std::ranges::count(conditions, condition) > 0;
}

std::string LevelOffer::text() const {
    Json json;
    JsonEditor root = json.edit();
    writeList<ConditionId>(root.member("conditions"), conditions);
    writeList<CommandId>(root.member("commands"), commands);
    writeList<MoveMode>(root.member("move_modes"), moveModes);
    writeList<TargetType>(root.member("target_types"), targetTypes);
    writeList<EditorModule>(root.member("banned_modules"), bannedModules);
    writeList<int>(root.member("robots"), robots);
    root.set("waypoints", waypoints);
    root.set("marked_waypoints", markedWaypoints);
    root.set("walking_order", walkingOrder);
    root.set("beside_enemies", besideEnemies);
    root.set("direct_control", directControl);
    return json.text();
}

LevelOffer LevelOffer::parse(std::string_view text) {
    const Json json = Json::parse(text);
    LevelOffer offer{.conditions = readList<ConditionId>(json["conditions"]),
                     .commands = readList<CommandId>(json["commands"]),
                     .moveModes = readList<MoveMode>(json["move_modes"]),
                     .targetTypes = readList<TargetType>(json["target_types"]),
                     .waypoints = json["waypoints"].asString(),
                     .markedWaypoints = json["marked_waypoints"].asString(),
                     .walkingOrder = json["walking_order"].asString(),
                     .besideEnemies = json["beside_enemies"].asString(),
                     .robots = readList<int>(json["robots"]),
                     .directControl = json["direct_control"].asBool()};
    // The set is filled here, one module at a time, since `readList` returns a vector.
    // `knownRoutes` and `mostLines` keep their defaults.
    for (const EditorModule module : readList<EditorModule>(json["banned_modules"]))
        offer.bannedModules.insert(module);
    return offer;
}

LevelOffer offerOfOpenLevel() {
    DataManager& data = *DataManager::getInstance();
    LevelOffer offer{.conditions = data.offeredConditions(),
                     .commands = data.offeredCommands(),
                     .moveModes = data.offeredMoveModes(),
                     .targetTypes = data.getAvailableTargetTypes(),
                     .bannedModules = data.getBannedModules(),
                     .directControl = data.userControlMap};
    for (const Waypoint* waypoint : MapManager::_instance->visibleWaypoints()) {
        offer.waypoints += static_cast<char>(waypoint->letter);
        if (waypoint->isTarget)
            offer.markedWaypoints += static_cast<char>(waypoint->letter);
        // Squared distances are compared, which saves the root: the limit is 96 * 96 = 9216, so a
        // robot 60 across and 70 down (8500) counts and one 70 by 70 away (9800) does not.
        if (std::ranges::any_of(ObjectManager::_instance->robots(), [&](const BaseRobot* robot) {
                return robot->team != TEAM_PLAYER &&
                       (robot->position() - waypoint->position()).lengthSquared() <= BESIDE * BESIDE;
            }))
            offer.besideEnemies += static_cast<char>(waypoint->letter);
    }
    // The robot with the lowest index, from which the walking order starts, whatever order the
    // robots are listed in. It stays null when every robot is level-owned, and `walkingOrder` is
    // then left empty.
    const BaseRobot* first = nullptr;
    for (const BaseRobot* robot : ObjectManager::_instance->robots())
        if (!robot->identity().isLevelOwned()) {
            offer.robots.push_back(robot->index);
            if (!first || robot->index < first->index)
                first = robot;
        }
    std::ranges::sort(offer.robots);
    if (first)
        offer.walkingOrder = walkingOrder(MapManager::_instance->visibleWaypoints(), first->position());
    return offer;
}

} // namespace vq::search
