#pragma once

#include "engine/widget/Panel.h"

#include <array>

namespace engine {
class Text;
}

namespace vq {

enum class TextId : int;

/// A black veil with a row of blinking cells, laid over whatever waits for the level server. Above the cells a parcel
/// comes down inside a turning ring, and below them a line says what is awaited.
class WaitingOverlay : public engine::Panel {
public:
    /// Just inside the edges of a parent of that size; unseen until `startWaiting`.
    static WaitingOverlay* create(engine::Size parentSize) { return engine::make<WaitingOverlay>(parentSize); }
    bool init(engine::Size parentSize);

    void startWaiting(std::uint8_t darkness);
    void stopWaiting();
    /// The line below the cells; `WAITING_FOR_SERVER` until told otherwise.
    void setCaption(TextId text);

private:
    std::array<engine::Node*, 5> waitingCells_{};
    engine::Node* arc_ = nullptr;
    engine::Text* caption_ = nullptr;
    /// The emblem, its arc and the caption: as bright over a light veil as over a dark one.
    std::array<engine::Node*, 3> signs_{};
};

} // namespace vq
