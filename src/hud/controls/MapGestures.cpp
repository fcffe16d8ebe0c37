/*
 * Tells drags, pinches and taps on the map apart and steers the battle's camera with them. A press
 * stops the glide and makes a tap pending; moves then pan, or pinch once two touches move
 * together. A lift hands the last pan step to the camera as its glide velocity, and reports a tap
 * if the finger stayed near its start. A pinch is under way exactly while pinch_ is set.
 */
#include "hud/controls/MapGestures.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/control/PCController.h"
#include "engine/input/InputDispatcher.h"

using namespace engine;

namespace vq {
namespace {

/// How far a tap may stray along each axis, in points.
constexpr float TAP_SLOP = 5;
constexpr float MIN_PINCH_SCALE = 0.1f;
/// The zoom divides by the fingers' first distance.
constexpr float MIN_PINCH_DISTANCE = 1;

BattleCamera& camera() {
    return BattleLayer::_instance->camera();
}

bool hasStayed(const Touch& touch) {
    const Vec2 stray = touch.position - touch.start;
    return std::abs(stray.x) <= TAP_SLOP && std::abs(stray.y) <= TAP_SLOP;
}

} // namespace

bool MapGestures::init(TapHandler onTap) {
    onTap_ = std::move(onTap);
    // The state is read at each event, not here, so the gestures start to work by themselves once
    // the brief is over.
    const auto afterBrief = [this](void (MapGestures::*handler)(Touches)) {
        return [this, handler](Touches touches) {
            if (BattleLayer::_instance->state != BATTLE_BRIEF)
                (this->*handler)(touches);
        };
    };
    listeners().touches = {.began = afterBrief(&MapGestures::onTouchesBegan),
                           .moved = afterBrief(&MapGestures::onTouchesMoved),
                           .ended = afterBrief(&MapGestures::onTouchesEnded),
                           .cancelled = afterBrief(&MapGestures::onTouchesCancelled)};
    return true;
}

void MapGestures::onTouchesBegan(Touches touches) {
    camera().panVelocity = {};
    lastPanDelta_ = {};
    tapPending_ = true;
    tapAfterCover_ =
        std::ranges::any_of(touches, [](const Touch& touch) { return input().wasCoveredLately(touch.position); });
}

void MapGestures::onTouchesMoved(Touches touches) {
    // Under direct control two fingers are the two sticks.
    if (!pinch_ && touches.size() >= 2 && !PCController::_instance)
        beginPinch(touches);
    if (pinch_) {
        continuePinch(touches);
    } else {
        lastPanDelta_ = touches.front().delta();
        camera().panOffset += lastPanDelta_;
    }
}

void MapGestures::beginPinch(Touches touches) {
    pinch_ = {.fingers = {touches[0], touches[1]}, .startScale = camera().viewScale()};
    pinch_->startDistance = std::max(pinch_->distance(), MIN_PINCH_DISTANCE);
    // Lifting the fingers uses this as the glide velocity, so a pan before the pinch must not
    // leave its last step here.
    lastPanDelta_ = {};
    tapPending_ = false;
}

void MapGestures::continuePinch(Touches touches) {
    for (const Touch& touch : touches)
        for (Touch& finger : pinch_->fingers)
            if (finger.id == touch.id)
                finger = touch;
    // The spread is added to the zoom, not multiplied with it: fingers that go from 200 to 300
    // apart give 0.5, which takes a zoom of 0.8 to 1.3 before the clamp.
    const float spread = (pinch_->distance() - pinch_->startDistance) / pinch_->startDistance;
    const float scale = std::clamp(pinch_->startScale + spread, MIN_PINCH_SCALE, BattleCamera::MAX_SCALE);
    camera().zoomView(scale - camera().viewScale());
}

void MapGestures::onTouchesEnded(Touches touches) {
    camera().panVelocity = lastPanDelta_;
    pinch_.reset();
    // The exchange comes first so that any lift uses up the pending tap, even one that fails the
    // other tests.
    if (std::exchange(tapPending_, false) && touches.size() == 1 && hasStayed(touches.front()))
        onTap_(touches.front().position, tapAfterCover_);
}

void MapGestures::onTouchesCancelled(Touches /*touches*/) {
    pinch_.reset();
    tapPending_ = false;
}

} // namespace vq
