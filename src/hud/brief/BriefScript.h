#pragma once

#include "engine/input/InputDispatcher.h"

#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// One step of a mission brief or of the ending's subtitles. Times are in seconds.
struct BriefNode {
    enum class Type { WAIT, CAMERA, TEXT };

    /// A caption cannot be tapped away before this, and its clock stands still from then on: the second press of a
    /// double press that took the caption before away is not for it.
    static constexpr float SETTLE_SECONDS = static_cast<float>(engine::InputDispatcher::HOLD_SECONDS);
    /// The longest that a step may last, whatever its file says, so that no pause or camera move holds the screen.
    static constexpr float LONGEST_SECONDS = 10;

    Type type = Type::WAIT;
    float x = 0; ///< A brief's tile; a share of the picture in the ending.
    float y = 0;
    float scale = 1; ///< The map's zoom; below 0 shows the whole map.
    float duration = 1;
    std::string text; ///< Rich-text markup.
    int emoji = 1;

    float elapsed = 0;
    bool started = false;

    /// Lets time pass for a started step; true when the step is over.
    [[nodiscard]] bool advance(float dt);
    /// Makes the next `advance` the last, unless the step has only just begun.
    void dismiss();
};

/// Reads a JSON array of steps. A missing or damaged file gives none, a mistyped member its default, and a duration
/// out of bounds the nearest bound.
std::vector<BriefNode> loadBriefScript(std::string_view file, float defaultDuration = 1);

} // namespace vq
