/*
 * Picks the music for a screen and starts or stops it. Most screens have a fixed piece, while a
 * battle takes its piece from the player level's own text or, in the campaign, from a table
 * searched by level number. MUSIC_NONE as the result means silence.
 */
#include "core/scene/SceneMusic.h"

#include "core/DataManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace vq {
namespace {

struct Chapter {
    int lastLevel;
    int pieceCount;
    std::array<MusicId, 3> pieces;
};

// Rows must stay in rising order of lastLevel, because the first one that reaches the level number
// wins: level 19 is past 3 and 18, so it gets the row of 20. pieceCount must match the pieces
// listed, since the slots left over are filled with zeros and must not be drawn.
constexpr Chapter CHAPTERS[] = {
    {3, 1, {MUSIC_THEME1}},
    {18, 3, {MUSIC_THEME1, MUSIC_THEME2, MUSIC_THEME2_2}},
    {20, 2, {MUSIC_THEME2, MUSIC_THEME3_2}},
    {21, 1, {MUSIC_THEME3}},
    {29, 3, {MUSIC_THEME3, MUSIC_THEME3_2, MUSIC_THEME3_3}},
    {30, 1, {MUSIC_LAST_LEVEL_ENV}},
};

MusicId battleMusic() {
    DataManager* data = DataManager::getInstance();
    if (data->playerLevelMode)
        return playerLevelMusic(LangManager::getInstance()->getLevelInfoName(data->currentLevelKey, "music"));
    const LevelDataConfig* level = data->currentLevel();
    return level ? campaignMusic(level->number, sharedRandom()) : MUSIC_THEME1;
}

MusicId musicOf(SceneId scene) {
    switch (scene) {
    case SCENE_BATTLE: return battleMusic();
    case SCENE_LEVEL_SPLASH: return MUSIC_NONE;
    case SCENE_CREDITS: return MUSIC_CREDITS;
    case SCENE_OPENING_MOVIE: return MUSIC_OPENING_ENV;
    case SCENE_ENDING_MOVIE: return MUSIC_ENDING;
    default: return MUSIC_MENU;
    }
}

} // namespace

MusicId campaignMusic(int levelNumber, Random& random) {
    for (const auto& [lastLevel, pieceCount, pieces] : CHAPTERS)
        if (levelNumber <= lastLevel)
            return pieces[pieceCount > 1 ? random.between(0, pieceCount - 1) : 0];
    return MUSIC_NONE;
}

MusicId playerLevelMusic(std::string_view text) {
    // Text without a leading number gives MUSIC_THEME1, and a negative one such as -5 is raised to
    // MUSIC_NONE.
    return std::max(MusicId{leadingInt(text, MUSIC_THEME1)}, MUSIC_NONE);
}

void playSceneMusic(SceneId scene) {
    SoundManager* sound = SoundManager::getInstance();
    const MusicId music = musicOf(scene);
    if (music == MUSIC_NONE) {
        sound->stopMusic();
        sound->currentMusicId = MUSIC_NONE;
        return;
    }
    // The credits and the ending play their piece once.
    const bool loop = scene != SCENE_CREDITS && scene != SCENE_ENDING_MOVIE;
    sound->playBackgroundMusic(music, loop);
}

} // namespace vq
