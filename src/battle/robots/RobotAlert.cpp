/*
 * Keeps a robot's recent danger reports and turns the nearest into its alert place and heading.
 * Taking an alert restarts the timer and reuses the cached nearest report while the robot stands
 * still. Ageing drops old reports and voids that cache, so the next alert searches the list again.
 */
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

    const bool stayed = nearest_.known && nearest_.from == position;
    if (const auto known = std::ranges::find(alertPositions_, place, &Report::place); known != alertPositions_.end()) {
        // A place reported again only has its life renewed; no distance changes, so the cached
        // nearest still holds.
        known->life = REPORT_LIFE;
    } else {
        alertPositions_.push_back({place, REPORT_LIFE});
        // A report at the end takes the lead only when strictly nearer, as in a search of the whole list.
        if (const float distanceSquared = (place - position).lengthSquared();
            stayed && distanceSquared < nearest_.distanceSquared) {
            nearest_.place = place;
            nearest_.distanceSquared = distanceSquared;
        }
    }
    if (!stayed)
        findNearest(position);

    alertPos_ = nearest_.place;
    heading_ = alertPos_ - position;
}

void RobotAlert::findNearest(Vec2 position) {
    const auto distanceSquared = [&](const Report& report) { return (report.place - position).lengthSquared(); };
    // The list is not empty here, because `take` adds or renews a report first.
    const Report& report = *std::ranges::min_element(alertPositions_, {}, distanceSquared);
    nearest_ = {.from = position, .place = report.place, .distanceSquared = distanceSquared(report), .known = true};
}

void RobotAlert::ageReports() {
    for (Report& report : alertPositions_)
        --report.life;
    // A report outlives one ageing, 2 to 1, and goes at the second unless renewed.
    if (std::erase_if(alertPositions_, [](const Report& report) { return report.life <= 0; }) > 0)
        nearest_.known = false;
}

} // namespace vq
