#pragma once

#include "editor/waypoints/MinimapDialog.h"
#include "editor/waypoints/Route.h"
#include "effects/strips/PathLine.h"
#include "engine/base/Event.h"

namespace vq {

/// Edits a waypoint path: the player taps waypoints in walking order, and lines show which of the ways are free.
class DialogWaypoint : public MinimapDialog {
public:
    /// Letters of `path` that name no visible waypoint are dropped.
    static DialogWaypoint* create(std::string_view path) { return engine::make<DialogWaypoint>(path); }
    bool init(std::string_view path);

    /// Shows the letters; for the listeners of `EVENT_SET_WAYPOINT` it holds the whole path, loop marker included.
    engine::Text* pathLabel = nullptr;

private:
    void addEndChoice();
    void onResetClick();
    void onWaypointClick(char letter) override;
    [[nodiscard]] std::optional<TextId> refusal() const override;
    void sendResult() override;

    void addBlockedLegNote();
    void updateData();
    void updateLegs();
    void updateStartLine();
    [[nodiscard]] bool showsBlockedLeg() const;
    [[nodiscard]] PathLine::Type startLineType(const BaseRobot& robot) const;
    PathLine* addLine(engine::Vec2 from, engine::Vec2 to, PathLine::Type type);

    Route route_;
    engine::Text* guideLabel_ = nullptr;
    /// What a blocked leg means for the robot; shown while the route has one.
    engine::Text* blockedLegNote_ = nullptr;
    std::map<Route::Leg, PathLine*> pathLines_;
    /// From the robot to the first waypoint.
    PathLine* startLine_ = nullptr;
    engine::Connection endChoiceListener_;
};

/// Sent by Done, with a path that is not empty.
inline engine::Event<const DialogWaypoint&> EVENT_SET_WAYPOINT{"EVENT_SET_WAYPOINT"};

} // namespace vq
