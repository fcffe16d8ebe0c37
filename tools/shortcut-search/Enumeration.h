#pragma once

/// The short programs that a clever, lazy player would try first, drawn from what a level offers.

#include "LevelOffer.h"
#include "battle/program/ProgramDocument.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vq {
class ChipCatalogue;
}

namespace vq::search {

/// Up to `count` different programs of one line to `offer.mostLines`, simplest first: every way to walk and fire;
/// then, in turn, one that also stops, chases or dodges on seeing an enemy or on an alert, and one of a sample of
/// programs with conditional lines, nested where the level allows. The same arguments give the same list.
std::vector<ProgramDocument> shortPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count);

/// Up to `count` different programs for one robot of a team, drawn as `shortPrograms` draws them but taking in turn a
/// way to walk and fire, a reaction and a sample, so that a short list has some of each. `robot` picks the sample.
std::vector<ProgramDocument> robotPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count,
                                           int robot);

/// Up to `count` different programs that each differ from `program` in one chip, or by one line more or less, within
/// what the level offers. The same arguments give the same list.
std::vector<ProgramDocument> neighbours(const ProgramDocument& program, const LevelOffer& offer,
                                        const ChipCatalogue& catalogue, int count);

/// Program texts by robot index.
using ProgramTexts = std::map<int, std::string>;

/// How the programs of a set came about.
enum class SetShape {
    /// One program on every robot.
    SAME,
    /// One robot's program, while the others run the solution's; `ProgramSet::robot` says which.
    ONE_ROBOT,
    /// A program of its own for each robot.
    OWN,
    /// The level's solution.
    SOLUTION,
};

/// One way to program the whole team.
struct ProgramSet {
    ProgramTexts programs;
    SetShape shape = SetShape::SAME;
    /// With `SetShape::ONE_ROBOT`, the robot whose program differs from the solution's.
    int robot = 0;

    /// "every robot", "robot N", "a program each" or "solution".
    [[nodiscard]] std::string label() const;
};

/// From each program, in turn, the team that runs it on every robot. At most `count` sets.
std::vector<ProgramSet> programSets(const std::vector<ProgramDocument>& programs, const std::vector<int>& robots,
                                    std::size_t count);

/// Each program of `pool` on `robot`, while the others run `solution`'s programs.
std::vector<ProgramSet> besideSolution(const std::vector<ProgramDocument>& pool, int robot,
                                       const ProgramTexts& solution);

/// Teams made of one program for each robot, from each robot's candidates, best first: the candidates' ranks add up to
/// as little as they can. `candidates` has a list for every robot; a team that `skip` refuses is passed over. At most
/// `count` teams.
std::vector<ProgramSet> combinations(const std::map<int, std::vector<std::string>>& candidates, std::size_t count,
                                     const std::function<bool(const ProgramTexts&)>& skip);

} // namespace vq::search
