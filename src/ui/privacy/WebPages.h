#pragma once

#include <string>

/// Opens the game's legal pages in the player's browser. The game itself downloads nothing for them.

namespace vq {

/// Opens an address outside the game in the player's browser. Where none takes it, the player is told so and shown
/// the address, to open it elsewhere.
void openOutsideAddress(const std::string& url);

void openPrivacyPolicy();
void openTermsOfService();
/// The list of the libraries that the game is built with.
void openSoftwareKitList();

} // namespace vq
