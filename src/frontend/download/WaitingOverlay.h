#pragma once

#include "engine/widget/Panel.h"

#include <array>

namespace vq {

/// A black veil with a row of blinking cells, laid over whatever waits for the level server.
class WaitingOverlay : public engine::Panel {
public:
    /// Just inside the edges of a parent of that size; unseen until `startWaiting`.
    static WaitingOverlay* create(engine::Size parentSize) { return engine::make<WaitingOverlay>(parentSize); }
    bool init(engine::Size parentSize);

    void startWaiting(std::uint8_t darkness);
    void stopWaiting();

private:
    std::array<engine::Node*, 5> waitingCells_{};
};

} // namespace vq
