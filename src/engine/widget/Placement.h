#pragma once

#include <optional>

namespace engine {

/// A length that depends on the parent's: a fraction of it, plus points.
struct Length {
    float fraction = 0;
    float points = 0;

    [[nodiscard]] constexpr float within(float parentLength) const { return fraction * parentLength + points; }
};

/// What the layout pass takes from the parent's size. A missing value leaves the widget's own alone.
struct Placement {
    std::optional<Length> x;
    std::optional<Length> y;
    std::optional<Length> width;
    std::optional<Length> height;
};

} // namespace engine
