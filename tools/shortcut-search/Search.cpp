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
#include <stdexcept>

using namespace engine;

namespace vq::search {
namespace {

constexpr const char* TOOL = "shortcut-search";
/// Rule filtering drops programs, so more are drawn than sets are played.
constexpr std::size_t DRAWN_PER_SET = 2;

Team teamOf(const ProgramTexts& texts, const ChipCatalogue& catalogue) {
    Team team;
    for (const auto& [robot, text] : texts)
        team[robot] = ProgramDocument::parse(text, catalogue).value_or(ProgramDocument{});
    return team;
}

/// A battle of a program set on a seed.
struct Battle {
    std::size_t set;
    unsigned seed;
};

/// Plays battles of the level; forked, so it sees the sets and battles as they were when the workers started.
class BattleWorker : public Worker {
public:
    BattleWorker(const std::string& folder, const std::vector<ProgramSet>& sets, const std::vector<Battle>& battles,
                 double seconds)
        : sets_(sets), battles_(battles), seconds_(seconds) {
        if (!tools::openLevel(game_, folder, "", TOOL))
            throw std::runtime_error(folder + ": the level cannot be loaded");
    }

    int run(std::size_t job) override {
        const Battle& battle = battles_.at(job);
        for (const auto& [robot, text] : sets_.at(battle.set).programs)
            DataManager::getInstance()->saveRobotAIData({TEAM_PLAYER, robot, false}, text);
        game_.setSeed(battle.seed);
        game_.open();
        tools::play(game_, seconds_);
        return game_.battle().state == BATTLE_WON ? 1 : 0;
    }

private:
    test::BattleDriver game_;
    const std::vector<ProgramSet>& sets_;
    const std::vector<Battle>& battles_;
    double seconds_;
};

LevelOffer probe(const std::string& folder) {
    return LevelOffer::parse(runApart([&] {
        test::BattleDriver game;
        if (!tools::openLevel(game, folder, "", TOOL))
            throw std::runtime_error(folder + ": the level cannot be loaded");
        return offerOfOpenLevel().text();
    }));
}

/// The wins of each battle, added up by set.
void play(const std::string& folder, const std::vector<ProgramSet>& sets, const std::vector<Battle>& battles,
          const Budget& budget, std::vector<int>& wins, const Note& note, std::string_view stage) {
    const Progress progress = [&](std::size_t done, std::size_t count) {
        if (note)
            note(fmt::format("{}: {} battles of {}", stage, done, count));
    };
    const std::vector<int> results = runJobs(
        battles.size(), budget.workers,
        [&] { return std::make_unique<BattleWorker>(folder, sets, battles, budget.seconds); }, progress);
    for (std::size_t job = 0; job < battles.size(); ++job)
        wins[battles[job].set] += results[job];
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

LevelReport searchLevel(const std::string& given, const Budget& budget, const Note& note) {
    // The game's file functions look for relative paths in its own folders.
    const std::string folder = absoluteFolder(given);
    const ChipCatalogue catalogue;
    LevelReport report{.folder = folder, .idea = readIdea(folder), .offer = probe(folder)};
    if (report.offer.directControl || report.offer.robots.empty())
        return report;
    const ProgramTexts solution = solutionTexts(folder);
    const auto breaks = [&](const ProgramTexts& texts) {
        return report.idea && !report.idea->rule.holds(teamOf(texts, catalogue));
    };
    report.solutionObeys = solution.empty() || !breaks(solution);

    const int drawn = static_cast<int>(std::min<std::size_t>(budget.sets * DRAWN_PER_SET, 1 << 20));
    std::vector<ProgramSet> sets =
        programSets(shortPrograms(report.offer, catalogue, drawn), report.offer.robots, solution, budget.sets * 4);
    if (budget.breakingOnly)
        std::erase_if(sets, [&](const ProgramSet& set) { return !breaks(set.programs); });
    sets.resize(std::min(sets.size(), budget.sets));
    report.setsPlayed = sets.size();
    // The solution plays beside them, as a check on the search itself.
    if (!solution.empty())
        sets.push_back({.programs = solution, .shape = "solution"});
    const std::size_t solutionSet = solution.empty() ? sets.size() : sets.size() - 1;

    std::vector<Battle> battles;
    for (std::size_t set = 0; set < solutionSet; ++set)
        for (unsigned seed = 1; seed <= budget.screenSeeds; ++seed)
            battles.push_back({set, seed});
    std::vector<int> wins(sets.size(), 0);
    play(folder, sets, battles, budget, wins, note, "screening");
    report.battles = battles.size();

    std::vector<std::size_t> order(sets.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return wins[a] > wins[b]; });
    std::erase_if(order, [&](std::size_t set) { return wins[set] == 0; });
    order.resize(std::min(order.size(), budget.finalists));

    battles.clear();
    if (solutionSet < sets.size())
        for (unsigned seed = 1; seed <= budget.confirmSeeds; ++seed)
            battles.push_back({solutionSet, seed});
    for (const std::size_t set : order)
        for (unsigned seed = budget.screenSeeds + 1; seed <= budget.confirmSeeds; ++seed)
            battles.push_back({set, seed});
    play(folder, sets, battles, budget, wins, note, "confirming");
    report.battles += battles.size();
    if (solutionSet < sets.size())
        report.solutionWins = wins[solutionSet];
    report.solutionSeeds = budget.confirmSeeds;

    for (const std::size_t set : order)
        report.best.push_back({.set = sets[set],
                               .breaksRule = breaks(sets[set].programs),
                               .wins = wins[set],
                               .seeds = std::max(budget.screenSeeds, budget.confirmSeeds)});
    std::ranges::stable_sort(report.best, [](const Finding& a, const Finding& b) { return a.wins > b.wins; });
    return report;
}

} // namespace vq::search
