/*
 * Launches games for the tours, saves their pictures, and keeps the list in which each Tour enters
 * itself when it is constructed. A tour must call launch() before shot(), which uses the game
 * without a check.
 */
#include "Gallery.h"

#include "core/data/LevelDataConfig.h"
#include "support/BattleDriver.h"

#include <fmt/core.h>

namespace vq::gallery {

Gallery::Gallery(std::string outFolder, test::DriverOptions options)
    : outFolder_(std::move(outFolder)), options_(std::move(options)) {}

test::GameDriver& Gallery::launch(const std::string& dataFolder, const std::string& serverUrl) {
    options_.dataFolder = dataFolder;
    options_.serverUrl = serverUrl;
    // The old game is destroyed first. Assigning alone would build the new one while the old one
    // still existed.
    game_.reset();
    game_ = std::make_unique<test::GameDriver>(options_);
    return *game_;
}

void Gallery::shot(std::string_view name) {
    game_->saveScreenshot(fmt::format("{}/{}.png", outFolder_, name));
}

Tour::Tour(std::string_view name, Walk walk) : name(name), walk(walk) {
    all().push_back(this);
}

std::vector<const Tour*>& Tour::all() {
    // Created on first use, so tours that are globals in other files can register in whatever
    // order those files are initialised.
    static std::vector<const Tour*> tours;
    return tours;
}

void installShownLevel(test::TestLevel level) {
    constexpr int HOLD_SECONDS = 300;
    test::installLevel(level.goal(GoalType::HOLD_FOR_TIME, HOLD_SECONDS));
}

} // namespace vq::gallery
