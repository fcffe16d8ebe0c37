#pragma once

#include "core/text/TextId.h"
#include "engine/scene/Node.h"

#include <functional>

namespace vq {

/// Lets the player leave a scripted scene by holding a finger down, and can say so. The scene adds it at its origin,
/// at the z that the hint is to have, and asks `advance` in every update.
class HoldToSkip : public engine::Node {
public:
    static constexpr float HOLD_SECONDS = 1;

    static HoldToSkip* create() { return engine::make<HoldToSkip>(); }
    bool init();

    /// Called whenever a touch is released; may stay empty.
    std::function<void()> onRelease;

    /// Lets time pass; true once a finger has been down for more than `HOLD_SECONDS`. A finger that is already down
    /// when the scene opens counts from then, and every release starts the count again.
    [[nodiscard]] bool advance(float dt);
    /// Blinks the text three times at the top of the screen. The first call chooses the text.
    void showHint(TextId text);

private:
    engine::Node* hint_ = nullptr;
    float holdTime_ = 0;
};

} // namespace vq
