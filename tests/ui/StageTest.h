/*
 * Gives the UI tests a launched game on an empty scene, and a helper that places a control or
 * dialog in it.
 */
#pragma once

#include "support/GameDriver.h"

#include <gmock/gmock.h>

namespace vq::test {

inline constexpr const char* CLICK = "sounds/button_1.mp3";
inline constexpr const char* CLOSE = "sounds/button_3.mp3";
inline constexpr const char* TICK = "sounds/ui_message_4.mp3";

/// The launched game, on an empty scene.
class StageTest : public testing::Test {
protected:
    StageTest() {
        game.show(engine::Scene::create());
        // Drops the sounds of the launch, so a test hears its own.
        game.takeSounds();
    }

    template <class T>
    T* put(T* node, engine::Vec2 position = {}) {
        node->setPosition(position);
        game.scene().addChild(node);
        return node;
    }

    GameDriver game;
};

} // namespace vq::test
