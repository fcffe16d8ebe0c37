#include "engine/audio/Mixer.h"

#include "engine/audio/Declicker.h"
#include "engine/audio/Limiter.h"
#include "engine/base/Report.h"
#include "engine/io/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr int BUFFER_FRAMES = 1024;
constexpr int STEREO = 2;
constexpr int FOREVER = -1;
/// As a volume, only asks for the present one.
constexpr int UNCHANGED = -1;
/// SDL_mixer keeps the music apart from its channels; here it is the last one.
constexpr int MUSIC_SLOT = Mixer::CHANNEL_COUNT - 1;

std::mutex outputListenerMutex;
Mixer::OutputListener outputListener;
/// How many buffers have gone to the device. Effects started under one count begin on the same sample.
std::atomic<std::uint64_t> mixCount;

std::string_view withoutAssetPrefix(std::string_view path) {
    return path.starts_with(Mixer::ASSET_PREFIX) ? path.substr(Mixer::ASSET_PREFIX.size()) : path;
}

std::string locate(std::string_view path) {
    if (path.starts_with(Mixer::ASSET_PREFIX))
        return files::installFolder() + "res/" + std::string(withoutAssetPrefix(path));
    return files::resolve(path);
}

/// What the whole mix passes through on its way to the device.
struct Output {
    Declicker declicker;
    Limiter limiter;
};

void finishMix(void* output, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    static_cast<Output*>(output)->declicker.process(samples);
    static_cast<Output*>(output)->limiter.process(samples);
    ++mixCount;
    const std::scoped_lock lock(outputListenerMutex);
    if (outputListener)
        outputListener(samples);
}

/// Keeps the sound libraries' own lines about a missing device off the terminal; the game says it in one line of its
/// own. Only for the moment of opening, when no other thread writes there.
class QuietErrors {
public:
    QuietErrors() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;
    ~QuietErrors() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

/// Keeps SDL's audio open. The mix is in floats, which unlike integers survive a sum above full scale.
class Device {
public:
    Device() {
        const QuietErrors quiet;
        started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open_ =
            started_ && Mix_OpenAudioDevice(Mixer::SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES, nullptr, 0) == 0;
        if (open_) {
            // Left to the first file, the decoder's set-up could happen on two threads at once.
            Mix_Init(MIX_INIT_MP3);
            Mix_AllocateChannels(MUSIC_SLOT);
            Mix_SetPostMix(finishMix, &output_);
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        if (open_) {
            Mix_SetPostMix(nullptr, nullptr);
            Mix_CloseAudio();
            Mix_Quit();
        }
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    [[nodiscard]] bool isOpen() const { return open_; }
    /// A sound has just been cut off or resumed in the middle.
    void markCut() { output_.declicker.markCut(); }

private:
    Output output_;
    bool started_ = false;
    bool open_ = false;
};

struct Samples {
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
    std::string error; ///< Why there is no chunk.
};

Samples decode(const std::string& bytes) {
    // Closed here, because SDL_mixer forgets to when the file is very short.
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Samples samples;
    samples.chunk.reset(Mix_LoadWAV_RW(source.get(), 0));
    if (!samples.chunk)
        samples.error = Mix_GetError();
    return samples;
}

struct Effect {
    std::string path;
    /// Decoded by whichever thread asks first.
    std::shared_future<Samples> samples;
    bool errorReported = false;

    /// Null when the file is no sound.
    Mix_Chunk* decoded() {
        const auto& [chunk, error] = samples.get();
        if (!chunk && !std::exchange(errorReported, true))
            reportProblem(path, error);
        return chunk.get();
    }
};

/// An effect, and the buffer in which it began.
struct Onset {
    EffectHandle effect{};
    std::uint64_t mix = 0;

    bool operator==(const Onset&) const = default;
};

struct Slot {
    Channel channel;
    bool loop = false;
    bool paused = false;
    /// Of an effect that does not loop. Slots with the same onset are twins, and only one of them is heard.
    std::optional<Onset> onset;
};

} // namespace

struct Mixer::State {
    Device device;
    std::vector<Effect> effects;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::array<Slot, CHANNEL_COUNT> slots;
    bool suspended = false;
    std::jthread decoder; // Last, so that it ends before the device closes.

    [[nodiscard]] static bool isBusy(int slot) { return slot == MUSIC_SLOT ? Mix_PlayingMusic() : Mix_Playing(slot); }

    [[nodiscard]] std::optional<int> slotOf(Channel channel) const {
        for (int slot = 0; channel && slot < CHANNEL_COUNT; ++slot)
            if (slots[slot].channel == channel)
                return slot;
        return std::nullopt;
    }

    [[nodiscard]] std::optional<int> slotForEffect() const {
        std::optional<int> oldest;
        for (int slot = 0; slot < MUSIC_SLOT; ++slot) {
            if (!isBusy(slot))
                return slot;
            if (!slots[slot].loop && (!oldest || slots[slot].channel.serial < slots[*oldest].channel.serial))
                oldest = slot;
        }
        return oldest;
    }

    /// Another slot that still plays the same effect in step with `onset`.
    [[nodiscard]] std::optional<int> twinOf(int slot, std::optional<Onset> onset) const {
        for (int other = 0; onset && other < MUSIC_SLOT; ++other)
            if (other != slot && slots[other].onset == onset && isBusy(other))
                return other;
        return std::nullopt;
    }

    /// Lets a twin be heard in place of a slot that is about to be stopped or reused.
    void passVoiceOn(int slot) const {
        if (const auto twin = twinOf(slot, slots[slot].onset); twin && Mix_Volume(slot, UNCHANGED) > 0)
            Mix_Volume(*twin, MIX_MAX_VOLUME);
    }

    Channel begin(int slot, std::string_view path, bool loop, std::optional<Onset> onset = {}) {
        // Shared by all mixers, so that a handle from an earlier one means nothing to a later one.
        static std::uint64_t lastSerial = 0;
        const Channel channel{++lastSerial};
        slots[slot] = {.channel = channel, .loop = loop, .onset = onset};
        applyPause(slot);
        EVENT_SOUND_STARTED.send({path, slot == MUSIC_SLOT, loop, channel});
        return channel;
    }

    void halt(int slot) {
        const bool wasBusy = isBusy(slot);
        passVoiceOn(slot);
        const Channel channel = std::exchange(slots[slot], {}).channel;
        if (slot == MUSIC_SLOT)
            music.reset();
        else
            Mix_HaltChannel(slot);
        if (wasBusy) {
            device.markCut();
            EVENT_SOUND_STOPPED.send(channel);
        }
    }

    void setPaused(int slot, bool paused) {
        const bool changed = slots[slot].paused != paused;
        slots[slot].paused = paused;
        applyPause(slot);
        if (changed && !suspended && isBusy(slot))
            device.markCut();
    }

    void applyPause(int slot) const {
        const bool held = suspended || slots[slot].paused;
        if (slot == MUSIC_SLOT)
            held ? Mix_PauseMusic() : Mix_ResumeMusic();
        else
            held ? Mix_Pause(slot) : Mix_Resume(slot);
    }
};

std::unique_ptr<Mixer> Mixer::open() {
    auto state = std::make_unique<State>();
    if (!state->device.isOpen())
        return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(state)));
}

Mixer::Mixer(std::unique_ptr<State> state) : state_(std::move(state)) {}

Mixer::~Mixer() = default;

std::optional<EffectHandle> Mixer::loadEffect(std::string_view path) {
    std::optional<std::string> bytes = files::read(locate(path));
    if (!bytes) {
        reportProblem(withoutAssetPrefix(path), "the sound file cannot be read");
        return std::nullopt;
    }
    state_->effects.push_back(
        {std::string(withoutAssetPrefix(path)), std::async(std::launch::deferred, decode, std::move(*bytes))});
    return static_cast<EffectHandle>(state_->effects.size() - 1);
}

void Mixer::decodeAhead() {
    state_->decoder = std::jthread([effects = state_->effects](const std::stop_token& stop) {
        for (const Effect& effect : effects)
            if (!stop.stop_requested())
                effect.samples.wait();
    });
}

Channel Mixer::playEffect(EffectHandle handle, bool loop) {
    Effect& effect = state_->effects.at(static_cast<std::size_t>(handle));
    Mix_Chunk* chunk = effect.decoded();
    const std::optional<int> slot = state_->slotForEffect();
    if (!chunk || !slot)
        return {};

    state_->passVoiceOn(*slot);
    const bool givesWay = State::isBusy(*slot);
    const auto onset = loop ? std::nullopt : std::optional(Onset{handle, mixCount});
    Mix_Volume(*slot, state_->twinOf(*slot, onset) ? 0 : MIX_MAX_VOLUME);
    const bool started = Mix_PlayChannel(*slot, chunk, loop ? FOREVER : 0) >= 0;
    if (givesWay)
        state_->device.markCut();
    if (!started)
        return {};
    return state_->begin(*slot, effect.path, loop, onset);
}

Channel Mixer::playMusic(std::string_view path, bool loop, float volume) {
    state_->halt(MUSIC_SLOT);
    state_->music.reset(Mix_LoadMUS(locate(path).c_str()));
    Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (!state_->music || Mix_PlayMusic(state_->music.get(), loop ? FOREVER : 0) != 0) {
        reportProblem(withoutAssetPrefix(path), "the music file cannot be played");
        return {};
    }
    return state_->begin(MUSIC_SLOT, withoutAssetPrefix(path), loop);
}

void Mixer::stop(Channel channel) {
    if (const auto slot = state_->slotOf(channel))
        state_->halt(*slot);
}

void Mixer::setPaused(Channel channel, bool paused) {
    if (const auto slot = state_->slotOf(channel))
        state_->setPaused(*slot, paused);
}

bool Mixer::isPlaying(Channel channel) const {
    const auto slot = state_->slotOf(channel);
    return slot && State::isBusy(*slot);
}

void Mixer::stopAll() {
    for (int slot = 0; slot < CHANNEL_COUNT; ++slot)
        state_->halt(slot);
}

void Mixer::setAllPaused(bool paused) {
    for (int slot = 0; slot < CHANNEL_COUNT; ++slot)
        state_->setPaused(slot, paused);
}

void Mixer::setSuspended(bool suspended) {
    const bool changed = std::exchange(state_->suspended, suspended) != suspended;
    for (int slot = 0; slot < CHANNEL_COUNT; ++slot)
        state_->applyPause(slot);
    if (changed)
        state_->device.markCut();
}

void Mixer::setOutputListener(OutputListener listener) {
    const std::scoped_lock lock(outputListenerMutex);
    outputListener = std::move(listener);
}

} // namespace engine
