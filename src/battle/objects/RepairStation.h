#pragma once

#include "battle/objects/BaseBuilding.h"
#include "engine/audio/Channel.h"

namespace vq {

class BaseRobot;
class Electricity;

/// Restores the durability of its team's robots within its range, and joins each to itself by a beam meanwhile.
class RepairStation : public BaseBuilding {
public:
    static RepairStation* create(int team) { return engine::make<RepairStation>(team); }
    ~RepairStation() override;
    bool init(int owner);

    void setRange(float tiles);
    void setPosition(engine::Vec2 position) override;
    void update(float dt) override;
    void doActions(float dt) override;

    /// Durability per second, for each robot.
    float repairRate = 0;

private:
    struct Beam {
        Electricity* strip = nullptr;
        bool inUse = false;
    };

    [[nodiscard]] float rangeInPoints() const;
    void aimBeam(const BaseRobot& robot);
    void dropUnusedBeams();
    void updateSound(float dt);
    void stopSound();

    float repairRange_ = 0; ///< In tiles.
    engine::Sprite* rangeCircle_ = nullptr;
    /// Found by `update`, among other objects, and good only for the same step's `doActions`.
    std::vector<BaseObject*> robotsInRange_;
    std::map<int, Beam> beams_; ///< By the robot's object id.
    engine::Channel workSound_;
    float soundTimer_ = 0;
};

} // namespace vq
