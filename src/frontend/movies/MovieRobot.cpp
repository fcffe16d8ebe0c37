/*
 * Sets up the soldier's skeleton with its blends, and moves it in straight walks whose length in
 * seconds follows from the distance.
 */
#include "frontend/movies/MovieRobot.h"

#include "core/sound/SoundManager.h"
#include "engine/action/Actions.h"

#include <cmath>

using namespace engine;

namespace vq {
namespace {

constexpr float SCALE = 0.745f;
constexpr float SECONDS_PER_POINT = 0.0055f;
constexpr float MIX_SECONDS = 0.2f;
constexpr std::pair<std::string_view, std::string_view> MIXES[] = {
    {"left_3", "on"},     {"on", "left_2"},      {"left_2", "stand_2"},
    {"left_2", "change"}, {"change", "stand_1"}, {"stand_1", "down_1"},
};

} // namespace

bool MovieRobot::init() {
    if (!SkeletonNode::init("movie/kaichang_shibing"))
        return false;
    // The negative width mirrors the skeleton.
    setScaleXY(-SCALE, SCALE);
    for (const auto& [from, to] : MIXES)
        setMix(from, to, MIX_SECONDS);
    return true;
}

void MovieRobot::walk(std::string_view animation, Vec2 offset, std::function<void()> then, Play sound) {
    setAnimation(animation, Play::LOOP);
    walkSound_ = playSound(SOUND_OP_WALK, sound == Play::LOOP);
    // The two distances are added, which is exact for walks along one axis: 255 points take about
    // 1.4 seconds.
    const float seconds = (std::abs(offset.x) + std::abs(offset.y)) * SECONDS_PER_POINT;
    // The sound must stop before `then` runs, because a walk begun there would overwrite the one
    // channel kept here.
    runAction(act::sequence({act::moveBy(seconds, offset),
                             act::call([this] { SoundManager::getInstance()->stopSound(walkSound_); }),
                             act::call(std::move(then))}));
}

} // namespace vq
