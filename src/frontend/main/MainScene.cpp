/*
 * Keeps the title and the level map in one scene and switches between them without leaving it.
 * Input comes in through callbacks handed to the two layouts, through the touch listeners and
 * through the back key, and its effect depends on which layout is on show and whether a level is
 * already being entered. A switch goes through switchLayout, which records the new layout, shows
 * one, hides the other and sends the assistant along. The title layout has to be built first, then
 * the map, then the assistant, since each reads positions from those before it.
 */
#include "frontend/main/MainScene.h"

#include "core/Host.h"
#include "core/data/EmojiGrid.h"
#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/InputDispatcher.h"
#include "engine/io/Json.h"
#include "engine/scene/FrameDriver.h"
#include "frontend/main/TitleLayout.h"
#include "frontend/map/LevelMap.h"
#include "frontend/menu/StartLevel.h"
#include "ui/assistant/ALSCell.h"
#include "ui/assistant/ALSSprite.h"

using namespace engine;

namespace vq {
namespace {

constexpr float SHOW_SECONDS = 1;
constexpr float HIDE_SECONDS = 0.2f;

constexpr int TITLE_FACE = 107;
constexpr float TITLE_CELL_WIDTH = 14;
constexpr float TITLE_CELL_FLOAT = 1;
constexpr float FLIGHT_SPEED = 3000;
/// Below the assistant's face on the map: its bubble, of up to four lines, stays within this.
constexpr float BELOW_ASSISTANT = 20;

constexpr float LONGEST_TAP = 5;
constexpr float SHORTEST_SWIPE = 60;
/// How many times further down than sideways a swipe must go.
constexpr float SWIPE_STEEPNESS = 10;

// The config holds one list of numbers per count of levels reached, so a player with 3 levels
// looks up "level_3". The numbers are parsed as floats and turned into ids one by one.
std::vector<int> loadAlsDialogue(int levelsReached) {
    const Json config = Json::load("ui/als_config.json");
    std::vector<int> ids;
    for (const float id : numberList(config["level_" + std::to_string(levelsReached)].asString()))
        ids.push_back(saturateToInt(id));
    return ids;
}

// These settings stay on the assistant until sendAssistantToMap resets the width, float and
// opacity, so a setting added here needs its counterpart there.
void dressForTitle(ALSSprite& assistant) {
    assistant.setCellWidth(TITLE_CELL_WIDTH);
    assistant.setFloatOffsetWidth(TITLE_CELL_FLOAT);
    assistant.setMinOpacity(0);
    assistant.pendingFaceId = TITLE_FACE;
}

} // namespace

bool MainScene::init() {
    seedPlainRandomFromClock();
    DataManager::getInstance()->playerLevelMode = false;

    addBackground();
    initStartLayout();
    initLevelLayout();
    initAssistant();
    // layout_ is still NO_LAYOUT here, so this first switch is carried out for either real layout.
    // It needs both layouts and the assistant to exist, and it shows its result at once, without
    // fades or slides.
    switchLayout(init_layout, false);
    scheduleUpdate();

    listenToInput();
    // Outside challenge mode onButtonLevelClick sends this event itself, so a direct tap and a
    // start from elsewhere end in the same handler.
    startLevelListener_ = EVENT_START_LEVEL.listen([this] { onStartLevel(); });

    if (!hasConsent())
        askForConsent();
    Host::get().showHuaweiFloatWindow();
    return true;
}

void MainScene::initStartLayout() {
    startLayout_ = TitleLayout::create({.exit = [this] { onButtonExitClick(); },
                                        .options = [this] { onButtonOptionsClick(); },
                                        .playerLevels = [this] { onButtonPlayerLevelClick(); },
                                        .maker = [this] { onButtonZenqaClick(); },
                                        .solutions = [this] { onButtonSltsClick(); }});
    startLayout_->setCovers(true);
    addChild(startLayout_);
}

float MainScene::mapTop() const {
    // The assistant's face is centred on its map home, so half its height comes off first, then
    // the room for the bubble.
    return startLayout_->mapHome().y - ALSCell::CELL_WIDTH * EMOJI_SIDE / 2 - BELOW_ASSISTANT;
}

float MainScene::bubbleFloor() const {
    // Y grows upwards, so the larger value is the higher edge and satisfies both limits.
    return std::max(mapTop(), levelLayout_->levelsTop());
}

void MainScene::initLevelLayout() {
    levelLayout_ = LevelMap::create({.back = [this] { onButtonBackClick(); },
                                     .level = [this](LevelButton& button) { onButtonLevelClick(button); },
                                     .piece = [this](const ButtonDataPiece& piece) { onButtonDataClick(piece); }},
                                    mapTop());
    levelLayout_->setCovers(true);
    addChild(levelLayout_);
}

void MainScene::initAssistant() {
    alsDialogueIds_ = loadAlsDialogue(DataManager::getInstance()->levelsReached);
    // Opening on the map, as after coming back from a level, places the assistant there directly,
    // with the same limits for its bubble that sendAssistantToMap sets.
    if (init_layout != START_LAYOUT) {
        assistant_ = addAssistant(startLayout_->mapHome(), ALS_LIGHT_UP);
        assistant_->bubbleFloor = bubbleFloor();
        assistant_->keepClear = levelLayout_->controlAreas();
        return;
    }
    assistant_ = addAssistant(startLayout_->titleHome(), ALS_FADE_OUT);
    dressForTitle(*assistant_);
    assistant_->setState(ALS_SHOW_FACE);
}

void MainScene::listenToInput() {
    listeners().touch.began = [this](const Touch& touch) {
        // A press anywhere on the title leaves it, as a deliberate button does, and waits as one: a press again where
        // the consent's Agree was is not one to start the game with.
        startPressHeld_ = layout_ == START_LAYOUT && input().wasCoveredLately(touch.position);
        return !levelLayout_->takeFastScroll();
    };
    listeners().touch.ended = [this](const Touch& touch) { onTouchEnded(touch); };
    onBackKey([this] { goBack(); });
}

void MainScene::update(float /*dt*/) {
    levelLayout_->refresh();
}

void MainScene::onEnterTransitionFinished() {
    DataManager* data = DataManager::getInstance();
    if (!data->isGameBeaten() || data->challengeMode)
        return;
    data->setChallengeMode(true);
    showNotice(TextId::MESSAGE_CHALLENGE_MODE_ON);
}

void MainScene::switchLayout(MainSceneLayout layout, bool animated) {
    // Repeating a switch to the layout on show would restart its fades or its slide, so it ends
    // here.
    if (layout == layout_)
        return;
    current_layout = layout_ = layout;

    // What is left of the last switch would otherwise hide the layout that this one shows.
    startLayout_->stopAllActions();
    // This also drops a pending switchDone call. The map cannot stay locked by that, since the
    // show and hide methods below both set switching_ afresh.
    levelLayout_->stopAllActions();
    for (Node* child : startLayout_->children())
        child->stopAllActions();
    levelLayout_->takeFastScroll();
    // Both layouts lead off the screen from where the other's back button is, the title even out of the game.
    if (animated)
        input().holdWhileArriving(SHOW_SECONDS);

    if (layout == START_LAYOUT) {
        showStartLayout(animated);
        hideLevelLayout(animated);
        sendAssistantToTitle();
    } else if (layout == LEVEL_LAYOUT) {
        hideStartLayout(animated);
        showLevelLayout(animated);
        sendAssistantToMap(animated);
    }
}

void MainScene::showStartLayout(bool animated) {
    startLayout_->setVisible(true);
    for (Node* child : startLayout_->children()) {
        // An earlier animated hide leaves the children at opacity 0, so the plain case has to
        // restore 255 as well.
        child->setOpacity(animated ? 0 : 255);
        if (animated)
            child->runAction(act::fadeIn(SHOW_SECONDS));
    }
}

void MainScene::hideStartLayout(bool animated) {
    if (!animated) {
        startLayout_->setVisible(false);
        return;
    }
    // The layout itself is hidden only after the same 0.2 seconds that its children take to fade.
    // Hiding it at once would cut the fade off.
    startLayout_->runAction(act::sequence({act::delay(HIDE_SECONDS), act::hide()}));
    for (Node* child : startLayout_->children())
        child->runAction(act::fadeOut(HIDE_SECONDS));
}

void MainScene::showLevelLayout(bool animated) {
    switching_ = animated;
    levelLayout_->setVisible(true);
    // The map starts one screen height below its place and slides up to the origin. Until
    // switchDone runs at the end, takesMapTaps refuses taps on levels and lore.
    levelLayout_->setPositionY(animated ? -visibleSize().height : 0);
    if (animated)
        levelLayout_->runAction(act::sequence(
            {act::eased(act::moveTo(SHOW_SECONDS, {}), ease::backOut), act::call([this] { switchDone(); })}));
}

void MainScene::hideLevelLayout(bool animated) {
    // After an animated hide this stays true while the title is shown; the next showLevelLayout
    // sets it again and its ending clears it.
    switching_ = animated;
    if (animated)
        levelLayout_->runAction(act::sequence({act::moveTo(HIDE_SECONDS, {0, -visibleSize().height}), act::hide()}));
    else
        levelLayout_->setVisible(false);
}

void MainScene::sendAssistantToTitle() {
    assistant_->moveTo(startLayout_->titleHome());
    // The floor and the clear areas belong to the map's controls and would restrict the assistant
    // needlessly on the title.
    assistant_->bubbleFloor.reset();
    assistant_->keepClear.clear();
    dressForTitle(*assistant_);
    assistant_->queuedState = ALS_SHOW_FACE;
}

void MainScene::sendAssistantToMap(bool animated) {
    assistant_->moveTo(startLayout_->mapHome());
    assistant_->bubbleFloor = bubbleFloor();
    assistant_->keepClear = levelLayout_->controlAreas();
    if (animated)
        assistant_->setSpeed(FLIGHT_SPEED);
    assistant_->resetCellWidth();
    assistant_->resetFloatOffsetWidth();
    assistant_->resetMinOpacity();
    // The line is picked before talking is queued, so that the assistant has a fresh one when it
    // starts.
    chooseAssistantLine();
    assistant_->queuedState = ALS_TALK;
}

void MainScene::chooseAssistantLine() {
    // With no line chosen the assistant makes small talk.
    const int count = static_cast<int>(alsDialogueIds_.size());
    // Both ends of the range can be drawn: with three ids the index is 0, 1 or 2. An empty list
    // must not reach the draw, as its upper end would be -1.
    assistant_->pendingDialogueId = count > 0 ? alsDialogueIds_[sharedRandom().between(0, count - 1)] : 0;
}

// The order of the cases matters. A touch during the zoom skips ahead to the battle, whichever
// layout is recorded, and a touch on the title starts the game however far it travelled. Only on
// the map does the distance count, and a drag that is neither a swipe nor a tap does nothing.
void MainScene::onTouchEnded(const Touch& touch) {
    const Vec2 travel = touch.position - touch.start;
    if (entering_) {
        enterBattle();
    } else if (layout_ == START_LAYOUT) {
        if (!startPressHeld_)
            onButtonStartClick();
    } else if (-travel.y > std::max(SHORTEST_SWIPE, std::abs(travel.x) * SWIPE_STEEPNESS)) {
        onButtonBackClick();
    } else if (travel.length() <= LONGEST_TAP) {
        assistant_->moveTo(toLocal(touch.position));
        chooseAssistantLine();
    }
}

void MainScene::goBack() {
    // The map must stay under a dialog that can still start one of its levels.
    if (isDialogOpen())
        return;
    playSound(SOUND_BUTTON_1);
    if (layout_ == LEVEL_LAYOUT)
        onButtonBackClick();
    else if (!std::exchange(makerIconTapped_, false))
        quitGame();
}

void MainScene::onButtonStartClick() {
    playSound(SOUND_BUTTON_1);
    // Without consent the map stays closed and the press brings up the question instead. The
    // player levels are guarded in the same way, the options are not.
    if (hasConsent())
        switchLayout(LEVEL_LAYOUT, true);
    else
        askForConsent();
}

void MainScene::onButtonExitClick() {
    playSound(SOUND_BUTTON_1);
    quitGame();
}

void MainScene::onButtonOptionsClick() {
    playSound(SOUND_BUTTON_1);
    leaveFor(SCENE_OPTIONS);
}

void MainScene::onButtonPlayerLevelClick() {
    playSound(SOUND_BUTTON_1);
    if (hasConsent())
        leaveFor(SCENE_PLAYER_LEVELS);
    else
        askForConsent();
}

void MainScene::onButtonBackClick() {
    // The zoom moves and scales the whole scene, so a switch to the title in the middle of it
    // would show the title enlarged and on its way into a level.
    if (entering_)
        return;
    playSound(SOUND_BUTTON_3);
    switchLayout(START_LAYOUT, true);
}

} // namespace vq
