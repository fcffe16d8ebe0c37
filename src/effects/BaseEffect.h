#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace vq {

/// Plays the numbered pictures "effects/NAME/NAME_01.png", "..._02.png" and so on, up to the first gap.
class BaseEffect : public engine::Node {
public:
    static constexpr int FOR_EVER = -1;
    /// Plays once and then removes the effect.
    static constexpr int ONCE_AND_GO = 0;

    static BaseEffect* create() { return engine::make<BaseEffect>(); }
    bool init();

    /// A positive number of `loops` leaves the last frame on show. Does nothing when there is no first frame.
    void playEffect(std::string_view name, float secondsPerFrame, int loops);
    void destroy() { removeFromParent(); }
    void setOpacity(std::uint8_t opacity) override;

    engine::Sprite* frameSprite = nullptr;
};

} // namespace vq
