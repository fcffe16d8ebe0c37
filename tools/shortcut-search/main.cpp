// Looks for short programs that win a level, to find the wins that skip the level's idea before a player does.

#include "Search.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <optional>
#include <thread>

using namespace vq;
using namespace vq::search;

namespace {

// 1 means that the levels were played and at least one failed its check, 2 that the playing itself
// threw and gave no verdict.
constexpr int EXIT_CHECK_FAILED = 1;
constexpr int EXIT_CANNOT_SEARCH = 2;

struct Options {
    std::vector<std::string> levelFolders;
    Budget budget;
    std::size_t shown = 5;
    int maxWins = 3;
    bool ci = false;
    bool solutions = false;
};

// CLI11 keeps references to the fields and writes to them while parsing, so options must outlive
// the parse and holds its final values only after it. capture_default_str puts the present value
// into the help text, which is why the number of workers is settled before --jobs is added. The
// clamp also turns a hardware_concurrency of 0, meaning unknown, into 1. It limits the default
// alone: --jobs may ask for up to 256.
void describe(CLI::App& app, Options& options) {
    Budget& budget = options.budget;
    // The budget's own number of workers, or fewer on a machine with fewer cores.
    budget.workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, budget.workers);
    app.add_option("LEVEL_FOLDER", options.levelFolders, "Levels to search, each with map.tmx")->required();
    app.add_option("--sets", budget.sets, "Sets of one program on every robot to play on each level")
        ->capture_default_str();
    app.add_option("--seeds", budget.screenSeeds, "Seeds on which every set plays")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--confirm", budget.confirmSeeds, "Seeds on which the best sets play")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--finalists", budget.finalists, "How many of the best sets play the seeds of --confirm")
        ->capture_default_str();
    app.add_option("--pool", budget.pool, "Programs for each robot of a team to play beside the solution")
        ->capture_default_str();
    app.add_option("--candidates", budget.candidates, "How many of each robot's best programs to combine")
        ->capture_default_str();
    app.add_option("--combinations", budget.combinations, "How many teams of a program for each robot to play")
        ->capture_default_str();
    app.add_option("--parents", budget.parents, "How many of the sets that won most to vary")->capture_default_str();
    app.add_option("--mutants", budget.mutants, "How many varied sets to play")->capture_default_str();
    app.add_option("--seconds", budget.seconds, "Battle time after which a battle is not won")
        ->check(CLI::Range(1.0, 3600.0))
        ->capture_default_str();
    app.add_option("--jobs", budget.workers, "Battles played at once")
        ->check(CLI::Range(1, 256))
        ->capture_default_str();
    app.add_flag("--breaking", budget.breakingOnly,
                 "Play only the sets that break the level's rule, besides each robot's pool");
    app.add_option("--show", options.shown, "How many of the best sets to print for each level")->capture_default_str();
    app.add_flag("--ci", options.ci,
                 "Play only rule-breaking sets, print a table, and fail where one of them wins more than --max-wins "
                 "of the --confirm seeds, where the solution breaks the rule, or where a level states no idea");
    // The two modes exclude each other because run looks at solutions first and would return
    // before any check of --ci.
    app.add_flag(
           "--solutions", options.solutions,
           fmt::format("Play only each level's solution, on seeds {} to {}, which no level is tuned on; print how "
                       "often each won and the seeds it lost, and fail where it lost more than {}",
                       FIRST_UNSEEN_SEED, FIRST_UNSEEN_SEED + UNSEEN_SEEDS - 1, MOST_UNSEEN_LOST))
        ->excludes("--ci");
    app.add_option("--max-wins", options.maxWins, "With --ci, the most wins allowed to a set that breaks the rule")
        ->capture_default_str();
}

// Gives the last part of the path after dropping one trailing slash: "levels/a/" and "levels/a"
// both give "a". A name without a slash comes back whole, because find_last_of then gives npos,
// and adding 1 wraps it to 0.
std::string levelName(const std::string& folder) {
    const std::string trimmed = folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
    return trimmed.substr(trimmed.find_last_of('/') + 1);
}

// The widths keep the labels of successive findings in line; 15 is the length of "breaks the
// rule", the longer of the two verdicts.
void printFinding(const Finding& finding) {
    fmt::print("  {:>2} of {:<2}  {:<15}  {}\n", finding.wins, finding.seeds,
               finding.breaksRule ? "breaks the rule" : "obeys the rule", finding.set.label());
    for (const auto& [robot, text] : finding.set.programs)
        fmt::print("    robot {}: {}\n", robot, text);
}

void printReport(const LevelReport& report, std::size_t shown) {
    const std::string name = levelName(report.folder);
    if (report.offer.directControl || report.offer.robots.empty()) {
        fmt::print("{}: no robot takes a program\n", name);
        return;
    }
    fmt::print("{}: {} robot(s); {} program sets, {} battles; idea: {}\n", name, report.offer.robots.size(),
               report.setsPlayed, report.battles,
               report.idea ? fmt::format("\"{}\"{}", report.idea->idea, report.idea->enforced ? "" : " (not enforced)")
                           : "none stated");
    // A negative solutionWins leaves this line out, while a solution that won 0 battles is still
    // reported.
    if (report.solutionWins >= 0)
        fmt::print("  the solution wins {} of {}{}\n", report.solutionWins, report.solutionSeeds,
                   report.solutionObeys ? "" : ", and breaks the rule");
    if (report.best.empty())
        fmt::print("  no set won\n");
    // The smaller of the two sizes bounds the loop: with shown at 5 and 2 sets in best, 2 are
    // printed.
    for (std::size_t index = 0; index < std::min(shown, report.best.size()); ++index)
        printFinding(report.best[index]);
}

/// What fails the level in CI; empty when nothing does.
std::string failureOf(const LevelReport& report, int maxWins) {
    // The order of the tests matters. A level with no robot to program passes before a missing
    // idea can count against it, and an idea that is not enforced passes before any rule is looked
    // at. The test for a missing idea must also come before the first use of report.idea.
    if (report.offer.directControl || report.offer.robots.empty())
        return {};
    if (!report.idea)
        return "states no idea";
    if (!report.idea->enforced)
        return {};
    if (!report.solutionObeys)
        return "its solution breaks its rule";
    // A null result means that there is no such set to hold against the level. The limit itself is
    // allowed: with maxWins at 3, a set that wins 3 passes and one that wins 4 fails.
    const Finding* shortcut = report.bestBreaking();
    return shortcut && shortcut->wins > maxWins
               ? fmt::format("a rule-breaking set wins {} of {}", shortcut->wins, shortcut->seeds)
               : std::string();
}

/// The programs that make a set what it is: the one that every robot runs, the one robot's that differs from the
/// solution, or each robot's.
std::string programsOf(const ProgramSet& set) {
    // With SAME any entry would do, so the first is taken, which needs programs to hold at least
    // one. The last two shapes leave the switch and have all their programs joined, as in "robot
    // 1: x; robot 2: y".
    switch (set.shape) {
    case SetShape::SAME: return set.programs.begin()->second;
    case SetShape::ONE_ROBOT: return set.programs.at(set.robot);
    case SetShape::OWN:
    case SetShape::SOLUTION: break;
    }
    std::string each;
    for (const auto& [robot, text] : set.programs)
        each += fmt::format("{}robot {}: {}", each.empty() ? "" : "; ", robot, text);
    return each;
}

// The verdict asks failureOf first, and run takes the exit status from the same function with the
// same limit, so a FAIL row and a failing status go together. "skipped" and "shown" mark levels
// that pass without being held to a rule.
void printTable(const std::vector<LevelReport>& reports, int maxWins) {
    fmt::print("\n{:<10} {:<6} {:<7} {}\n", "level", "wins", "verdict", "best rule-breaking set");
    for (const LevelReport& report : reports) {
        const Finding* shortcut = report.bestBreaking();
        const std::string failure = failureOf(report, maxWins);
        const std::string wins = shortcut ? fmt::format("{}/{}", shortcut->wins, shortcut->seeds) : "-";
        std::string verdict = "pass";
        if (!failure.empty())
            verdict = "FAIL";
        else if (report.offer.directControl || report.offer.robots.empty())
            verdict = "skipped";
        else if (report.idea && !report.idea->enforced)
            verdict = "shown";
        std::string what;
        if (shortcut)
            what = shortcut->set.label() + ": " + programsOf(shortcut->set);
        // The best rule-breaking set fills this column even on a level that passes. The reason for
        // a failure takes the column only when there is no such set.
        if (!failure.empty() && !shortcut)
            what = failure;
        fmt::print("{:<10} {:<6} {:<7} {}\n", levelName(report.folder), wins, verdict, what);
    }
}

void note(const std::string& what) {
    fmt::print(stderr, "shortcut-search: {}\n", what);
}

/// What `play` gives for the levels, or nothing when they cannot be played, which it says.
template <class Play>
auto played(const Options& options, Play play)
    -> std::optional<decltype(play(options.levelFolders, options.budget, note))> {
    // Both modes play through here, so an exception from either becomes a message on stderr and an
    // empty optional, which the callers turn into EXIT_CANNOT_SEARCH.
    try {
        return play(options.levelFolders, options.budget, note);
    } catch (const std::exception& error) {
        note(error.what());
        return std::nullopt;
    }
}

// Prints a row for each level and fails if any level that was played fails; a skipped level does
// not affect the status.
int checkSolutions(const Options& options) {
    const std::optional<std::vector<SolutionReport>> reports = played(options, playSolutions);
    if (!reports)
        return EXIT_CANNOT_SEARCH;
    bool failed = false;
    fmt::print("{:<10} {:<8} {:<7} {}\n", "level", "wins", "verdict", "seeds lost");
    for (const SolutionReport& report : *reports) {
        if (!report.played) {
            fmt::print("{:<10} {:<8} {:<7}\n", levelName(report.folder), "-", "skipped");
            continue;
        }
        // Losing exactly MOST_UNSEEN_LOST seeds still passes. The wins in the row are what remains
        // after the losses: 20 seeds with 3 lost print as 17/20.
        const bool fails = report.lost.size() > MOST_UNSEEN_LOST;
        failed = failed || fails;
        fmt::print("{:<10} {:<8} {:<7} {}\n", levelName(report.folder),
                   fmt::format("{}/{}", report.seeds - report.lost.size(), report.seeds), fails ? "FAIL" : "pass",
                   fmt::join(report.lost, " "));
    }
    return failed ? EXIT_CHECK_FAILED : EXIT_SUCCESS;
}

// The options come by value, so setting breakingOnly below changes only this copy. --ci sets it
// even without --breaking, since its verdicts on found sets concern only those that break the
// rule.
int run(Options options) {
    if (options.solutions)
        return checkSolutions(options);
    if (options.ci)
        options.budget.breakingOnly = true;
    const std::optional<std::vector<LevelReport>> found = played(options, searchLevels);
    if (!found)
        return EXIT_CANNOT_SEARCH;
    const std::vector<LevelReport>& reports = *found;
    for (const LevelReport& report : reports)
        printReport(report, options.shown);
    // Without --ci a completed search succeeds whatever it found; the wins are there to be read,
    // not judged.
    if (!options.ci)
        return EXIT_SUCCESS;
    printTable(reports, options.maxWins);
    const bool failed = std::ranges::any_of(
        reports, [&](const LevelReport& report) { return !failureOf(report, options.maxWins).empty(); });
    return failed ? EXIT_CHECK_FAILED : EXIT_SUCCESS;
}

} // namespace

// The try around the whole body also covers what describe throws, while exceptions from playing
// are caught earlier, in played. CLI11_PARSE returns from main by itself on a bad option or on
// --help, so run starts only after a successful parse.
int main(int argc, char** argv) try {
    CLI::App app("Plays short programs on levels, and prints those that win best as the editor stores them.",
                 "shortcut-search");
    Options options;
    describe(app, options);
    CLI11_PARSE(app, argc, argv);
    return run(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "shortcut-search: {}\n", error.what());
    return EXIT_FAILURE;
}
