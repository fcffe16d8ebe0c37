#include "engine/scene/FrameDriver.h"

#include "engine/input/InputDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scheduler.h"

#include <cassert>

namespace engine {
namespace {

/// A frame that took longer than this was a stall, such as a scene being built, and counts as an ordinary one.
constexpr double LONGEST_FRAME = 0.2;
/// In a frame of the fade before the coming scene shows, its pictures go to the graphics driver for about this long.
constexpr double UPLOAD_SECONDS = 0.008;

} // namespace

void FrameDriver::setFrameSize(Size pixels) {
    frameSize_ = pixels;
    setDesignHeight(visibleSize_.height);
}

void FrameDriver::setDesignHeight(float points) {
    visibleSize_ = {std::round(points * frameSize_.width / frameSize_.height), points};
}

void FrameDriver::setFixedStep(bool fixed) {
    fixedStep_ = fixed;
    stepsDue_ = 0;
}

void FrameDriver::replaceScene(Scene* scene, float fadeSeconds) {
    assert(scene);
    if (next_)
        keepUntilFrameEnd(next_);
    next_ = scene;
    nextFadeSeconds_ = fadeSeconds;
}

void FrameDriver::advance(double elapsedSeconds) {
    if (animating_) {
        const bool stalled = std::exchange(sceneIsNew_, false) || elapsedSeconds > LONGEST_FRAME;
        const auto dt = static_cast<float>(stalled ? frameInterval_ : elapsedSeconds);
        clock_ += dt;
        runSteps(dt);

        if (next_)
            beginSceneChange();
        else if (leaving_) {
            fadeElapsed_ += dt;
            if (fadeElapsed_ >= fadeSeconds_)
                finishSceneChange();
        }
    }
    releaseFrameObjects();
}

void FrameDriver::runSteps(float dt) {
    if (!fixedStep_) {
        scheduler().step(dt);
        return;
    }
    // Counted in steps, not seconds, so that gear 1 gives exactly one in every frame.
    stepsDue_ += timeGear_;
    if (stepsDue_ < 1)
        scheduler().step(0);
    while (stepsDue_ >= 1) {
        stepsDue_ -= 1;
        scheduler().step(FIXED_STEP);
    }
}

void FrameDriver::beginSceneChange() {
    input().dropTouches();

    // A change that interrupts a fade goes on from the scene on show, and from the same darkness.
    float progress = 0;
    if (leaving_) {
        progress = fadeElapsed_ / fadeSeconds_;
        retire(progress < 0.5f ? scene_ : leaving_);
        progress = std::min(progress, 1 - progress);
    }
    if (scene_)
        leaving_ = scene_;

    scene_ = std::exchange(next_, nullptr);
    fadeSeconds_ = nextFadeSeconds_;
    fadeElapsed_ = progress * fadeSeconds_;
    sceneIsNew_ = true;

    const bool fades = leaving_ && fadeSeconds_ > 0;
    if (!fades)
        retire(leaving_);
    scene_->enter();
    if (!fades)
        finishSceneChange();
}

void FrameDriver::finishSceneChange() {
    const bool faded = leaving_ != nullptr;
    retire(leaving_);
    // The new scene may now drop what nobody uses, so nothing of the old one may be left.
    releaseFrameObjects();
    // The screen that faded away may have been pressed just before it did.
    if (faded)
        input().screenChanged();
    scene_->finishEntering();
}

void FrameDriver::retire(RefPtr<Scene>& scene) {
    if (!scene)
        return;
    scene->exit();
    scene->cleanUp();
    scene = nullptr;
}

void FrameDriver::draw(Renderer& renderer) {
    const float progress = leaving_ ? fadeElapsed_ / fadeSeconds_ : 1;
    if (Scene* shown = progress < 0.5f ? leaving_ : scene_)
        renderer.drawScene(*shown);
    if (!leaving_)
        return;
    renderer.fillScreen(Color4::of(colors::BLACK, toChannel(255 * (1 - std::abs(2 * progress - 1)))));
    // Not in the frame that built the coming scene, which has been long enough.
    if (progress < 0.5f && !sceneIsNew_)
        textureCache().uploadAhead(UPLOAD_SECONDS);
}

void FrameDriver::shutDown() {
    input().clearTouches();
    retire(leaving_);
    retire(scene_);
    retire(next_);
    releaseFrameObjects();
    input().clearHold();
    *this = {};
}

FrameDriver& frameDriver() {
    // However the program ends, even by `exit` from inside a library, the scenes leave the stage before they are
    // destroyed. The scheduler and the input are made first, so that they are still there for the scenes to leave.
    static struct Owner {
        Owner() {
            scheduler();
            input();
        }
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        ~Owner() { driver.shutDown(); }

        FrameDriver driver;
    } owner;
    return owner.driver;
}

} // namespace engine
