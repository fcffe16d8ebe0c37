#pragma once

#include <optional>

#include "battle/map/Tile.h"
#include "effects/ScreenShake.h"
#include "engine/base/Geometry.h"

namespace vq {

class BaseObject;
class BaseRobot;
class BattleBackground;
class MapManager;

/// The view of a battle. It pans and zooms the node that holds the map, keeps the map on the screen and has the
/// backdrop follow. The battle driver owns it and everything it refers to. Lengths are in points.
class BattleCamera {
public:
    static constexpr float MAX_SCALE = 2;

    /// Starts with the whole map in view.
    BattleCamera(engine::Node& mapContainer, const MapManager& map, BattleBackground& background);

    /// One step: glides, clamps and places the map.
    void updateViewport();
    /// The step while scripted moves own the map: only the backdrop follows.
    void followScript();

    /// Holds `scale` between `fitScale` and `MAX_SCALE`; the fit wins.
    void setViewScale(float scale);
    /// Zooms about the middle of the view.
    void zoomView(float delta);
    void setDefaultCamera();
    /// Where the map's lower left corner lies on the screen, and its zoom.
    struct View {
        engine::Vec2 position;
        float scale = 1;
    };

    /// Glides until `tile` is in the middle of the screen; a negative `scale` shows the whole map instead.
    void moveCamera(engine::Vec2 tile, float scale, float seconds);
    /// The same view, but shown whole within `frame`, a part of the screen, and so smaller where the frame is.
    void moveCamera(engine::Vec2 tile, float scale, float seconds, const engine::Rect& frame);
    /// The view that `moveCamera` glides to.
    [[nodiscard]] View scriptedView(engine::Vec2 tile, float scale, const engine::Rect& frame) const;
    /// Hands the view back to the player as the scripted moves have left it, on the whole screen again.
    void keepScriptedView();

    /// The part of the screen that the controls leave to the map outside the split view. At the least zoom the map's
    /// floor, with all that stands on it as it stands now, then lies whole within it: the map stands in the middle of
    /// the screen, moved only as far as that takes, and smaller only where the floor would not fit.
    void setClearFrame(const engine::Rect& frame);

    /// The split view: the map keeps to the right half of the screen, beside the editor.
    void setIsDebugMode(bool on);
    /// The part of the screen that the map has to itself in the split view, which shows all of the map there at the
    /// least zoom. The right half unless told otherwise.
    void setSplitFrame(engine::Rect frame);
    [[nodiscard]] bool isDebugMode() const { return splitView_; }
    /// The zoom asked for. The split view shows the map smaller than this.
    [[nodiscard]] float viewScale() const { return viewScale_; }
    /// The zoom at which the whole map fits the screen, and its floor the clear frame.
    [[nodiscard]] float fitScale() const { return fitScale_; }
    [[nodiscard]] engine::Node& mapContainer() const { return container_; }

    /// The robot that a press at a screen point is meant for, or null: the one whose body it lands on, none where it
    /// lands on anything else that stands on the map, and on the floor the nearest robot that it lands close to, within
    /// two tiles.
    [[nodiscard]] BaseRobot* getRobotByScreenPos(engine::Vec2 screen) const;
    /// What stands on the map where a press at a screen point lands, the front one first: a robot's body and bar, or
    /// the middle of a wall's or a building's picture. Null on the floor.
    [[nodiscard]] BaseObject* getObjectByScreenPos(engine::Vec2 screen) const;
    /// These two allow for the pan but not for the zoom.
    [[nodiscard]] engine::Vec2 mapPosToScreenPos(engine::Vec2 point) const;
    [[nodiscard]] bool isInViewport(const BaseObject* object, float margin) const;

    /// Puts the one bobbing arrow above `object`, never smaller on the screen than at full size, whatever the zoom.
    void showRobotIndicator(const BaseObject* object);
    void hideRobotIndicator();

    void shakeScreen(float strength, float seconds) { shake_.start(strength, seconds); }
    void updateScreenShaking(float dt);

    /// Where the player has dragged the map's lower left corner.
    engine::Vec2 panOffset;
    /// Added to `panOffset` in every step, and dies away.
    engine::Vec2 panVelocity;

private:
    void glide();
    void placeMap(engine::Vec2 position);
    void fitRobotIndicator();
    /// The indicator's scale in the map, at which it is never smaller on the screen than its picture.
    [[nodiscard]] float indicatorScale() const;
    /// Where the map may lie: the split frame or the whole screen.
    [[nodiscard]] engine::Rect viewFrame() const;
    /// Where the map's lower left corner lies at this zoom while the map is no larger than the screen; none in the
    /// split view or without a clear frame, where the map stands in the middle of its frame.
    [[nodiscard]] std::optional<engine::Vec2> homeAt(float scale) const;

    engine::Node& container_;
    const MapManager& map_;
    BattleBackground& background_;
    engine::Node* robotIndicator_ = nullptr;
    /// Where the indicator's tip stands, less its gap, and the way out from the robot that it comes from.
    engine::Vec2 indicatorFoot_;
    engine::Vec2 indicatorWay_{0, 1};
    ScreenShake shake_;
    /// The box on the map of the floor and of all that stands on it, which the clear frame holds whole.
    engine::Rect field_;
    float fitScale_;
    float viewScale_ = 1;
    bool splitView_ = false;
    engine::Rect splitFrame_;
    std::optional<engine::Rect> clearFrame_;
    /// What the last scripted move asked for, on the whole screen.
    std::optional<View> askedView_;
};

} // namespace vq
