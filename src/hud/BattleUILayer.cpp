/*
 * Builds the battle's controls and the program editor, and turns presses, map taps and the back
 * key into changes of the battle's state. `init` creates and places the nodes; `init_ui` has to
 * follow, since it derives the camera's frames from those places and reads the level and its
 * robots. The handlers that start, pause, leave or open something first check that the editor is
 * ready, and share the battle's `state` as the one record of whether it is being edited, running
 * or paused. Opening and closing the editor change the layout, the camera and the saved selection
 * together.
 */
#include "hud/BattleUILayer.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "battle/control/PCController.h"
#include "battle/objects/ObjectManager.h"
#include "battle/robots/BaseRobot.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "core/text/TimeText.h"
#include "editor/settings/DialogChipSettings.h"
#include "editor/window/AIWindow.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/FrameDriver.h"
#include "engine/text/Label.h"
#include "hud/BattleExits.h"
#include "hud/controls/HelpButton.h"
#include "hud/controls/MapGestures.h"
#include "hud/controls/PlayBar.h"
#include "hud/dialogs/DialogComplete.h"
#include "hud/dialogs/DialogLevelInfo.h"
#include "hud/help/DialogHelp.h"
#include "hud/help/HelpPage.h"
#include "ui/dialogs/BlurLayer.h"
#include "ui/dialogs/Modal.h"

using namespace engine;

namespace vq {
namespace {

enum { CONTROLS_Z = 1, EDITOR_Z = 10, DIALOG_Z = 1000 };

/// From the screen's edges to the centres of the controls.
constexpr float EDGE = 50;
// Between the centres of neighbouring buttons in the column: they lie 50, 135 and 220 below the
// top of the screen.
constexpr float BUTTON_PITCH = 85;
/// What the split view leaves between the map and a control.
constexpr float CONTROL_GAP = 8;
/// A wide screen may have a notch and rounded corners, so everything keeps this far from its sides and its bottom.
constexpr Vec2 WIDE_SCREEN_INSET{78, 20};

constexpr float TITLE_FONT_SIZE = 28;
constexpr Color4 TITLE_OUTLINE{0, 0, 0, 128};
constexpr float TITLE_OUTLINE_WIDTH = 3;
constexpr const char* TITLE_PLATE = "battle_scene/clock_plate_battle.png";
constexpr Rect TITLE_PLATE_INSETS{16, 14, 40, 20};
// Added to the text's size as a whole, so the plate stands out by 18 at either side and by 7 above
// and below.
constexpr Size TITLE_PLATE_MARGINS{36, 14};

DataManager& data() {
    return *DataManager::getInstance();
}

BattleLayer& battle() {
    return *BattleLayer::_instance;
}

// Zero on other screens, so callers can subtract it without a check. Only the editor uses the
// vertical part.
Vec2 screenInset() {
    return data().wideScreen ? WIDE_SCREEN_INSET : Vec2{};
}

// Both kinds keep their time in `param`, from which `update` subtracts the match time.
bool isTimeGoal(const GoalConfig& goal) {
    return goal.id == GoalType::HOLD_FOR_TIME || goal.id == GoalType::RESTRICT_TIME;
}

// Without a robot of the player's this is false, so the play bar stays on offer.
bool isFirstPlayOfFirstLevel() {
    if (data().playerLevelMode || data().currentLevelNumber() != 1 || data().levelsReached != 0)
        return false;
    const BaseRobot* robot = ObjectManager::_instance->getRobotByGroup(TEAM_PLAYER);
    return robot && !data().isRobotProgrammed(robot->identity());
}

} // namespace

BattleUILayer::BattleUILayer() : LiveInstance(this) {}

BattleUILayer::~BattleUILayer() = default;

bool BattleUILayer::init() {
    addChild(MapGestures::create([this](Vec2 point, bool afterCover) { onMapTap(point, afterCover); }));
    addControls();
    addEditor();
    // The mode is still `UI_MODE_NONE`, so this call does not return early and gives the controls
    // their first places.
    setUIMode(UI_MODE_MAP);

    listeners().keys.released = [this](Key key) {
        if (key == Key::BACK && !passBackKeyToModal())
            exitCallback();
    };
    scheduleUpdate();
    if (data().getUndoneHelpAmount() > 0)
        highlightHelp(false);
    return true;
}

void BattleUILayer::addControls() {
    playBar_ = PlayBar::create([this] { pauseCallback(); }, [this] { replayCallback(); });
    buttonBack_ = HudButton::create("back", [this] { exitCallback(); });
    buttonBack_->setDeliberate(true);
    buttonInfo_ = HudButton::create("info", [this] { infoCallback(); });
    buttonTips_ = HelpButton::create([this] { tipsCallback(); });
    // A negative topic means that there is none, and it must not index the terms.
    if (const int topic = DialogHelp::firstTopic(); topic >= 0)
        tipsPictures_ = loadHelpPicturesAhead(data().helpTerms[topic]);

    titleText_ = Text::create("", NUMBER_FONT, TITLE_FONT_SIZE);
    titleText_->setName("text_countdown");
    titleText_->label()->setOutline(TITLE_OUTLINE, TITLE_OUTLINE_WIDTH);
    titlePlate_ = NineSliceSprite::create(TITLE_PLATE);
    titlePlate_->setCapInsets(TITLE_PLATE_INSETS);
    // Hidden until `setTitle` gets a text that is not empty, so a level without a clock shows no
    // bare plate.
    titlePlate_->setVisible(false);
    // As a child the plate moves with the title, and the negative z puts it behind the letters.
    titleText_->addChild(titlePlate_, -1);

    // The list's type is written out because the pointers differ in type and none could be
    // deduced.
    for (Node* control : std::initializer_list<Node*>{playBar_, buttonBack_, buttonInfo_, buttonTips_, titleText_})
        addChild(control, CONTROLS_Z);
}

void BattleUILayer::addEditor() {
    const Vec2 inset = screenInset();
    // Shifted by the inset and smaller by as much, the window ends at the middle of the screen,
    // where the split view begins. On a wide screen 1600 across it is 722 wide, from 78 to 800.
    editor_ = AIWindow::create({visibleSize().width / 2 - inset.x, visibleSize().height - inset.y});
    editor_->setWinPosition(inset);
    editor_->setVisible(false);
    addChild(editor_, EDITOR_Z);
    chipSettings_ = DialogChipSettings::create();
}

// The level record must be set by now, because `clearViewFrame` runs `update`, which reads the
// goals.
void BattleUILayer::init_ui() {
    battle().camera().setSplitFrame(splitViewFrame());
    battle().camera().setClearFrame(clearViewFrame());
    // `showPlayBar` takes this back.
    if (isFirstPlayOfFirstLevel())
        playBar_->setOffered(false);
}

// Takes the leftmost of the three edges. If they are at 1100, 1100 and 1080, the result is 1072.
// The buttons must have been placed before.
float BattleUILayer::columnLeft() const {
    float left = visibleSize().width;
    for (const Rect& column : {buttonBack_->boundingBox(), buttonInfo_->boundingBox(), buttonTips_->reach()})
        left = std::min(left, column.minX() - CONTROL_GAP);
    return left;
}

// The buttons and the height of the play bar are the same in both modes, so this holds for the
// editor's layout even when it is worked out in the map's.
Rect BattleUILayer::splitViewFrame() const {
    const Size screen = visibleSize();
    const float left = screen.width / 2;
    // As far from the top as the bar is from the bottom, so that the map stays in the middle, clear of the title.
    const float margin = playBar_->reach().maxY() + CONTROL_GAP;
    // If the bar reaches up to 92, the margin is 100, and on a screen 640 high the map gets the
    // 440 between 100 and 540.
    return {left, margin, columnLeft() - left, screen.height - 2 * margin};
}

Rect BattleUILayer::clearViewFrame() {
    const float bottom = playBar_->reach().maxY() + CONTROL_GAP;
    // Off the screen's edges too, so that the edge of the field shows, and it is plain that there is no more of it.
    const float left = screenInset().x + CONTROL_GAP;
    float top = visibleSize().height - CONTROL_GAP;
    // The clock, on the levels that have one.
    update(0);
    // The plate hangs 7 below the text's box and the gap takes 8 more, so the frame ends 15 below
    // the text.
    if (titlePlate_->isVisible())
        top = titleText_->boundingBox().minY() - TITLE_PLATE_MARGINS.height / 2 - CONTROL_GAP;
    return {left, bottom, columnLeft() - left, top - bottom};
}

void BattleUILayer::setUIMode(UIMode mode) {
    // The new mode is stored in any case, and a call with the present mode moves nothing.
    if (std::exchange(uiMode_, mode) == mode)
        return;
    const Size screen = visibleSize();
    const Vec2 corner{screen.width - EDGE - screenInset().x, screen.height - EDGE};
    buttonBack_->setPosition(corner);
    buttonInfo_->setPosition(corner - Vec2{0, BUTTON_PITCH});
    buttonTips_->setPosition(corner - Vec2{0, 2 * BUTTON_PITCH});

    // The middle of the screen or of its right half: 600 or 900 on a screen 1200 wide.
    const float middle = screen.width * (mode == UI_MODE_MAP ? 0.5f : 0.75f);
    playBar_->setPosition({middle, EDGE});
    titleText_->setPosition({middle, screen.height - EDGE});
}

// The first time goal in the list supplies the clock. With 60 in `param` and 12.5 seconds played,
// 47.5 goes into the conversion. Without such a goal the title keeps whatever `setTitle` last gave
// it.
void BattleUILayer::update(float /*dt*/) {
    const std::vector<GoalConfig>& goals = battle().levelRecord->goals;
    if (const auto goal = std::ranges::find_if(goals, isTimeGoal); goal != goals.end())
        setTitle(countdownText(saturateToInt(static_cast<float>(goal->param) - battle().matchTime)));
}

// The text must be set first, because the plate takes its size and its place from the text's new
// size.
void BattleUILayer::setTitle(std::string_view text) {
    titleText_->setText(text);
    titlePlate_->setVisible(!text.empty());
    titlePlate_->setContentSize(titleText_->contentSize() + TITLE_PLATE_MARGINS);
    titlePlate_->setPosition(titleText_->contentSize().center());
}

// One button with three meanings, chosen by the battle's state. In any state but these three a
// press does nothing.
void BattleUILayer::pauseCallback() {
    if (!editor_->isReady())
        return;
    const BattleState state = battle().state;
    if (state == BATTLE_EDITING)
        startBattle();
    else if (state == BATTLE_RUNNING || state == BATTLE_PAUSED)
        setBattlePaused(state == BATTLE_RUNNING);
}

void BattleUILayer::startBattle() {
    playSound(SOUND_MISSON_START_1);
    playBar_->showRunning();
    if (!PCController::_instance)
        playBar_->unlockSpeed();

    // Saved before the battle starts, so that it runs the program as it stands in the editor.
    editor_->saveAI();
    editor_->setIsRunning(true);
    editor_->hideAllTags();
    editor_->resizeWindow(editor_->initialSize());

    // Must come before the label's update, which reads the progress that this changes.
    data().setTaskDone(TASK_START_BATTLE);
    updateHelpLabel();
    // Last, because it counts the lines of the program that was just saved.
    battle().startGame();
}

// Changes the state directly, so callers must make sure that the battle is running or paused;
// otherwise an editing battle would skip `startBattle`.
void BattleUILayer::setBattlePaused(bool paused) {
    playSound(SOUND_BUTTON_1);
    battle().state = paused ? BATTLE_PAUSED : BATTLE_RUNNING;
    paused ? playBar_->showPaused() : playBar_->showRunning();
}

// `resultShown_` is not set back, so once the result is up neither the back key nor the replay
// button leaves from here.
bool BattleUILayer::mayLeave() const {
    return editor_->isReady() && !resultShown_;
}

void BattleUILayer::replayCallback() {
    if (!mayLeave())
        return;
    // Outside the edit mode there is nothing to save for a replay; `exitCallback` saves in every
    // mode.
    if (editor_->mode() == EDITOR_EDIT)
        editor_->saveAI();
    // Set before the change of scene, so that it is in place when the battle is built again.
    data().replayRequested = true;
    leaveBattleFor(SCENE_BATTLE);
}

// Serves both the back button and the back key.
void BattleUILayer::exitCallback() {
    if (!mayLeave())
        return;
    editor_->saveAI();
    leaveBattle();
}

bool BattleUILayer::prepareForDialog() {
    if (!editor_->isReady())
        return false;
    playSound(SOUND_BUTTON_1);
    // A battle that is being edited or already paused keeps its state. Nothing here resumes one
    // that was paused for a dialog.
    if (battle().state == BATTLE_RUNNING)
        setBattlePaused(true);
    return true;
}

void BattleUILayer::infoCallback() {
    if (prepareForDialog())
        addChild(DialogLevelInfo::create(), DIALOG_Z);
}

void BattleUILayer::tipsCallback() {
    if (prepareForDialog())
        addChild(DialogHelp::create(), DIALOG_Z);
}

void BattleUILayer::showComplete(bool won, bool newLineRecord, bool newTimeRecord) {
    // The exchange checks and marks in one step, so a second call adds no dialog. The dialog goes
    // beside the battle, not into this layer, so its z counts among the battle's siblings.
    if (!std::exchange(resultShown_, true))
        battle().parent()->addChild(DialogComplete::create(won, newLineRecord, newTimeRecord), DIALOG_Z);
}

void BattleUILayer::onMapTap(Vec2 point, bool afterCover) {
    // Choosing a robot is seen at once and undone by choosing again, so a tap on one is heard as soon as what was in
    // front has gone; closing the editor ends the editing, so only a tap on the bare floor does, and not where a dialog
    // lay a moment before, since it was meant for the dialog.
    const BattleCamera& camera = battle().camera();
    BaseRobot* robot = camera.getRobotByScreenPos(point);
    // A robot under manual control meets neither condition: a tap on it opens nothing and does not
    // close the editor either.
    if (robot && !robot->manualControl)
        onRobotClick(robot);
    else if (!robot && editor_->isVisible() && !afterCover && !camera.getObjectByScreenPos(point))
        editor_->onButtonCloseClick();
}

void BattleUILayer::onRobotClick(BaseRobot* robot) {
    // Choosing the robot that is already in the editor is ignored, so neither the sound nor the
    // task is repeated.
    if (!editor_->isReady() || robot->identity().isLevelOwned() || robot == editor_->robot())
        return;
    editor_->setRobot(robot);
    if (!editor_->isVisible()) {
        editor_->show();
        data().editorWasOpen = true;
    }
    data().setCurrentRobotId(robot->objectId);
    setUIMode(UI_MODE_EDITOR);

    BattleCamera& camera = battle().camera();
    // The camera follows the editor only at half width, and `closeAIEditor` uses the same
    // condition to undo this. Change both together.
    if (!camera.isDebugMode() && editor_->editorWidth() == EDITOR_HALF)
        camera.setIsDebugMode(true);

    data().setTaskDone(TASK_SELECT_ROBOT);
    updateHelpLabel();
    camera.hideRobotIndicator();
    playSound(sharedRandom().between(0, 1) == 0 ? SOUND_ROBOT_ACTIVE_1 : SOUND_ROBOT_ACTIVE_2);
}

void BattleUILayer::closeAIEditor() {
    // Cleared so that a tap on the same robot opens the editor again; `onRobotClick` ignores the
    // robot that the editor holds.
    editor_->setRobot(nullptr);
    editor_->hide();
    data().editorWasOpen = false;
    // Zero stands for no selected robot.
    data().setCurrentRobotId(0);
    setUIMode(UI_MODE_MAP);

    BattleCamera& camera = battle().camera();
    if (camera.isDebugMode() && editor_->editorWidth() == EDITOR_HALF)
        camera.setIsDebugMode(false);
}

void BattleUILayer::showBlurLayer() {
    BlurLayer::fadeInOn(*this, battle());
}

void BattleUILayer::hideBlurLayer() {
    BlurLayer::fadeOutOf(*this);
}

void BattleUILayer::highlightHelp(bool plain) {
    if (!data().playerLevelMode)
        buttonTips_->highlight(!plain);
}

void BattleUILayer::removeHelpHighlight() {
    buttonTips_->removeHighlight();
}

// The arrow appears only while a task is open whose help has not been shown yet. With no task, or
// with the one in `helpTaskShown`, the highlight is plain, and with no help left undone it goes
// away.
void BattleUILayer::updateHelpLabel() {
    const TutorialTask task = data().getUndoneTaskId();
    if (data().getUndoneHelpAmount() > 0)
        highlightHelp(task == TASK_NONE || task == data().helpTaskShown);
    else
        removeHelpHighlight();
}

void BattleUILayer::highlightRobot() {
    // Without a robot of the player's no indicator appears.
    if (const BaseRobot* robot = ObjectManager::_instance->getRobotByGroup(TEAM_PLAYER))
        battle().camera().showRobotIndicator(robot);
}

void BattleUILayer::showPlayBar() {
    playBar_->setOffered(true);
}

} // namespace vq
