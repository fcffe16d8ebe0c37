#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace vq {

/// Any other number builds the main scene.
enum SceneId : int {
    SCENE_MAIN = 0,
    SCENE_BATTLE = 1,
    SCENE_OPTIONS = 2,
    SCENE_LEVEL_SPLASH = 3,
    SCENE_CREDITS = 4,
    SCENE_OPENING_MOVIE = 5,
    SCENE_ENDING_MOVIE = 6,
    SCENE_PLAYER_LEVELS = 7,
};

/// The scene router. Every change of screen passes through this empty layer, so that the old screen's pictures are
/// freed before the new one loads its own.
class TransScene : public engine::Layer {
public:
    /// Seconds of each of the two fades of a change.
    static constexpr float fade_time = 0.5f;

    /// Ends any speed-up, changes the screen and starts its music.
    /// A second request for the screen that is already on its way is ignored.
    static void transTo(SceneId id);
    /// Returns to the screen asked for before this one, or to the main scene.
    static void transBack();

    static SceneId getCurrentSceneId();
    static SceneId getPreviousSceneId();
    static void clearStack();

    /// The in-between scene that leads to `id`.
    static engine::Scene* createScene(SceneId id);

    ~TransScene() override;
    bool init(SceneId target);
    void update(float dt) override;

protected:
    void onEnterTransitionFinished() override;

private:
    static inline std::vector<SceneId> _stack;
    /// The layer of the latest request, until it has built its screen.
    static inline const TransScene* _pending = nullptr;

    SceneId targetSceneId_ = SCENE_MAIN;
};

} // namespace vq
