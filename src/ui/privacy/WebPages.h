#pragma once

/// Opens the game's legal pages in the player's browser. The game itself downloads nothing for them.

namespace vq {

void openPrivacyPolicy();
void openTermsOfService();
/// The list of the libraries that the game is built with.
void openSoftwareKitList();

} // namespace vq
