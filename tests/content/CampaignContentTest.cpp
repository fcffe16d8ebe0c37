// What the campaign's files hold, taken together.

#include "battle/program/ProgramDocument.h"
#include "core/DataManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/tilemap/TileMapData.h"
#include "hud/brief/BriefScript.h"
#include "support/GameDriver.h"
#include "support/Solution.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

using namespace engine;
using testing::Contains;
using testing::IsSupersetOf;

namespace vq::test {
namespace {

using Type = BriefNode::Type;

// Loads every level's map once for each test, so that the tests can compare levels with each other
// and take sums over the whole campaign.
class CampaignContent : public testing::Test {
protected:
    struct Level {
        int number = 0;
        std::string folder;
        TileMapData map;
    };

    CampaignContent() {
        for (int number = 1; number <= DataManager::totalLevels; ++number) {
            // The folder ends in a separator, because file names are appended to it as they stand.
            const std::string folder = data.levelFolder(campaignLevelKey(number));
            levels.push_back({number, folder, loadTileMapData(folder + "map.tmx").value()});
        }
    }

    /// The values that a key has on the objects of a group, in all levels.
    [[nodiscard]] std::set<int> valuesOf(std::string_view groupName, std::string_view key) const {
        // A set drops repeats and sorts, which lets the tests compare it with ascending lists.
        std::set<int> values;
        for (const Level& level : levels)
            for (const ObjectGroup& group : level.map.objectGroups)
                for (const Properties& object : group.objects)
                    if (group.name == groupName)
                        values.insert(object.asInt(key));
        return values;
    }

    /// The chips of every solution and of every robot that a level programs.
    [[nodiscard]] std::vector<ChipInfo> allChips() const {
        std::vector<ChipInfo> chips;
        for (const auto& file : std::filesystem::recursive_directory_iterator(sourcePath("content/levels"))) {
            // The file name alone decides, at any depth below the levels folder.
            if (!file.path().filename().string().starts_with("ai"))
                continue;
            // A program that does not parse has no value, so it cannot slip through as an empty
            // one.
            const auto program = ProgramDocument::parse(files::read(file.path().string()).value(), data);
            for (const ProgramLine& line : program.value().lines)
                for (const auto* section : {&line.conditions, &line.commands})
                    for (const ProgramChip& chip : *section)
                        chips.push_back(chip.info);
        }
        return chips;
    }

    // Members are built in this order: the driver exists before the DataManager is asked for, and
    // both exist before the constructor's body loads the maps.
    GameDriver game;
    DataManager& data = *DataManager::getInstance();
    std::vector<Level> levels;
};

TEST_F(CampaignContent, usesEveryChipAndMode) {
    std::set<ConditionId> conditions;
    // Each command with all the parameters it was seen with; modes and target types are such
    // parameters.
    std::map<CommandId, std::set<int>> commands;
    for (const ChipInfo& chip : allChips()) {
        ASSERT_NE(chip.id, 0) << "a program names a chip that does not exist";
        if (chip.isCondition())
            conditions.insert(ConditionId{chip.id});
        else
            commands[CommandId{chip.id}].insert(chip.param);
    }
    // A superset is enough, so programs may also use conditions that are not in the available
    // list.
    EXPECT_THAT(conditions, IsSupersetOf(data.getAvailableConditions()));
    // This check must come before the loops below: their operator[] adds an empty entry for a
    // command that no program uses, and contains would then find it.
    for (const CommandId command : data.getAvailableCommands())
        EXPECT_TRUE(commands.contains(command)) << numberOf(command);
    for (const MoveMode mode : data.getAvailableMoveModes())
        EXPECT_THAT(commands[CommandId::SET_MOVE_MODE], Contains(numberOf(mode)));
    for (const TargetType type : data.getAvailableTargetTypes())
        EXPECT_THAT(commands[CommandId::SET_TARGET], Contains(numberOf(type)));
    for (const AttackMode mode : {AttackMode::CEASE_FIRE, AttackMode::NORMAL_ATTACK, AttackMode::SKILL_ATTACK})
        EXPECT_THAT(commands[CommandId::SET_ATTACK_MODE], Contains(numberOf(mode)));
}

TEST_F(CampaignContent, usesEveryGoalRobotWallAndBuilding) {
    std::set<int> goals;
    // Goals are numbered from 1 and the first key that reads as 0 ends the level. With goal_1_id 3
    // and goal_2_id 5, the loop adds 3 and 5 and stops at goal_3_id, so the numbering must have no
    // gap.
    for (const Level& level : levels)
        for (int n = 1;; ++n) {
            const int goal = level.map.properties.asInt("goal_" + std::to_string(n) + "_id");
            if (goal == 0)
                break;
            goals.insert(goal);
        }
    // An exact list: an unused goal fails, and so does a new one until it is added here.
    EXPECT_THAT(goals, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));

    const std::set<int> robots = valuesOf("robot_zero", "robot_id");
    for (const auto& [id, config] : data.robotConfigs)
        EXPECT_THAT(robots, Contains(id));
    EXPECT_THAT(valuesOf("wall", "type"), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
    // Two groups must occur; further ones are allowed, unlike with the wall types above.
    EXPECT_THAT(valuesOf("portal", "group_id"), IsSupersetOf({1, 2}));
    EXPECT_THAT(valuesOf("repair_station", "group_id"), IsSupersetOf({1, 2}));
}

TEST_F(CampaignContent, everyLevelHasAnIconAndAFloorOfItsOwnAndShipsNoSolution) {
    std::set<std::string> icons;
    std::vector<std::vector<TileCell>> floors;
    std::vector<int> bigLevels;
    for (const auto& [number, folder, map] : levels) {
        SCOPED_TRACE(folder);
        // The set holds the icons' bytes, not their paths, so a copied icon fails under any name.
        EXPECT_TRUE(icons.insert(files::read(folder + "icon.png").value()).second);
        // Counted before this floor is added, or it would find itself. Only the tiles of layer 1,
        // counted from 0, are compared.
        EXPECT_EQ(std::ranges::count(floors, map.layers.at(1).tiles), 0);
        floors.push_back(map.layers.at(1).tiles);
        EXPECT_FALSE(files::isFolder(folder + "solution"));
        // The flag file counts by being there; its content is not read.
        if (files::isFile(folder + "biglevel.flg"))
            bigLevels.push_back(number);
    }
    EXPECT_THAT(bigLevels, testing::ElementsAre(10, 20, 29, 30));
}

TEST_F(CampaignContent, helpTopicsAreNeverTakenAwayAndAllAreOfferedInTheEnd) {
    // The limit may stay or rise from level to level. After limits of 3 and 5, a 4 fails because
    // it is below the 5 before it. Starting at 1 makes the first level offer something.
    int offered = 1;
    for (const Level& level : levels) {
        const int limit = level.map.properties.asInt("max_help_index");
        EXPECT_GE(limit, offered) << level.folder;
        offered = limit;
    }
    // Here offered holds the last level's limit.
    EXPECT_GE(offered, data.helpItemCount);
}

TEST_F(CampaignContent, everyLevelExplainsItselfAndHandsOverTheWholeMap) {
    for (const auto& [number, folder, map] : levels) {
        SCOPED_TRACE(folder);
        const Json info = Json::load(folder + "info_en.json");
        for (const char* key : {"name", "task", "hint"})
            EXPECT_NE(info[key].asString(), "") << key;

        const std::vector<BriefNode> brief = loadBriefScript(folder + "brief_en.json");
        EXPECT_GE(std::ranges::count(brief, Type::TEXT, &BriefNode::type), 2);
        // The camera stays where the brief leaves it.
        float lastScale = 0;
        // Only the last camera step counts, and its scale must be negative: 1.5 followed by -1
        // passes, the reverse fails. A brief without a camera step leaves 0 and fails too.
        for (const BriefNode& step : brief) {
            // Every step is checked for its emoji, camera steps included.
            EXPECT_TRUE(data.emojiGrids.contains(step.emoji)) << step.text;
            if (step.type == Type::CAMERA)
                lastScale = step.scale;
        }
        EXPECT_LT(lastScale, 0);
    }
}

} // namespace
} // namespace vq::test
