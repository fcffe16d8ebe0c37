#pragma once

#include "engine/render/RenderTexture.h"

namespace vq {

inline constexpr int TAG_BLUR_LAYER = 32415;

/// The softened picture of the screen behind a large dialog: drawn at a quarter of its size, blurred, and shown
/// enlarged again. Without the blur shader it is only enlarged. Its host owns it, and has one at most.
class BlurLayer : public engine::RenderTexture {
public:
    static constexpr int Z = 100;

    /// Lays a still picture of `host` over it at once, unless it has one.
    /// `host.removeChildByTag(TAG_BLUR_LAYER)` takes it away.
    static void showOn(engine::Node& host);
    /// Fades a still picture of `subject` in over `host`. A layer that is already there is kept, even a leaving one.
    static void fadeInOn(engine::Node& host, engine::Node& subject);
    /// Fades the host's layer out and removes it.
    static void fadeOutOf(engine::Node& host);

    /// Transparent until the first `refresh`.
    static BlurLayer* create() { return engine::make<BlurLayer>(); }
    bool init();

    /// Takes the picture anew.
    void refresh(engine::Node& subject);

private:
    static BlurLayer* addStill(engine::Node& host, engine::Node& subject);

    engine::RefPtr<engine::RenderTexture> snapshot_;
};

} // namespace vq
