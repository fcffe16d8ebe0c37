#pragma once

/// Working the player-level browser as a player does. What waits for the server throws when it waits in vain.

#include "support/GameDriver.h"

#include <stdexcept>

namespace vq {
class PlayerLevelButton;
}

namespace vq::test {

/// Waits, in real time, until a node of type `T` is shown.
template <class T>
T& await(Driver& game) {
    if (!game.waitInRealTime([&] { return game.shown<T>() != nullptr; }))
        throw std::runtime_error("what was waited for has not appeared");
    return *game.shown<T>();
}

/// Waits until no waiting overlay is shown.
void awaitDownload(Driver& game);
/// Goes to the browser and waits for its list, or for the failure to get one.
void openBrowser(GameDriver& game);

PlayerLevelButton& tileOf(Driver& game, std::string_view key);
/// Taps a level on the page on show, and waits for its package if it needs one. The start dialog stays open.
void downloadLevel(Driver& game, std::string_view key);
/// Taps the corner in which the download by code is hidden.
void tapCorner(Driver& game, int times);

} // namespace vq::test
