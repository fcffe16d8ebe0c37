#pragma once

#include "engine/input/EventPump.h"
#include "host/PlayTimer.h"

namespace engine {
class Application;
}

namespace vq {

/// Runs frames until the game or the player ends it. Game speed follows the frame count, so frames are paced by the
/// clock and not by the monitor.
class MainLoop {
public:
    MainLoop(engine::Application& application, engine::Window& window, PlayTimer playTimer);

    void run();

private:
    void draw();

    engine::Window& window_;
    engine::EventPump events_;
    PlayTimer playTimer_;
};

} // namespace vq
