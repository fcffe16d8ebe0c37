#pragma once

namespace engine {
class ScrollView;
}

namespace vq {

struct HelpTerm;

/// Fills `view` with a topic's title and the blocks of its page, and lets a long page crawl to its end.
/// A block that cannot be read or loaded is left out.
void showHelpPage(engine::ScrollView& view, const HelpTerm& topic);

} // namespace vq
