// The data store's side of settings.json.

#include "core/DataManager.h"
#include "core/Host.h"
#include "core/save/SaveFile.h"
#include "core/sound/SoundManager.h"
#include "core/text/LangManager.h"

#include <initializer_list>
#include <utility>

using namespace engine;

namespace vq {
namespace {

// Moves the player's options between the "options" object of the settings file and the objects
// that use them: the data store, the language manager and the sound manager. Loading spreads the
// stored numbers over these three. Each later change writes its own keys alone, so the other
// options in the file stay as they are.
enum WindowMode : int { WINMODE_FULLSCREEN = 0, WINMODE_WINDOW = 1 };

LangId systemLang() {
    const Host& host = Host::get();
    if (host.systemLanguage() != SystemLanguage::CHINESE)
        return LANG_EN;
    return host.isTraditionalChineseLanguage() ? LANG_CT : LANG_CH;
}

// All pairs go into a single update, so the file is replaced once however many options are passed.
void writeOptions(std::initializer_list<std::pair<const char*, int>> options) {
    SaveFile(PATH_SETTINGS_FILE).update([&](JsonEditor root) {
        for (const auto& [key, value] : options)
            root.member("options").set(key, value);
    });
}

} // namespace

bool DataManager::isFullscreenSaved() {
    const Json file = SaveFile(PATH_SETTINGS_FILE).read();
    // Without a stored mode the game counts as windowed; only a stored 0 means fullscreen.
    return file["options"]["winmode"].asInt(WINMODE_WINDOW) == WINMODE_FULLSCREEN;
}

void DataManager::loadSettings() {
    const Json file = SaveFile(PATH_SETTINGS_FILE).read();
    const JsonView options = file["options"];

    fullscreen = isFullscreenSaved();
    // A stored language wins over the system's, which is asked only when "lang" is missing or no
    // integer.
    LangManager::getInstance()->setLang(options["lang"].isInt() ? LangId{options["lang"].asInt()} : systemLang());

    SoundManager* sound = SoundManager::getInstance();
    // A missing key reads as 1, so music and sound are on until a 0 is stored.
    sound->musicOff = options["music"].asInt(1) == 0;
    sound->soundOff = options["sound"].asInt(1) == 0;
    if (sound->musicOff)
        sound->stopMusic();

    challengeMode = options["challenge"].asInt() > 0;
    previousLevel = options["previous_level"].asInt();
    previousPlayerLevelsPage = options["previous_player_levels_page"].asInt();
}

void DataManager::saveOptions() const {
    const SoundManager* sound = SoundManager::getInstance();
    writeOptions({{"winmode", fullscreen ? WINMODE_FULLSCREEN : WINMODE_WINDOW},
                  {"lang", LangManager::getInstance()->lang()},
                  {"music", sound->musicOff ? 0 : 1},
                  {"sound", sound->soundOff ? 0 : 1}});
}

void DataManager::setChallengeMode(bool on) {
    // The file is written only when the mode really changes.
    if (std::exchange(challengeMode, on) != on)
        writeOptions({{"challenge", on ? 1 : 0}});
}

void DataManager::setPreviousLevelId(int number) {
    previousLevel = number;
    writeOptions({{"previous_level", number}});
}

void DataManager::setPreviousPlayerLevelsPage(int page) {
    previousPlayerLevelsPage = page;
    writeOptions({{"previous_player_levels_page", page}});
}

} // namespace vq
