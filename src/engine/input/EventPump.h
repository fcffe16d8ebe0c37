#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>

union SDL_Event;

namespace engine {

class Window;

/// Turns the window's events into input. The left mouse button is a finger, and real touches pass through.
class EventPump {
public:
    static constexpr int MOUSE_FINGER = 0;
    /// Real touches take the ids from 1 up to this; the ones above are free for gestures that act as fingers.
    static constexpr int LAST_REAL_FINGER = 10;

    explicit EventPump(const Window& window) : window_(window) {}

    std::function<void()> onClose;
    /// After a termination signal, in place of the window library's quit event.
    std::function<void()> onTerminate;

    /// Takes SIGTERM and SIGINT from the window library, before it starts, so that they can be told from a closed
    /// window. A second signal ends the program at once.
    static void catchTermination();
    std::function<void(bool minimised)> onMinimise;

    /// Delivers every event that is waiting.
    void poll();
    /// Sleeps until there is an event, or for `seconds` at most.
    static void wait(double seconds);

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void deliverMotion();
    void setMinimised(bool minimised);

    const Window& window_;
    Vec2 pointer_;
    bool pointerMoved_ = false;
    bool minimised_ = false;

    struct RealFinger {
        std::int64_t systemId = 0;
        Vec2 position;
        bool down = false;
        bool moved = false;
    };
    RealFinger fingers_[LAST_REAL_FINGER];
};

} // namespace engine
