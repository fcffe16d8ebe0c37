/*
 * Steers the player-level browser by taps, and waits by the wall clock wherever the server has to
 * answer.
 */
#include "support/PlayerLevelTouches.h"

#include "engine/scene/FrameDriver.h"
#include "frontend/download/WaitingOverlay.h"
#include "frontend/players/LevelPages.h"
#include "frontend/players/PlayerLevelButton.h"
#include "support/Campaign.h"

namespace vq::test {

void awaitDownload(Driver& game) {
    // Returns at once if no overlay is up, so whatever starts the download must have shown it by
    // then.
    if (!game.waitInRealTime([&] { return !game.shown<WaitingOverlay>(); }))
        throw std::runtime_error("the download does not end");
}

void openBrowser(GameDriver& game) {
    goTo(game, SCENE_PLAYER_LEVELS);
    awaitDownload(game);
}

PlayerLevelButton& tileOf(Driver& game, std::string_view key) {
    const LevelPages* pages = game.shown<LevelPages>();
    // A browser page that is not shown and a key that is not on it end in the same exception.
    PlayerLevelButton* tile = pages ? pages->button(key) : nullptr;
    if (!tile)
        throw std::runtime_error("the browser has no level " + std::string(key));
    return *tile;
}

void downloadLevel(Driver& game, std::string_view key) {
    game.tap(tileOf(game, key));
    awaitDownload(game);
}

void tapCorner(Driver& game, int times) {
    for (int tap = 0; tap < times; ++tap)
        game.tap(engine::Vec2{engine::visibleSize().width - 30, 30});
}

} // namespace vq::test
