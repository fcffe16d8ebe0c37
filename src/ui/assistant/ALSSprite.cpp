/*
 * Drives the 81 cells as one figure. Each `update` steps the cells, then reads back their arrival
 * and opacity: gathering ends when all have arrived, lighting up when all are fully lit, and
 * talking goes through dimming to wandering by the clock. `state_` changes only in `setState`,
 * which uses up the pending face or line, hands the state to the cells and hides the bubble
 * outside `ALS_TALK`. Faces reach the cells as delayed targets, by index. Cells, background and
 * sparks share this node's space, so positions pass between them unconverted.
 */
#include "ui/assistant/ALSSprite.h"

#include "ui/Placement.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "effects/sparks/SparkBatchNode.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/FrameDriver.h"
#include "ui/assistant/ALSCell.h"
#include "ui/assistant/ALSDialog.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace engine;

namespace vq {
namespace {

constexpr int CELL_COUNT = EMOJI_SIDE * EMOJI_SIDE;
constexpr int SPARK_CAPACITY = 500;
constexpr float DIM_DURATION = 1;
constexpr int RANDOM_FACE_TRIES = 100;
/// The cells of a face change one by one within these times; twice as slowly for a face that talks.
constexpr float FACE_LIGHT_SPREAD = 0.15f;
constexpr float FACE_DIM_SPREAD = 0.25f;

/// These faces have their eyes in the cells below.
constexpr std::array BLINKING_FACES{1, 2, 6, 10};
// Row 2 and columns 2 and 6, counted from 0: cells 20 and 24.
constexpr std::array UPPER_EYE_CELLS{2 * EMOJI_SIDE + 2, 2 * EMOJI_SIDE + 6};
constexpr float MIN_BLINK_INTERVAL = 1;
constexpr float MAX_BLINK_INTERVAL = 10;
constexpr float BLINK_PHASE_TIME = 0.1f;
// Must be above 0, or the cell's delay would never run out.
constexpr float BLINK_DELAY = 0.01f;
constexpr float BLINK_CHANGE_SPEED = 10;

constexpr float BACKGROUND_SCALE = 0.9f;
constexpr float BACKGROUND_OPACITY = 200;
constexpr float BACKGROUND_FADE_IN_RATE = 255 * 2;
constexpr float BACKGROUND_FADE_OUT_RATE = 255 * 4;
constexpr int FRAMES_PER_GLINT = 7;
constexpr float GLINT_FADE_IN_TIME = 0.2f;
constexpr float GLINT_FADE_OUT_TIME = 1;

constexpr std::array VOICES{SOUND_UI_MESSAGE_1, SOUND_UI_MESSAGE_5, SOUND_UI_MESSAGE_6};
constexpr float BUBBLE_GAP = 20;
constexpr float BUBBLE_FADE_TIME = 0.2f;
constexpr float BUBBLE_BOB = 5;
/// Between a bubble and a control of the screen that it keeps clear of.
constexpr float CONTROL_GAP = 6;
constexpr float BUBBLE_BOB_TIME = 2.5f;

int randomFace() {
    const DataManager* data = DataManager::getInstance();
    // Ids may have gaps, so a missing one is drawn again. The bound ends the search even when no
    // id is present, and 0 is the answer then.
    for (int tries = 0; tries < RANDOM_FACE_TRIES; ++tries)
        if (const int id = sharedRandom().between(0, data->maxEmojiId); data->emojiGrids.contains(id))
            return id;
    return 0;
}

bool canBlink(int faceId) {
    return std::ranges::count(BLINKING_FACES, faceId) > 0;
}

float randomBlinkInterval() {
    return sharedRandom().between(MIN_BLINK_INTERVAL, MAX_BLINK_INTERVAL);
}

Action* bob(float height) {
    return act::eased(act::moveBy(BUBBLE_BOB_TIME, {0, height}), ease::sineInOut);
}

} // namespace

bool ALSSprite::init(Vec2 home, AssistantState state) {
    homePos_ = home;
    blinkInterval_ = randomBlinkInterval();

    // Has to come before the background and the cells, which look up their frames by name.
    frameCache().addSheet(SHEET);
    batch_ = SpriteBatch::create("ui/als_sprite/als_sprite.png");
    addChild(batch_);

    background_ = Sprite::fromFrame("als_bg");
    background_->setPosition(home);
    background_->setScale(BACKGROUND_SCALE);
    background_->setOpacity(0);
    batch_->addChild(background_, -1);

    sparkBatch_ = SparkBatchNode::create("effects/spark.png", SPARK_CAPACITY);
    addChild(sparkBatch_);

    createCells(state);
    // The cells were created in this state and ignore it; the call sets the figure's own state,
    // with its face or line, and its z.
    setState(state);
    scheduleUpdate();
    return true;
}

void ALSSprite::createCells(AssistantState state) {
    Random& random = sharedRandom();
    for (int row = 0; row < EMOJI_SIDE; ++row) {
        for (int column = 0; column < EMOJI_SIDE; ++column) {
            ALSCell* cell = ALSCell::create("als_cell", state);
            cell->owner = this;
            cell->setCoord({static_cast<float>(column), static_cast<float>(row)});
            cell->setSpritePos(state == ALS_WANDER ? visibleSize().at({random.unit(), random.unit()}) : homePos_);
            // Reads the slot and the centre, so it follows both setters. The cell starts in place
            // instead of drifting in from the origin.
            cell->snapToSlot();
            batch_->addChild(cell);
            // Row by row, so a cell's index is row * 9 + column. `applyFace` and `setEyes` rely on
            // that order.
            cells_.push_back(cell);
        }
    }
}

void ALSSprite::setState(AssistantState state) {
    // What should follow a gathering goes into `queuedState`, as a call made during the flight is
    // dropped. A dropped call leaves the pending face and line unused.
    if ((state == state_ && state != ALS_SHOW_FACE) || (state_ == ALS_GATHER && !gathered_))
        return;
    // Set before the face is applied, because `applyFace` takes its pace from it.
    state_ = state;
    stateTime_ = 0;
    // A blink leaves the cells at its faster pace, which would otherwise carry over into the next
    // state.
    if (std::exchange(blinking_, false))
        setChangeSpeed(ALSCell::COLOR_CHANGE_SPEED);

    if (state == ALS_SHOW_FACE)
        showPendingFace();
    else if (state == ALS_TALK)
        sayPendingLine();
    else if (state == ALS_GATHER)
        gathered_ = false;

    for (ALSCell* cell : cells_)
        cell->setState(state);
    if (state != ALS_TALK)
        hideDialog();
    setZ(state == ALS_WANDER ? wanderZOrder : normalZOrder);
}

void ALSSprite::showPendingFace() {
    const int faceId = std::exchange(pendingFaceId, 0);
    // Tested before a face is drawn at random: the id is then 0 or less, so a drawn face does not
    // blink, even one from the list.
    blinking_ = canBlink(faceId);
    applyFace(faceId > 0 ? faceId : randomFace());
}

void ALSSprite::sayPendingLine() {
    const LangManager* texts = LangManager::getInstance();
    const int lineId = std::exchange(pendingDialogueId, 0);
    const bool isChosen = lineId > 0;
    // A chosen line brings its own face. Small talk gets any face, and no blinking.
    const int faceId = isChosen ? texts->getAlsDialogueEmojiId(lineId) : randomFace();
    blinking_ = isChosen && canBlink(faceId);
    say(texts->getAlsDialogueString(
        isChosen ? lineId
                 : sharedRandom().between(LangManager::FIRST_SMALL_TALK_LINE, LangManager::LAST_SMALL_TALK_LINE)));
    applyFace(faceId);
}

void ALSSprite::applyFace(int faceId) {
    const auto& grids = DataManager::getInstance()->emojiGrids;
    const auto found = grids.find(faceId);
    // An id without a grid falls back to a default one, so the end iterator is not read.
    const EmojiGrid grid = found != grids.end() ? found->second : EmojiGrid{};
    // Talking spreads the lighting over 0.3 seconds and the dimming over 0.5.
    const float slowness = state_ == ALS_TALK ? 2 : 1;
    for (int index = 0; index < CELL_COUNT; ++index) {
        if (grid[index] != 0)
            cells_[index]->lightAfter(sharedRandom().between(0.0f, FACE_LIGHT_SPREAD * slowness));
        else
            cells_[index]->dimAfter(sharedRandom().between(0.0f, FACE_DIM_SPREAD * slowness));
    }
}

void ALSSprite::moveTo(Vec2 home) {
    homePos_ = home;
    for (ALSCell* cell : cells_) {
        // A new home in mid-flight reaches the cells at different moments, so that they don't all
        // swerve together. From other states it applies at once, since `startGathering` gives each
        // cell its own delay.
        if (state_ == ALS_GATHER)
            cell->setSpritePos(home, sharedRandom().between(0.0f, ALSCell::MAX_MOVE_DELAY));
        else
            cell->setSpritePos(home);
    }
    // Comes after the new centre: wandering cells hold their own destinations in its place, and
    // would gather around those. During a gathering it does nothing, and the flight just goes on
    // to the new home.
    setState(ALS_GATHER);
}

void ALSSprite::playVoice() {
    playSound(sharedRandom().pick(VOICES));
}

void ALSSprite::say(std::string_view text) {
    playVoice();
    if (!dialog_) {
        dialog_ = ALSDialog::create();
        addChild(dialog_);
    }
    dialog_->setContent(text);

    const float room = dialog_->contentSize().width + 2 * BUBBLE_GAP;
    const float halfFigure = getCellWidth() * EMOJI_SIDE / 2;
    // With cells 12 wide the figure reaches 54 from its centre. A box 130 wide needs 170 with its
    // gaps, so its centre lies 54 + 85 = 139 to the right and its near edge at 74, a gap of 20.
    // The 2.5 upwards centres a bob that goes 5 down and back. It fits when more than 224 is left
    // to the screen's right edge.
    const Vec2 toTheRight{halfFigure + room / 2, BUBBLE_BOB / 2};
    const bool fitsRight = halfFigure + room < visibleSize().width - homePos_.x;
    const Vec2 below{0, -(halfFigure + BUBBLE_GAP + dialog_->contentSize().height / 2)};
    if (bubble == Bubble::BELOW) {
        dialog_->setPosition(homePos_ + below);
    } else if (bubbleFloor) {
        const Size box = dialog_->contentSize();
        // The bob dips 5 below the resting place, so the box rests that much above the floor.
        const float bottom = *bubbleFloor + BUBBLE_BOB;
        const Rect room{0, bottom, visibleSize().width,
                        std::max(box.height, visibleSize().height - BUBBLE_BOB - bottom)};
        const Rect figure{homePos_ - Vec2{halfFigure, halfFigure}, {2 * halfFigure, 2 * halfFigure}};
        Rect placed =
            placeBeside(room, figure, box, {.reach = halfFigure + BUBBLE_GAP, .rise = (box.height + BUBBLE_BOB) / 2});
        for (const Rect& control : keepClear) {
            // Tested where the controls before it have left the box, with 5 added below and above
            // for the bob. A control whose lower edge is at 400 puts the top of the box at 400 - 5
            // - 6 = 389.
            const Rect bobbing{placed.origin - Vec2{0, BUBBLE_BOB}, {box.width, box.height + 2 * BUBBLE_BOB}};
            if (!bobbing.intersects(control))
                continue;
            // Under the control where the room allows, else away from it on the figure's side.
            if (const float top = control.minY() - BUBBLE_BOB - CONTROL_GAP; top - box.height >= room.minY())
                placed.origin.y = top - box.height;
            else if (placed.center().x < figure.center().x)
                placed.origin.x = control.minX() - CONTROL_GAP - box.width;
            else
                placed.origin.x = control.maxX() + CONTROL_GAP;
        }
        dialog_->setPosition(placed.center());
    } else {
        dialog_->setPosition(fitsRight ? homePos_ + toTheRight : homePos_ - toTheRight);
    }

    // A fade from `hideDialog` may still be running and would hide the new line at its end, and an
    // old bob would add to the new one.
    dialog_->stopAllActions();
    dialog_->setVisible(true);
    dialog_->setOpacity(0);
    dialog_->runAction(act::fadeIn(BUBBLE_FADE_TIME));
    dialog_->runAction(act::forever(act::sequence({bob(-BUBBLE_BOB), bob(BUBBLE_BOB)})));
}

void ALSSprite::hideDialog() {
    if (!dialog_)
        return;
    dialog_->stopAllActions();
    dialog_->runAction(act::sequence({act::fadeOut(BUBBLE_FADE_TIME), act::hide()}));
}

float ALSSprite::getCellWidth() const {
    return cells_.empty() ? 0 : cells_.front()->cellWidth();
}

// Slots are worked out from the width in each step, so cells in formation drift to their new
// places instead of jumping.
void ALSSprite::setCellWidth(float width) {
    for (ALSCell* cell : cells_)
        cell->setCellWidth(width);
}

void ALSSprite::resetCellWidth() {
    setCellWidth(ALSCell::CELL_WIDTH);
}

// Read when a cell is next told to dim; cells that are dim already keep their opacity until then.
void ALSSprite::setMinOpacity(std::uint8_t opacity) {
    for (ALSCell* cell : cells_)
        cell->minOpacity = opacity;
}

void ALSSprite::resetMinOpacity() {
    setMinOpacity(ALSCell::MIN_OPACITY);
}

void ALSSprite::setFloatOffsetWidth(float width) {
    for (ALSCell* cell : cells_) {
        cell->floatOffsetWidth = width;
        // Drawn anew so that the width shows at once. `resetFloatOffsetWidth` leaves the offset,
        // and cells take the default width when they next choose a spot.
        cell->chooseFloatOffset();
    }
}

void ALSSprite::resetFloatOffsetWidth() {
    for (ALSCell* cell : cells_)
        cell->floatOffsetWidth = ALSCell::FLOAT_OFFSET_WIDTH;
}

// Starting to gather or to wander sets the speed to 0, so this has an effect only after the change
// of state.
void ALSSprite::setSpeed(float speed) {
    for (ALSCell* cell : cells_)
        cell->speed = speed;
}

void ALSSprite::setChangeSpeed(float speed) {
    for (ALSCell* cell : cells_)
        cell->changeSpeed = speed;
}

void ALSSprite::burstSpark(const ALSCell& cell) {
    const SparkBurst burst{
        .totalSparks = sharedRandom().between(1, 2), .speedVariance = 10, .color = {0.196f, 1, 1, 0.2f}, .size = 2};
    sparkBatch_->emit(burst, cell.position());
}

void ALSSprite::update(float dt) {
    for (ALSCell* cell : cells_)
        cell->update(dt);
    // Read after the cells have moved, so that a gathering is finished in the very step in which
    // the last cell arrives.
    gathered_ = std::ranges::all_of(cells_, &ALSCell::hasArrived);

    const auto isFullyLit = [](const ALSCell* cell) { return cell->opacity() == ALSCell::MAX_OPACITY; };
    if (state_ == ALS_LIGHT_UP && std::ranges::all_of(cells_, isFullyLit))
        setState(ALS_TALK);
    // `gathered_` is true here, which is what lets `setState` leave `ALS_GATHER`.
    if (state_ == ALS_GATHER && gathered_)
        finishGathering();

    updateStateTime(dt);
    if (blinking_)
        updateBlink(dt);
    updateBackground(dt);
    if (state_ == ALS_TALK || state_ == ALS_SHOW_FACE)
        maybeAddGlint();
}

void ALSSprite::finishGathering() {
    // During the flight the background fades at the old home. It moves only now, made invisible
    // first, and fades in at the new one.
    background_->setPosition(homePos_);
    background_->setOpacity(0);
    const AssistantState next = std::exchange(queuedState, ALS_NONE);
    // The range test relies on the order of the enum. `queuedState` is already cleared, so it
    // serves one gathering.
    setState(next >= ALS_LIGHT_UP && next <= ALS_FADE_OUT ? next : ALS_TALK);
}

void ALSSprite::updateStateTime(float dt) {
    stateTime_ += dt;
    // `setState` puts the time back to 0, so dimming gets its full second after the line has had
    // its `talkDuration`.
    if (state_ == ALS_TALK && stateTime_ > talkDuration)
        setState(ALS_DIM);
    else if (state_ == ALS_DIM && stateTime_ > DIM_DURATION)
        setState(ALS_WANDER);
}

void ALSSprite::updateBlink(float dt) {
    blinkElapsed_ += dt;
    // Open eyes wait for the random interval and the other phases for 0.1 seconds, so they open
    // again about 0.2 seconds after a blink begins.
    if (blinkElapsed_ <= (blinkPhase_ == BlinkPhase::OPEN ? blinkInterval_ : BLINK_PHASE_TIME))
        return;
    blinkElapsed_ = 0;
    switch (blinkPhase_) {
    case BlinkPhase::OPEN:
        blinkInterval_ = randomBlinkInterval();
        // At 10 a change takes about 0.1 seconds, as long as a phase; at the usual 3 the eyes
        // would still be fading when the next phase came.
        setChangeSpeed(BLINK_CHANGE_SPEED);
        setEyes(BlinkPhase::HALF_CLOSED);
        break;
    case BlinkPhase::HALF_CLOSED: setEyes(BlinkPhase::CLOSED); break;
    case BlinkPhase::CLOSED: setEyes(BlinkPhase::OPEN); break;
    }
}

void ALSSprite::setEyes(BlinkPhase phase) {
    blinkPhase_ = phase;
    const auto setLit = [this](int index, bool lit) {
        if (lit)
            cells_[index]->lightAfter(BLINK_DELAY);
        else
            cells_[index]->dimAfter(BLINK_DELAY);
    };
    for (const int upper : UPPER_EYE_CELLS) {
        // The lower cell is one row down, 29 for 20. Open eyes light both, half closed ones just
        // the lower, closed ones neither.
        setLit(upper, phase == BlinkPhase::OPEN);
        setLit(upper + EMOJI_SIDE, phase != BlinkPhase::CLOSED);
    }
}

void ALSSprite::updateBackground(float dt) {
    float opacity = background_->opacity();
    if (state_ == ALS_GATHER || state_ == ALS_WANDER || state_ == ALS_FADE_OUT)
        opacity -= dt * BACKGROUND_FADE_OUT_RATE;
    else if (showBackground)
        opacity += dt * BACKGROUND_FADE_IN_RATE;
    // Clamped before the cast, since a negative float has no defined value as an unsigned byte. At
    // 1020 per second the full 200 is gone in about 0.2 seconds.
    background_->setOpacity(static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, BACKGROUND_OPACITY)));
}

void ALSSprite::maybeAddGlint() {
    // Drawn once a step, so the number of glints follows the frame rate: 8 or 9 tries a second at
    // 60 steps.
    if (sharedRandom().between(1, FRAMES_PER_GLINT) != 1)
        return;
    const ALSCell* cell = cells_[sharedRandom().between(0, CELL_COUNT - 1)];
    // Glints appear on dark cells only. A lit one ends the try, with no second draw.
    if (cell->opacity() > ALSCell::MIN_OPACITY)
        return;
    Sprite* glint = Sprite::fromFrame("als_particle");
    glint->setPosition(cell->position());
    glint->setColor(ALSCell::COLOR_OFF);
    glint->setOpacity(0);
    // The glint removes itself after 1.2 seconds, so they don't pile up in the batch.
    glint->runAction(
        act::sequence({act::fadeIn(GLINT_FADE_IN_TIME), act::fadeOut(GLINT_FADE_OUT_TIME), act::removeSelf()}));
    batch_->addChild(glint);
}

} // namespace vq
