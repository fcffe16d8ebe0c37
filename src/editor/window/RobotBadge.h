#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Text.h"
#include "engine/widget/Widget.h"

#include <functional>

namespace vq {

class BaseModel;
class BaseRobot;

/// Whose program the window shows: a small likeness of the robot, between the same two arrows that mark it on the map,
/// and the name of its kind beside them, as the level's texts call it. It sits at the left of the title bar, centred
/// on its own position; a destroyed robot's likeness is dimmed. A press on it asks to be shown which robot it is.
class RobotBadge : public engine::Node {
public:
    static constexpr float WIDTH = 96;
    static constexpr float LIKENESS_SIZE = 36;

    bool init();

    /// What the name of every kind takes beside the badge, in the current language.
    [[nodiscard]] static float nameRoom();
    /// The name shows only where the title bar leaves it room.
    void showName(bool shown);

    /// Null shows nothing.
    void show(const BaseRobot* robot);
    void showDestroyed();
    void onPress(std::function<void()> handler);

    [[nodiscard]] const BaseModel* likeness() const { return likeness_; }

private:
    BaseModel* likeness_ = nullptr;
    engine::Node* arrows_ = nullptr;
    engine::Widget* press_ = nullptr;
    engine::Text* name_ = nullptr;
};

} // namespace vq
