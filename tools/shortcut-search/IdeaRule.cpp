/*
 * Reads a rule about a team's programs from a level's `idea.json` and tests teams against it.
 * `readIdea` parses the file and `IdeaRule::parse` hands its rule to `readRule`, which builds a
 * tree of nodes: joints hold further rules, and the leaves look at chips, line counts, signals or
 * routes. `holds` then passes the team down from the root, and each node answers yes or no without
 * changing anything. Malformed rules end in `reject`, whose exception `readIdea` catches and
 * throws again with the file's path in front.
 */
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

// Since this never returns, callers go on without a branch for the bad value, and `readRule` can
// end in a call to it. The message ends with the offending JSON, or with "missing" where the key
// is absent.
[[noreturn]] void reject(std::string_view what, JsonView value) {
    throw std::invalid_argument(fmt::format("{}: {}", what, value.exists() ? value.text() : "missing"));
}

int readInt(JsonView value, std::string_view what) {
    if (!value.isInt())
        reject(what, value);
    return value.asInt();
}

/// Where a comparison divides the values: the least value on its upper side. "Less than 20" and "at least 20" divide
/// at 20, as do "greater than 19" and "at most 19", since the values are whole numbers; Waypoint distance compares
/// tiles with a tolerance, and divides where its number says. Equal and not equal divide nothing.
std::optional<int> divisionOf(const ChipInfo& chip) {
    if (chip.category != ChipCategory::CHIP_CONDITION)
        return std::nullopt;
    const bool fractional = chip.is(ConditionId::CHECK_WAYPOINT_DISTANCE);
    switch (chip.op) {
    case ComparisonOp::OP_LESS_THAN:
    case ComparisonOp::OP_GREATER_OR_EQ: return chip.param;
    case ComparisonOp::OP_GREATER_THAN:
    // "Greater than 19" first holds at 20, so it gives 19 + 1 = 20; a Waypoint distance greater
    // than 3 gives 3 itself.
    case ComparisonOp::OP_LESS_OR_EQ: return fractional ? chip.param : chip.param + 1;
    case ComparisonOp::OP_EQUAL:
    case ComparisonOp::OP_NOT_EQUAL: break;
    }
    return std::nullopt;
}

/// A route loops when it is marked to start again, or when it comes back to a waypoint that it has passed.
bool loops(const std::string& route) {
    if (route.find('&') != std::string::npos)
        return true;
    // The first place of each character is compared with the place just before it, so an immediate
    // repeat is no loop. "ABA" loops: at index 2 the A is first found at 0, which is less than 1.
    // "ABB" does not: B is first found at 1.
    for (std::size_t index = 2; index < route.size(); ++index)
        if (route.find(route[index]) < index - 1)
            return true;
    return false;
}

/// Which chips a rule speaks of.
struct ChipPattern {
    // Counts only together with `id`; without an `id` the pattern applies to conditions and
    // commands alike.
    ChipCategory category = ChipCategory::CHIP_CONDITION;
    std::optional<int> id;
    std::vector<ComparisonOp> ops;
    // The least and the greatest value, both included; `division` is a range of the same kind.
    std::optional<std::pair<int, int>> param;
    std::optional<std::string> data;
    std::optional<std::string> dataHas;
    std::optional<std::pair<int, int>> division;
    std::optional<bool> looping;

    // Every test that the pattern sets must pass, and a test left unset is skipped, so an empty
    // pattern matches any chip.
    [[nodiscard]] bool matches(const ChipInfo& chip) const {
        if (id && (chip.category != category || chip.id != *id))
            return false;
        if (!ops.empty() && std::ranges::find(ops, chip.op) == ops.end())
            return false;
        if (param && (chip.param < param->first || chip.param > param->second))
            return false;
        if (data && chip.data != *data)
            return false;
        if (division) {
            const std::optional<int> at = divisionOf(chip);
            // A chip that divides nothing, such as a command or an "equal" condition, fails
            // whatever the range. With a range of 15 to 25, "at most 19" passes because it divides
            // at 20.
            if (!at || *at < division->first || *at > division->second)
                return false;
        }
        // Asking for `false` still demands a move command; otherwise every unrelated chip would
        // pass as one that does not loop.
        if (looping && (!chip.is(CommandId::SET_MOVE_MODE) || loops(chip.data) != *looping))
            return false;
        return !dataHas || chip.data.find(*dataHas) != std::string::npos;
    }
};

ChipPattern readPattern(JsonView json) {
    if (!json.isObject())
        reject("a chip pattern is an object", json);
    ChipPattern pattern;
    // `condition`, `command`, `move`, `attack` and `target` all come through here, so two of them
    // in one pattern are refused whatever their order, rather than the later one replacing the
    // earlier.
    const auto setKind = [&](ChipCategory category, int id) {
        if (pattern.id)
            reject("a chip pattern names one chip", json);
        pattern.category = category;
        pattern.id = id;
    };
    // A mode is the parameter of its command, so `"move": 2` becomes the move command with a
    // parameter range of 2 to 2.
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
            // A single operator is wrapped in a list of one, so both spellings take the same path.
            // A chip needs to have just one of the listed operators.
            for (const JsonView op : value.isArray() ? value.items() : std::vector{value})
                pattern.ops.push_back(ComparisonOp{readInt(op, "op")});
        } else if (key == "param") {
            if (value.isArray() && value.size() == 2)
                pattern.param = {readInt(value.at(0), "param"), readInt(value.at(1), "param")};
            else
                pattern.param = {readInt(value, "param is a number or [MIN, MAX]"), value.asInt()};
        } else if (key == "divides") {
            if (value.isArray() && value.size() == 2)
                pattern.division = {readInt(value.at(0), "divides"), readInt(value.at(1), "divides")};
            else
                pattern.division = {readInt(value, "divides is a number or [MIN, MAX]"), value.asInt()};
        } else if (key == "loops") {
            if (!value.isBool())
                reject("loops is true or false", value);
            pattern.looping = value.asBool();
        } else if (key == "data") {
            pattern.data = value.asString();
        } else if (key == "data_has") {
            pattern.dataHas = value.asString();
        } else {
            // A misspelt key must not be ignored: the pattern would lose a test and match more
            // chips than its writer meant.
            reject(fmt::format("unknown key \"{}\" in a chip pattern", key), json);
        }
    }
    return pattern;
}

bool anyChip(const ProgramLine& line, const ChipPattern& pattern) {
    const auto matches = [&](const ProgramChip& chip) { return pattern.matches(chip.info); };
    return std::ranges::any_of(line.conditions, matches) || std::ranges::any_of(line.commands, matches);
}

enum class RobotCheck { USES, NESTED, LINES, OVERRIDES };

// True when a conditional line gives a matching command that some earlier line has given already,
// with whatever parameter. The earlier line may be conditional too, and need not match the
// pattern: only the command's id is compared.
bool overrides(const ProgramDocument& program, const ChipPattern& pattern) {
    std::set<int> set;
    for (const ProgramLine& line : program.lines) {
        for (const ProgramChip& chip : line.commands)
            if (!line.conditions.empty() && set.contains(chip.info.id) && pattern.matches(chip.info))
                return true;
        // The ids go in only after the whole line is checked, so two chips of the same command on
        // one line do not override each other.
        for (const ProgramChip& chip : line.commands)
            set.insert(chip.info.id);
    }
    return false;
}

/// A check of each robot's program, which enough of them must pass.
class RobotRule : public IdeaRule::Node {
public:
    RobotRule(RobotCheck check, JsonView value, int needed) : check_(check), needed_(needed) {
        // The check decides how the value is read: LINES takes a number and leaves the pattern
        // empty, while the others take a chip pattern and leave `lines_` at 0.
        if (check == RobotCheck::LINES)
            lines_ = readInt(value, "lines");
        else
            pattern_ = readPattern(value);
    }

    [[nodiscard]] bool holds(const Team& team) const override {
        const auto count = std::ranges::count_if(team, [&](const auto& robot) { return passes(robot.second); });
        // An empty team fails "all" as well, which a bare comparison of 0 with 0 would let
        // through.
        return needed_ == 0 ? !team.empty() && count == std::ssize(team) : count >= needed_;
    }

private:
    [[nodiscard]] bool passes(const ProgramDocument& program) const {
        const auto anyLine = [&](bool nestedOnly) {
            return std::ranges::any_of(program.lines, [&](const ProgramLine& line) {
                // Nested means indented by at least one step; the conditions and the commands of
                // such a line both count.
                return (!nestedOnly || line.indent > 0) && anyChip(line, pattern_);
            });
        };
        switch (check_) {
        case RobotCheck::USES: return anyLine(false);
        case RobotCheck::NESTED: return anyLine(true);
        case RobotCheck::LINES: return program.lineCount() >= lines_;
        case RobotCheck::OVERRIDES: return overrides(program, pattern_);
        }
        return false;
    }

    RobotCheck check_;
    ChipPattern pattern_;
    int lines_ = 0;
    /// 0 for every robot.
    int needed_;
};

std::optional<RobotCheck> robotCheckOf(std::string_view key) {
    if (key == "uses")
        return RobotCheck::USES;
    if (key == "nested")
        return RobotCheck::NESTED;
    if (key == "lines")
        return RobotCheck::LINES;
    if (key == "overrides")
        return RobotCheck::OVERRIDES;
    return std::nullopt;
}

/// How many robots a per-robot test needs: 0 for all of them.
int readQuantity(JsonView robots) {
    if (!robots.exists() || robots.asString() == "any")
        return 1;
    if (robots.asString() == "all")
        return 0;
    const int count = readInt(robots, "robots is \"any\", \"all\" or a number");
    // A written 0 is refused because 0 already stands for every robot inside `RobotRule`.
    if (count < 1)
        reject("robots is at least 1", robots);
    return count;
}

// The signal numbers that a program sets in its commands, or, with `set` false, those that it
// checks in its conditions.
std::set<int> signalsOf(const ProgramDocument& program, bool set) {
    std::set<int> signals;
    for (const ProgramLine& line : program.lines)
        for (const ProgramChip& chip : set ? line.commands : line.conditions)
            if (set ? chip.info.is(CommandId::SET_SIGNAL) : chip.info.is(ConditionId::CHECK_SIGNAL))
                signals.insert(chip.info.param);
    return signals;
}

// Holds when some signal is both set and checked, by one robot if `self_` allows it or by two
// different ones if `others_` does. Only the presence of the chips counts, not the order of their
// lines or whether they would ever run.
class SignalRule : public IdeaRule::Node {
public:
    SignalRule(bool self, bool others) : self_(self), others_(others) {}

    [[nodiscard]] bool holds(const Team& team) const override {
        for (const auto& [setter, setting] : team)
            for (const int signal : signalsOf(setting, true))
                for (const auto& [reader, reading] : team)
                    if ((setter == reader ? self_ : others_) && signalsOf(reading, false).contains(signal))
                        return true;
        return false;
    }

private:
    bool self_;
    bool others_;
};

std::string routeOf(const ProgramDocument& program) {
    std::string route;
    for (const ProgramLine& line : program.lines)
        for (const ProgramChip& chip : line.commands)
            if (chip.info.is(MoveMode::WAYPOINT) || chip.info.is(MoveMode::PATHFINDING))
                route += chip.info.data + "|";
    return route;
}

/// Whether two robots differ in their routes, or in their programs.
class DifferRule : public IdeaRule::Node {
public:
    DifferRule(bool routes, bool wanted) : routes_(routes), wanted_(wanted) {}

    [[nodiscard]] bool holds(const Team& team) const override {
        std::set<std::string> seen;
        for (const auto& [index, program] : team)
            seen.insert(routes_ ? routeOf(program) : program.text());
        // One differing robot is enough for two distinct texts. An empty team or a single robot
        // never differs, so it passes only when `wanted_` is false.
        return (seen.size() > 1) == wanted_;
    }

private:
    bool routes_;
    bool wanted_;
};

// Declared ahead because `readRules` and `readRule` call each other for nested rules.
std::unique_ptr<IdeaRule::Node> readRule(JsonView json);

enum class Joint { ALL, ANY, NONE };

class JointRule : public IdeaRule::Node {
public:
    JointRule(Joint joint, std::vector<std::unique_ptr<Node>> rules) : joint_(joint), rules_(std::move(rules)) {}

    [[nodiscard]] bool holds(const Team& team) const override {
        const auto holds = [&](const std::unique_ptr<Node>& rule) { return rule->holds(team); };
        switch (joint_) {
        case Joint::ALL: return std::ranges::all_of(rules_, holds);
        case Joint::ANY: return std::ranges::any_of(rules_, holds);
        case Joint::NONE: return std::ranges::none_of(rules_, holds);
        }
        return false;
    }

private:
    Joint joint_;
    std::vector<std::unique_ptr<Node>> rules_;
};

std::vector<std::unique_ptr<IdeaRule::Node>> readRules(JsonView list) {
    // An empty list would make "all" hold for every team and "any" for none, so it is refused.
    if (!list.isArray() || list.size() == 0)
        reject("all and any take a list of rules", list);
    std::vector<std::unique_ptr<IdeaRule::Node>> rules;
    for (const JsonView item : list.items())
        rules.push_back(readRule(item));
    return rules;
}

std::unique_ptr<IdeaRule::Node> readRule(JsonView json) {
    const std::vector<JsonMember> members = json.members();
    const bool quantified = json["robots"].exists();
    // `robots` is the one key that may stand beside the rule's own, which makes two members
    // instead of one.
    if (!json.isObject() || members.size() != (quantified ? 2 : 1))
        reject("a rule is an object with one key", json);
    // The two keys may come in either order, so the rule's name is whichever is not `robots`.
    const std::string_view key = members[0].key == "robots" ? members[1].key : members[0].key;
    const JsonView value = json[key];
    if (const std::optional<RobotCheck> check = robotCheckOf(key))
        return std::make_unique<RobotRule>(*check, value, readQuantity(json["robots"]));
    // Only the per-robot checks above count robots; on any other rule a quantity would have no
    // effect, so it is an error.
    if (quantified)
        reject(fmt::format("\"{}\" takes no robots", key), json);
    if (key == "all" || key == "any")
        return std::make_unique<JointRule>(key == "all" ? Joint::ALL : Joint::ANY, readRules(value));
    if (key == "not") {
        std::vector<std::unique_ptr<IdeaRule::Node>> negated;
        negated.push_back(readRule(value));
        // NONE over a single rule is its negation.
        return std::make_unique<JointRule>(Joint::NONE, std::move(negated));
    }
    if (key == "signal") {
        const std::string who = value.asString();
        if (who != "self" && who != "shared" && who != "any")
            reject("signal is \"self\", \"shared\" or \"any\"", value);
        // "self" gives true and false, "shared" gives false and true, and "any" gives true for
        // both.
        return std::make_unique<SignalRule>(who != "shared", who != "self");
    }
    if (key == "routes_differ" || key == "programs_differ") {
        if (!value.isBool())
            reject(fmt::format("{} is true or false", key), value);
        return std::make_unique<DifferRule>(key == "routes_differ", value.asBool());
    }
    reject(fmt::format("unknown rule \"{}\"", key), json);
}

} // namespace

IdeaRule IdeaRule::parse(JsonView rule) {
    return IdeaRule(readRule(rule));
}

bool IdeaRule::holds(const Team& team) const {
    return root_->holds(team);
}

// No text from the file means that the level has no idea, and gives an empty result; a file that
// is there but malformed throws instead.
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
