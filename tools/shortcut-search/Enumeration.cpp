#include "Enumeration.h"

#include "core/chips/ChipCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>

namespace vq::search {
namespace {

using enum ComparisonOp;

/// Routes and waypoint letters beyond these add little but length.
constexpr std::size_t MOST_LETTERS = 5;
constexpr std::size_t MOST_ROUTES = 24;
/// The search is the same on every machine: the sample comes from this fixed seed, through this engine.
constexpr std::uint32_t SAMPLE_SEED = 20261229;

/// A few thresholds for each condition, where its value tells something different. Each is tried with every
/// comparison, since a player may write the same test either way round.
std::vector<int> thresholdsOf(ConditionId condition) {
    switch (condition) {
    case ConditionId::CHECK_HP:
    case ConditionId::CHECK_TARGET_HP: return {30, 60};
    case ConditionId::VISIBLE_ENEMY_COUNT: return {1, 2, 3};
    case ConditionId::VISIBLE_FRIEND_COUNT: return {1, 2};
    case ConditionId::CHECK_TARGET_DISTANCE: return {40, 70};
    case ConditionId::CHECK_TARGET_DIRECTION: return {0, 6};
    case ConditionId::CHECK_WAYPOINT_DISTANCE: return {2, 4};
    case ConditionId::CHECK_MATCH_TIME: return {10, 20, 30, 45, 60};
    case ConditionId::CHECK_TARGET_INDEX: return {1, 2};
    default: return {0};
    }
}

constexpr std::array EVERY_OP{OP_LESS_THAN, OP_GREATER_THAN, OP_LESS_OR_EQ, OP_GREATER_OR_EQ, OP_EQUAL, OP_NOT_EQUAL};

/// The letters that routes are made of: the first few, and every one beside an enemy.
std::string lettersOf(const LevelOffer& offer) {
    std::string letters = offer.waypoints.substr(0, MOST_LETTERS);
    for (const char letter : offer.besideEnemies)
        if (letters.find(letter) == std::string::npos)
            letters += letter;
    return letters;
}

/// The routes worth walking: the marked waypoints in order, each waypoint beside an enemy, the solution's routes, all
/// of them in the order that a walk meets them, each waypoint alone, all of them both ways, looping (marked where the
/// editor offers it, and written out twice), and pairs.
std::vector<std::string> routesOf(const LevelOffer& offer) {
    const std::string letters = lettersOf(offer);
    std::vector<std::string> routes;
    const auto add = [&](const std::string& route) {
        if (!route.empty() && routes.size() < MOST_ROUTES && std::ranges::count(routes, route) == 0)
            routes.push_back(route);
    };
    add(offer.markedWaypoints);
    for (const char letter : offer.besideEnemies)
        add(std::string(1, letter));
    for (const std::string& route : offer.knownRoutes)
        add(route);
    const std::string walk = offer.walkingOrder.substr(0, MOST_LETTERS);
    add(walk);
    for (const char letter : letters)
        add(std::string(1, letter));
    if (letters.size() > 1) {
        add(letters);
        add(std::string(letters.rbegin(), letters.rend()));
        if (!offer.bans(MODULE_WAYPOINT_END_OP))
            add(letters + "&");
        add(walk + walk);
        add(letters + letters);
    }
    for (const char first : letters)
        for (const char second : letters)
            if (first != second)
                add(std::string{first, second});
    return routes;
}

class Builder {
public:
    Builder(const LevelOffer& offer, const ChipCatalogue& catalogue, std::uint32_t seed = SAMPLE_SEED)
        : offer_(offer), catalogue_(catalogue), random_(seed) {
        collectMoves();
        collectCommands();
        collectConditions();
    }

    /// With `mixed`, the ways to walk and fire take turns with the rest instead of coming first.
    std::vector<ProgramDocument> build(int count, bool mixed = false) {
        std::vector<std::vector<ProgramLine>> walks;
        // Every way to walk and fire comes first, as the laziest programs there are.
        for (const AttackMode mode : {AttackMode::NORMAL_ATTACK, AttackMode::SKILL_ATTACK})
            for (const ChipInfo& move : moves_)
                walks.push_back({line({}, {move, attack(mode)})});
        std::size_t nextWalk = 0;
        if (!mixed)
            for (; nextWalk < walks.size(); ++nextWalk)
                add(walks[nextWalk], count);
        // Then, in turn, one that walks and fires and reacts to a sight or an alert in a common way, and one of a
        // sample, a shape at a time. A small level may run out of new programs first.
        const std::vector<std::vector<ProgramLine>> reacting = reactions();
        const std::vector<Shape> shapes = shapesAllowed();
        std::size_t next = 0;
        std::size_t sampled = 0;
        const int turns = mixed ? 3 : 2;
        for (int tries = 0; std::ssize(programs_) < count && tries < count * SAMPLE_TRIES; ++tries) {
            const int turn = tries % turns;
            if (turn == 0 && next < reacting.size())
                add(reacting[next++], count);
            else if (turn == 1 && mixed && nextWalk < walks.size())
                add(walks[nextWalk++], count);
            else
                add((this->*shapes[sampled++ % shapes.size()])(), count);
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
                target.conditions[random_() % target.conditions.size()].info = anyCondition();
            break;
        case 2:
            if (std::ssize(lines) < offer_.mostLines && !offer_.bans(MODULE_ADD_LINE) && !conditions_.empty())
                lines.push_back(line({anyCondition()}, someCommands()));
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
    static constexpr int LONG_ALERT = 10;
    /// The usual shapes have up to three lines; longer ones are drawn where the level allows more.
    static constexpr int USUAL_LINES = 3;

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
            for (const int seconds : {3, LONG_ALERT, 20})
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
            std::vector<ChipInfo> variants;
            if (id == ConditionId::CHECK_SIGNAL) {
                for (const char* state : {"1", "0"}) {
                    ChipInfo chip = plain;
                    chip.data = state;
                    variants.push_back(chip);
                }
            } else if (plain.paramType == ChipParamType::PARAM_NONE) {
                variants.push_back(plain);
            } else {
                const std::string letters =
                    id == ConditionId::CHECK_WAYPOINT_DISTANCE ? lettersOf(offer_) : std::string(1, '\0');
                for (const char letter : letters)
                    for (const int param : thresholdsOf(id))
                        for (const ComparisonOp op : EVERY_OP) {
                            ChipInfo chip = plain;
                            chip.op = op;
                            chip.param = param;
                            if (letter != '\0')
                                chip.data = std::string(1, letter);
                            variants.push_back(chip);
                        }
            }
            // Waypoint distance needs a waypoint to measure.
            if (!variants.empty())
                conditions_.push_back(std::move(variants));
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
        // An alert lasts as long as the Alert time says, so it is tried with a long one too.
        std::vector<std::vector<ChipInfo>> bases{{attack(AttackMode::NORMAL_ATTACK)}};
        if (offer_.offers(CommandId::SET_ALERT_TIME))
            bases.push_back({attack(AttackMode::NORMAL_ATTACK), command(CommandId::SET_ALERT_TIME, LONG_ALERT)});
        for (const ConditionId id : {ConditionId::SEE_ENEMY, ConditionId::IS_ALERT})
            if (offer_.offers(id))
                for (const std::vector<ChipInfo>& base : bases) {
                    if (id == ConditionId::SEE_ENEMY && base.size() > 1)
                        continue;
                    for (const ChipInfo& react : reacts)
                        for (const ChipInfo& move : moves_)
                            if (move.param != react.param) {
                                std::vector<ChipInfo> first{move};
                                first.insert(first.end(), base.begin(), base.end());
                                programs.push_back({line({}, first), line({catalogue_.chip(id)}, {react})});
                            }
                }
        return programs;
    }

    [[nodiscard]] std::vector<Shape> shapesAllowed() const {
        if (offer_.bans(MODULE_ADD_LINE) || conditions_.empty())
            return {&Builder::oneLine};
        std::vector<Shape> shapes{&Builder::baseAndOne, &Builder::twoConditional, &Builder::baseAndTwo,
                                  &Builder::oneLine};
        if (!offer_.bans(MODULE_INDENT))
            shapes.push_back(&Builder::baseAndNested);
        if (offer_.mostLines > USUAL_LINES)
            shapes.push_back(&Builder::longer);
        return shapes;
    }

    template <class T>
    const T& pick(const std::vector<T>& from) {
        return from[random_() % from.size()];
    }

    /// A condition, each kind as likely as another however many thresholds it has.
    ChipInfo anyCondition() { return pick(pick(conditions_)); }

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

    std::vector<ProgramLine> baseAndOne() { return {line({}, baseCommands()), line({anyCondition()}, someCommands())}; }

    std::vector<ProgramLine> twoConditional() {
        return {line({anyCondition()}, someCommands()), line({anyCondition()}, someCommands())};
    }

    std::vector<ProgramLine> baseAndTwo() {
        return {line({}, baseCommands()), line({anyCondition()}, someCommands()),
                line({anyCondition()}, someCommands())};
    }

    std::vector<ProgramLine> baseAndNested() {
        std::vector<ProgramLine> lines{line({}, baseCommands()), line({anyCondition()}, someCommands()),
                                       line({anyCondition()}, someCommands(), 1)};
        lines[1].hasChildren = true;
        return lines;
    }

    /// Walks and fires, then more conditional lines than the usual shapes have, up to as many as the level allows,
    /// each nested under the one above or not where the editor offers nesting.
    std::vector<ProgramLine> longer() {
        const int lines = USUAL_LINES + 1 + static_cast<int>(random_() % (offer_.mostLines - USUAL_LINES));
        std::vector<ProgramLine> made{line({}, baseCommands())};
        while (std::ssize(made) < lines) {
            const int indent =
                !offer_.bans(MODULE_INDENT) && made.size() > 1 && random_() % 3 == 0 ? made.back().indent + 1 : 0;
            made.back().hasChildren = made.back().hasChildren || indent > made.back().indent;
            made.push_back(line({anyCondition()}, someCommands(), indent));
        }
        return made;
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
    /// The conditions that the level offers, each with its thresholds.
    std::vector<std::vector<ChipInfo>> conditions_;
    std::mt19937 random_;
    std::vector<ProgramDocument> programs_;
    std::set<std::string> seen_;
};

} // namespace

std::vector<ProgramDocument> shortPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count) {
    return Builder(offer, catalogue).build(count);
}

std::vector<ProgramDocument> robotPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count,
                                           int robot) {
    return Builder(offer, catalogue, SAMPLE_SEED + static_cast<std::uint32_t>(robot)).build(count, true);
}

std::vector<ProgramDocument> neighbours(const ProgramDocument& program, const LevelOffer& offer,
                                        const ChipCatalogue& catalogue, int count) {
    return Builder(offer, catalogue).neighbours(program, count);
}

std::string ProgramSet::label() const {
    switch (shape) {
    case SetShape::SAME: return "every robot";
    case SetShape::ONE_ROBOT: return "robot " + std::to_string(robot);
    case SetShape::OWN: return "a program each";
    case SetShape::SOLUTION: return "solution";
    }
    return {};
}

std::vector<ProgramSet> programSets(const std::vector<ProgramDocument>& programs, const std::vector<int>& robots,
                                    std::size_t count) {
    std::vector<ProgramSet> sets;
    for (std::size_t index = 0; index < programs.size() && sets.size() < count; ++index) {
        ProgramSet every{.shape = SetShape::SAME};
        for (const int robot : robots)
            every.programs[robot] = programs[index].text();
        sets.push_back(std::move(every));
    }
    return sets;
}

std::vector<ProgramSet> besideSolution(const std::vector<ProgramDocument>& pool, int robot,
                                       const ProgramTexts& solution) {
    std::vector<ProgramSet> sets;
    for (const ProgramDocument& program : pool) {
        ProgramSet one{.programs = solution, .shape = SetShape::ONE_ROBOT, .robot = robot};
        one.programs[robot] = program.text();
        sets.push_back(std::move(one));
    }
    return sets;
}

std::vector<ProgramSet> combinations(const std::map<int, std::vector<std::string>>& candidates, std::size_t count,
                                     const std::function<bool(const ProgramTexts&)>& skip) {
    if (candidates.empty() || std::ranges::any_of(candidates, [](const auto& each) { return each.second.empty(); }))
        return {};
    // Every choice of ranks, by their sum; one rank more on a robot counts as much as on another.
    std::vector<std::vector<std::size_t>> choices{{}};
    for (const auto& [robot, programs] : candidates) {
        std::vector<std::vector<std::size_t>> longer;
        for (const std::vector<std::size_t>& choice : choices)
            for (std::size_t rank = 0; rank < programs.size(); ++rank) {
                longer.push_back(choice);
                longer.back().push_back(rank);
            }
        choices = std::move(longer);
    }
    const auto sum = [](const std::vector<std::size_t>& ranks) {
        return std::accumulate(ranks.begin(), ranks.end(), std::size_t{0});
    };
    std::ranges::stable_sort(choices, {}, sum);
    std::vector<ProgramSet> sets;
    for (const std::vector<std::size_t>& choice : choices) {
        if (sets.size() >= count)
            break;
        ProgramSet set{.shape = SetShape::OWN};
        std::size_t position = 0;
        for (const auto& [robot, programs] : candidates)
            set.programs[robot] = programs[choice[position++]];
        if (!skip || !skip(set.programs))
            sets.push_back(std::move(set));
    }
    return sets;
}

} // namespace vq::search
