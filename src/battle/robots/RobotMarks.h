#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <array>
#include <vector>

namespace engine {
class Node;
class ProgressBar;
class Sprite;
} // namespace engine

namespace vq {

/// What is shown around a robot: its durability bar, alert mark, sight circle and selection arrows. The circle and the
/// arrows lie on the map's floor, under every robot, so that the arrows hide none; the rest are children of the robot.
/// The arrows keep at least their own size on the screen however far the map is zoomed out, and frame the robot from
/// its sides, or from above and below where neighbours stand beside it; one that would meet a neighbour while the
/// other meets nothing is left out.
class RobotMarks {
public:
    explicit RobotMarks(engine::Node& robot);
    RobotMarks(const RobotMarks&) = delete;
    RobotMarks& operator=(const RobotMarks&) = delete;
    ~RobotMarks();

    /// Adds the bar and the alert mark.
    void build(int team);
    /// Places the marks around a model of that size whose feet stand `footDepth` below the robot's position.
    void fitAround(engine::Size modelSize, float footDepth);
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
    /// The way out from the robot from which a pointer at it, `pointer` across and long from the robot's edge on its
    /// parent, meets the fewest neighbours: of those that meet hardly more than the best, the way of an arrow that
    /// shows, or else the first of up, down, left and right; up while it is not chosen.
    [[nodiscard]] engine::Vec2 clearWay(engine::Size pointer) const;
    /// What the robot shows of itself, its body and its bar, in its own space.
    [[nodiscard]] engine::Rect extent() const;

private:
    /// Where the pair of arrows stands about the robot.
    enum class Framing { BESIDE, ABOVE_AND_BELOW };
    struct ArrowPlace {
        engine::Vec2 position;
        float rotation = 0;
    };

    /// `side` is -1 for the left and 1 for the right.
    void addSelectionArrow(float side);
    void removeSelection();
    /// Sizes and places the arrows for the map's zoom and the robots around.
    void fitSelection();
    /// The left arrow's place and the right one's, in the pair's space.
    [[nodiscard]] std::array<ArrowPlace, 2> arrowPlaces(Framing framing, float scale) const;
    /// How much of the arrow of that side (-1 the left, 1 the right) would meet those marks there, on the pair's
    /// parent.
    [[nodiscard]] float areaOverMarks(const ArrowPlace& place, float side,
                                      const std::vector<engine::Rect>& marks) const;
    /// What the arrows should leave in sight, on the pair's parent: the other robots, the buildings and the waypoints.
    [[nodiscard]] std::vector<engine::Rect> marksAround() const;
    void removeSightCircle();

    engine::Node& robot_;
    engine::Size modelSize_;
    float footDepth_ = 0;
    Framing framing_ = Framing::BESIDE;
    engine::ProgressBar* hpBar_ = nullptr;
    engine::Sprite* hpBarBack_ = nullptr;
    engine::Sprite* alertMark_ = nullptr;
    bool alertMarkShown_ = false;
    engine::RefPtr<engine::Sprite> sightCircle_;
    engine::RefPtr<engine::Node> selection_;
};

} // namespace vq
