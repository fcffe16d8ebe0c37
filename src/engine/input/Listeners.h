#pragma once

/// What a node can hear of the player. Positions are in world points. Any callback may be left empty.

#include "engine/base/Geometry.h"

#include <functional>
#include <span>
#include <string_view>

namespace engine {

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 previous;
    Vec2 start;

    [[nodiscard]] Vec2 delta() const { return position - previous; }
};

enum class Key { NONE = 0, BACK = 6, BACKSPACE, ENTER, W, A, S, D };

enum class MouseButton { LEFT, RIGHT, MIDDLE };

/// Hears touches one by one, front-most node first. Returning true from `began` claims the rest of that touch.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// Whether a claimed touch is hidden from every listener behind.
    bool swallows = false;
};

/// Hears, all at once, the touches of an event that nobody swallowed.
struct MultiTouchListener {
    std::function<void(std::span<const Touch>)> began;
    std::function<void(std::span<const Touch>)> moved;
    std::function<void(std::span<const Touch>)> ended;
    std::function<void(std::span<const Touch>)> cancelled;
};

struct KeyListener {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
    /// Typed text, in UTF-8.
    std::function<void(std::string_view)> typed;
};

struct MouseListener {
    std::function<void(Vec2, MouseButton)> pressed;
    std::function<void(Vec2, MouseButton)> released;
    std::function<void(Vec2)> moved;
    /// Positive notches turn away from the player. Returning true hides the turn from the nodes behind.
    std::function<bool(Vec2, float notches)> wheel;
};

/// A node's listeners. They are heard while it is in the running scene, visible or not, and go with it.
struct Listeners {
    TouchListener touch;
    MultiTouchListener touches;
    KeyListener keys;
    MouseListener mouse;
};

} // namespace engine
