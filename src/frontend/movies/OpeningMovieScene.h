#pragma once

#include "engine/scene/Scene.h"

namespace engine {
class SkeletonNode;
}

namespace vq {

class GlitchFlashes;
class HoldToSkip;
class MovieRobot;

/// The movie before the first level, 23 seconds long: three robots come off the assembly line, and the third is struck
/// by the glitch and walks away. Holding a finger down skips it. The battle of the current level follows.
class OpeningMovieScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<OpeningMovieScene>()); }
    bool init();

    void update(float dt) override;

protected:
    void onExit() override;

private:
    /// One robot's part: when it enters, how far it marches once it has its program, and what becomes of it there.
    struct Role {
        float entrance;
        float march;
        void (OpeningMovieScene::*arrive)(MovieRobot&);
    };

    void addScenery();
    void addCameraLook();
    void cast(const Role& role);

    // The script, in order.
    void enterRobot(MovieRobot& robot, const Role& role);
    void lightRobot(MovieRobot& robot, const Role& role);
    void parkRobot(MovieRobot& robot);
    void strikeRobot(MovieRobot& robot);
    void changeRobot(MovieRobot& robot);
    void releaseRobot(MovieRobot& robot);
    void transScene();

    engine::Node* frame_ = nullptr;
    engine::SkeletonNode* spawnPoint_ = nullptr;
    GlitchFlashes* flashes_ = nullptr;
    HoldToSkip* skip_ = nullptr;
};

} // namespace vq
