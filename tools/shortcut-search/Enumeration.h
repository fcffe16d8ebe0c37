#pragma once

/// The short programs that a clever, lazy player would try first, drawn from what a level offers.

#include "LevelOffer.h"
#include "battle/program/ProgramDocument.h"

#include <map>
#include <string>
#include <vector>

namespace vq {
class ChipCatalogue;
}

namespace vq::search {

/// Up to `count` different programs of one to three lines, simplest first: every way to walk and fire; then, in turn,
/// one that also stops, chases or dodges on seeing an enemy or on an alert, and one of a sample of programs with a
/// conditional line or two, nested where the level allows. The same arguments give the same list.
std::vector<ProgramDocument> shortPrograms(const LevelOffer& offer, const ChipCatalogue& catalogue, int count);

/// Up to `count` different programs that each differ from `program` in one chip, or by one line more or less, within
/// what the level offers. The same arguments give the same list.
std::vector<ProgramDocument> neighbours(const ProgramDocument& program, const LevelOffer& offer,
                                        const ChipCatalogue& catalogue, int count);

/// Program texts by robot index.
using ProgramTexts = std::map<int, std::string>;

/// One way to program the whole team.
struct ProgramSet {
    ProgramTexts programs;
    /// "every robot", or the robot whose program is varied while the others keep the solution's.
    std::string shape;
};

/// From each program, in turn: the team that runs it on every robot, then one robot that runs it while the others run
/// `solution`'s programs, when the level has more than one robot and a solution for each; the robot varied is the next
/// one for each program. At most `count` sets.
std::vector<ProgramSet> programSets(const std::vector<ProgramDocument>& programs, const std::vector<int>& robots,
                                    const ProgramTexts& solution, std::size_t count);

} // namespace vq::search
