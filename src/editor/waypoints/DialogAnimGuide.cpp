/*
 * Plays a tutorial task's skeleton animation over a fading backdrop and holds the dialog open
 * until the animation has completed once. init() lets addAnimation() settle the first value of
 * closable_: false while a demonstration plays, true when there is none. animEndListener() sets it
 * later, and onBackKey() reads it for backdrop taps and the back key alike.
 */
#include "editor/waypoints/DialogAnimGuide.h"

#include "engine/action/Actions.h"
#include "engine/skeleton/SkeletonNode.h"

using namespace engine;

namespace vq {
namespace {

constexpr float BACKGROUND_FADE_SECONDS = 0.6f;

const char* skeletonFor(TutorialTask task) {
    switch (task) {
    case TASK_WAYPOINT_MODE: return "help/luidianyanshi";
    case TASK_WAYPOINT_DISTANCE: return "help/ludianjuli";
    default: return nullptr;
    }
}

} // namespace

void DialogAnimGuide::onBackKey() {
    if (closable_)
        removeFromParent();
}

bool DialogAnimGuide::init(TutorialTask task) {
    loadFrame("common/SceneAnimGuide.csb");
    background_ = widget("Panel_Background");
    dismissOnBackdrop(*background_, [this] { onBackKey(); });
    background_->setOpacity(0);
    background_->runAction(act::fadeIn(BACKGROUND_FADE_SECONDS));
    closable_ = !addAnimation(task);
    addStripe();
    return true;
}

bool DialogAnimGuide::addAnimation(TutorialTask task) {
    const char* stem = skeletonFor(task);
    SkeletonNode* demonstration = stem ? SkeletonNode::create(stem) : nullptr;
    if (!demonstration || demonstration->isEmpty())
        return false;
    Widget* frame = widget("panel_anim");
    demonstration->setPosition(frame->contentSize().center());
    demonstration->setAnimation("animation", SkeletonNode::Play::LOOP);
    demonstration->setCompletionListener([this] { animEndListener(); });
    frame->addChild(demonstration);
    return true;
}

void DialogAnimGuide::animEndListener() {
    // exchange() hands back the old value, so the first completion unlocks closing and starts the
    // fade, while completions from further loops find true and do nothing.
    if (!std::exchange(closable_, true))
        background_->runAction(act::fadeOut(BACKGROUND_FADE_SECONDS));
}

} // namespace vq
