#pragma once

#include "effects/ScreenShake.h"
#include "engine/scene/Scene.h"

namespace engine {
class MeshNode;
}

namespace vq {

class ALSSprite;
class HoldToSkip;
class Subtitles;

/// The movie after the last level: the Core rises before the end of the bridge and, from the 24th second, speaks, a
/// line for each tap. Holding a finger down skips it. The credits follow.
class EndingMovieScene : public engine::Layer {
public:
    static engine::Scene* createScene() { return engine::Scene::holding(engine::make<EndingMovieScene>()); }
    bool init();

    void update(float dt) override;

private:
    void addChamber();
    void addSphere();
    void addPlatform();
    void addAssistant();
    void sendAssistantOut();
    void addSubtitles();

    void moveCamera();
    void startShake();
    void showSubtitle() { subtitlesRunning_ = true; }
    void easein();
    void easeout();
    engine::Node* addCurtain();
    static void transScene();

    engine::Node* frame_ = nullptr;
    engine::Node* platform_ = nullptr;
    engine::MeshNode* sphere_ = nullptr;
    ALSSprite* assistant_ = nullptr;
    Subtitles* subtitles_ = nullptr;
    HoldToSkip* skip_ = nullptr;
    ScreenShake shake_;
    bool subtitlesRunning_ = false;
};

} // namespace vq
