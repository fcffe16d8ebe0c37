#pragma once

/// Looks for short programs that win a level, and tells which of them skip the level's idea.

#include "Enumeration.h"
#include "IdeaRule.h"
#include "LevelOffer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vq::search {

/// How much to play. The same budget gives the same findings. The defaults are the budget that CI plays.
struct Budget {
    /// Sets that run one program on every robot.
    std::size_t sets = 300;
    /// Where a team has more than one robot and the solution a program for each: programs for each robot that play
    /// beside the solution's programs for the others.
    std::size_t pool = 30;
    /// Then, of each robot's programs, the `candidates` that won most (and the solution's) make up to `combinations`
    /// teams in which every robot has a program of its own.
    std::size_t candidates = 5;
    std::size_t combinations = 100;
    /// Every set plays seeds 1 to `screenSeeds`, and the best `finalists` of those that won any go on up to
    /// `confirmSeeds`.
    unsigned screenSeeds = 2;
    unsigned confirmSeeds = 10;
    std::size_t finalists = 8;
    /// Then the best `parents` sets that won any are varied, a chip or a line at a time, into `mutants` more sets,
    /// which play the screening seeds too.
    std::size_t parents = 3;
    std::size_t mutants = 60;
    /// Battle time after which a battle counts as not won.
    double seconds = 120;
    /// Battles played at once, each in a process of its own; the command takes fewer on a machine with fewer cores.
    int workers = 8;
    /// Only sets that break the level's rule are played, besides the programs that each robot plays beside the
    /// solution, which are how the search learns what each robot is good for.
    bool breakingOnly = false;
};

struct Finding {
    ProgramSet set;
    bool breaksRule = false;
    int wins = 0;
    unsigned seeds = 0;
};

struct LevelReport {
    std::string folder;
    std::optional<LevelIdea> idea;
    LevelOffer offer;
    /// The solution's programs obey the rule, as a rule that states the level's idea must.
    bool solutionObeys = true;
    /// Of the seeds of `Budget::confirmSeeds`; -1 without a solution.
    int solutionWins = -1;
    unsigned solutionSeeds = 0;
    std::size_t setsPlayed = 0;
    std::size_t battles = 0;
    /// The finalists, most wins first.
    std::vector<Finding> best;

    /// The finding that breaks the rule with most wins, or null.
    [[nodiscard]] const Finding* bestBreaking() const;
};

/// Told what the search is doing, now and then.
using Note = std::function<void(const std::string&)>;

/// The folder's absolute path, without a '/' at the end.
std::string absoluteFolder(const std::string& folder);

/// The solution's programs of the level in `folder`, by robot index.
ProgramTexts solutionTexts(const std::string& folder);

/// Seeds that no level is designed or tuned on, on which every campaign solution must win all but `MOST_UNSEEN_LOST`:
/// a solution that needs its seeds to be lucky is no solution.
constexpr unsigned FIRST_UNSEEN_SEED = 9001;
constexpr unsigned UNSEEN_SEEDS = 100;
constexpr unsigned MOST_UNSEEN_LOST = 1;

struct SolutionReport {
    std::string folder;
    /// False for a level without a solution, or where no robot takes a program.
    bool played = false;
    unsigned seeds = 0;
    /// The seeds on which the solution did not win, in order.
    std::vector<unsigned> lost;
};

/// Plays each level's solution on the unseen seeds; the levels share the workers. Throws as `searchLevels` does.
std::vector<SolutionReport> playSolutions(const std::vector<std::string>& folders, const Budget& budget,
                                          const Note& note = {});

/// Plays each level's program sets within the budget; the levels share the workers. Throws `std::runtime_error` for a
/// level that cannot be played, and `std::invalid_argument` for an idea file that cannot be read.
std::vector<LevelReport> searchLevels(const std::vector<std::string>& folders, const Budget& budget,
                                      const Note& note = {});

} // namespace vq::search
