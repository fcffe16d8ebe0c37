#pragma once

#include "core/Singleton.h"
#include "core/sound/SoundIds.h"
#include "engine/audio/Channel.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Mixer;
enum class EffectHandle : int;
} // namespace engine

namespace vq {

/// Plays effects and one piece of music by id, and honours the player's two switches.
/// Without a sound device everything here does nothing.
class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager();
    ~SoundManager();

    /// From 0 to 1, for the pieces still to start.
    float musicVolume = 1;
    bool musicOff = false;
    bool soundOff = false;
    /// What was last asked for, whether or not it plays.
    MusicId currentMusicId = MUSIC_NONE;

    void preloadAll();
    void preloadEffect(SoundId id, std::string_view file);

    /// Plays a preloaded effect; the channel names nothing when none started.
    engine::Channel playSound(SoundId id, bool loop = false);
    /// Harmless when the sound has already ended.
    void stopSound(engine::Channel channel);

    // These include the music.
    void stopAllSounds();
    void pauseAllSounds();
    void resumeAllSounds();

    /// Leaves the music alone when `id` was also the last asked for, unless `force` is set.
    void playBackgroundMusic(MusicId id, bool loop = true, bool force = false);
    void playMusic(std::string_view file, bool loop);
    /// Keeps `currentMusicId`.
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    void mixerSuspend();
    void mixerResume();

    static std::string getFullPathFileName(std::string_view file);

private:
    std::unique_ptr<engine::Mixer> mixer_;
    std::map<SoundId, engine::EffectHandle> effectSounds_;
    engine::Channel musicChannel_;
};

inline engine::Channel playSound(SoundId id, bool loop = false) {
    return SoundManager::getInstance()->playSound(id, loop);
}

} // namespace vq
