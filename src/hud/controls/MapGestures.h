#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>

namespace vq {

/// Turns the touches that no widget took into moves of the battle's camera: one finger drags the map and lets it glide
/// on, two pinch. It hears nothing during the mission brief.
class MapGestures : public engine::Node {
public:
    /// `afterCover` tells that something covered the point a moment before the press, so that the tap may have been
    /// meant for that (`InputDispatcher::wasCoveredLately`).
    using TapHandler = std::function<void(engine::Vec2 screenPoint, bool afterCover)>;

    static MapGestures* create(TapHandler onTap) { return engine::make<MapGestures>(std::move(onTap)); }
    bool init(TapHandler onTap);

private:
    using Touches = std::span<const engine::Touch>;

    struct Pinch {
        std::array<engine::Touch, 2> fingers;
        float startDistance = 0;
        float startScale = 0;

        [[nodiscard]] float distance() const { return fingers[0].position.distance(fingers[1].position); }
    };

    void onTouchesBegan(Touches touches);
    void onTouchesMoved(Touches touches);
    void onTouchesEnded(Touches touches);
    void onTouchesCancelled(Touches touches);
    void beginPinch(Touches touches);
    void continuePinch(Touches touches);

    TapHandler onTap_;
    std::optional<Pinch> pinch_;
    engine::Vec2 lastPanDelta_; ///< Zero unless the touch under way has panned.
    bool tapPending_ = false;
    bool tapAfterCover_ = false;
};

} // namespace vq
