/*
 * Shows how a battle ended over a blurred picture of it, with buttons to replay or leave. On
 * creation it hides the other outcome's panel, fills and animates the right one, adds the buttons
 * and schedules update. Each update then moves the container clear of the rect last given to
 * keepClearOf, refreshes the blur from the battle and takes the battle itself out of the cameras'
 * view. Both ways out stop update before they leave the battle.
 */
#include "hud/dialogs/DialogComplete.h"

#include "battle/BattleLayer.h"
#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/TimeText.h"
#include "engine/action/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameDriver.h"
#include "hud/BattleExits.h"
#include "hud/controls/HudButton.h"
#include "ui/Layouts.h"
#include "ui/dialogs/BlurLayer.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {
namespace {

/// No camera of the battle scene has this mask, and a render texture sees every node.
constexpr unsigned CAPTURES_ONLY = Camera::FIRST_USER_MASK;

constexpr float PANEL_SECONDS = 0.1f;
constexpr float CONTENT_SECONDS = 0.2f;

// X is counted to either side of the container's middle, y from its bottom edge: in a container
// 600 wide, exit stands at 350 and replay at 250.
constexpr Vec2 BUTTON_OFFSET{50, 50};
/// Between the result and a box beside it, or the screen's edge.
constexpr float CLEAR_GAP = 12;
constexpr float BUTTON_START_SCALE = 0.1f;

constexpr int LOSS_FONT_SIZE = 22;
constexpr float REMARK_DELAY = 3;
constexpr float CROSS_FADE_SECONDS = 0.5f;

DataManager& data() {
    return *DataManager::getInstance();
}

void fadeIn(Node& node) {
    node.setOpacity(0);
    node.runAction(act::fadeIn(CONTENT_SECONDS));
}

/// `row` is "line" or "time", as in the names of its two texts.
void fillRow(Node* panel, std::string_view row, TextId label, std::string_view value, bool isRecord) {
    setCaption(requireNode<Text>(panel, fmt::format("label_{}", row)), textOf(label));
    Text* text = requireNode<Text>(panel, fmt::format("text_{}", row));
    text->setText(value);
    text->setTextColor(isRecord ? colors::YELLOW : colors::WHITE);
}

Text* addLossText(Node& holder, std::string_view name, TextId id, float width) {
    Text* text = Text::create(textOf(id), fontOf(), fontSizeOf(LOSS_FONT_SIZE));
    text->setName(name);
    text->setContentSize({width, 0});
    text->setAlignment(TextAlign::CENTER);
    holder.addChild(text);
    return text;
}

Text* addRemark(Node& holder, float width) {
    Text* remark = addLossText(holder, "text_remark", TextId::FAIL_GOOD_PROGRAM_NEVER_FAIL, width);
    // The remark shares its holder with the reason for the loss, so it stays transparent until
    // switchLabel fades one into the other.
    remark->setOpacity(0);
    return remark;
}

void switchLabel(Node& shown, Node& next) {
    shown.runAction(act::fadeOut(CROSS_FADE_SECONDS));
    next.runAction(act::fadeIn(CROSS_FADE_SECONDS));
}

void popUp(Node& button, bool mirrored) {
    // A mirrored button grows from -0.1 to -1 across, so it is flipped from its first frame and
    // does not turn over on the way.
    const float facing = mirrored ? -1 : 1;
    button.setScaleXY(facing * BUTTON_START_SCALE, BUTTON_START_SCALE);
    button.runAction(act::scaleTo(CONTENT_SECONDS, facing, 1));
}

} // namespace

bool DialogComplete::init(bool won, bool newLineRecord, bool newTimeRecord) {
    won_ = won;
    blur_ = BlurLayer::create();
    addChild(blur_);

    Panel* root = loadLocalizedLayout("battle_scene/SceneComplete.csb");
    addChild(root);
    container_ = requireNode(root, "panel_container");
    container_->setPosition(visibleSize().center());
    // This hides the panel of the outcome that did not happen: a win hides panel_failed.
    requireNode(container_, won ? "panel_failed" : "panel_complete")->setVisible(false);

    won ? showWin(newLineRecord, newTimeRecord) : showLoss();
    addButtons();
    // It comes up by itself, while the player may still be pressing on the battle where its buttons now are.
    input().holdWhileArriving(PANEL_SECONDS + CONTENT_SECONDS);
    scheduleUpdate();
    return true;
}

Rect DialogComplete::panelRect() const {
    // Going through toWorld counts the scale that moveClear gives the container, but not the
    // growth of the panel inside it.
    const Vec2 lowerLeft = container_->toWorld({});
    const Vec2 upperRight = container_->toWorld({container_->contentSize().width, container_->contentSize().height});
    return {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
}

Rect DialogComplete::shownRect() const {
    // The rays and sparks behind the emblem may be covered.
    Rect shown = panelRect();
    // The title and the buttons can reach past the panel, so their bounds are joined to it. A part
    // that reports no bounds adds nothing.
    for (const Node* part : parts_)
        if (const std::optional<Rect> bounds = part->shownBounds())
            shown = shown.united(*bounds);
    return shown;
}

void DialogComplete::keepClearOf(const Rect& covered) {
    // `covered` is in world space, like shownRect. It is kept because update applies it again in
    // each frame.
    keptClearOf_ = covered;
    moveClear();
}

void DialogComplete::moveClear() {
    // Once the result is clear of the box this test ends the work, so it is not moved or shrunk
    // again unless they come to overlap.
    if (!keptClearOf_ || !shownRect().intersects(*keptClearOf_))
        return;
    const Rect& box = *keptClearOf_;
    const bool boxOnTheLeft = box.center().x < shownRect().center().x;
    // Smaller where the screen has too little room beside the box.
    const float left = boxOnTheLeft ? box.maxX() + CLEAR_GAP : CLEAR_GAP;
    const float right = boxOnTheLeft ? visibleSize().width - CLEAR_GAP : box.minX() - CLEAR_GAP;
    // On a screen 1000 wide with a box at the left that ends at 300, the room runs from 312 to
    // 988. A result 845 wide is then scaled by 676 / 845 = 0.8. The test that right is greater
    // than left keeps the scale from becoming zero or negative.
    if (const float width = shownRect().size.width; width > right - left && right > left)
        container_->setScale(container_->scaleX() * (right - left) / width);
    // Measured again, since the new scale has moved the edges.
    const Rect shown = shownRect();
    // The result only moves away from the box: right if the box is on the left, otherwise left.
    // With left at 312 and the result starting at 250, it moves 62 to the right.
    const float move = boxOnTheLeft ? std::max(left - shown.minX(), 0.0f) : std::min(right - shown.maxX(), 0.0f);
    container_->setPositionX(container_->position().x + move);
}

void DialogComplete::update(float /*dt*/) {
    // Its panel and buttons grow in, and must stay clear of a box beside it as they do.
    moveClear();
    BattleLayer& battle = *BattleLayer::_instance;
    blur_->refresh(battle);
    // The blurred picture hides the battle, which would otherwise be drawn twice in every frame.
    battle.setCameraMask(CAPTURES_ONLY);
}

// `outcome` is "complete" or "failed" and becomes part of each node and picture name below, so the
// layout must name both panels' nodes alike.
Node* DialogComplete::openPanel(std::string_view outcome) {
    Node* panel = requireNode(container_, fmt::format("panel_{}", outcome));
    panel->setScale(0);
    panel->runAction(act::scaleTo(PANEL_SECONDS, 1));

    Node* title = requireNode(panel, fmt::format("node_{}_label", outcome));
    title->addChild(Sprite::create(letteredImage(fmt::format("battle_scene/battle_{}_panel_label", outcome))));
    parts_.push_back(title);

    Node* decorator = requireNode(panel, fmt::format("sprite_{}_decorator", outcome));
    decorator->setOpacity(0);
    // The decorator and the separator wait until the panel has its full size, then take as long
    // again, so all is in place after 0.2 seconds.
    decorator->runAction(act::sequence({act::delay(PANEL_SECONDS), act::fadeIn(PANEL_SECONDS)}));

    Node* separator = requireNode(panel, fmt::format("sprite_{}_separator", outcome));
    separator->setScaleX(0);
    separator->runAction(act::sequence({act::delay(PANEL_SECONDS), act::scaleTo(PANEL_SECONDS, 1)}));
    return panel;
}

void DialogComplete::showWin(bool newLineRecord, bool newTimeRecord) {
    playSound(SOUND_MISSION_COMPLETE_2);
    const BattleLayer& battle = *BattleLayer::_instance;
    Node* panel = openPanel("complete");
    fillRow(panel, "line", TextId::CHALLENGE_LINES_SHORT, std::to_string(battle.lineSum), newLineRecord);
    fillRow(panel, "time", TextId::CHALLENGE_TIME_SHORT, recordTimeText(battle.matchMilliseconds()), newTimeRecord);
    fadeIn(*requireNode(panel, "panel_lines"));
    fadeIn(*requireNode(panel, "panel_time"));
}

void DialogComplete::showLoss() {
    playSound(SOUND_MISSION_FAILED_1);
    Node* panel = openPanel("failed");
    Node* info = requireNode(panel, "node_failed_info");
    const BattleLayer& battle = *BattleLayer::_instance;
    // Without a reason the panel stays open with its title and no text.
    if (battle.loseReason == LoseReason::NONE)
        return;

    // The texts wrap where the rule above them ends, so that a short one keeps to one line.
    const float width = requireNode(panel, "sprite_failed_separator")->contentSize().width;
    Text* reason = addLossText(*info, "text_reason", lossText(battle.loseReason, battle.ownCoreFell), width);
    fadeIn(*reason);
    // With levelsReached at 7, a loss in level 5 or 7 brings the remark, and one in level 8 does
    // not.
    if (!data().playerLevelMode && data().currentLevelNumber() <= data().levelsReached) {
        Text* remark = addRemark(*info, width);
        // The timer runs on the dialog, whose tree also holds both texts, so the captured pointers
        // are not used after the dialog has gone.
        runAction(act::after(REMARK_DELAY, [reason, remark] { switchLabel(*reason, *remark); }));
    }
}

void DialogComplete::addButtons() {
    const auto addButton = [this](std::string_view icon, float x, std::function<void()> handler) -> Node& {
        HudButton* button = HudButton::create(icon, std::move(handler), HudButton::Family::RESULT);
        button->setPosition({container_->contentSize().width / 2 + x, BUTTON_OFFSET.y});
        button->setDeliberate(true);
        // The buttons hang on the container, not on the panel, so they do not grow with the panel
        // but do follow moveClear.
        container_->addChild(button);
        parts_.push_back(button);
        return *button;
    };
    popUp(addButton("exit", BUTTON_OFFSET.x, [this] { onButtonExitClick(); }), /*mirrored=*/true);
    popUp(addButton("replay", -BUTTON_OFFSET.x, [this] { onButtonReplayClick(); }), /*mirrored=*/false);
    // There is nowhere to share a result, so this one stays hidden.
    addButton("share", 0, {}).setVisible(false);
}

void DialogComplete::onButtonReplayClick() {
    // Each update goes through BattleLayer::_instance, so it must stop before the battle is left.
    unscheduleUpdate();
    leaveBattleFor(SCENE_BATTLE);
}

void DialogComplete::onButtonExitClick() {
    unscheduleUpdate();
    // Only a win in the last level leads to the ending movie. A loss there, or any result in
    // playerLevelMode, leaves the battle in the usual way.
    if (won_ && !data().playerLevelMode && data().currentLevelNumber() == DataManager::totalLevels)
        leaveBattleFor(SCENE_ENDING_MOVIE);
    else
        leaveBattle();
}

} // namespace vq
