#pragma once

#include "engine/tilemap/GridPoint.h"

namespace vq {

/// The cells of a captured picture that break apart, both corners included. Columns count from the left and rows
/// from the bottom.
struct ShatterBlock {
    engine::GridPoint first;
    engine::GridPoint last;
    /// Columns and rows of the whole picture.
    engine::GridPoint grid{21, 21};
};

} // namespace vq
