#pragma once

#include "engine/audio/Channel.h"
#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// An effect that a `Mixer` holds in memory for as long as it lives.
enum class EffectHandle : int {};

/// The sound device: effects from memory and one streamed music, on 64 channels in all, through a limiter so that no
/// number of them distorts. A sound stopped, paused or resumed in the middle glides out or in without a click. Only one
/// exists at a time, and only the frame loop's thread uses it. A file that cannot be loaded is reported as a problem
/// and stays silent.
class Mixer {
public:
    static constexpr int CHANNEL_COUNT = 64;
    static constexpr int SAMPLE_RATE = 44100;
    /// A path that begins with this names a file in res/.
    static constexpr std::string_view ASSET_PREFIX = "file:///android_asset/";

    /// Null when there is no sound device.
    static std::unique_ptr<Mixer> open();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Reads the file whole. It is decoded when first played, which keeps the launch short.
    std::optional<EffectHandle> loadEffect(std::string_view path);
    /// Decodes the effects loaded so far on another thread, so that playing one for the first time holds up no frame.
    void decodeAhead();
    /// When every channel is busy, the oldest effect that does not loop gives way.
    /// Copies of one effect that start together and do not loop are heard as one: they would add up in phase, and the
    /// limiter would turn everything else down for them.
    Channel playEffect(EffectHandle effect, bool loop);
    /// Streams the file in place of the music before it. `volume` runs from 0 to 1.
    Channel playMusic(std::string_view path, bool loop, float volume = 1);

    /// Stopping the music also closes its file.
    void stop(Channel channel);
    void setPaused(Channel channel, bool paused);
    /// True from the start to the end of the sound, paused or not.
    [[nodiscard]] bool isPlaying(Channel channel) const;

    /// These include the music. A sound started later is not paused.
    void stopAll();
    void setAllPaused(bool paused);

    /// Holds all output, that of later sounds too, without changing which channels are paused.
    void setSuspended(bool suspended);

    /// Hears what goes to the device (left and right in turn, full scale 1), on the sound thread.
    using OutputListener = std::function<void(std::span<const float>)>;
    /// Sets the one listener of whichever mixer is open; an empty one removes it.
    static void setOutputListener(OutputListener listener);

private:
    struct State;

    explicit Mixer(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

struct SoundStarted {
    /// Without the asset prefix: "sounds/button_1.mp3".
    std::string_view path;
    bool isMusic = false;
    bool loop = false;
    Channel channel;
};

/// Sent for every effect and music that starts.
inline Event<const SoundStarted&> EVENT_SOUND_STARTED{"EVENT_SOUND_STARTED"};
/// Sent when a sound that was still playing is stopped.
inline Event<Channel> EVENT_SOUND_STOPPED{"EVENT_SOUND_STOPPED"};

} // namespace engine
