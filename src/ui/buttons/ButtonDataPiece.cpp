/*
 * Keeps a map button in motion through three independent action loops: drifting, turning and
 * sending out waves. Each loop ends in a callback that starts its next round with fresh random
 * values, so one call to each start method is enough. `homePosition` has to be set before
 * `startMove`, and `aboveLevel` before `initJoints`, because both are read at the time of the
 * call.
 */
#include "ui/buttons/ButtonDataPiece.h"

#include "core/sound/SoundManager.h"
#include "engine/base/Random.h"
#include "engine/render/NineSliceSprite.h"
#include "ui/buttons/Drift.h"
#include "ui/buttons/PressPulse.h"

#include <cmath>

using namespace engine;

namespace vq {
namespace {

constexpr std::string_view IMAGE = "ui/data_piece.png";
constexpr float JOINT_OFFSET = 9;
constexpr int DRIFT_X = 15;
constexpr int DRIFT_Y = 30;
constexpr int MAX_TILT = 45;
constexpr float MIN_DEGREES_PER_SECOND = 5;
constexpr float MAX_DEGREES_PER_SECOND = 40;
constexpr float PULSE_SCALE = 3;
constexpr float PULSE_SECONDS = 0.3f;
constexpr float MIN_WAVE_PAUSE = 5;
constexpr float MAX_WAVE_PAUSE = 15;
constexpr float WAVE_SECONDS = 2;
constexpr float WAVE_GROWTH = 2.5f;
constexpr std::uint8_t WAVE_OPACITY = 200;

} // namespace

bool ButtonDataPiece::init(int id, std::string_view text, bool enabled) {
    this->id = id;
    this->text = text;
    loadTextures(IMAGE, IMAGE, IMAGE, IMAGE);
    pulseImage_ = "ui/data_piece_frame.png";
    setEnabled(enabled);
    return true;
}

void ButtonDataPiece::initJoints() {
    // A piece above its level gets its joints at (-9, -9) and (9, -9), on its lower edge.
    const float y = aboveLevel ? -JOINT_OFFSET : JOINT_OFFSET;
    jointLeft = {-JOINT_OFFSET, y};
    jointRight = {JOINT_OFFSET, y};
}

void ButtonDataPiece::startMove() {
    // Every leg starts from the present position but aims around `homePosition`, so the random
    // steps never add up to a walk away from it.
    runAction(
        act::sequence({driftStep(position(), homePosition, DRIFT_X, DRIFT_Y), act::call([this] { startMove(); })}));
}

void ButtonDataPiece::startRotate() {
    const auto target = static_cast<float>(sharedRandom().between(-MAX_TILT, MAX_TILT));
    const float speed = sharedRandom().between(MIN_DEGREES_PER_SECOND, MAX_DEGREES_PER_SECOND);
    // The time comes from the angle, which keeps the average speed in range: from -45 to 45
    // degrees at 5 degrees a second takes 18 seconds.
    Action* turn = act::rotateTo(std::abs(target - rotation()) / speed, target);
    runAction(act::sequence({act::eased(turn, ease::sineInOut), act::call([this] { startRotate(); })}));
}

void ButtonDataPiece::startEmitWave() {
    runAction(act::after(sharedRandom().between(MIN_WAVE_PAUSE, MAX_WAVE_PAUSE), [this] { emitWave(); }));
}

float ButtonDataPiece::reach() const {
    const Size size = contentSize();
    // Half the diagonal covers the piece at any angle. A 40 by 30 piece gives 25, plus about 33.5
    // for the farthest drift.
    return std::hypot(size.width, size.height) / 2 + std::hypot(float{DRIFT_X}, float{DRIFT_Y});
}

void ButtonDataPiece::showLook(ButtonVisualState look) {
    Button::showLook(look);
    // Dragging the map across a piece stays silent.
    if (look != BUTTON_PRESSED || hasTouchMoved())
        return;
    if (!pulseImage_.empty()) {
        Sprite* pulse = Sprite::create(pulseImage_);
        pulse->setPosition(effectCenter());
        addChild(pulse);
        runPressPulse(pulse, PULSE_SCALE, PULSE_SECONDS);
    }
    playSound(SOUND_BUTTON_1);
}

void ButtonDataPiece::emitWave() {
    // Returning here ends the wave loop, since only a finished wave schedules the next one.
    if (!parent())
        return;
    NineSliceSprite* wave = NineSliceSprite::create(pulseImage_);
    wave->setName("dpw");
    wave->setPosition(position());
    wave->setRotation(rotation());
    wave->setOpacity(WAVE_OPACITY);
    parent()->addChild(wave);

    const Size from = wave->contentSize();
    // Counts from the wave's own size, so that `from + growth` ends at 2.5 times the piece: from
    // 20 to 100 points for a piece 40 wide.
    const Size growth = contentSize() * WAVE_GROWTH - from;
    Action* spread = act::tween(WAVE_SECONDS, [=](float t) { wave->setContentSize(from + growth * t); });
    // The wave is a sibling of the piece, not its child, so the callback holds a reference that
    // keeps the piece alive until then. The next pause starts only after the fade.
    wave->runAction(act::sequence({act::eased(act::together({spread, act::fadeOut(WAVE_SECONDS)}), ease::sineOut),
                                   act::call([piece = RefPtr(this)] { piece->startEmitWave(); }), act::removeSelf()}));
}

} // namespace vq
