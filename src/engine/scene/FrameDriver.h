#pragma once

#include "engine/base/Event.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"

namespace engine {

/// Runs the frames: owns the running scene, fades between scenes, and turns time into scheduler steps.
/// It knows no clock and no window; the host, or a test, says how much time each frame took.
class FrameDriver {
public:
    /// Seconds of one step in fixed-step mode.
    static constexpr float FIXED_STEP = 0.016667f;

    /// Fixes the visible size: the design height always fills the frame, and the width follows the frame's shape.
    void setDesignHeight(float points);
    void setFrameSize(Size pixels);
    /// The drawing surface at launch, in pixels.
    [[nodiscard]] Size frameSize() const { return frameSize_; }
    /// In points; the origin is the lower left corner.
    [[nodiscard]] Size visibleSize() const { return visibleSize_; }

    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    [[nodiscard]] double frameInterval() const { return frameInterval_; }

    /// Changes to `scene` at the end of this frame's steps, through black when `fadeSeconds` is positive.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// During a fade, the scene that is coming in.
    [[nodiscard]] Scene* runningScene() const { return scene_; }
    /// True from `replaceScene` until the new scene has heard that its transition is over. No input is delivered.
    [[nodiscard]] bool isChangingScene() const { return next_ || leaving_; }

    /// The speed of time in fixed-step mode; without it the gear has no effect.
    void setTimeGear(float gear) { timeGear_ = gear; }
    [[nodiscard]] float timeGear() const { return timeGear_; }
    /// In fixed-step mode a frame is worth `timeGear` steps of `FIXED_STEP`, whatever time really passed. A frame in
    /// which no whole step is due runs one step of length 0.
    void setFixedStep(bool fixed);
    [[nodiscard]] bool isFixedStep() const { return fixedStep_; }

    /// While the animation is stopped, frames neither step nor draw.
    void setAnimating(bool animating) { animating_ = animating; }
    [[nodiscard]] bool isAnimating() const { return animating_; }

    /// Seconds of frames since launch, as the player saw them: a stalled frame counts as one short one, and none pass
    /// while the animation is stopped.
    [[nodiscard]] double clock() const { return clock_; }

    /// Asks the host to end the program after this frame.
    void quit() { quitRequested_ = true; }
    [[nodiscard]] bool isQuitRequested() const { return quitRequested_; }

    /// Runs one frame's steps and scene changes, and then lets go of what only the frame owned.
    void advance(double elapsedSeconds);
    /// Draws the scene on show, and the fade over it. Before the coming scene shows, it sends some of its pictures to
    /// the graphics driver, so that its first frame need not.
    void draw(Renderer& renderer);

    /// Destroys the scenes and returns to the state before launch.
    void shutDown();

private:
    void runSteps(float dt);
    void beginSceneChange();
    void finishSceneChange();
    static void retire(RefPtr<Scene>& scene);

    Size frameSize_{1280, 720};
    Size visibleSize_{1280, 720};
    double frameInterval_ = 1.0 / 60;

    RefPtr<Scene> scene_;
    RefPtr<Scene> leaving_;
    RefPtr<Scene> next_;
    float nextFadeSeconds_ = 0;
    float fadeSeconds_ = 0;
    float fadeElapsed_ = 0;
    bool sceneIsNew_ = false;

    double clock_ = 0;
    float timeGear_ = 1;
    double stepsDue_ = 0;
    bool fixedStep_ = false;
    bool animating_ = true;
    bool quitRequested_ = false;
};

FrameDriver& frameDriver();

inline Size visibleSize() {
    return frameDriver().visibleSize();
}

/// Sent after the nodes' updates in every scheduler step, with its length; for services that are not nodes.
inline Event<float> EVENT_STEP{"EVENT_STEP"};

} // namespace engine
