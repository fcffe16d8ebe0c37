#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace vq {

struct HelpTerm;

/// Fills `view` with a topic's title and the blocks of its page, from the top; the player scrolls a long page.
/// A block that cannot be read or loaded is left out.
void showHelpPage(engine::ScrollView& view, const HelpTerm& topic);

/// Nodes of the pictures of a topic's page, made so that the pictures are decoded, and sent to the graphics driver in
/// the black of the scene's fade, before the page first shows; they stay loaded while the nodes are held.
std::vector<engine::RefPtr<engine::Node>> loadHelpPicturesAhead(const HelpTerm& topic);

} // namespace vq
