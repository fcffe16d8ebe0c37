/*
 * Plays many short program sets on each level and reports those that won most, next to how the
 * level's own solution did. Workers first probe what each level offers; sets are then drawn and
 * played in four rounds, and each later round chooses its sets by the wins that earlier rounds
 * left in the `LevelPlan`s. Choosing and counting happen in the calling process, while workers
 * open levels, play battles and send back strings. Sets are known by their index in a plan, so
 * they are appended and never removed or reordered. `playSolutions` shares the opening and the
 * workers, but plays the solution alone.
 */
#include "Search.h"

#include "BattlePlay.h"
#include "Workers.h"
#include "core/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <set>
#include <stdexcept>

using namespace engine;

namespace vq::search {
namespace {

constexpr const char* TOOL = "shortcut-search";
/// Rule filtering drops programs, so more are drawn than sets are played.
constexpr std::size_t DRAWN_PER_SET = 2;
// Bounds the counts taken from the budget before they are narrowed from `std::size_t` to `int`.
constexpr int MOST_DRAWN = 1 << 20;

// A text that does not parse becomes an empty program instead of dropping out, so the rule still
// sees an entry for that robot.
Team teamOf(const ProgramTexts& texts, const ChipCatalogue& catalogue) {
    Team team;
    for (const auto& [robot, text] : texts)
        team[robot] = ProgramDocument::parse(text, catalogue).value_or(ProgramDocument{});
    return team;
}

/// A battle of a level's program set on a seed.
struct Battle {
    // `level` indexes the plans and `set` that plan's `sets`. Both stay valid from round to round
    // because sets are only appended.
    std::size_t level;
    std::size_t set;
    unsigned seed;
};

/// What the search knows of a level.
struct LevelPlan {
    LevelReport report;
    /// The solution's programs, in the compact form.
    ProgramTexts solution;
    /// The sets played, the solution's first when there is one.
    std::vector<ProgramSet> sets;
    // Parallel to `sets`, like `breaks`. The wins add up over the rounds, so after confirming they
    // cover the screening seeds too.
    std::vector<int> wins;
    /// Whether each set breaks the level's rule.
    std::vector<bool> breaks;
    // The programs of every set added so far. The shape is not part of the key: programs that come
    // up again in another shape count as already played, and the first shape stays.
    std::set<ProgramTexts> seen;

    // The index after the solution's set, which is 0 when the solution was not added. This relies
    // on the solution being added before any other set.
    [[nodiscard]] std::size_t firstSearched() const { return solution.empty() || sets.empty() ? 0 : 1; }
    [[nodiscard]] bool hasSolutionSet() const { return firstSearched() == 1; }
};

/// Opens the levels that its jobs need, one at a time. It is forked, and so sees the plans as they were when the
/// workers started.
class LevelWorker : public Worker {
public:
    explicit LevelWorker(const std::vector<LevelPlan>& plans) : plans_(plans) {}

protected:
    // The level stays open from one job to the next and is loaded again only when a job is for
    // another level.
    test::BattleDriver& show(std::size_t level) {
        if (level != open_) {
            if (!tools::openLevel(game_, plans_.at(level).report.folder, "", TOOL))
                throw std::runtime_error(plans_[level].report.folder + ": the level cannot be loaded");
            open_ = level;
        }
        return game_;
    }

    const std::vector<LevelPlan>& plans_;

private:
    test::BattleDriver game_;
    // No level has this index, so the first job always loads its level.
    std::size_t open_ = SIZE_MAX;
};

// Here a job is the index of a level. The offer travels back as text because the worker runs in a
// process of its own.
class ProbeWorker : public LevelWorker {
public:
    using LevelWorker::LevelWorker;

    std::string run(std::size_t job) override {
        show(job);
        return offerOfOpenLevel().text();
    }
};

class BattleWorker : public LevelWorker {
public:
    BattleWorker(const std::vector<LevelPlan>& plans, const std::vector<Battle>& battles, double seconds)
        : LevelWorker(plans), battles_(battles), seconds_(seconds) {}

    std::string run(std::size_t job) override {
        const Battle& battle = battles_.at(job);
        test::BattleDriver& game = show(battle.level);
        // Programs and seed are put in place ahead of `open`. The level may still be open from an
        // earlier job, with another set's programs stored, so they are written for every battle.
        for (const auto& [robot, text] : plans_[battle.level].sets.at(battle.set).programs)
            DataManager::getInstance()->saveRobotAIData({TEAM_PLAYER, robot, false}, text);
        game.setSeed(battle.seed);
        game.open();
        tools::play(game, seconds_);
        // Anything but a win gives "0", including a battle that is still undecided when the time
        // runs out.
        return game.battle().state == BATTLE_WON ? "1" : "0";
    }

private:
    const std::vector<Battle>& battles_;
    double seconds_;
};

/// Adds the wins of the battles to their sets, and counts the battles of each level.
void play(std::vector<LevelPlan>& plans, const std::vector<Battle>& battles, const Budget& budget, const Note& note,
          std::string_view stage) {
    const Progress progress = [&](std::size_t done, std::size_t count) {
        if (note)
            note(fmt::format("{}: {} battles of {}", stage, done, count));
    };
    // A forked worker cannot change the plans of this process, so the results come back as strings
    // and are added up below. `results[job]` belongs to `battles[job]`.
    const std::vector<std::string> results = runJobs(
        battles.size(), budget.workers, [&] { return std::make_unique<BattleWorker>(plans, battles, budget.seconds); },
        progress);
    for (std::size_t job = 0; job < battles.size(); ++job) {
        LevelPlan& plan = plans[battles[job].level];
        plan.wins[battles[job].set] += results[job] == "1" ? 1 : 0;
        ++plan.report.battles;
    }
}

// Where this is false, no sets are drawn and no battles are played, but the level still gets its
// report.
bool isPlayable(const LevelReport& report) {
    return !report.offer.directControl && !report.offer.robots.empty();
}

// Without an idea nothing breaks the rule. Under `breakingOnly` such a level therefore gets none
// of the sets that run one program on every robot.
bool breaksRule(const LevelReport& report, const ProgramTexts& texts, const ChipCatalogue& catalogue) {
    return report.idea && !report.idea->rule.holds(teamOf(texts, catalogue));
}

/// Adds a set that has not been played, and gives whether it was new.
bool addSet(LevelPlan& plan, ProgramSet set, const ChipCatalogue& catalogue) {
    // A duplicate returns before anything is appended, so indices and counts stay as they were.
    if (!plan.seen.insert(set.programs).second)
        return false;
    // The three vectors grow together to keep their indices aligned, and the rule is checked
    // before `set` is moved away.
    plan.breaks.push_back(breaksRule(plan.report, set.programs, catalogue));
    plan.sets.push_back(std::move(set));
    plan.wins.push_back(0);
    ++plan.report.setsPlayed;
    return true;
}

/// The waypoint routes that a program walks, as it writes them.
void addRoutes(const ProgramDocument& program, std::vector<std::string>& routes) {
    for (const ProgramLine& line : program.lines)
        for (const ProgramChip& chip : line.commands)
            if (chip.info.is(MoveMode::WAYPOINT) && !chip.info.data.empty() &&
                std::ranges::count(routes, chip.info.data) == 0)
                routes.push_back(chip.info.data);
}

/// Reads the solution, and lets the search write programs as long as its and walk its routes.
void readSolution(LevelPlan& plan, const ChipCatalogue& catalogue) {
    LevelReport& report = plan.report;
    plan.solution = solutionTexts(report.folder);
    for (auto& [robot, text] : plan.solution) {
        const ProgramDocument program = ProgramDocument::parse(text, catalogue).value_or(ProgramDocument{});
        // In the compact form, as the editor stores it, so that every program prints on one line.
        text = program.text();
        // Only ever raises the limit: from the default of 3, a solution program of 5 lines makes
        // it 5, and one of 2 lines leaves it at 3.
        report.offer.mostLines = std::max(report.offer.mostLines, program.lineCount());
        addRoutes(program, report.offer.knownRoutes);
    }
    // A level without a solution counts as obeying, as there is nothing to hold against the rule.
    report.solutionObeys = plan.solution.empty() || !breaksRule(report, plan.solution, catalogue);
}

// Guards the steps that treat robots one by one. They call `plan.solution.at(robot)` for every
// robot on offer, which would throw if the solution lacked one.
bool hasTeamSolution(const LevelPlan& plan) {
    const std::vector<int>& robots = plan.report.offer.robots;
    return robots.size() > 1 && std::ranges::all_of(robots, [&](int robot) { return plan.solution.contains(robot); });
}

/// The sets played first: the solution's, one program on every robot, and each robot's own programs beside the
/// solution.
void drawSets(LevelPlan& plan, const Budget& budget, const ChipCatalogue& catalogue) {
    LevelReport& report = plan.report;
    if (!isPlayable(report))
        return;
    // The solution plays beside them, as a check on the search itself.
    if (!plan.solution.empty())
        addSet(plan, {.programs = plan.solution, .shape = SetShape::SOLUTION}, catalogue);
    // Takes the solution back out of the count, so `setsPlayed` covers the searched sets alone.
    report.setsPlayed = 0;
    // With the default budget this asks for 300 * 2 = 600 programs, to fill 300 sets after the
    // rule and the duplicates have taken their share.
    const int drawn = static_cast<int>(std::min<std::size_t>(budget.sets * DRAWN_PER_SET, MOST_DRAWN));
    std::size_t same = 0;
    // `programSets` gets no limit of its own, because only this loop knows which sets survive.
    // `same` counts sets really added, so filtered and repeated ones use up none of the budget.
    for (ProgramSet& set : programSets(shortPrograms(report.offer, catalogue, drawn), report.offer.robots, SIZE_MAX)) {
        if (same >= budget.sets)
            break;
        if (!budget.breakingOnly || breaksRule(report, set.programs, catalogue))
            same += addSet(plan, std::move(set), catalogue) ? 1 : 0;
    }
    if (!hasTeamSolution(plan))
        return;
    for (const int robot : report.offer.robots) {
        LevelOffer own = report.offer;
        // The limit follows this robot's own solution program and not the longest in the team, but
        // never falls below the default. Solution programs of 1 and 6 lines give limits of 3 and
        // 6.
        own.mostLines = std::max(
            LevelOffer{}.mostLines,
            ProgramDocument::parse(plan.solution.at(robot), catalogue).value_or(ProgramDocument{}).lineCount());
        const int count = static_cast<int>(std::min<std::size_t>(budget.pool, MOST_DRAWN));
        // No rule check here, even under `breakingOnly`: `addCombinations` needs these wins to
        // judge the programs robot by robot.
        for (ProgramSet& set : besideSolution(robotPrograms(own, catalogue, count, robot), robot, plan.solution))
            addSet(plan, std::move(set), catalogue);
    }
}

/// The sets that won most, in order, among those from `from` on, and only those that break the rule when the budget
/// plays no others.
std::vector<std::size_t> bestOf(const LevelPlan& plan, std::size_t count, const Budget& budget, std::size_t from = 0) {
    std::vector<std::size_t> order;
    // Starts past the solution, so it can be neither a parent nor a finalist. Sets without a win
    // are left out, and the result may be shorter than `count` or empty.
    for (std::size_t set = std::max(from, plan.firstSearched()); set < plan.sets.size(); ++set)
        if (plan.wins[set] > 0 && (!budget.breakingOnly || plan.breaks[set]))
            order.push_back(set);
    // Stable, so among equal wins the set added first comes first and the result is repeatable.
    // With the solution at index 0, wins of 0, 2, 1, 2 and a `count` of 2 give sets 1 and 3.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return plan.wins[a] > plan.wins[b]; });
    order.resize(std::min(order.size(), count));
    return order;
}

/// Teams in which each robot runs one of the programs that did best on it, and gives the indices of those added.
std::vector<std::size_t> addCombinations(LevelPlan& plan, const Budget& budget, const ChipCatalogue& catalogue) {
    if (!hasTeamSolution(plan) || budget.combinations == 0)
        return {};
    // How well each program did on each robot: beside the solution, or on every robot at once.
    std::map<int, std::vector<std::pair<std::string, int>>> scores;
    // Adds up the wins of the same text over several sets: 1 win beside the solution and 2 on
    // every robot make a score of 3.
    const auto score = [&](int robot, const std::string& text, int wins) {
        std::vector<std::pair<std::string, int>>& each = scores[robot];
        const auto found = std::ranges::find(each, text, &std::pair<std::string, int>::first);
        if (found == each.end())
            each.emplace_back(text, wins);
        else
            found->second += wins;
    };
    // The solution's own set is passed over. A set with one program on every robot credits its
    // wins to each robot, while one beside the solution credits only the robot that was changed.
    for (std::size_t set = plan.firstSearched(); set < plan.sets.size(); ++set) {
        const ProgramSet& played = plan.sets[set];
        if (played.shape == SetShape::ONE_ROBOT)
            score(played.robot, played.programs.at(played.robot), plan.wins[set]);
        else if (played.shape == SetShape::SAME)
            for (const auto& [robot, text] : played.programs)
                score(robot, text, plan.wins[set]);
    }
    std::map<int, std::vector<std::string>> candidates;
    for (const int robot : plan.report.offer.robots) {
        std::vector<std::pair<std::string, int>>& each = scores[robot];
        std::ranges::stable_sort(each, std::greater{}, &std::pair<std::string, int>::second);
        std::vector<std::string>& chosen = candidates[robot];
        for (const auto& [text, wins] : each)
            if (wins > 0 && chosen.size() < budget.candidates)
                chosen.push_back(text);
        // The solution's program joins even without wins and beyond the limit, so with 5
        // `candidates` a robot can have 6. It also means that no robot is left without a
        // candidate.
        if (std::ranges::count(chosen, plan.solution.at(robot)) == 0)
            chosen.push_back(plan.solution.at(robot));
    }
    // Names the teams to pass over: those already played, and under `breakingOnly` those that obey
    // the rule.
    const auto skip = [&](const ProgramTexts& team) {
        return plan.seen.contains(team) || (budget.breakingOnly && !breaksRule(plan.report, team, catalogue));
    };
    std::vector<std::size_t> added;
    for (ProgramSet& set : combinations(candidates, budget.combinations, skip))
        if (addSet(plan, std::move(set), catalogue))
            added.push_back(plan.sets.size() - 1);
    return added;
}

/// The robots whose programs a mutant of `set` changes, each entry at once: all of them for one program on every
/// robot, and also each alone, which gives each a program of its own.
std::vector<std::vector<int>> variedRobots(const ProgramSet& set) {
    // For robots 1, 2 and 3, a set with one program on every robot gives {1, 2, 3}, {1}, {2}, {3},
    // and a set with a program for each gives {1}, {2}, {3}.
    std::vector<std::vector<int>> varied;
    switch (set.shape) {
    case SetShape::ONE_ROBOT: varied.push_back({set.robot}); break;
    case SetShape::SAME: {
        std::vector<int> all;
        for (const auto& [robot, text] : set.programs)
            all.push_back(robot);
        varied.push_back(all);
        // With a single robot, "all" and "each alone" are the same change, so it is listed once.
        if (all.size() > 1)
            for (const int robot : all)
                varied.push_back({robot});
        break;
    }
    case SetShape::OWN:
    case SetShape::SOLUTION:
        for (const auto& [robot, text] : set.programs)
            varied.push_back({robot});
        break;
    }
    return varied;
}

/// Adds sets that vary the best so far, and gives their indices.
std::vector<std::size_t> addMutants(LevelPlan& plan, const Budget& budget, const ChipCatalogue& catalogue) {
    const std::vector<std::size_t> parents = bestOf(plan, budget.parents, budget);
    // Also keeps the division below from dividing by zero.
    if (parents.empty())
        return {};
    const LevelReport& report = plan.report;
    std::vector<ProgramSet> mutants;
    // Rounded up by adding one: 60 mutants from 3 parents make 21 for each. The surplus is cut
    // when the sets are added.
    const std::size_t each = budget.mutants / parents.size() + 1;
    for (const std::size_t parent : parents) {
        const ProgramSet base = plan.sets[parent];
        const std::vector<std::vector<int>> varied = variedRobots(base);
        // A share of 21 over 3 ways to vary the set gives 21 / 3 + 1 = 8 neighbours for each way.
        const int perRobot = static_cast<int>(each / varied.size() + 1);
        std::vector<std::vector<ProgramSet>> byRobot;
        for (const std::vector<int>& robots : varied) {
            // The first robot's program stands for the whole entry, since an entry with several
            // robots comes only from a set in which they all run the same text.
            const ProgramDocument program =
                ProgramDocument::parse(base.programs.at(robots.front()), catalogue).value_or(ProgramDocument{});
            std::vector<ProgramSet>& made = byRobot.emplace_back();
            if (program.lines.empty())
                continue;
            for (const ProgramDocument& near : neighbours(program, report.offer, catalogue, perRobot)) {
                ProgramSet mutant = base;
                for (const int robot : robots)
                    mutant.programs[robot] = near.text();
                // Changing one robot out of several ends the sameness, so the shape has to change
                // with it. When all change together the shape stays.
                if (base.shape == SetShape::SAME && robots.size() < base.programs.size())
                    mutant.shape = SetShape::OWN;
                if (base.shape == SetShape::SOLUTION)
                    mutant.shape = SetShape::OWN;
                made.push_back(std::move(mutant));
            }
        }
        // A few of each way to vary it, in turn.
        std::size_t taken = 0;
        // Takes the first of every way, then the second of every way, and so on. Three lists of 8
        // and a share of 21 yield 7 from each if none is skipped.
        for (std::size_t index = 0; taken < each; ++index) {
            // Stays false once `index` is past the end of every list, which ends the loop even
            // though the share is not filled.
            bool any = false;
            for (std::vector<ProgramSet>& made : byRobot)
                if (index < made.size() && taken < each) {
                    any = true;
                    // A mutant skipped here does not count as taken, so a later one can fill its
                    // place.
                    if (!plan.seen.contains(made[index].programs) &&
                        (!budget.breakingOnly || breaksRule(report, made[index].programs, catalogue))) {
                        mutants.push_back(std::move(made[index]));
                        ++taken;
                    }
                }
            if (!any)
                break;
        }
    }
    std::vector<std::size_t> added;
    // Two parents can yield the same mutant, which `seen` does not show until one is added.
    // `addSet` turns the second away, and only sets really added count towards the budget.
    for (ProgramSet& mutant : mutants)
        if (added.size() < budget.mutants && addSet(plan, std::move(mutant), catalogue))
            added.push_back(plan.sets.size() - 1);
    return added;
}

/// The levels in `folders`, with what each offers and its solution.
std::vector<LevelPlan> openLevels(const std::vector<std::string>& folders, const Budget& budget,
                                  const ChipCatalogue& catalogue) {
    std::vector<LevelPlan> plans;
    for (const std::string& given : folders) {
        // The game's file functions look for relative paths in its own folders.
        const std::string folder = absoluteFolder(given);
        // Checked for each folder before any worker starts, so a mistyped path fails early and is
        // named as the caller gave it.
        if (!files::isFile(folder + "/map.tmx"))
            throw std::runtime_error(given + ": no map.tmx there");
        plans.push_back({.report = {.folder = folder, .idea = readIdea(folder)}});
    }
    // The workers need the folders in `plans`, so every plan must be in place before they are
    // forked.
    const std::vector<std::string> offers =
        runJobs(plans.size(), budget.workers, [&] { return std::make_unique<ProbeWorker>(plans); });
    for (std::size_t level = 0; level < plans.size(); ++level) {
        plans[level].report.offer = LevelOffer::parse(offers[level]);
        // Has to follow the parsed offer, because it raises that offer's `mostLines` and adds to
        // its `knownRoutes`; the other way round, both would be overwritten.
        readSolution(plans[level], catalogue);
    }
    return plans;
}

/// The battles of `sets` on the seeds from `first` to `last`.
void addBattles(std::vector<Battle>& battles, std::size_t level, const std::vector<std::size_t>& sets, unsigned first,
                unsigned last) {
    // Both ends are included, and `first` above `last` adds nothing.
    for (const std::size_t set : sets)
        for (unsigned seed = first; seed <= last; ++seed)
            battles.push_back({level, set, seed});
}

} // namespace

const Finding* LevelReport::bestBreaking() const {
    // The first match is the best one, as `best` is sorted by wins.
    const auto found = std::ranges::find_if(best, &Finding::breaksRule);
    return found != best.end() ? &*found : nullptr;
}

std::string absoluteFolder(const std::string& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal().string();
    // The size check keeps the root folder "/" from becoming empty.
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

ProgramTexts solutionTexts(const std::string& folder) {
    const std::string team = absoluteFolder(folder) + "/solution/group_1/";
    ProgramTexts programs;
    if (!files::isFolder(team))
        return programs;
    // The index is read after the first '_', so a folder ending in "_2" is robot 2. Without a '_',
    // `npos + 1` wraps to 0 and the whole name is read. Folders with no `ai_1.json` are skipped.
    for (const std::string& robot : files::list(team))
        if (const std::optional<std::string> text = files::read(team + robot + "/ai_1.json"))
            programs[leadingInt(robot.substr(robot.find('_') + 1))] = *text;
    return programs;
}

std::vector<SolutionReport> playSolutions(const std::vector<std::string>& folders, const Budget& budget,
                                          const Note& note) {
    const ChipCatalogue catalogue;
    std::vector<LevelPlan> plans = openLevels(folders, budget, catalogue);
    std::vector<Battle> battles;
    for (std::size_t level = 0; level < plans.size(); ++level) {
        LevelPlan& plan = plans[level];
        if (isPlayable(plan.report) && !plan.solution.empty()) {
            addSet(plan, {.programs = plan.solution, .shape = SetShape::SOLUTION}, catalogue);
            // Seeds 9001 to 9100. The set is the first one added to its plan, hence index 0.
            for (unsigned seed = FIRST_UNSEEN_SEED; seed < FIRST_UNSEEN_SEED + UNSEEN_SEEDS; ++seed)
                battles.push_back({level, 0, seed});
        }
    }
    // Runs the jobs itself instead of through `play`, which adds up wins but does not keep which
    // seeds were lost.
    const std::vector<std::string> results = runJobs(
        battles.size(), budget.workers, [&] { return std::make_unique<BattleWorker>(plans, battles, budget.seconds); },
        [&](std::size_t done, std::size_t count) {
            if (note)
                note(fmt::format("solutions: {} battles of {}", done, count));
        });
    std::vector<SolutionReport> reports;
    for (const LevelPlan& plan : plans)
        reports.push_back({.folder = plan.report.folder, .played = !plan.sets.empty()});
    // Each level's battles were queued by rising seed, so `lost` comes out in order without
    // sorting.
    for (std::size_t job = 0; job < battles.size(); ++job) {
        SolutionReport& report = reports[battles[job].level];
        ++report.seeds;
        if (results[job] != "1")
            report.lost.push_back(battles[job].seed);
    }
    return reports;
}

std::vector<LevelReport> searchLevels(const std::vector<std::string>& folders, const Budget& budget, const Note& note) {
    const ChipCatalogue catalogue;
    std::vector<LevelPlan> plans = openLevels(folders, budget, catalogue);
    for (LevelPlan& plan : plans)
        drawSets(plan, budget, catalogue);

    const auto range = [](std::size_t from, std::size_t to) {
        std::vector<std::size_t> indices(to - from);
        std::iota(indices.begin(), indices.end(), from);
        return indices;
    };
    std::vector<Battle> battles;
    // The solution is left out of screening; its battles all come in the confirming round.
    for (std::size_t level = 0; level < plans.size(); ++level)
        addBattles(battles, level, range(plans[level].firstSearched(), plans[level].sets.size()), 1,
                   budget.screenSeeds);
    play(plans, battles, budget, note, "screening");

    battles.clear();
    // Chooses by the wins just counted, so it must come after the screening battles have been
    // played. The same holds for the mutants below, whose parents may be teams from this round.
    for (std::size_t level = 0; level < plans.size(); ++level)
        addBattles(battles, level, addCombinations(plans[level], budget, catalogue), 1, budget.screenSeeds);
    play(plans, battles, budget, note, "a program for each robot");

    battles.clear();
    for (std::size_t level = 0; level < plans.size(); ++level)
        addBattles(battles, level, addMutants(plans[level], budget, catalogue), 1, budget.screenSeeds);
    play(plans, battles, budget, note, "varying the best");

    battles.clear();
    std::vector<std::vector<std::size_t>> finalists;
    for (std::size_t level = 0; level < plans.size(); ++level) {
        LevelPlan& plan = plans[level];
        // The solution has played nothing yet, so it starts from seed 1 and ends up with as many
        // seeds as the finalists.
        if (plan.hasSolutionSet())
            addBattles(battles, level, {0}, 1, budget.confirmSeeds);
        // The choice is stored, since the confirming wins would change what `bestOf` returns.
        finalists.push_back(bestOf(plan, budget.finalists, budget));
        // Goes on where screening stopped: with 2 and 10, seeds 3 to 10 add 8 battles to the 2
        // already counted, and no seed is counted twice.
        addBattles(battles, level, finalists.back(), budget.screenSeeds + 1, budget.confirmSeeds);
    }
    play(plans, battles, budget, note, "confirming");

    std::vector<LevelReport> reports;
    for (std::size_t level = 0; level < plans.size(); ++level) {
        LevelPlan& plan = plans[level];
        LevelReport& report = plan.report;
        if (plan.hasSolutionSet()) {
            report.solutionWins = plan.wins[0];
            report.solutionSeeds = budget.confirmSeeds;
        }
        for (const std::size_t set : finalists[level])
            report.best.push_back({.set = plan.sets[set],
                                   .breaksRule = plan.breaks[set],
                                   .wins = plan.wins[set],
                                   .seeds = std::max(budget.screenSeeds, budget.confirmSeeds)});
        // The finalists were ordered by screening wins alone, so they are sorted again by the full
        // count.
        std::ranges::stable_sort(report.best, [](const Finding& a, const Finding& b) { return a.wins > b.wins; });
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace vq::search
