#pragma once

#include "engine/base/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonView;

/// What a mesh file holds (docs/content-formats.md). Lengths are in points; x runs right, y up and z to the viewer.
struct Mesh {
    struct Point {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };

    struct Pose {
        glm::vec3 position{0};
        glm::vec3 rotation{0}; ///< Degrees about each axis.
        float scale = 1;
    };

    struct Key {
        float time = 0;
        Pose pose;
    };

    /// A rigid piece that moves as one.
    struct Part {
        std::vector<Point> points;
        std::vector<std::array<std::uint16_t, 3>> triangles; ///< Counter-clockwise seen from outside.
        std::vector<Key> keys;
        Color3 color;
        float glow = 0; ///< How much of it shines by itself, from 0 to 1.
        bool twoSided = false;

        [[nodiscard]] Pose poseAt(float time) const;
    };

    /// Nothing when the mesh makes no sense, with the reason in `error`.
    static std::optional<Mesh> parse(JsonView root, std::string& error);

    std::string texture; ///< A file beside the mesh.
    glm::vec3 light{0};  ///< The direction towards the light, of length 1.
    float ambient = 0;
    float duration = 0; ///< Of one turn of the animation, in seconds.
    std::vector<Part> parts;
};

} // namespace engine
