#pragma once

#include "engine/base/Event.h"
#include "engine/input/Listeners.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "support/Folders.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Window;
}

namespace vq::test {

/// Sent when a driver ends, for each reported problem that nobody took. The test programs fail on it.
inline engine::Event<std::string_view> EVENT_PROBLEM_IGNORED{"EVENT_PROBLEM_IGNORED"};

struct DriverOptions {
    engine::Size pixels{1280, 720};
    unsigned seed = 1;
    /// The system's language: "en", "ch" or "ct".
    std::string language = "en";
    /// The save folder; a temporary one when empty.
    std::string dataFolder;
    /// The three web addresses; the baked site when empty.
    std::string serverUrl;
};

/// Runs the real engine offscreen, on an empty scene and with a clock that only the caller advances. Input takes the
/// same path as the window's. Positions are in world points. Only one exists at a time.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    explicit Driver(const DriverOptions& options = {});
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    // Time. Nothing is drawn unless `setDrawing` says so or a screenshot is taken.

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until `condition` holds; false when it does not within `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 10);
    /// As `waitUntil`, for what takes real time, such as a download; `seconds` count by the wall clock.
    [[nodiscard]] bool waitInRealTime(const std::function<bool()>& condition, double seconds = 30);
    /// Steps until no fade between scenes is under way or asked for.
    void waitForScene();
    void setDrawing(bool drawing) { drawing_ = drawing; }
    /// Makes each step last at least `FRAME_SECONDS` by the wall clock too, as a display's frames do, so that work on
    /// other threads keeps pace with them.
    void setPaced(bool paced) { paced_ = paced; }

    // The scene.

    [[nodiscard]] engine::Scene& scene() const;
    /// Replaces the running scene, without a fade.
    void show(engine::Scene* scene);

    /// The front-most shown node of that name; null when there is none.
    [[nodiscard]] engine::Node* tryFind(std::string_view name) const;
    /// As `tryFind`, but throws (which fails a test) when there is no such node of that type.
    template <class T = engine::Node>
    T& find(std::string_view name) const {
        return require(dynamic_cast<T*>(tryFind(name)), name);
    }
    /// Every shown node of type `T`, in tree order.
    template <class T>
    [[nodiscard]] std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Node* node : shownNodes())
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    /// The last shown node of type `T`; null when there is none.
    template <class T>
    [[nodiscard]] T* shown() const {
        const auto found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    static engine::Vec2 centerOf(const engine::Node& node);
    /// The node's content on the screen, for a node that is not turned.
    static engine::Rect rectOf(const engine::Node& node);

    // Input. Each press, move and release is followed by one frame. A press, of a finger or a key, comes as a person's
    // deliberate press does: not in the moment after a dialog or screen went away, in which the game holds presses.

    void press(engine::Vec2 point, int finger = 0);
    /// A press that does not wait, as a reflex does.
    void pressAtOnce(engine::Vec2 point, int finger = 0);
    void tapAtOnce(engine::Vec2 point);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(int finger = 0);
    void tap(engine::Vec2 point);
    void tap(const engine::Node& node) { tap(centerOf(node)); }
    void tap(std::string_view name) { tap(find(name)); }
    /// Moves a pressed finger in a straight line over `frames`.
    void slideTo(engine::Vec2 point, int frames = 10, int finger = 0);
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
    /// Two fingers side by side about `center`.
    void pinch(engine::Vec2 center, float fromDistance, float toDistance, int frames = 10);
    void hover(engine::Vec2 point);
    void wheel(engine::Vec2 point, float notches);
    void setKey(engine::Key key, bool down);
    void tapKey(engine::Key key);
    void tapKeyAtOnce(engine::Key key);
    void type(std::string_view text);

    // What came out.

    /// Draws a frame and reads it back, top row first.
    engine::Image screenshot();
    void saveScreenshot(const std::string& pngPath);
    /// Draws a frame and gives the colour at a world point.
    engine::Color4 pixelAt(engine::Vec2 point);

    /// The problems (missing resources, frames, animations, widgets) reported since the last call.
    /// One that nobody has taken when the driver ends fails the test.
    std::vector<std::string> takeProblems();

    /// The save folder; ends in '/'.
    [[nodiscard]] const std::string& dataFolder() const;

    /// The paths of the effects and music started since the last call, such as "sounds/button_1.mp3".
    std::vector<std::string> takeSounds();

    [[nodiscard]] engine::Window& window() const { return *window_; }
    /// Draws the frame as it stands.
    void draw();

protected:
    /// Ends the scenes and readies the frame driver for a launch.
    void restartFrames();

private:
    template <class T>
    static T& require(T* node, std::string_view name) {
        if (!node)
            throwMissing(name);
        return *node;
    }
    [[noreturn]] static void throwMissing(std::string_view name);
    [[nodiscard]] std::vector<engine::Node*> shownNodes() const;
    /// Also waits while a press at `point` would fall where a dialog or screen has just gone.
    void waitOutHold(std::optional<engine::Vec2> point = std::nullopt);

    TempFolder temporaryData_;
    std::vector<std::string> problems_;
    std::vector<std::string> sounds_;
    engine::Connection problemListener_;
    engine::Connection soundListener_;
    std::unique_ptr<engine::Window> window_;
    bool drawing_ = false;
    bool paced_ = false;
};

} // namespace vq::test
