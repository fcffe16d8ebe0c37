#pragma once

#include "battle/robots/MapPoint.h"

#include <vector>

namespace vq {

/// One robot's memory of danger: whether it is alert, for how much longer, and where it was last told to look.
class RobotAlert {
public:
    static constexpr int DEFAULT_SECONDS = 3;

    [[nodiscard]] bool isRunning() const { return alertTimer_ > 0; }
    /// Seconds left; 0 or less when no alert runs.
    [[nodiscard]] float alertTimer() const { return alertTimer_; }
    /// Of the places reported in this step and the last, the nearest; `NO_POINT` once reached or forgotten.
    [[nodiscard]] engine::Vec2 alertPos() const { return alertPos_; }
    /// The way to go on when that place has been reached, in radians.
    [[nodiscard]] float alertAngle() const { return heading_.angle(); }
    [[nodiscard]] int lastAlertId() const { return lastAlertId_; }

    /// How long alerts taken from now on last. 0 or less makes them very short.
    void setAlertTime(int seconds);
    void setHeading(engine::Vec2 heading) { heading_ = heading; }
    void forgetPlace() { alertPos_ = NO_POINT; }

    /// Starts or renews the alert of a robot that stands at `position`.
    void take(engine::Vec2 place, int alertId, engine::Vec2 position);
    void countDown(float dt) { alertTimer_ -= dt; }
    /// Once a step: lets the older reports go.
    void ageReports();

private:
    struct Report {
        engine::Vec2 place;
        int life = 0; ///< In steps.
    };

    /// The first of the reports nearest to `from`: a team-mate passes on a robot's nearest place as soon as it has
    /// taken it, and a crowd does so thousands of times a step. It holds while no report goes and the robot stays.
    struct Nearest {
        engine::Vec2 from = NO_POINT;
        engine::Vec2 place = NO_POINT;
        float distanceSquared = 0;
        bool known = false;
    };

    void findNearest(engine::Vec2 position);

    float alertTime_ = DEFAULT_SECONDS;
    float alertTimer_ = 0;
    int lastAlertId_ = 0;
    engine::Vec2 alertPos_ = NO_POINT;
    /// A vector, not an angle: a crowd renews it thousands of times a step and seldom reads it.
    engine::Vec2 heading_;
    std::vector<Report> alertPositions_;
    Nearest nearest_;
};

} // namespace vq
