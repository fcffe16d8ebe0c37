/*
 * Loads the effects into the mixer once, then plays them by id, and tracks one music channel that
 * each new piece replaces. Preloading fills the map from effect id to handle, and playing an
 * effect only looks there, so one that was not preloaded stays silent. Background music turns an
 * id into a file name and goes through the general music call, which stops the old piece and keeps
 * the new channel for pausing and stopping. The mixer is null when no device opened, so calls test
 * it before use.
 */
#include "core/sound/SoundManager.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <utility>

using namespace engine;

namespace vq {
namespace {

// Indexed by the number of a `SoundId`, so the order must follow that enum; the assertion below
// catches a wrong count but not a swapped pair. Each entry is also the file's name without its
// extension.
constexpr std::array EFFECT_NAMES{
    "button_1",         "button_3",       "ui_message_1",    "ui_message_2",    "ui_message_4",    "ui_message_5",
    "ui_message_6",     "flip_level",     "misson_start_1",  "robot_active_1",  "robot_active_2",  "mission_complete_2",
    "mission_failed_1", "portal_born_1",  "recovery_work_1", "core_destroy_1",  "core_destroy_2",  "core_destroy_3",
    "core_destroy_4",   "core_born_1",    "robot_alerted_2", "robot_destroy_1", "robot_destroy_2", "robot_hit_1",
    "robot_hit_2",      "bastion_fire_1", "bastion_fire_2",  "explode_2",       "explode_3",       "fury_fire_1",
    "soldier_fire_1",   "soldier_fire_2", "scout_fire_1",    "scout_fire_2",    "scout_fire_3",    "spider_fire_1",
    "spider_fire_2",    "spider_fire_3",  "sniper_fire_1",   "sniper_fire_2",   "sniper_fire_3",   "sniper_fire_4",
    "sniper_fire_5",    "op_born",        "op_accident",     "op_green_light",  "op_red_light",    "op_turn",
    "op_walk"};
static_assert(EFFECT_NAMES.size() == SOUND_COUNT);

/// From `MUSIC_THEME1` on.
constexpr std::array MUSIC_NAMES{"theme1",   "theme2", "theme2_2", "theme3",      "theme3_2",
                                 "theme3_3", "ending", "credits",  "opening_env", "last_level_env"};
static_assert(MUSIC_NAMES.size() == MUSIC_LAST_LEVEL_ENV);

// An id outside the table's range gets one of the two main pieces, drawn anew on each call, so
// asking again with `force` may change the piece.
const char* chooseMusicName(MusicId id) {
    if (id >= MUSIC_THEME1 && id <= MUSIC_LAST_LEVEL_ENV)
        return MUSIC_NAMES[id - MUSIC_THEME1];
    return plainRandom().signedUnit() > 0 ? "main_scene" : "main_theme";
}

} // namespace

SoundManager::SoundManager() : mixer_(Mixer::open()) {
    static bool told = false;
    if (!mixer_ && !std::exchange(told, true))
        std::fprintf(stderr, "%s: no sound device answers, so the game plays silent\n", program_invocation_short_name);
}

// Defined here because the header only forward-declares `Mixer`, and the unique pointer needs the
// complete type to delete it.
SoundManager::~SoundManager() = default;

void SoundManager::preloadAll() {
    for (int id = 0; id < SOUND_COUNT; ++id)
        preloadEffect(SoundId{id}, fmt::format("sounds/{}.mp3", EFFECT_NAMES[id]));
    if (mixer_)
        mixer_->decodeAhead();
}

void SoundManager::preloadEffect(SoundId id, std::string_view file) {
    if (!mixer_)
        return;
    if (const auto effect = mixer_->loadEffect(getFullPathFileName(file)))
        effectSounds_[id] = *effect;
}

Channel SoundManager::playSound(SoundId id, bool loop) {
    const auto found = effectSounds_.find(id);
    if (soundOff || found == effectSounds_.end())
        return {};
    // `mixer_` needs no test here, since the map gets entries only when there is a mixer.
    return mixer_->playEffect(found->second, loop);
}

void SoundManager::stopSound(Channel channel) {
    if (mixer_)
        mixer_->stop(channel);
}

void SoundManager::stopAllSounds() {
    if (mixer_)
        mixer_->stopAll();
}

void SoundManager::pauseAllSounds() {
    if (mixer_)
        mixer_->setAllPaused(true);
}

void SoundManager::resumeAllSounds() {
    if (mixer_)
        mixer_->setAllPaused(false);
}

void SoundManager::playBackgroundMusic(MusicId id, bool loop, bool force) {
    if (id == currentMusicId && !force)
        return;
    // With `musicOff` set, the id is still recorded and the old piece stops here, since
    // `playMusic` is not reached. Once music is switched on again, the same id needs `force` to
    // start.
    currentMusicId = id;
    stopMusic();
    if (!musicOff)
        playMusic(fmt::format("sounds/musics/{}.mp3", chooseMusicName(id)), loop);
}

void SoundManager::playMusic(std::string_view file, bool loop) {
    if (!mixer_ || musicOff)
        return;
    stopMusic();
    musicChannel_ = mixer_->playMusic(getFullPathFileName(file), loop, musicVolume);
}

// The stored channel is emptied as it is stopped, so later pausing or resuming does not address a
// piece that has gone.
void SoundManager::stopMusic() {
    stopSound(std::exchange(musicChannel_, {}));
}

void SoundManager::pauseMusic() {
    if (mixer_)
        mixer_->setPaused(musicChannel_, true);
}

void SoundManager::resumeMusic() {
    if (mixer_)
        mixer_->setPaused(musicChannel_, false);
}

void SoundManager::mixerSuspend() {
    if (mixer_)
        mixer_->setSuspended(true);
}

void SoundManager::mixerResume() {
    if (mixer_)
        mixer_->setSuspended(false);
}

std::string SoundManager::getFullPathFileName(std::string_view file) {
    return std::string(Mixer::ASSET_PREFIX).append(file);
}

} // namespace vq
