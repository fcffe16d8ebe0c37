#pragma once

/// Which music goes with which screen.

#include "core/scene/TransScene.h"
#include "core/sound/SoundIds.h"

#include <string_view>

namespace engine {
class Random;
}

namespace vq {

/// The battle music of a campaign level; most levels draw one of several pieces.
MusicId campaignMusic(int levelNumber, engine::Random& random);

/// The battle music that a player level's "music" text asks for; a negative number asks for silence.
MusicId playerLevelMusic(std::string_view text);

/// Starts or stops the music as `scene` wants it. A piece that is already playing plays on.
void playSceneMusic(SceneId scene);

} // namespace vq
