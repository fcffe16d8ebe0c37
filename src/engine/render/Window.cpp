#include "engine/render/Window.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Surface.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/GlyphAtlas.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/format.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded: once it is unloaded, the leak check takes all that its globals held for lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine {
namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;
constexpr int FRAME_LOOKS = 20;
constexpr Uint32 FRAME_LOOK_MS = 10;

Window* currentWindow = nullptr;
bool windowLost = false;

/// Xlib's own handlers print a page and end the program from inside whatever call met the error, such as a swap onto a
/// window that someone else destroyed. These mark the window lost instead, for the host to end its loop, and when the
/// display itself is gone, say so in one line before the program ends in the ordinary way.
void catchDisplayErrors() {
    using ErrorHandler = int (*)(void* display, void* error);
    using IoErrorHandler = int (*)(void* display);
    void* xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib)
        return;
    const auto setErrorHandler =
        reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    const auto setIoErrorHandler =
        reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(SDL_LoadFunction(xlib, "XSetIOErrorHandler"));
    if (setErrorHandler)
        setErrorHandler([](void*, void*) { return windowLost = true, 0; });
    if (setIoErrorHandler)
        setIoErrorHandler([](void*) -> int {
            std::fprintf(stderr, "%s: the connection to the display is lost\n", program_invocation_short_name);
            std::exit(EXIT_FAILURE);
        });
}

/// SDL's video for as long as it lives.
class Video {
public:
    Video() = default;
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() {
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// SDL would wait for the display to confirm that a window gone from it is closed, and wait for ever.
    void abandon() { started_ = false; }

    bool start(bool offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_SetHint(SDL_HINT_VIDEODRIVER, visibleDrivers());
        // Frames do not wait for the monitor, so only the compositor keeps them from tearing.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        return started_;
    }

private:
    /// Left to itself with no display, SDL falls back on a driver that shows nothing, and the game would run unseen.
    /// Wayland complains on stderr when it is tried outside a session. The environment may still name any driver.
    static const char* visibleDrivers() { return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm"; }

    bool started_ = false;
};

void requestSurface(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    // The renderer sorts instead of testing depth and clips by scissor, so it has no use for these two, and merely
    // having them takes a software renderer off its fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

SDL_Window* createWindow(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullScreen && !options.offscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const Size size = options.size.value_or(Window::DEFAULT_SIZE);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            static_cast<int>(size.width), static_cast<int>(size.height), flags);
}

/// The frame is known only once the window is on the screen, so a default window that does not fit shrinks afterwards.
void fitInFreeArea(SDL_Window* window) {
    SDL_Rect free;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &free) != 0)
        return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // The window manager tells the size of its frame by an event, soon after the window appears, or not at all.
    for (int look = 0; look < FRAME_LOOKS && top + left + bottom + right == 0; ++look) {
        SDL_Delay(FRAME_LOOK_MS);
        SDL_PumpEvents();
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
            break;
    }
    const Size room{float(free.w - left - right), float(free.h - top - bottom)};
    const Size wanted = Window::DEFAULT_SIZE;
    const float scale = std::min(room.width / wanted.width, room.height / wanted.height);
    if (scale >= 1)
        return;
    const int width = std::max(MIN_WIDTH, static_cast<int>(wanted.width * scale));
    const int height = std::max(MIN_HEIGHT, static_cast<int>(wanted.height * scale));
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, free.x + left + (free.w - left - right - width) / 2,
                          free.y + top + (free.h - top - bottom - height) / 2);
}

Size measure(SDL_Window* window, decltype(&SDL_GetWindowSize) getSize) {
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

} // namespace

struct Window::Parts {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<Renderer> renderer;
};

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    assert(!currentWindow);
    const auto fail = [&error](std::string_view what, std::string_view why = SDL_GetError()) {
        error = fmt::format("{} ({})", what, why);
        return nullptr;
    };

    auto parts = std::make_unique<Parts>();
    if (!parts->video.start(options.offscreen))
        return fail("there is no display");

    requestSurface(options.surface);
    parts->window.reset(createWindow(options));
    if (!parts->window)
        return fail("cannot open a window with OpenGL ES 2.0");
    parts->context.reset(SDL_GL_CreateContext(parts->window.get()));
    if (!parts->context)
        return fail("cannot create an OpenGL ES 2.0 context");

    if (!options.offscreen)
        SDL_SetWindowMinimumSize(parts->window.get(), MIN_WIDTH, MIN_HEIGHT);
    if (!options.size && !options.fullScreen && !options.offscreen)
        fitInFreeArea(parts->window.get());
    SDL_GL_SetSwapInterval(0);
    windowLost = false;
    if (!options.offscreen && SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        catchDisplayErrors();
    parts->renderer.emplace();
    return std::unique_ptr<Window>(new Window(std::move(parts)));
}

Window* Window::current() {
    return currentWindow;
}

Window::Window(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {
    currentWindow = this;
}

Window::~Window() {
    parts_->renderer.reset();
    glyphAtlas().clear();
    Font::clearCache();
    frameCache().clear();
    textureCache().clear();
    ShaderProgram::clearCache();
    GlObject::forgetAll();
    currentWindow = nullptr;
    if (windowLost) {
        parts_->video.abandon();
        static_cast<void>(parts_->window.release());
    }
}

bool Window::isLost() const {
    return windowLost;
}

Renderer& Window::renderer() const {
    return *parts_->renderer;
}

Size Window::pixelSize() const {
    return measure(parts_->window.get(), SDL_GL_GetDrawableSize);
}

Size Window::size() const {
    return measure(parts_->window.get(), SDL_GetWindowSize);
}

Rect Window::viewport() const {
    const Size surface = pixelSize();
    const Size visible = visibleSize();
    const Size fitted = visible * std::min(surface.width / visible.width, surface.height / visible.height);
    const Size whole{std::max(1.0f, std::round(fitted.width)), std::max(1.0f, std::round(fitted.height))};
    const Vec2 margin = (surface - whole).center();
    return {{std::floor(margin.x), std::floor(margin.y)}, whole};
}

float Window::pixelScale() const {
    return viewport().size.height / visibleSize().height;
}

Transform Window::worldToWindow() const {
    const Rect shown = viewport();
    const Size visible = visibleSize();
    const Size units = size();
    const Size pixels = pixelSize();
    return Transform::of({0, units.height}, 0, {units.width / pixels.width, -units.height / pixels.height}) *
           Transform::of(shown.origin, 0, {shown.size.width / visible.width, shown.size.height / visible.height});
}

Vec2 Window::toWorld(Vec2 windowPoint) const {
    return worldToWindow().inverse().apply(windowPoint);
}

Vec2 Window::fromWorld(Vec2 worldPoint) const {
    return worldToWindow().apply(worldPoint);
}

void Window::setIcon(const Image& icon) {
    SDL_SetWindowIcon(parts_->window.get(), viewAsSurface(icon).get());
}

void Window::beginFrame() {
    renderer().beginFrame({0, viewport(), visibleSize()});
}

void Window::finish() {
    renderer().flush();
    glFinish();
}

Image Window::readPixels() {
    renderer().flush();
    const Size surface = pixelSize();
    Image image(static_cast<int>(surface.width), static_cast<int>(surface.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.flipVertically();
    for (Color4& pixel : image.pixels())
        pixel.a = 255;
    return image;
}

void Window::present() {
    renderer().flush();
    SDL_GL_SwapWindow(parts_->window.get());
}

} // namespace engine
