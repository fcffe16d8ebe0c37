#pragma once

/// Finding out where in the game one is, and getting out of there, by what can be seen and touched.

#include "support/GameDriver.h"

#include <string>

namespace vq::test {

/// The dialog or popup in front; null when none is open.
const engine::Node* frontDialog(const Driver& game);
/// The class of that dialog, or else of the screen.
std::string placeName(const Driver& game);
bool isWithin(const engine::Node& node, const engine::Node& ancestor);

/// Closes dialogs, skips movies and takes back buttons until the title is shown, and then proves that the title still
/// answers. Throws, naming the place, when that leads nowhere or a closed dialog has left something behind.
void returnToTitle(GameDriver& game);

} // namespace vq::test
