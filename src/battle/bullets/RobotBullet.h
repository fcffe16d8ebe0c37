#pragma once

#include "battle/bullets/BaseBullet.h"

namespace vq {

/// What robots fire. The id chooses the picture, and for two ids a habit as well.
class RobotBullet final : public BaseBullet {
public:
    static constexpr int SPINNING_ID = 0;
    static constexpr int EXPLOSIVE_ID = 20;

    [[nodiscard]] static bool exists(int bulletId);

    /// Null for an id that does not exist.
    static RobotBullet* create(int bulletId) { return engine::make<RobotBullet>(bulletId); }
    bool init(int id);

    void update(float dt) override;

    int bulletId = 0;
};

} // namespace vq
