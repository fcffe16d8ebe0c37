#pragma once

/// What the desktop around the program offers.

#include <string>
#include <string_view>

namespace engine::desktop {

/// The application's folder in the user's XDG data folder, which may not exist yet; empty when neither XDG_DATA_HOME
/// nor HOME names an absolute folder.
std::string dataFolder(const std::string& application);

/// The user's first locale as language and country, such as "zh_TW" or "en"; empty when unknown.
std::string locale();

/// Hands the address to the user's browser or file manager; false when nothing on the desktop could take it.
bool open(const std::string& url);

/// The `file:` address of an absolute path.
std::string fileUrl(std::string_view path);

} // namespace engine::desktop
