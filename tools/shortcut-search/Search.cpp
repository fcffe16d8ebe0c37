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
constexpr int MOST_DRAWN = 1 << 20;

Team teamOf(const ProgramTexts& texts, const ChipCatalogue& catalogue) {
    Team team;
    for (const auto& [robot, text] : texts)
        team[robot] = ProgramDocument::parse(text, catalogue).value_or(ProgramDocument{});
    return team;
}

/// A battle of a level's program set on a seed.
struct Battle {
    std::size_t level;
    std::size_t set;
    unsigned seed;
};

/// What the search knows of a level.
struct LevelPlan {
    LevelReport report;
    std::vector<ProgramSet> sets;
    /// The index of the solution's set, or the number of sets when there is none.
    std::size_t solutionSet = 0;
    std::vector<int> wins;
};

/// Opens the levels that its jobs need, one at a time. It is forked, and so sees the plans as they were when the
/// workers started.
class LevelWorker : public Worker {
public:
    explicit LevelWorker(const std::vector<LevelPlan>& plans) : plans_(plans) {}

protected:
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
    std::size_t open_ = SIZE_MAX;
};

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
        for (const auto& [robot, text] : plans_[battle.level].sets.at(battle.set).programs)
            DataManager::getInstance()->saveRobotAIData({TEAM_PLAYER, robot, false}, text);
        game.setSeed(battle.seed);
        game.open();
        tools::play(game, seconds_);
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
    const std::vector<std::string> results = runJobs(
        battles.size(), budget.workers, [&] { return std::make_unique<BattleWorker>(plans, battles, budget.seconds); },
        progress);
    for (std::size_t job = 0; job < battles.size(); ++job) {
        LevelPlan& plan = plans[battles[job].level];
        plan.wins[battles[job].set] += results[job] == "1" ? 1 : 0;
        ++plan.report.battles;
    }
}

bool isPlayable(const LevelReport& report) {
    return !report.offer.directControl && !report.offer.robots.empty();
}

/// Draws the program sets of a level, with the solution's last.
void drawSets(LevelPlan& plan, const Budget& budget, const ChipCatalogue& catalogue) {
    LevelReport& report = plan.report;
    // In the compact form, as the editor stores it, so that every program prints on one line.
    ProgramTexts solution = solutionTexts(report.folder);
    for (auto& [robot, text] : solution)
        text = ProgramDocument::parse(text, catalogue).value_or(ProgramDocument{}).text();
    const auto breaks = [&](const ProgramTexts& texts) {
        return report.idea && !report.idea->rule.holds(teamOf(texts, catalogue));
    };
    report.solutionObeys = solution.empty() || !breaks(solution);
    if (isPlayable(report)) {
        const int drawn = static_cast<int>(std::min<std::size_t>(budget.sets * DRAWN_PER_SET, MOST_DRAWN));
        plan.sets = programSets(shortPrograms(report.offer, catalogue, drawn), report.offer.robots, solution,
                                budget.sets * (report.offer.robots.size() + 1));
        if (budget.breakingOnly)
            std::erase_if(plan.sets, [&](const ProgramSet& set) { return !breaks(set.programs); });
        plan.sets.resize(std::min(plan.sets.size(), budget.sets));
    }
    report.setsPlayed = plan.sets.size();
    plan.solutionSet = plan.sets.size();
    // The solution plays beside them, as a check on the search itself.
    if (isPlayable(report) && !solution.empty())
        plan.sets.push_back({.programs = solution, .shape = "solution"});
    plan.wins.assign(plan.sets.size(), 0);
}

/// The best sets of the screening, in order.
std::vector<std::size_t> finalistsOf(const LevelPlan& plan, std::size_t count) {
    std::vector<std::size_t> order(plan.solutionSet);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return plan.wins[a] > plan.wins[b]; });
    std::erase_if(order, [&](std::size_t set) { return plan.wins[set] == 0; });
    order.resize(std::min(order.size(), count));
    return order;
}

/// Adds sets that vary the best of the screening, before the solution's, and gives their indices.
std::vector<std::size_t> addMutants(LevelPlan& plan, const Budget& budget, const ChipCatalogue& catalogue) {
    const std::vector<std::size_t> parents = finalistsOf(plan, budget.parents);
    if (parents.empty())
        return {};
    const LevelReport& report = plan.report;
    std::vector<ProgramSet> mutants;
    std::set<ProgramTexts> seen;
    for (const ProgramSet& set : plan.sets)
        seen.insert(set.programs);
    const int each = static_cast<int>(budget.mutants / parents.size() + 1);
    for (const std::size_t parent : parents) {
        const ProgramSet& base = plan.sets[parent];
        // The varied robot, or any of them when all run the same program.
        const int robot =
            base.shape.starts_with("robot ") ? leadingInt(base.shape.substr(6)) : base.programs.begin()->first;
        const ProgramDocument program =
            ProgramDocument::parse(base.programs.at(robot), catalogue).value_or(ProgramDocument{});
        if (program.lines.empty())
            continue;
        for (const ProgramDocument& near : neighbours(program, report.offer, catalogue, each)) {
            ProgramSet mutant = base;
            for (auto& [index, text] : mutant.programs)
                if (index == robot || base.shape == "every robot")
                    text = near.text();
            if (seen.insert(mutant.programs).second &&
                (!budget.breakingOnly || (report.idea && !report.idea->rule.holds(teamOf(mutant.programs, catalogue)))))
                mutants.push_back(std::move(mutant));
        }
    }
    mutants.resize(std::min(mutants.size(), budget.mutants));
    std::vector<std::size_t> added;
    for (ProgramSet& mutant : mutants) {
        plan.sets.insert(plan.sets.begin() + static_cast<std::ptrdiff_t>(plan.solutionSet), std::move(mutant));
        plan.wins.insert(plan.wins.begin() + static_cast<std::ptrdiff_t>(plan.solutionSet), 0);
        added.push_back(plan.solutionSet++);
    }
    plan.report.setsPlayed += added.size();
    return added;
}

} // namespace

const Finding* LevelReport::bestBreaking() const {
    const auto found = std::ranges::find_if(best, &Finding::breaksRule);
    return found != best.end() ? &*found : nullptr;
}

std::string absoluteFolder(const std::string& folder) {
    std::string path = std::filesystem::absolute(folder).lexically_normal().string();
    while (path.size() > 1 && path.ends_with('/'))
        path.pop_back();
    return path;
}

ProgramTexts solutionTexts(const std::string& folder) {
    const std::string team = absoluteFolder(folder) + "/solution/group_1/";
    ProgramTexts programs;
    if (!files::isFolder(team))
        return programs;
    for (const std::string& robot : files::list(team))
        if (const std::optional<std::string> text = files::read(team + robot + "/ai_1.json"))
            programs[leadingInt(robot.substr(robot.find('_') + 1))] = *text;
    return programs;
}

std::vector<LevelReport> searchLevels(const std::vector<std::string>& folders, const Budget& budget, const Note& note) {
    const ChipCatalogue catalogue;
    std::vector<LevelPlan> plans;
    for (const std::string& given : folders) {
        // The game's file functions look for relative paths in its own folders.
        const std::string folder = absoluteFolder(given);
        if (!files::isFile(folder + "/map.tmx"))
            throw std::runtime_error(given + ": no map.tmx there");
        plans.push_back({.report = {.folder = folder, .idea = readIdea(folder)}});
    }
    const std::vector<std::string> offers =
        runJobs(plans.size(), budget.workers, [&] { return std::make_unique<ProbeWorker>(plans); });
    for (std::size_t level = 0; level < plans.size(); ++level) {
        plans[level].report.offer = LevelOffer::parse(offers[level]);
        drawSets(plans[level], budget, catalogue);
    }

    std::vector<Battle> battles;
    for (std::size_t level = 0; level < plans.size(); ++level)
        for (std::size_t set = 0; set < plans[level].solutionSet; ++set)
            for (unsigned seed = 1; seed <= budget.screenSeeds; ++seed)
                battles.push_back({level, set, seed});
    play(plans, battles, budget, note, "screening");

    battles.clear();
    for (std::size_t level = 0; level < plans.size(); ++level)
        for (const std::size_t set : addMutants(plans[level], budget, catalogue))
            for (unsigned seed = 1; seed <= budget.screenSeeds; ++seed)
                battles.push_back({level, set, seed});
    play(plans, battles, budget, note, "varying the best");

    battles.clear();
    std::vector<std::vector<std::size_t>> finalists;
    for (std::size_t level = 0; level < plans.size(); ++level) {
        LevelPlan& plan = plans[level];
        if (plan.solutionSet < plan.sets.size())
            for (unsigned seed = 1; seed <= budget.confirmSeeds; ++seed)
                battles.push_back({level, plan.solutionSet, seed});
        finalists.push_back(finalistsOf(plan, budget.finalists));
        for (const std::size_t set : finalists.back())
            for (unsigned seed = budget.screenSeeds + 1; seed <= budget.confirmSeeds; ++seed)
                battles.push_back({level, set, seed});
    }
    play(plans, battles, budget, note, "confirming");

    std::vector<LevelReport> reports;
    for (std::size_t level = 0; level < plans.size(); ++level) {
        LevelPlan& plan = plans[level];
        LevelReport& report = plan.report;
        if (plan.solutionSet < plan.sets.size()) {
            report.solutionWins = plan.wins[plan.solutionSet];
            report.solutionSeeds = budget.confirmSeeds;
        }
        for (const std::size_t set : finalists[level]) {
            const ProgramSet& programs = plan.sets[set];
            report.best.push_back(
                {.set = programs,
                 .breaksRule = report.idea && !report.idea->rule.holds(teamOf(programs.programs, catalogue)),
                 .wins = plan.wins[set],
                 .seeds = std::max(budget.screenSeeds, budget.confirmSeeds)});
        }
        std::ranges::stable_sort(report.best, [](const Finding& a, const Finding& b) { return a.wins > b.wins; });
        reports.push_back(std::move(report));
    }
    return reports;
}

} // namespace vq::search
