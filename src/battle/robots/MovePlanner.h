#pragma once

#include "battle/map/Tile.h"
#include "battle/robots/MapPoint.h"
#include "core/chips/ChipVocabulary.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class BaseObject;
class BaseRobot;
class MapManager;

/// Turns a robot's move mode into the next point to walk to, always one tile away. Each mode names a direction; the
/// point is the first of several tries around that direction to which the way is free.
class MovePlanner {
public:
    /// In a waypoint path: start again from the first letter.
    static constexpr char LOOP_MARK = '&';

    explicit MovePlanner(BaseRobot& robot) : robot_(robot) {}

    /// `data` is the path of `WAYPOINT` or the goal of `PATHFINDING`. The mode and data in force change nothing.
    void setMoveMode(MoveMode mode, std::string_view data);
    [[nodiscard]] MoveMode moveMode() const { return moveMode_; }

    /// `NO_POINT` until one is chosen; the robot's own position when it has nowhere to go.
    [[nodiscard]] engine::Vec2 nextMovePoint() const { return nextMovePoint_; }
    /// Chooses a point away from the robots that this one touches; false when it touches none.
    bool avoidCollision();
    /// Chooses a point by the move mode.
    void setNextMovePoint();

private:
    enum class Side { UNDECIDED, LEFT, RIGHT };

    /// Keeps the old point when no try finds a free way. With `clearanceTiles` the way must be free that far out too.
    void pickPoint(float angle, int tries, float clearanceTiles = 0);
    [[nodiscard]] bool isTaken(Tile tile) const;
    void stand();

    void trace();
    void retreat();
    void patrol();
    void sidestep();
    /// The direction across `threat` on the side with room, in radians.
    float getFarSideOffset(engine::Vec2 threat);
    /// How far the robot could walk in that direction, up to its sight radius.
    [[nodiscard]] float roomTowards(engine::Vec2 direction) const;
    void followWaypoints();
    void followRoute();
    void planRoute(Tile goal);

    [[nodiscard]] static MapManager& map();
    [[nodiscard]] static std::optional<engine::Vec2> waypointAt(std::string_view letters, std::size_t index);
    [[nodiscard]] Tile ownTile() const;
    [[nodiscard]] bool canWalkStraightTo(Tile tile) const;
    [[nodiscard]] bool canWalkStraightTo(engine::Vec2 point) const;
    [[nodiscard]] engine::Vec2 tilesAhead(float angle, float tiles) const;
    [[nodiscard]] float bearingTo(engine::Vec2 point) const;
    [[nodiscard]] engine::Vec2 awayFrom(engine::Vec2 point) const;

    BaseRobot& robot_;
    MoveMode moveMode_ = MoveMode::STAND;
    std::string moveData_;
    engine::Vec2 nextMovePoint_ = NO_POINT;

    engine::Vec2 patrolOrigin_ = NO_POINT;
    Side sideChoice_ = Side::UNDECIDED;
    /// Outlasts other modes, so that a robot takes its path up where it left it.
    std::string waypointPath_;
    std::size_t waypointIndex_ = 0;
    std::vector<Tile> pathPoints_;
    std::size_t pathIndex_ = 0;

    std::vector<BaseObject*> touching_; ///< Kept only so that a step allocates nothing.
};

} // namespace vq
