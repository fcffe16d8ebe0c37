#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class ProgressBar;
class Sprite;
} // namespace engine

namespace vq {

/// What is shown around a robot: its durability bar, alert mark, sight circle and selection arrows. The circle lies on
/// the map's floor and the arrows above everything on the map, where no neighbour covers them; the rest are children of
/// the robot. The arrows keep at least their own size on the screen however far the map is zoomed out.
class RobotMarks {
public:
    explicit RobotMarks(engine::Node& robot);
    RobotMarks(const RobotMarks&) = delete;
    RobotMarks& operator=(const RobotMarks&) = delete;
    ~RobotMarks();

    /// Adds the bar and the alert mark.
    void build(int team);
    /// Places the marks around a model of that size.
    void fitAround(engine::Size modelSize);
    void addSightCircle(int team, float radius);
    /// Brings the sight circle to where the robot is.
    void follow();

    void setHpPercent(float percent);
    /// Comes with a sound. Neither of the two does anything twice in a row.
    void showAlertMark();
    void hideAlertMark();
    void setSelected(bool selected);
    /// Takes away all that a wreck does not show.
    void showDeath();

    [[nodiscard]] const engine::ProgressBar* hpBar() const { return hpBar_; }
    [[nodiscard]] const engine::Sprite* sightCircle() const { return sightCircle_; }
    [[nodiscard]] bool isAlertMarkShown() const { return alertMarkShown_; }
    /// The pair of arrows while the robot is chosen, else null.
    [[nodiscard]] const engine::Node* selectionArrows() const { return selection_; }

private:
    /// `side` is -1 for the left and 1 for the right.
    void addSelectionArrow(float side);
    void removeSelection();
    /// Sizes and places the arrows for the map's zoom.
    void fitSelection();
    void seeThroughOverRobots(float scale, float reach);
    void removeSightCircle();

    engine::Node& robot_;
    engine::Size modelSize_;
    engine::ProgressBar* hpBar_ = nullptr;
    engine::Sprite* hpBarBack_ = nullptr;
    engine::Sprite* alertMark_ = nullptr;
    bool alertMarkShown_ = false;
    engine::RefPtr<engine::Sprite> sightCircle_;
    engine::RefPtr<engine::Node> selection_;
};

} // namespace vq
