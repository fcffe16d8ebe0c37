#pragma once

#include "engine/base/Event.h"

namespace vq {

/// What became of one chip in one run of a robot's program. Chips that the run did not reach report nothing.
struct ChipResultEvent {
    static constexpr int PASSED = 0;
    static constexpr int FAILED = 1;

    int robotId = 0; ///< The robot's `objectId`.
    int uid = 0;     ///< The chip's number in its program document.
    int result = PASSED;
};

/// Sent in the middle of the run, for every robot, whether or not the editor is open.
inline engine::Event<const ChipResultEvent&> EVENT_CHIP_RESULT{"EVENT_CHIP_RESULT"};

} // namespace vq
