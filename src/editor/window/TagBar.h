#pragma once

#include "core/data/RobotIdentity.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>

namespace engine {
class Label;
}

namespace vq {

class PCButton;

/// The numbered tabs that switch between a robot's programs. They hang to the lower left of the node's position.
class TagBar : public engine::Node {
public:
    bool init();

    void onTagClick(const std::function<void(int tag)>& handler);
    /// Shares out at most `room` points among the tags that the game's mode offers.
    void fit(float room);
    /// The least room in which the tags keep a width that reads and takes a press.
    [[nodiscard]] static float leastRoom();
    void highlightCurrentTag(int tag);

private:
    /// How many the game's mode offers.
    static int count();
    static PCButton* createButton(int tag);
    void fitHighlight();

    std::array<PCButton*, AI_TAG_COUNT> buttons_{};
    engine::RefPtr<engine::Node> highlight_;
    engine::Label* highlightNumber_ = nullptr;
};

} // namespace vq
