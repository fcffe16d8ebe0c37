#pragma once

#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "support/Driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace engine {

inline void PrintTo(Color4 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

} // namespace engine

namespace vq::test {

inline constexpr engine::Color4 BLACK{0, 0, 0, 255};
inline constexpr engine::Color4 WHITE{255, 255, 255, 255};
inline constexpr engine::Color4 RED{255, 0, 0, 255};
inline constexpr engine::Color4 GREEN{0, 255, 0, 255};
inline constexpr engine::Color4 BLUE{0, 0, 255, 255};

/// Drivers round differently.
inline bool isNear(engine::Color4 a, engine::Color4 b, int tolerance = 3) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= tolerance;
}

MATCHER_P(IsNear, expected, "") {
    return isNear(arg, expected);
}

inline testing::Matcher<engine::Color4> looksLike(engine::Color4 expected) {
    return IsNear(expected);
}

/// Red and green above, blue and white below.
inline engine::Image quarters(int side) {
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.at(x, y) = y < side / 2 ? (x < side / 2 ? RED : GREEN) : (x < side / 2 ? BLUE : WHITE);
    return image;
}

/// An empty scene, and a folder on the search path for a test's own files.
class DrawingTest : public testing::Test {
protected:
    explicit DrawingTest(engine::Size pixels = {1280, 720}) : driver({.pixels = pixels}) {
        engine::files::addSearchPath(folder.path());
    }

    /// Puts the node's lower left corner at `corner`.
    template <class T>
    T* add(T* node, engine::Vec2 corner = {}, int z = 0) {
        node->setAnchor({});
        node->setPosition(corner);
        driver.scene().addChild(node, z);
        return node;
    }

    static engine::Sprite* spriteOf(engine::Image image) {
        return engine::Sprite::create(engine::Texture::create(std::move(image)));
    }
    static engine::Sprite* square(engine::Color4 color) { return spriteOf(engine::Image(100, 100, color)); }

    /// The colours at the centres of the four quarters of a square, in reading order.
    std::vector<engine::Color4> quartersAt(engine::Vec2 corner, float side) {
        std::vector<engine::Color4> seen;
        for (const engine::Vec2 at : {engine::Vec2{1, 3}, {3, 3}, {1, 1}, {3, 1}})
            seen.push_back(driver.pixelAt(corner + at * (side / 4)));
        return seen;
    }

    int countDrawCalls() {
        driver.screenshot();
        return engine::renderer().drawCallCount();
    }

    TempFolder folder;
    Driver driver;
};

} // namespace vq::test
