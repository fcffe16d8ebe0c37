/*
 * Holds colours as bytes or as floats, and widens bytes to floats through the `of` functions,
 * where 255 becomes exactly 1. The way back runs through `toChannel`, which expects a value
 * already scaled to 255.
 */
#pragma once

/// Colours with straight (not premultiplied) channels.

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color4 of(Color3 color, std::uint8_t alpha = 255) { return {color.r, color.g, color.b, alpha}; }
    [[nodiscard]] constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// Channels from 0 to 1.
struct ColorF {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr ColorF of(Color3 color, float alpha = 1) {
        return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, alpha};
    }
    static constexpr ColorF of(Color4 color) { return of(color.rgb(), color.a / 255.0f); }
    constexpr bool operator==(const ColorF&) const = default;
};

/// `value` rounded and held within 0 to 255.
constexpr std::uint8_t toChannel(float value) {
    return value >= 255 ? 255 : value > 0 ? static_cast<std::uint8_t>(value + 0.5f) : 0;
}

/// The product of two channels, 255 counting as 1.
constexpr std::uint8_t multiplyChannels(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

namespace colors {
inline constexpr Color3 WHITE{255, 255, 255};
inline constexpr Color3 BLACK{0, 0, 0};
inline constexpr Color3 GRAY{166, 166, 166};
inline constexpr Color3 RED{255, 0, 0};
inline constexpr Color3 GREEN{0, 255, 0};
inline constexpr Color3 YELLOW{255, 255, 0};
} // namespace colors

} // namespace engine
