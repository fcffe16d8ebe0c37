#pragma once

#include "support/BattleDriver.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vq::fuzz {

/// One kind of file that comes from outside, and what the real game does with it. All targets share one running game.
struct Target {
    using Seeds = std::function<std::vector<std::string>()>;
    using Run = std::function<void(test::BattleDriver& game, std::string_view input)>;

    /// Registers the target under `name`. `seeds` gives the honest inputs that fuzzing starts from.
    Target(std::string_view name, Seeds seeds, Run run);

    std::string_view name;
    Seeds seeds;
    Run run;
};

/// The contents of every file below a folder whose name ends in `suffix`.
std::vector<std::string> filesBelow(const std::string& folder, std::string_view suffix);

/// Writes an input where the game will read it, without the cost of a safe write.
void plant(const std::string& path, std::string_view input);

/// Stops the fuzzer when something that must always hold does not.
void require(bool holds, const char* what);

} // namespace vq::fuzz
