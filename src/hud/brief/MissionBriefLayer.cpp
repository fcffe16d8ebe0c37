#include "hud/brief/MissionBriefLayer.h"

#include "battle/BattleLayer.h"
#include "battle/control/BattleCamera.h"
#include "core/DataManager.h"
#include "core/text/LangManager.h"
#include "engine/scene/FrameDriver.h"
#include "hud/BattleUILayer.h"
#include "hud/brief/CaptionBox.h"
#include "hud/brief/CaptionPlace.h"
#include "hud/brief/HoldToSkip.h"

using namespace engine;

namespace vq {
namespace {

constexpr float DOUBLE_TAP_SECONDS = 0.5f;
/// A camera step that cannot show its part of the map with the caption box clear of every robot, building and
/// waypoint in sight draws back by this share of its zoom until it can, at most this many times.
constexpr float ZOOM_OUT = 0.85f;
constexpr int MOST_ZOOM_OUTS = 12;

std::string scriptFile() {
    const DataManager& data = *DataManager::getInstance();
    const std::string language = data.playerLevelMode ? "" : "_" + LangManager::getInstance()->getLangName();
    return data.levelFolder(data.currentLevelKey) + "brief" + language + ".json";
}

BattleCamera& camera() {
    return BattleLayer::_instance->camera();
}

BattleCamera::View viewNow() {
    const Node& map = camera().mapContainer();
    return {map.position(), map.scaleX()};
}

} // namespace

bool MissionBriefLayer::init() {
    setCovers(true);
    steps_ = loadBriefScript(scriptFile());

    captionBox_ = CaptionBox::create();
    captionBox_->setPosition(captionPlaces().front().boxCenter);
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
        moveCamera(step);
    if (step.type == BriefNode::Type::TEXT) {
        if (!captionBox_->isShown())
            captionBox_->setPosition(placeForCaption().boxCenter);
        captionBox_->say(step.text, step.emoji);
    } else {
        captionBox_->hide();
    }
}

bool MissionBriefLayer::speaksBeforeTheNextMove() const {
    for (std::size_t index = stepIndex_ + 1; index < steps_.size(); ++index) {
        if (steps_[index].type == BriefNode::Type::TEXT)
            return true;
        if (steps_[index].type == BriefNode::Type::CAMERA)
            return false;
    }
    return false;
}

// The camera shows what the step asks for beside the caption box, and the box lies over no robot, building or
// waypoint in sight: neither what the caption talks about nor what stands around it.
void MissionBriefLayer::moveCamera(const BriefNode& step) {
    const Vec2 tile{step.x, step.y};
    const std::vector<CaptionPlace> places = captionPlaces();
    plannedPlace_.reset();
    if (speaksBeforeTheNextMove()) {
        const MapMarks marks(camera().mapContainer());
        float scale = step.scale;
        for (int zoomOut = 0; zoomOut <= MOST_ZOOM_OUTS; ++zoomOut) {
            for (const CaptionPlace& place : places) {
                if (marks.areClearOf(place.boxCenter, camera().scriptedView(tile, scale, place.mapFrame))) {
                    plannedPlace_ = place;
                    camera().moveCamera(tile, scale, step.duration, place.mapFrame);
                    return;
                }
            }
            // The whole map is shown at its fitting zoom, so there is nothing to draw back to.
            if (step.scale < 0)
                break;
            scale *= ZOOM_OUT;
        }
    }
    camera().moveCamera(tile, step.scale, step.duration, places.front().mapFrame);
}

CaptionPlace MissionBriefLayer::placeForCaption() const {
    if (plannedPlace_)
        return *plannedPlace_;
    const std::vector<CaptionPlace> places = captionPlaces();
    return MapMarks(camera().mapContainer()).clearPlace(places, viewNow()).value_or(places.front());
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
