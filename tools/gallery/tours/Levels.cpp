/*
 * Photographs the campaign's levels, one tour for each way of looking at them: map and fight,
 * briefing texts, or editor beside the map. The tours share a loop that launches the game once and
 * hands each level number to a visitor function, which enters the level itself and leaves it as it
 * likes.
 */
#include "Gallery.h"
#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "hud/BattleUILayer.h"
#include "support/HudTouches.h"
#include "support/Solution.h"

#include <fmt/format.h>

namespace vq::gallery {
namespace {

using namespace test;

constexpr double FADE_SECONDS = 0.6;
constexpr double MID_FIGHT_SECONDS = 8;

void eachLevel(Gallery& gallery, void (*visit)(Gallery&, GameDriver&, int number)) {
    GameDriver& game = gallery.launch();
    for (int number = 1; number <= DataManager::totalLevels; ++number) {
        // The solution is in place before the visitor enters the level, so showMap has a fight to
        // film once it presses play.
        storePrograms(number, solutionOf(number));
        visit(gallery, game, number);
    }
}

void showMap(Gallery& gallery, GameDriver& game, int number) {
    enterCampaignLevel(game, number);
    game.wait(FADE_SECONDS);
    // The number is padded to two digits, so level 7 gives "level_07_map" and sorts before level
    // 10.
    gallery.shot(fmt::format("level_{:02}_map", number));
    game.tap("button_play");
    game.wait(MID_FIGHT_SECONDS);
    gallery.shot(fmt::format("level_{:02}_fight", number));
}

void showTexts(Gallery& gallery, GameDriver& game, int number) {
    const auto isOver = [] { return BattleLayer::_instance->state != BATTLE_BRIEF; };
    enterCampaignLevel(game, number, Brief::SHOWN);
    // The wait ends on a caption or on the end of the brief, so isOver is asked again to tell them
    // apart. A wait that runs out ends the loop too.
    for (int page = 1; game.waitUntil([&] { return isOver() || game.tryFind("caption"); }) && !isOver(); ++page) {
        game.wait(FADE_SECONDS);
        gallery.shot(fmt::format("level_{:02}_brief_{}", number, page));
        game.tap("caption");
        game.wait(FADE_SECONDS);
    }
    game.tap("button_info");
    game.wait(FADE_SECONDS);
    gallery.shot(fmt::format("level_{:02}_info", number));
}

/// The editor beside the map, with the help button asking to be pressed.
void showSplitView(Gallery& gallery, GameDriver& game, int number) {
    enterCampaignLevel(game, number);
    game.wait(FADE_SECONDS);
    BattleUILayer::_instance->highlightHelp(false);
    selectRobot(game);
    game.wait(FADE_SECONDS);
    gallery.shot(fmt::format("level_{:02}_split", number));
}

const Tour LEVELS("levels", [](Gallery& gallery) { eachLevel(gallery, showMap); });
const Tour BRIEFS("briefs", [](Gallery& gallery) { eachLevel(gallery, showTexts); });
const Tour SPLIT_VIEWS("split_views", [](Gallery& gallery) { eachLevel(gallery, showSplitView); });

} // namespace
} // namespace vq::gallery
