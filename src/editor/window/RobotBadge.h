#pragma once

#include "engine/scene/Node.h"
#include "engine/widget/Text.h"
#include "engine/widget/Widget.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace vq {

class BaseModel;
class BaseRobot;

/// Whose program the window shows: a small likeness of the robot and the name of its kind beside it, as the level's
/// texts call it, with its number among the robots of that kind on its team where there are more than one. It sits at
/// the left of the title bar, centred on its own position; a destroyed robot's likeness is dimmed. A press on it asks
/// to be shown which robot it is. It has no arrows beside it, which players took for buttons to the robot before and
/// after.
class RobotBadge : public engine::Node {
public:
    static constexpr float WIDTH = 56;

    bool init();

    /// The least part of its size at which a name is still shown.
    static constexpr float LEAST_NAME_SCALE = 0.8f;

    /// What the name of every robot takes beside the badge, in the current language.
    [[nodiscard]] static float nameRoom();
    /// The name shows in the room that the title bar leaves it, made smaller to fit; none at 0.
    void showName(float room);

    /// Null shows nothing.
    void show(const BaseRobot* robot);
    void showDestroyed();
    void onPress(std::function<void()> handler);

    [[nodiscard]] const BaseModel* likeness() const { return likeness_; }

private:
    /// Known from the first robot shown on, so that no name changes when a robot has gone.
    const std::string& nameOf(const BaseRobot& robot);
    void fitName();

    std::map<std::pair<int, int>, std::string> names_;
    BaseModel* likeness_ = nullptr;
    engine::Widget* press_ = nullptr;
    engine::Text* name_ = nullptr;
    float nameRoom_ = 0;
};

} // namespace vq
