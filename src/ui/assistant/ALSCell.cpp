/*
 * Steps one light of the figure: its place, colour and opacity, and the flashes and flights of its
 * state. `update` first runs the state's own step, then fires the delayed targets, and last eases
 * colour and opacity, so a target set in a step is already followed in that step. Wandering nests
 * a second state machine in the first, in which a cell flies, sparks where it lands and rests in
 * the dark. `spritePos_` has two uses: the figure's centre in formation, and the cell's own
 * destination while wandering.
 */
#include "ui/assistant/ALSCell.h"

#include "core/data/EmojiGrid.h"
#include "engine/base/Random.h"
#include "engine/scene/FrameDriver.h"
#include "ui/assistant/ALSSprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace vq {
namespace {

constexpr int LIT_Z = 100;
constexpr float LIGHT_UP_RATE = 255 * 7;
constexpr float FLOAT_RATE = 0.99f * 2;

constexpr float ARRIVAL_DISTANCE = 5;
constexpr float FULL_SPEED_DISTANCE = 1024;
constexpr float ACCELERATION_RATE = 10;
constexpr float GATHER_SPEED = 1000;
constexpr float GATHER_TURN_RATE = 4;
constexpr float WANDER_SPEED = 80;
constexpr float WANDER_TURN_RATE = 1;
constexpr int MOVE_ON_PERCENT = 10;

constexpr float DIM_BRIGHTNESS = 0.7f;
constexpr float WANDER_BRIGHTNESS = 0.2f;
constexpr float SPARK_BRIGHTNESS = 0.4f;

/// Seconds, drawn afresh by each cell so that no two keep time.
struct RandomTime {
    float least = 0;
    float most = 0;

    [[nodiscard]] float draw() const { return sharedRandom().between(least, most); }
};

constexpr float RANDOM_FLASH_MIN_TIME = 0;
constexpr float RANDOM_FLASH_MAX_TIME = 3;
constexpr float FLASH_TIME = 0.5f;
constexpr float SPARK_FLASH_TIME = 0.33f;
constexpr RandomTime GATHER_FLASH_TIME{0.1f, FLASH_TIME};

// Until the next flash.
constexpr RandomTime FLASH_PAUSE{RANDOM_FLASH_MIN_TIME, RANDOM_FLASH_MAX_TIME};
constexpr RandomTime GATHER_FLASH_PAUSE{0, 2};
constexpr RandomTime SPARK_FLASH_PAUSE{0, 0.67f};
constexpr RandomTime FIRST_WANDER_FLASH_PAUSE{0, 10};
constexpr RandomTime WANDER_FLASH_PAUSE{5, 10};

constexpr RandomTime LIGHT_DELAY{0, 0.5f};
constexpr RandomTime FADE_OUT_DELAY{0, 0.2f};
constexpr RandomTime REST_TIME{1, 5};
constexpr RandomTime FLIGHT_TIME{1, 10};

float between(float low, float high) {
    return sharedRandom().between(low, high);
}

/// Counts a running timer down; true in the step in which it runs out.
bool runsOut(float& timer, float dt) {
    // A timer at 0 or below is off, so the end fires once: with `dt` 0.016 a timer of 0.02 goes to
    // 0.004, then to -0.012 and returns true, and later calls return false until it is set again.
    if (timer <= 0)
        return false;
    timer -= dt;
    return timer <= 0;
}

/// One step towards `target`, landing on it when another would pass it.
std::uint8_t approach(std::uint8_t value, std::uint8_t target, float pace) {
    // Only the size of the pace counts; the two values give the direction. `WORK_FLOAT` aims at 0
    // while `opacityDelta_` may still hold the rise of a flash.
    const float step = std::abs(pace);
    const float distance = std::abs(static_cast<float>(target - value));
    // With a pace of 12.75 towards 255, a value of 235 is 20 away; 7.25 would remain, less than
    // another step, so it lands at once.
    if (distance - step < std::max(step, 1.0f))
        return target;
    return static_cast<std::uint8_t>(target > value ? value + step : value - step);
}

} // namespace

bool ALSCell::init(std::string_view frame, AssistantState state) {
    Sprite::init(SpriteFrame::named(frame));
    chooseFloatOffset();
    if (state == ALS_WANDER) {
        setColor(currentColor_);
        setTargetColor(currentColor_, minOpacity);
        // A flash time without a flash: when it ends, `updateRandomFlash` turns the cell from its
        // first colour to `COLOR_OFF`.
        flashDuration_ = FLASH_TIME;
        flashTimer_ = FIRST_WANDER_FLASH_PAUSE.draw();
    }
    setOpacity(0);
    setState(state);
    // Spent on purpose of the first step: a wandering cell then picks another destination at once,
    // or sparks if it already sits at the one it has.
    workTimer_ = 0;
    return true;
}

void ALSCell::setState(AssistantState state) {
    if (state == state_)
        return;
    state_ = state;
    switch (state) {
    case ALS_LIGHT_UP:
        currentColor_ = COLOR_ON;
        setColor(COLOR_ON);
        opacityFactor_ = 1;
        lightUpDelay_ = LIGHT_DELAY.draw();
        setTargetColor(COLOR_ON, MAX_OPACITY);
        break;
    case ALS_DIM:
        // Applied when the delayed target fires, not here: a minimum of 7 becomes 4, and a flash
        // in this state reaches 178.
        opacityFactor_ = DIM_BRIGHTNESS;
        dimAfter(LIGHT_DELAY.draw());
        flashTimer_ = FLASH_PAUSE.draw();
        break;
    case ALS_GATHER: startGathering(); break;
    case ALS_WANDER: startWandering(); break;
    case ALS_FADE_OUT: setTargetColor(COLOR_OFF, 0, FADE_OUT_DELAY.draw()); break;
    // Talking and showing a face come here. The figure has queued the cell's light before this
    // call, so nothing here may replace the delayed target.
    default: opacityFactor_ = 1;
    }
}

void ALSCell::startGathering() {
    // The figure ends the gathering once each cell reports its arrival, so a value left from the
    // last flight must not count.
    arrived_ = false;
    direction_ = Vec2{between(-1, 1), between(-1, 1)}.normalized();
    speed = 0;
    maxSpeed_ = GATHER_SPEED;
    turnRate_ = GATHER_TURN_RATE;
    moveDelay_ = between(0, MAX_MOVE_DELAY);
    // `updateRandomFlash` fires at 0, so the cell flashes in its first step, even while
    // `moveDelay_` still holds it in place.
    flashTimer_ = 0;
    opacityFactor_ = 1;
}

void ALSCell::startWandering() {
    flyElsewhere();
    speed = 0;
    maxSpeed_ = WANDER_SPEED;
    turnRate_ = WANDER_TURN_RATE;
}

void ALSCell::setWorkState(CellWorkState work) {
    if (work == workState_)
        return;
    workState_ = work;
    switch (work) {
    case WORK_FLOAT:
        // Set without `setTargetColor`, so the fade runs at the pace of the last change of
        // opacity.
        targetOpacity_ = 0;
        workTimer_ = REST_TIME.draw();
        break;
    case WORK_MOVE:
        arrived_ = false;
        // Overwrites the figure's centre; `ALSSprite::moveTo` puts it back for the next gathering.
        spritePos_ = visibleSize().at({between(0, 1), between(0, 1)});
        opacityFactor_ = WANDER_BRIGHTNESS;
        workTimer_ = FLIGHT_TIME.draw();
        break;
    case WORK_SPARK:
        flashDuration_ = SPARK_FLASH_TIME;
        flashTimer_ = 0;
        opacityFactor_ = SPARK_BRIGHTNESS;
        workTimer_ = REST_TIME.draw();
        break;
    }
}

void ALSCell::setNextWorkState() {
    // A resting cell that draws `WORK_FLOAT` again is ignored by `setWorkState` and keeps its
    // spent timer, so it draws anew in each step until the move comes up.
    if (workState_ != WORK_MOVE)
        setWorkState(sharedRandom().between(0, 99) < MOVE_ON_PERCENT ? WORK_MOVE : WORK_FLOAT);
    else if (arrived_)
        setWorkState(WORK_SPARK);
    else
        flyElsewhere();
}

// `setWorkState` ignores the state in force, so a flying cell has to pass through `WORK_FLOAT` to
// get a new destination and a new time limit.
void ALSCell::flyElsewhere() {
    setWorkState(WORK_FLOAT);
    setWorkState(WORK_MOVE);
}

void ALSCell::setTargetColor(Color3 color, std::uint8_t opacity) {
    if (color != targetColor_) {
        targetColor_ = color;
        startColor_ = currentColor_;
        setFrame(isLit() ? "als_cell_glow" : "als_cell");
        setZ(isLit() ? LIT_Z : 0);
    }
    const auto scaled = static_cast<std::uint8_t>(opacity * opacityFactor_);
    // Asking for the same target again leaves the pace alone; otherwise the fade would slow down
    // with each call as the distance shrinks.
    if (scaled != targetOpacity_) {
        targetOpacity_ = scaled;
        opacityDelta_ = scaled - this->opacity();
    }
}

void ALSCell::setTargetColor(Color3 color, std::uint8_t opacity, float delay) {
    delayedColor_ = color;
    delayedOpacity_ = opacity;
    delayedColorTimer_ = delay;
}

void ALSCell::setSpritePos(Vec2 position, float delay) {
    pendingSpritePos_ = position;
    spritePosDelay_ = delay;
}

void ALSCell::chooseFloatOffset() {
    floatOffset_ = Vec2{between(-1, 1), between(-1, 1)} * floatOffsetWidth;
}

Vec2 ALSCell::coordOffset() const {
    // With 9 cells a side the middle is 4. At a width of 12, column 0 of row 0 lies at (-48, 48):
    // rows count downwards while y points up.
    constexpr float MIDDLE = (EMOJI_SIDE - 1) / 2.0f;
    return Vec2{coord_.x - MIDDLE, MIDDLE - coord_.y} * cellWidth_;
}

Vec2 ALSCell::home() const {
    return state_ == ALS_WANDER ? spritePos_ : spritePos_ + coordOffset();
}

void ALSCell::update(float dt) {
    updateState(dt);
    if (runsOut(spritePosDelay_, dt))
        setSpritePos(pendingSpritePos_);
    if (runsOut(delayedColorTimer_, dt))
        setTargetColor(delayedColor_, delayedOpacity_);
    easeLight(dt);
}

void ALSCell::updateState(float dt) {
    switch (state_) {
    case ALS_LIGHT_UP:
        lightUpDelay_ -= dt;
        if (lightUpDelay_ <= 0)
            setOpacity(static_cast<std::uint8_t>(std::min<float>(opacity() + dt * LIGHT_UP_RATE, MAX_OPACITY)));
        updateFloating(dt);
        break;
    case ALS_DIM:
        updateFloating(dt);
        updateRandomFlash(dt);
        break;
    case ALS_TALK:
    case ALS_SHOW_FACE: updateFloating(dt); break;
    case ALS_GATHER:
        updateMoving(dt);
        updateRandomFlash(dt);
        break;
    case ALS_WANDER: updateWorking(dt); break;
    default: break;
    }
}

void ALSCell::updateFloating(float dt) {
    const Vec2 way = home() + floatOffset_ - position();
    // Each step covers a share of the way that is left, so the cell slows as it nears the spot and
    // might never reach it; within 1 point counts as there.
    if (way.length() < 1)
        chooseFloatOffset();
    setPosition(position() + way * (FLOAT_RATE * dt));
}

void ALSCell::updateMoving(float dt) {
    if (moveDelay_ > 0) {
        moveDelay_ -= dt;
        return;
    }
    const Vec2 way = home() - position();
    const float distance = way.length();
    // A cell close to its old slot has not arrived while a new centre is still waiting. Once set,
    // the flag stays, even if the cell drifts off again.
    if (distance < ARRIVAL_DISTANCE && spritePosDelay_ <= 0)
        arrived_ = true;

    direction_ = lerp(direction_, way.normalized(), dt * turnRate_);
    // The wanted speed falls with the distance: half of the maximum at 102.4 points, about 3% at
    // 5, so cells brake into their slots.
    const float urge = distance >= FULL_SPEED_DISTANCE ? 1 : 1 - std::exp2(-10 * distance / FULL_SPEED_DISTANCE);
    speed += dt * ACCELERATION_RATE * (urge * maxSpeed_ - speed);
    setPosition(position() + direction_ * (dt * speed));
}

void ALSCell::updateRandomFlash(float dt) {
    // The pause counts from the start of a flash, not its end. A pause of 0.2 with a flash of 0.5
    // starts the next one early and keeps the cell lit.
    flashTimer_ -= dt;
    if (flashTimer_ <= 0)
        startFlash();
    if (runsOut(flashDuration_, dt))
        setTargetColor(COLOR_OFF, minOpacity);
}

void ALSCell::startFlash() {
    flashDuration_ = FLASH_TIME;
    if (state_ == ALS_GATHER) {
        flashTimer_ = GATHER_FLASH_PAUSE.draw();
        flashDuration_ = GATHER_FLASH_TIME.draw();
    } else if (state_ != ALS_WANDER) {
        flashTimer_ = FLASH_PAUSE.draw();
    } else if (workState_ == WORK_SPARK) {
        flashTimer_ = SPARK_FLASH_PAUSE.draw();
        flashDuration_ = SPARK_FLASH_TIME;
        if (owner)
            owner->burstSpark(*this);
    } else {
        flashTimer_ = WANDER_FLASH_PAUSE.draw();
    }
    setTargetColor(COLOR_ON, MAX_OPACITY);
}

void ALSCell::updateWorking(float dt) {
    workTimer_ -= dt;
    switch (workState_) {
    case WORK_MOVE:
        updateMoving(dt);
        updateRandomFlash(dt);
        // Sparking sets a fresh timer of at least a second, so the check of `workTimer_` below
        // does not move the cell on twice in one step.
        if (arrived_)
            setNextWorkState();
        break;
    case WORK_SPARK: updateRandomFlash(dt); break;
    case WORK_FLOAT: updateFloating(dt); break;
    }
    if (workTimer_ <= 0)
        setNextWorkState();
}

void ALSCell::easeLight(float dt) {
    const float share = dt * changeSpeed;
    if (currentColor_ != targetColor_) {
        for (const auto channel : {&Color3::r, &Color3::g, &Color3::b}) {
            // Taken from the start colour and not the current one, which keeps the pace even
            // instead of slowing towards the end.
            const int delta = targetColor_.*channel - startColor_.*channel;
            currentColor_.*channel = approach(currentColor_.*channel, targetColor_.*channel, share * delta);
        }
        setColor(currentColor_);
    }
    setOpacity(approach(opacity(), targetOpacity_, share * opacityDelta_));
}

} // namespace vq
