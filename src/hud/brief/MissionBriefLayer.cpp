#include "hud/brief/MissionBriefLayer.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/scene/FrameDriver.h"
#include "hud/BattleUILayer.h"
#include "hud/brief/CaptionBox.h"
#include "hud/brief/HoldToSkip.h"

using namespace engine;

namespace vq {
namespace {

constexpr float BOX_Y = 131;
/// Between the caption box and the part of the map that is shown above it.
constexpr float BOX_CLEARANCE = 8;
constexpr float DOUBLE_TAP_SECONDS = 0.5f;

std::string scriptFile() {
    const DataManager& data = *DataManager::getInstance();
    const std::string language = data.playerLevelMode ? "" : "_" + LangManager::getInstance()->getLangName();
    return data.levelFolder(data.currentLevelKey) + "brief" + language + ".json";
}

BattleCamera& camera() {
    return BattleLayer::_instance->camera();
}

/// The part of the screen that the caption box leaves free: the camera shows there what a step asks for, so that the
/// box never lies over what a caption talks about.
Rect viewAboveTheBox() {
    const float bottom = BOX_Y + CaptionBox::DIALOG_HEIGHT / 2 + BOX_CLEARANCE;
    return {0, bottom, visibleSize().width, visibleSize().height - bottom};
}

} // namespace

bool MissionBriefLayer::init() {
    setCovers(true);
    steps_ = loadBriefScript(scriptFile());

    captionBox_ = CaptionBox::create();
    captionBox_->setPosition({visibleSize().width / 2, BOX_Y});
    addChild(captionBox_);

    skip_ = HoldToSkip::create();
    skip_->onRelease = [this] { onRelease(); };
    addChild(skip_);

    scheduleUpdate();
    return true;
}

void MissionBriefLayer::update(float dt) {
    if (stepIndex_ == steps_.size()) {
        camera().keepScriptedView();
        finish();
        return;
    }
    if (skip_->advance(dt)) {
        camera().setDefaultCamera();
        finish();
        return;
    }
    tapWindow_ -= dt;

    BriefNode& step = steps_[stepIndex_];
    if (!step.started)
        start(step);
    else if (step.advance(dt))
        ++stepIndex_;
}

void MissionBriefLayer::start(BriefNode& step) {
    step.started = true;
    if (step.type == BriefNode::Type::CAMERA)
        camera().moveCamera({step.x, step.y}, step.scale, step.duration, viewAboveTheBox());
    if (step.type == BriefNode::Type::TEXT)
        captionBox_->say(step.text, step.emoji);
    else
        captionBox_->hide();
}

void MissionBriefLayer::onRelease() {
    if (stepIndex_ < steps_.size() && steps_[stepIndex_].type == BriefNode::Type::TEXT)
        steps_[stepIndex_].dismiss();

    if (tapWindow_ > 0)
        skip_->showHint(TextId::SKIP_MISSION_BRIEF);
    else
        tapWindow_ = DOUBLE_TAP_SECONDS;
}

void MissionBriefLayer::finish() {
    BattleLayer::_instance->state = BATTLE_EDITING;
    BattleUILayer::_instance->setVisible(true);
    removeFromParent();
}

} // namespace vq
