#pragma once

namespace engine {

/// Bits of each channel and buffer of the drawing surface.
struct SurfaceAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

/// What a host calls on a game. The host owns it, and destroys it after the scenes.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the window exists.
    [[nodiscard]] virtual SurfaceAttributes surfaceAttributes() const { return {}; }
    /// Called once the window exists and the frame driver knows its size; starts the first scene.
    virtual bool launch() = 0;
    virtual void enterBackground() {}
    virtual void enterForeground() {}
    /// The player asks to end the program, as by closing the window. The game ends it, by `FrameDriver::quit`, when
    /// it will.
    virtual void close() = 0;
    /// The system asks the program to end now, as at shutdown: the game ends it, by `FrameDriver::quit`, without
    /// waiting for the player.
    virtual void terminate() = 0;
};

} // namespace engine
