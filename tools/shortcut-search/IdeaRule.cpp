#include "IdeaRule.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

using namespace engine;

namespace vq::search {
namespace {

[[noreturn]] void reject(std::string_view what, JsonView value) {
    throw std::invalid_argument(fmt::format("{}: {}", what, value.exists() ? value.text() : "missing"));
}

int readInt(JsonView value, std::string_view what) {
    if (!value.isInt())
        reject(what, value);
    return value.asInt();
}

/// Which chips a rule speaks of.
struct ChipPattern {
    ChipCategory category = ChipCategory::CHIP_CONDITION;
    std::optional<int> id;
    std::vector<ComparisonOp> ops;
    std::optional<std::pair<int, int>> param;
    std::optional<std::string> data;
    std::optional<std::string> dataHas;

    [[nodiscard]] bool matches(const ChipInfo& chip) const {
        if (id && (chip.category != category || chip.id != *id))
            return false;
        if (!ops.empty() && std::ranges::find(ops, chip.op) == ops.end())
            return false;
        if (param && (chip.param < param->first || chip.param > param->second))
            return false;
        if (data && chip.data != *data)
            return false;
        return !dataHas || chip.data.find(*dataHas) != std::string::npos;
    }
};

ChipPattern readPattern(JsonView json) {
    if (!json.isObject())
        reject("a chip pattern is an object", json);
    ChipPattern pattern;
    const auto setKind = [&](ChipCategory category, int id) {
        if (pattern.id)
            reject("a chip pattern names one chip", json);
        pattern.category = category;
        pattern.id = id;
    };
    const auto setMode = [&](CommandId command, JsonView mode) {
        setKind(ChipCategory::CHIP_COMMAND, numberOf(command));
        const int number = readInt(mode, "a mode is a number");
        pattern.param = {number, number};
    };
    for (const auto& [key, value] : json.members()) {
        if (key == "condition") {
            setKind(ChipCategory::CHIP_CONDITION, readInt(value, "condition"));
        } else if (key == "command") {
            setKind(ChipCategory::CHIP_COMMAND, readInt(value, "command"));
        } else if (key == "move") {
            setMode(CommandId::SET_MOVE_MODE, value);
        } else if (key == "attack") {
            setMode(CommandId::SET_ATTACK_MODE, value);
        } else if (key == "target") {
            setMode(CommandId::SET_TARGET, value);
        } else if (key == "op") {
            for (const JsonView op : value.isArray() ? value.items() : std::vector{value})
                pattern.ops.push_back(ComparisonOp{readInt(op, "op")});
        } else if (key == "param") {
            if (value.isArray() && value.size() == 2)
                pattern.param = {readInt(value.at(0), "param"), readInt(value.at(1), "param")};
            else
                pattern.param = {readInt(value, "param is a number or [MIN, MAX]"), value.asInt()};
        } else if (key == "data") {
            pattern.data = value.asString();
        } else if (key == "data_has") {
            pattern.dataHas = value.asString();
        } else {
            reject(fmt::format("unknown key \"{}\" in a chip pattern", key), json);
        }
    }
    return pattern;
}

bool anyChip(const ProgramLine& line, const ChipPattern& pattern) {
    const auto matches = [&](const ProgramChip& chip) { return pattern.matches(chip.info); };
    return std::ranges::any_of(line.conditions, matches) || std::ranges::any_of(line.commands, matches);
}

using RobotTest = std::function<bool(const ProgramDocument&)>;

RobotTest robotTest(std::string_view key, JsonView value) {
    if (key == "uses")
        return [pattern = readPattern(value)](const ProgramDocument& program) {
            return std::ranges::any_of(program.lines, [&](const ProgramLine& line) { return anyChip(line, pattern); });
        };
    if (key == "nested")
        return [pattern = readPattern(value)](const ProgramDocument& program) {
            return std::ranges::any_of(
                program.lines, [&](const ProgramLine& line) { return line.indent > 0 && anyChip(line, pattern); });
        };
    if (key == "lines")
        return
            [count = readInt(value, "lines")](const ProgramDocument& program) { return program.lineCount() >= count; };
    if (key == "overrides")
        return [pattern = readPattern(value)](const ProgramDocument& program) {
            std::set<int> set;
            for (const ProgramLine& line : program.lines) {
                for (const ProgramChip& chip : line.commands)
                    if (!line.conditions.empty() && set.contains(chip.info.id) && pattern.matches(chip.info))
                        return true;
                for (const ProgramChip& chip : line.commands)
                    set.insert(chip.info.id);
            }
            return false;
        };
    return nullptr;
}

/// How many robots a per-robot test needs: 0 for all of them.
int readQuantity(JsonView robots) {
    if (!robots.exists() || robots.asString() == "any")
        return 1;
    if (robots.asString() == "all")
        return 0;
    const int count = readInt(robots, "robots is \"any\", \"all\" or a number");
    if (count < 1)
        reject("robots is at least 1", robots);
    return count;
}

std::set<int> signalsOf(const ProgramDocument& program, bool set) {
    std::set<int> signals;
    for (const ProgramLine& line : program.lines)
        for (const ProgramChip& chip : set ? line.commands : line.conditions)
            if (set ? chip.info.is(CommandId::SET_SIGNAL) : chip.info.is(ConditionId::CHECK_SIGNAL))
                signals.insert(chip.info.param);
    return signals;
}

bool sharesSignal(const Team& team, bool self, bool others) {
    for (const auto& [setter, setting] : team)
        for (const int signal : signalsOf(setting, true))
            for (const auto& [reader, reading] : team)
                if ((setter == reader ? self : others) && signalsOf(reading, false).contains(signal))
                    return true;
    return false;
}

std::string routeOf(const ProgramDocument& program) {
    std::string route;
    for (const ProgramLine& line : program.lines)
        for (const ProgramChip& chip : line.commands)
            if (chip.info.is(MoveMode::WAYPOINT) || chip.info.is(MoveMode::PATHFINDING))
                route += chip.info.data + "|";
    return route;
}

bool anyTwoDiffer(const Team& team, const std::function<std::string(const ProgramDocument&)>& key) {
    std::set<std::string> seen;
    for (const auto& [index, program] : team)
        seen.insert(key(program));
    return seen.size() > 1;
}

std::function<bool(const Team&)> readRule(JsonView json);

std::vector<std::function<bool(const Team&)>> readRules(JsonView list) {
    if (!list.isArray() || list.size() == 0)
        reject("all and any take a list of rules", list);
    std::vector<std::function<bool(const Team&)>> rules;
    for (const JsonView item : list.items())
        rules.push_back(readRule(item));
    return rules;
}

std::function<bool(const Team&)> readRule(JsonView json) {
    const std::vector<JsonMember> members = json.members();
    const bool quantified = json["robots"].exists();
    if (!json.isObject() || members.size() != (quantified ? 2 : 1))
        reject("a rule is an object with one key", json);
    const std::string_view key = members[0].key == "robots" ? members[1].key : members[0].key;
    const JsonView value = json[key];
    if (RobotTest test = robotTest(key, value))
        return [test = std::move(test), needed = readQuantity(json["robots"])](const Team& team) {
            const auto count = std::ranges::count_if(team, [&](const auto& robot) { return test(robot.second); });
            return needed == 0 ? !team.empty() && count == std::ssize(team) : count >= needed;
        };
    if (quantified)
        reject(fmt::format("\"{}\" takes no robots", key), json);
    if (key == "all" || key == "any")
        return [rules = readRules(value), all = key == "all"](const Team& team) {
            const auto holds = [&](const auto& rule) { return rule(team); };
            return all ? std::ranges::all_of(rules, holds) : std::ranges::any_of(rules, holds);
        };
    if (key == "not")
        return [rule = readRule(value)](const Team& team) { return !rule(team); };
    if (key == "signal") {
        const std::string who = value.asString();
        if (who != "self" && who != "shared" && who != "any")
            reject("signal is \"self\", \"shared\" or \"any\"", value);
        return [self = who != "shared", others = who != "self"](const Team& team) {
            return sharesSignal(team, self, others);
        };
    }
    if (key == "routes_differ" || key == "programs_differ") {
        if (!value.isBool())
            reject(fmt::format("{} is true or false", key), value);
        const bool wanted = value.asBool();
        if (key == "routes_differ")
            return [wanted](const Team& team) { return anyTwoDiffer(team, routeOf) == wanted; };
        return [wanted](const Team& team) {
            return anyTwoDiffer(team, [](const ProgramDocument& program) { return program.text(); }) == wanted;
        };
    }
    reject(fmt::format("unknown rule \"{}\"", key), json);
}

} // namespace

IdeaRule IdeaRule::parse(JsonView rule) {
    return IdeaRule(readRule(rule));
}

std::optional<LevelIdea> readIdea(const std::string& levelFolder) {
    const std::string path = levelFolder + "/solution/idea.json";
    const std::optional<std::string> text = files::read(path);
    if (!text)
        return std::nullopt;
    const Json json = Json::parse(*text);
    if (!json.isValid())
        throw std::invalid_argument(fmt::format("{}: {}", path, json.error()));
    try {
        return LevelIdea{.idea = json["idea"].asString(),
                         .rule = IdeaRule::parse(json["rule"]),
                         .enforced = json["enforced"].asBool(true)};
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{}: {}", path, error.what()));
    }
}

} // namespace vq::search
