#pragma once

/// How the live view shows what did not count in the latest run.

#include "engine/scene/Node.h"

namespace vq {

inline constexpr engine::Color3 DIM_COLOR{128, 128, 128};
inline constexpr std::uint8_t DIM_OPACITY = 192;

inline void setDimmed(engine::Node& node, bool dimmed) {
    node.setColor(dimmed ? DIM_COLOR : engine::colors::WHITE);
    node.setOpacity(dimmed ? DIM_OPACITY : 255);
}

} // namespace vq
