/*
 * Builds one level that puts robots, buildings, walls and bullets on show together. Three teams of
 * seven are placed by the letters of the map, and two of them get a core, a repair station and a
 * portal. Walls and single shooters are then placed by column and row, outside the letters.
 */
#include "support/Showcase.h"

namespace vq::test {
namespace {

constexpr const char* FIRE = R"({"ai":[{"comds":[{"cid":2,"param":1}]}]})";
constexpr const char* WANDER_AND_FIGHT =
    R"({"ai":[{"comds":[{"cid":1,"param":1},{"cid":2,"param":0}]},{"conds":[{"cid":2}],"comds":[{"cid":2,"param":1}]}]})";
// Wall kinds count from 1 and bullet kinds from 0, as the loops below do.
constexpr int WALL_KINDS = 9;
constexpr int BULLET_KINDS = 21;

void addTeam(TestLevel& level, int team, std::string_view marks) {
    // Each mark takes the next robot type, starting at the turret, so the order of the letters
    // decides who is what.
    int type = TURRET;
    for (const char mark : marks) {
        level.robot(mark, {.team = team,
                           .program = WANDER_AND_FIGHT,
                           .type = type,
                           .hp = 12,
                           .speed = type == TURRET ? 0.0f : 80.0f,
                           .sight = 280,
                           .bulletId = (team * 7 + type) % BULLET_KINDS,
                           .interval = 0.8f,
                           .range = 400});
        ++type;
    }
}

void addBuildings(TestLevel& level, int team, char core, char station, char portal) {
    const std::string group = std::to_string(team);
    level.robot(
        core, {.team = team, .type = team == 1 ? GREEN_CORE : RED_CORE, .speed = 0, .sight = 0, .keys = {{"hp", "8"}}});
    level.object(station, "repair_station", {{"group_id", group}, {"range", "3"}, {"rps", "1"}});
    level.object(portal, "portal", {{"group_id", group}, {"sequence", "7,35,2"}});
}

} // namespace

TestLevel showcaseLevel(int theme) {
    // The marks must match those passed to addTeam and addBuildings below, and rows 11 and 14,
    // counted from 0 at the top, must stay open for what is placed by position.
    TestLevel level({"~~~~~~~~~~~~~~~~~~~~~~~~~~~~", //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~", //
                     "~~~.........~~~~.........~~~", //
                     "~~...b..e..........l..i...~~", //
                     "~..(.......c....j.......)..~", //
                     "~.......a...........h......~", //
                     "~.[..d.......~~.......k..].~", //
                     "~.........f..~~..m.........~", //
                     "~..<...g............n...>..~", //
                     "~~...A.....p..q.......B...~~", //
                     "~~~~..o..r...s..t..u....~~~~", //
                     "~~~~....................~~~~", //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~", //
                     "~~~......................~~~", //
                     "~~~......................~~~", //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~", //
                     "~~~~~~~~~~~~~~~~~~~~~~~~~~~~"});
    level.theme(theme);
    addTeam(level, 1, "abcdefg");
    addTeam(level, 2, "hijklmn");
    addTeam(level, 3, "opqrstu");
    addBuildings(level, 1, '(', '[', '<');
    addBuildings(level, 2, ')', ']', '>');
    // Kinds 1 to 9 stand in columns 5 to 21 of row 11, with a free column between neighbours.
    for (int kind = 1; kind <= WALL_KINDS; ++kind)
        level.objectAt({3 + 2 * kind, 11}, "wall", {{"type", std::to_string(kind)}});
    // Shooters fill columns 3 to 23 of row 14, one for each bullet kind. Their shots do no damage.
    for (int bullet = 0; bullet < BULLET_KINDS; ++bullet) {
        level.robotAt({3 + bullet, 14}, {.team = 2,
                                         .program = FIRE,
                                         .type = SPIDER,
                                         .hp = 1000,
                                         .sight = 0,
                                         .bulletId = bullet,
                                         .damage = 0,
                                         .bulletSpeed = 120,
                                         .interval = 2,
                                         .range = 120,
                                         .keys = {{"angle", "-90"}}});
    }
    return level;
}

} // namespace vq::test
