/*
 * Changes screens in two steps and keeps the history that leads back. A request first brings in an
 * empty layer; when its transition has finished, that layer frees unused pictures, and its next
 * update builds the target screen and starts the music. The latest request is remembered, so a
 * layer that a newer one has overtaken builds nothing.
 */
#include "core/scene/TransScene.h"

#include "core/Screens.h"
#include "core/scene/SceneMusic.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameDriver.h"

using namespace engine;

namespace vq {
namespace {

void startChange(SceneId id) {
    frameDriver().setTimeGear(1);
    frameDriver().setFixedStep(false);
    frameDriver().replaceScene(TransScene::createScene(id), TransScene::fade_time);
}

} // namespace

void TransScene::transTo(SceneId id) {
    if (_pending && _pending->targetSceneId_ == id)
        return;
    if (id == SCENE_MAIN)
        clearStack();
    _stack.push_back(id);
    startChange(id);
}

void TransScene::transBack() {
    const SceneId target = getPreviousSceneId();
    // The target is read before the pop: from main, options, battle it is options, which is then
    // on top.
    if (_stack.size() >= 2)
        _stack.pop_back();
    startChange(target);
}

SceneId TransScene::getCurrentSceneId() {
    return _stack.empty() ? SCENE_MAIN : _stack.back();
}

SceneId TransScene::getPreviousSceneId() {
    return _stack.size() < 2 ? SCENE_MAIN : _stack[_stack.size() - 2];
}

void TransScene::clearStack() {
    _stack.clear();
}

Scene* TransScene::createScene(SceneId id) {
    return Scene::holding(make<TransScene>(id));
}

TransScene::~TransScene() {
    // A newer layer may be pending by now, and its mark must survive this one.
    if (_pending == this)
        _pending = nullptr;
}

bool TransScene::init(SceneId target) {
    targetSceneId_ = target;
    _pending = this;
    return true;
}

void TransScene::onEnterTransitionFinished() {
    frameCache().removeUnused();
    textureCache().removeUnused();
    scheduleUpdate();
}

void TransScene::update(float /*dt*/) {
    unscheduleUpdate();
    if (_pending != this)
        return;
    _pending = nullptr;
    frameDriver().replaceScene(createScreen(targetSceneId_), fade_time);
    playSceneMusic(targetSceneId_);
}

} // namespace vq
