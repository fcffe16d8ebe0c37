#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Widget.h"

#include <functional>

namespace vq {

class BaseModel;
class BaseRobot;

/// Whose program the window shows: a small likeness of the robot, between the same two arrows that mark it on the map.
/// It sits at the left of the title bar, centred on its own position; a destroyed robot's likeness is dimmed. A press
/// on it asks to be shown which robot it is.
class RobotBadge : public engine::Node {
public:
    static constexpr float WIDTH = 96;
    static constexpr float LIKENESS_SIZE = 36;

    bool init();

    /// Null shows nothing.
    void show(const BaseRobot* robot);
    void showDestroyed();
    void onPress(std::function<void()> handler);

    [[nodiscard]] const BaseModel* likeness() const { return likeness_; }

private:
    BaseModel* likeness_ = nullptr;
    engine::Node* arrows_ = nullptr;
    engine::Widget* press_ = nullptr;
};

} // namespace vq
