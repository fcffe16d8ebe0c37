#pragma once

#include "effects/strips/TexturedStrip.h"

namespace vq {

/// One leg of a waypoint path on a minimap. It does not fade.
class PathLine : public TexturedStrip {
public:
    enum Type {
        NORMAL,
        BLOCKED, ///< The two waypoints cannot be joined.
        START,   ///< The first leg.
    };

    static PathLine* create(float angle, float length, Type type) {
        return engine::make<PathLine>(angle, length, type);
    }

    bool init(float radians, float points, Type type) {
        type_ = type;
        const char* file = type == BLOCKED ? "effects/path_line_error.png"
                           : type == START ? "effects/path_line_start.png"
                                           : "effects/path_line.png";
        initStrip(radians, points, loadRepeating(file), {.period = 64, .rate = 0.5f});
        return true;
    }

    void setOpacity(std::uint8_t /*opacity*/) override {}

    [[nodiscard]] Type type() const { return type_; }

private:
    Type type_ = NORMAL;
};

} // namespace vq
