#pragma once

#include "battle/map/Tile.h"
#include "battle/map/TileGrid.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/RobotAlert.h"
#include "core/chips/ChipVocabulary.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vq {

class BaseObject;
class BaseRobot;

/// What a robot knows of the others: whom it sees, which enemy it is after, and where it believes danger to be.
///
/// It points only at robots that are on the map. A robot lies there for some steps after its death, but it has been
/// struck from every list at once (`forget`), and a target is kept for one step only.
class RobotSenses {
public:
    explicit RobotSenses(BaseRobot& robot) : robot_(robot) {}

    /// Runs the alert down and drops the last step's target.
    void beginStep(float dt);
    /// Lists the living robots in range that no wall hides, and chooses a target when there is an enemy among them.
    void checkSight();
    /// Chooses among the enemies last seen, and raises an alert even when there are none.
    void selectTargetEnemy();
    /// A new rule chooses again at once.
    void setTargetType(TargetType type);

    /// Raises an alert; a robot without a target first works out where the hit came from.
    void noticeHit(engine::Vec2 direction, const BaseObject* source);
    /// Takes an alert and passes it on to the team-mates in sight. The id keeps it from going round in circles.
    void setAlert(engine::Vec2 place, int alertId);
    /// Without a target, a place that the robot has reached is of no more interest.
    void forgetReachedPlaces();
    /// `other` has died. When that is this robot itself, it forgets everyone.
    void forget(const BaseRobot& other);

    /// In the order of the last sight check.
    [[nodiscard]] const std::vector<BaseRobot*>& visibleFriends() const { return visibleFriends_; }
    [[nodiscard]] const std::vector<BaseRobot*>& visibleEnemies() const { return visibleEnemies_; }
    /// This step's choice, or null.
    [[nodiscard]] const BaseRobot* target() const { return target_; }
    [[nodiscard]] TargetType targetType() const { return targetType_; }
    /// Where the target was last seen or a hit came from; may be `NO_POINT`.
    [[nodiscard]] engine::Vec2 spottedPos() const { return spottedPos_; }
    /// The best guess at where the enemy is, by the robot's own eyes or by its alert; may be `NO_POINT`.
    [[nodiscard]] engine::Vec2 getLastSpottedPos() const;
    /// The tile under the robot. Every robot asks for every other's in each sight check, so it is kept.
    [[nodiscard]] TileGrid::NumberedTile numberedSightTile(const TileGrid& map) const;

    RobotAlert alert;

private:
    /// `checkSight` up to the target choice; the second also works out the friends' places.
    void checkSightUnplaced();
    void checkSightPlacing();
    [[nodiscard]] const BaseRobot* chooseEnemy() const;
    [[nodiscard]] engine::Vec2 guessShooterPosition(engine::Vec2 direction, const BaseObject* source) const;
    void raiseAlert();
    void findSightTile(const TileGrid& map, engine::Vec2 position) const;

    /// Robots as a set of their places in an order of all robots.
    using PlaceSet = std::array<std::uint64_t, 2>;
    static constexpr int SET_PLACES = 128;
    /// A robot that saw at least this many friends at its last look round works out their places at the next: in a
    /// crowd they spare an alert most of its work, and for fewer the list is quicker.
    static constexpr std::size_t CROWD = 24;
    /// One alert on its way through a team.
    struct Spread {
        /// Counted down for each robot that takes the alert.
        int unreached = 0;
        /// Robots that have taken it, by their places in up to two orders of the robots
        /// (`ObjectManager::robotListing`); others may have too. A crowd's sight lists come from two: those that have
        /// looked round in this step and those that have not yet.
        struct Reached {
            bool used = false;
            unsigned listing = 0;
            PlaceSet places{};
        };
        std::array<Reached, 2> reached;
    };
    /// A robot that has taken an alert, and how far it has got in passing it on: to its friends in the order of
    /// their places, which is that of their list, skipping those in `reached`, or without the set, down the list.
    struct Passing {
        RobotSenses* senses;
        PlaceSet* reached;
        std::size_t next;
    };
    /// False once the whole team has the alert, and no one else need be asked.
    bool takeInSpread(engine::Vec2 place, int alertId, Spread& spread);
    [[nodiscard]] Passing startPassing(Spread& spread);
    /// The next friend that has yet to take the alert, or null when all have been asked.
    [[nodiscard]] BaseRobot* nextMate(Passing& passing, int alertId) const;

    BaseRobot& robot_;
    TargetType targetType_ = TargetType::NEAREST;
    const BaseRobot* target_ = nullptr;
    engine::Vec2 spottedPos_ = NO_POINT;
    std::vector<BaseRobot*> visibleFriends_;
    std::vector<BaseRobot*> visibleEnemies_;
    /// The places of `visibleFriends_` in the order of the robots `friendsListing_`, when `friendsPlaced_`, and which
    /// friend stands at each.
    PlaceSet friendPlaces_{};
    bool friendsPlaced_ = false;
    unsigned friendsListing_ = 0;
    std::array<std::uint8_t, SET_PLACES> friendAt_{};
    // Kept only so that a sight check allocates nothing.
    std::vector<BaseObject*> inRange_;
    std::vector<ObjectManager::PlacedObject> placedInRange_;
    struct TileAt {
        const TileGrid* map = nullptr;
        engine::Vec2 position;
        TileGrid::NumberedTile tile;
    };
    mutable TileAt tileAt_;
};

} // namespace vq
