#pragma once

/// The name of the current level, as it is shown before its battle.

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace vq {

/// On one line and of a bearable length; empty when the level has none.
std::string currentLevelName();

/// `name`, or a stand-in for an empty one, in large letters that are scaled to fit the screen.
engine::Node* createLevelTitle(std::string_view name, std::string_view font);

} // namespace vq
