#include "battle/robots/RobotAlert.h"

using namespace engine;

namespace vq {

namespace {

constexpr float SHORTEST_ALERT = 0.1f;
constexpr int REPORT_LIFE = 2;

} // namespace

void RobotAlert::setAlertTime(int seconds) {
    alertTime_ = seconds > 0 ? static_cast<float>(seconds) : SHORTEST_ALERT;
}

void RobotAlert::take(Vec2 place, int alertId, Vec2 position) {
    lastAlertId_ = alertId;
    alertTimer_ = alertTime_;

    if (const auto known = std::ranges::find(alertPositions_, place, &Report::place); known != alertPositions_.end())
        known->life = REPORT_LIFE;
    else
        alertPositions_.push_back({place, REPORT_LIFE});

    const auto distanceSquared = [&](const Report& report) { return (report.place - position).lengthSquared(); };
    alertPos_ = std::ranges::min_element(alertPositions_, {}, distanceSquared)->place;
    heading_ = alertPos_ - position;
}

void RobotAlert::ageReports() {
    for (Report& report : alertPositions_)
        --report.life;
    std::erase_if(alertPositions_, [](const Report& report) { return report.life <= 0; });
}

} // namespace vq
