#include "Enumeration.h"

#include "core/chips/ChipCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

namespace vq::search {
namespace {

using enum ComparisonOp;

/// Routes and waypoint letters beyond these add little but length.
constexpr std::size_t MOST_LETTERS = 5;
constexpr std::size_t MOST_ROUTES = 14;
/// The search is the same on every machine: the sample comes from this fixed seed, through this engine.
constexpr std::uint32_t SAMPLE_SEED = 20261229;

struct Threshold {
    ComparisonOp op;
    int param;
};

/// A few thresholds for each condition, where its value tells something different.
std::vector<Threshold> thresholdsOf(ConditionId condition) {
    switch (condition) {
    case ConditionId::CHECK_HP:
    case ConditionId::CHECK_TARGET_HP: return {{OP_LESS_THAN, 30}, {OP_LESS_THAN, 60}};
    case ConditionId::VISIBLE_ENEMY_COUNT:
        return {{OP_GREATER_OR_EQ, 1}, {OP_GREATER_OR_EQ, 2}, {OP_GREATER_OR_EQ, 3}, {OP_LESS_THAN, 2}};
    case ConditionId::VISIBLE_FRIEND_COUNT: return {{OP_GREATER_OR_EQ, 1}, {OP_GREATER_OR_EQ, 2}, {OP_LESS_THAN, 1}};
    case ConditionId::CHECK_TARGET_DISTANCE: return {{OP_LESS_THAN, 40}, {OP_LESS_THAN, 70}, {OP_GREATER_THAN, 70}};
    case ConditionId::CHECK_TARGET_DIRECTION: return {{OP_EQUAL, 0}, {OP_EQUAL, 6}, {OP_LESS_THAN, 6}};
    case ConditionId::CHECK_WAYPOINT_DISTANCE: return {{OP_LESS_THAN, 2}, {OP_GREATER_THAN, 4}};
    case ConditionId::CHECK_MATCH_TIME:
        return {{OP_GREATER_THAN, 10},
                {OP_GREATER_THAN, 20},
                {OP_GREATER_THAN, 30},
                {OP_GREATER_THAN, 45},
                {OP_GREATER_THAN, 60}};
    case ConditionId::CHECK_TARGET_INDEX: return {{OP_EQUAL, 1}, {OP_EQUAL, 2}, {OP_GREATER_THAN, 1}};
    default: return {{OP_LESS_THAN, 0}};
    }
}

/// The routes worth walking: the marked waypoints in order, all of them in the order that a walk meets them, each
/// waypoint alone, all of them both ways, and pairs; looping too where the editor offers it.
std::vector<std::string> routesOf(const LevelOffer& offer) {
    const std::string letters = offer.waypoints.substr(0, MOST_LETTERS);
    std::vector<std::string> routes;
    const auto add = [&](const std::string& route) {
        if (!route.empty() && routes.size() < MOST_ROUTES && std::ranges::count(routes, route) == 0)
            routes.push_back(route);
    };
    add(offer.markedWaypoints);
    add(offer.walkingOrder.substr(0, MOST_LETTERS));
    for (const char letter : letters)
        add(std::string(1, letter));
    if (letters.size() > 1) {
        add(letters);
        add(std::string(letters.rbegin(), letters.rend()));
        if (!offer.bans(MODULE_WAYPOINT_END_OP))
            add(letters + "&");
    }
    for (const char first : letters)
        for (const char second : letters)
            if (first != second)
                add(std::string{first, second});
    return routes;
}

class Builder {
public:
    Builder(const LevelOffer& offer, const ChipCatalogue& catalogue) : offer_(offer), catalogue_(catalogue) {
        collectMoves();
        collectCommands();
        collectConditions();
    }

    std::vector<ProgramDocument> build(int count) {
        // Every way to walk and fire comes first, as the laziest programs there are.
        for (const ChipInfo& move : moves_)
            add({line({}, {move, attack(AttackMode::NORMAL_ATTACK)})}, count);
        for (const ChipInfo& move : moves_)
            add({line({}, {move, attack(AttackMode::SKILL_ATTACK)})}, count);
        // Then, in turn, one that walks and fires and reacts to a sight or an alert in a common way, and one of a
        // sample, a shape at a time. A small level may run out of new programs first.
        const std::vector<std::vector<ProgramLine>> reacting = reactions();
        const std::vector<Shape> shapes = shapesAllowed();
        std::size_t next = 0;
        for (int tries = 0; std::ssize(programs_) < count && tries < count * SAMPLE_TRIES; ++tries) {
            if (tries % 2 == 0 && next < reacting.size())
                add(reacting[next++], count);
            else
                add((this->*shapes[static_cast<std::size_t>(tries / 2) % shapes.size()])(), count);
        }
        return std::move(programs_);
    }

    /// Programs that differ from `program` in one chip or one line, none of them `program` itself.
    std::vector<ProgramDocument> neighbours(const ProgramDocument& program, int count) {
        seen_.insert(program.text());
        for (int tries = 0; std::ssize(programs_) < count && tries < count * SAMPLE_TRIES; ++tries)
            add(changed(program.lines), count);
        return std::move(programs_);
    }

private:
    using Shape = std::vector<ProgramLine> (Builder::*)();

    std::vector<ProgramLine> changed(std::vector<ProgramLine> lines) {
        ProgramLine& target = lines[random_() % lines.size()];
        switch (random_() % 4) {
        case 0:
            if (!target.commands.empty())
                target.commands[random_() % target.commands.size()].info = anyCommand();
            break;
        case 1:
            if (!target.conditions.empty() && !conditions_.empty())
                target.conditions[random_() % target.conditions.size()].info = pick(conditions_);
            break;
        case 2:
            if (lines.size() < MOST_LINES && !offer_.bans(MODULE_ADD_LINE) && !conditions_.empty())
                lines.push_back(line({pick(conditions_)}, someCommands()));
            break;
        default:
            if (lines.size() > 1)
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(random_() % lines.size()));
            break;
        }
        // A line nests only under one above it.
        for (std::size_t index = 0; index < lines.size(); ++index)
            lines[index].indent = std::min(lines[index].indent, index == 0 ? 0 : lines[index - 1].indent + 1);
        for (std::size_t index = 0; index < lines.size(); ++index)
            lines[index].hasChildren = index + 1 < lines.size() && lines[index + 1].indent > lines[index].indent;
        return lines;
    }
    static constexpr int SAMPLE_TRIES = 20;
    static constexpr std::size_t MOST_LINES = 3;

    [[nodiscard]] ChipInfo command(CommandId id, int param, std::string data = {}) const {
        ChipInfo chip = catalogue_.chip(id);
        chip.param = param;
        chip.data = std::move(data);
        return chip;
    }

    [[nodiscard]] ChipInfo attack(AttackMode mode) const { return command(CommandId::SET_ATTACK_MODE, numberOf(mode)); }

    void collectMoves() {
        if (!offer_.offers(CommandId::SET_MOVE_MODE))
            return;
        const std::vector<std::string> routes = routesOf(offer_);
        for (const MoveMode mode : offer_.moveModes) {
            if (mode == MoveMode::WAYPOINT || mode == MoveMode::PATHFINDING) {
                for (const std::string& route : routes)
                    if (mode == MoveMode::WAYPOINT || route.size() == 1)
                        moves_.push_back(command(CommandId::SET_MOVE_MODE, numberOf(mode), route));
            } else {
                moves_.push_back(command(CommandId::SET_MOVE_MODE, numberOf(mode)));
            }
        }
    }

    void collectCommands() {
        if (offer_.offers(CommandId::SET_ATTACK_MODE))
            for (const AttackMode mode : {AttackMode::NORMAL_ATTACK, AttackMode::SKILL_ATTACK, AttackMode::CEASE_FIRE})
                others_.push_back(attack(mode));
        if (offer_.offers(CommandId::SET_TARGET))
            for (const TargetType type : offer_.targetTypes)
                others_.push_back(command(CommandId::SET_TARGET, numberOf(type)));
        if (offer_.offers(CommandId::SET_ALERT_TIME))
            for (const int seconds : {3, 10, 20})
                others_.push_back(command(CommandId::SET_ALERT_TIME, seconds));
        if (offer_.offers(CommandId::SET_AIMING_OFFSET))
            for (const int steps : {1, 3})
                others_.push_back(command(CommandId::SET_AIMING_OFFSET, steps));
        if (offer_.offers(CommandId::SET_SIGNAL))
            for (const char* state : {"1", "0"})
                others_.push_back(command(CommandId::SET_SIGNAL, 1, state));
    }

    void collectConditions() {
        for (const ConditionId id : offer_.conditions) {
            if (!offer_.offers(id))
                continue;
            const ChipInfo plain = catalogue_.chip(id);
            if (id == ConditionId::CHECK_SIGNAL) {
                for (const char* state : {"1", "0"}) {
                    ChipInfo chip = plain;
                    chip.data = state;
                    conditions_.push_back(chip);
                }
            } else if (plain.paramType == ChipParamType::PARAM_NONE) {
                conditions_.push_back(plain);
            } else {
                const std::string letters = id == ConditionId::CHECK_WAYPOINT_DISTANCE
                                                ? offer_.waypoints.substr(0, MOST_LETTERS)
                                                : std::string(1, '\0');
                for (const char letter : letters)
                    for (const auto& [op, param] : thresholdsOf(id)) {
                        ChipInfo chip = plain;
                        chip.op = op;
                        chip.param = param;
                        if (letter != '\0')
                            chip.data = std::string(1, letter);
                        conditions_.push_back(chip);
                    }
            }
        }
    }

    /// Walks and fires, and stops, chases or dodges on seeing an enemy or on an alert.
    [[nodiscard]] std::vector<std::vector<ProgramLine>> reactions() const {
        std::vector<std::vector<ProgramLine>> programs;
        if (offer_.bans(MODULE_ADD_LINE) || !offer_.offers(CommandId::SET_MOVE_MODE))
            return programs;
        std::vector<ChipInfo> reacts;
        for (const ChipInfo& move : moves_)
            if (move.data.empty())
                reacts.push_back(move);
        for (const ConditionId id : {ConditionId::SEE_ENEMY, ConditionId::IS_ALERT})
            if (offer_.offers(id))
                for (const ChipInfo& react : reacts)
                    for (const ChipInfo& move : moves_)
                        if (move.param != react.param)
                            programs.push_back({line({}, {move, attack(AttackMode::NORMAL_ATTACK)}),
                                                line({catalogue_.chip(id)}, {react})});
        return programs;
    }

    [[nodiscard]] std::vector<Shape> shapesAllowed() const {
        if (offer_.bans(MODULE_ADD_LINE) || conditions_.empty())
            return {&Builder::oneLine};
        std::vector<Shape> shapes{&Builder::baseAndOne, &Builder::twoConditional, &Builder::baseAndTwo,
                                  &Builder::oneLine};
        if (!offer_.bans(MODULE_INDENT))
            shapes.push_back(&Builder::baseAndNested);
        return shapes;
    }

    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[random_() % from.size()];
    }

    /// A command for a conditional line: mostly a move or an attack mode.
    ChipInfo anyCommand() {
        const bool move = !moves_.empty() && (others_.empty() || random_() % 2 == 0);
        return move ? pick(moves_) : pick(others_);
    }

    std::vector<ChipInfo> someCommands() {
        std::vector<ChipInfo> commands{anyCommand()};
        if (random_() % 2 == 0)
            commands.push_back(anyCommand());
        return commands;
    }

    /// Walks and fires, and perhaps sets something more.
    std::vector<ChipInfo> baseCommands() {
        std::vector<ChipInfo> commands;
        if (!moves_.empty())
            commands.push_back(pick(moves_));
        if (offer_.offers(CommandId::SET_ATTACK_MODE))
            commands.push_back(attack(AttackMode::NORMAL_ATTACK));
        return commands;
    }

    static ProgramLine line(std::vector<ChipInfo> conditions, std::vector<ChipInfo> commands, int indent = 0) {
        ProgramLine made{.indent = indent};
        for (ChipInfo& chip : conditions)
            made.conditions.push_back({.info = std::move(chip)});
        for (ChipInfo& chip : commands)
            made.commands.push_back({.info = std::move(chip)});
        return made;
    }

    std::vector<ProgramLine> oneLine() {
        std::vector<ChipInfo> commands = baseCommands();
        if (!others_.empty())
            commands.push_back(pick(others_));
        return {line({}, commands)};
    }

    std::vector<ProgramLine> baseAndOne() {
        return {line({}, baseCommands()), line({pick(conditions_)}, someCommands())};
    }

    std::vector<ProgramLine> twoConditional() {
        return {line({pick(conditions_)}, someCommands()), line({pick(conditions_)}, someCommands())};
    }

    std::vector<ProgramLine> baseAndTwo() {
        return {line({}, baseCommands()), line({pick(conditions_)}, someCommands()),
                line({pick(conditions_)}, someCommands())};
    }

    std::vector<ProgramLine> baseAndNested() {
        std::vector<ProgramLine> lines{line({}, baseCommands()), line({pick(conditions_)}, someCommands()),
                                       line({pick(conditions_)}, someCommands(), 1)};
        lines[1].hasChildren = true;
        return lines;
    }

    void add(std::vector<ProgramLine> lines, int count) {
        if (std::ssize(programs_) >= count)
            return;
        std::erase_if(lines, [](const ProgramLine& each) { return each.chipCount() == 0; });
        if (lines.empty())
            return;
        ProgramDocument program{.lines = std::move(lines)};
        if (seen_.insert(program.text()).second)
            programs_.push_back(std::move(program));
    }

    const LevelOffer& offer_;
    const ChipCatalogue& catalogue_;
    std::vector<ChipInfo> moves_;
    std::vector<ChipInfo> others_;
    std::vector<ChipInfo> conditions_;
    std::mt19937 random_{SAMPLE_SEED};
    std::vector<ProgramDocument> programs_;
    std::set<std::string> seen_;
};

} // namespace

std::vector<ProgramDocument> shortPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count) {
    return Builder(offer, catalogue).build(count);
}

std::vector<ProgramDocument> neighbours(const ProgramDocument& program, const LevelOffer& offer,
                                        const ChipCatalogue& catalogue, int count) {
    return Builder(offer, catalogue).neighbours(program, count);
}

std::vector<ProgramSet> programSets(const std::vector<ProgramDocument>& programs, const std::vector<int>& robots,
                                    const ProgramTexts& solution, std::size_t count) {
    const bool varies =
        robots.size() > 1 && std::ranges::all_of(robots, [&](int robot) { return solution.contains(robot); });
    std::vector<ProgramSet> sets;
    for (std::size_t index = 0; index < programs.size() && sets.size() < count; ++index) {
        const std::string text = programs[index].text();
        ProgramSet every{.shape = "every robot"};
        for (const int robot : robots)
            every.programs[robot] = text;
        sets.push_back(std::move(every));
        if (varies && sets.size() < count) {
            // Each robot in turn, so that every one of them is varied as often.
            const int varied = robots[index % robots.size()];
            ProgramSet one{.programs = solution, .shape = "robot " + std::to_string(varied)};
            one.programs[varied] = text;
            sets.push_back(std::move(one));
        }
    }
    return sets;
}

} // namespace vq::search
