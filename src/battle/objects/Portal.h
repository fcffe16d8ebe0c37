#pragma once

#include "battle/objects/BaseBuilding.h"

namespace engine {
class Label;
}

namespace vq {

/// Brings robots of its team into the battle on a timed sequence, and counts down the seconds to the next, from
/// before the battle starts.
/// Its clock stands still while the battle has no room for another robot.
class Portal : public BaseBuilding {
public:
    static Portal* create(int team) { return engine::make<Portal>(team); }
    bool init(int owner);

    /// `text` is a comma-separated list of triples: seconds to wait, robot type, robot index. An item that is no number
    /// is skipped, as are an incomplete last triple and, when its time comes, an unknown robot.
    void setSequence(std::string_view text);
    void doActions(float dt) override;

    /// The direction in which new robots face.
    engine::Vec2 spawnVector;
    bool loopSequence = false;
    engine::Label* countdownLabel = nullptr;

private:
    struct Spawn {
        float delay = 0;
        int configId = 0;
        int robotIndex = 0;
    };

    [[nodiscard]] std::string animationName(std::string_view phase) const;
    [[nodiscard]] float secondsLeft() const { return spawnSequence_[entryIndex_].delay - spawnTimer_; }
    void spawnRobot(const Spawn& spawn);
    void advanceSequence();
    void announceSpawn();
    void showCountdown(int seconds);

    std::vector<Spawn> spawnSequence_;
    std::size_t entryIndex_ = 0;
    float spawnTimer_ = 0;
    bool sequenceDone_ = false;
    bool bornPlayed_ = false;
};

} // namespace vq
