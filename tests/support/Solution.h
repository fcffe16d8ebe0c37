#pragma once

#include <map>
#include <string>

namespace vq::test {

/// The texts of the player's programs, by robot index.
using Programs = std::map<int, std::string>;

/// The folder of a campaign level's sources; ends in '/'.
std::string levelSources(int number);

/// The programs that are known to win a campaign level. They are kept with its sources, and never baked.
Programs solutionOf(int number);

/// Makes a campaign level the current one, with these as the saved programs of its robots.
void storePrograms(int number, const Programs& programs);

} // namespace vq::test
