#pragma once

#include "engine/scene/Node.h"

#include <array>

namespace vq {

/// The accident of the opening movie: red and green flashes over the whole picture, then a blackout that lifts.
class GlitchFlashes : public engine::Node {
public:
    enum Overlay { RED, GREEN, BLACK, OFF };

    static GlitchFlashes* create() { return engine::make<GlitchFlashes>(); }
    bool init();

    /// Plays once.
    void start();

private:
    void showOnly(Overlay overlay);

    std::array<engine::Node*, OFF> overlays_{};
};

} // namespace vq
