#pragma once

namespace vq {

/// What the assistant, and with it each of its cells, is doing.
enum AssistantState : int {
    ALS_NONE = 0,
    ALS_LIGHT_UP = 1,  ///< Then talks.
    ALS_DIM = 2,       ///< Then wanders.
    ALS_GATHER = 3,    ///< Flies home, and then takes the queued state.
    ALS_TALK = 4,      ///< A face and a line; then dims.
    ALS_WANDER = 5,    ///< Loose cells all over the screen.
    ALS_SHOW_FACE = 6, ///< A face without a line.
    ALS_FADE_OUT = 7,
};

} // namespace vq
