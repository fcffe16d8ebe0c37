/*
 * Keeps the texts, the assistant's lines and the fonts in step with the current language. Choosing
 * a language reloads the text table from its JSON file, hands over the words that lines should
 * keep whole, lays the assistant's lines over the earlier ones and sets the fallback font. Text
 * lookups afterwards read only those tables, except for a level's information, which comes from
 * its file. Font choices also depend on whether a player level is open.
 */
#include "core/text/LangManager.h"

#include "core/DataManager.h"
#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"

#include <fmt/format.h>

using namespace engine;

namespace vq {
namespace {

constexpr int CHINESE_TITLE_SIZE_OFFSET = 32;
constexpr int CHINESE_LIST_SIZE_OFFSET = 2;
/// The longest text that counts as a term of the game, such as 「自动寻路」, and so as a word that a line keeps whole.
constexpr std::size_t LONGEST_TERM = 6;

// Counts characters, not bytes: 自动寻路 is four characters but twelve bytes in UTF-8. A single
// character is left out, since there is nothing in it to split.
bool isTerm(std::string_view text) {
    const std::u32string characters = decodeUtf8(text);
    return characters.size() > 1 && characters.size() <= LONGEST_TERM &&
           std::ranges::all_of(characters, engine::isChineseCharacter);
}

/// The game's terms, and the words of the language's list of those that the dictionary lacks.
std::vector<std::string> wordsOf(const Json& list, const std::map<TextId, std::string>& texts) {
    std::vector<std::string> words;
    for (const auto& [id, text] : texts)
        if (isTerm(text))
            words.push_back(text);
    for (const JsonView word : list.root().items())
        words.push_back(word.asString());
    return words;
}

} // namespace

// English is loaded first, so its assistant lines lie beneath those of a language chosen later.
LangManager::LangManager() {
    setLang(LANG_EN);
}

void LangManager::setLang(LangId lang) {
    // Set first, because the file names, the word list and the fallback font below all derive from
    // it.
    lang_ = lang;
    const Json file = Json::load("langs/" + getLangName() + ".json");
    for (const auto& [id, key] : textKeys())
        texts_[id] = file[key].asString();
    // Must follow the loop above, since the terms are picked from the fresh texts. English adds no
    // list of its own.
    engine::setKnownWords(wordsOf(isChinese() ? Json::load("langs/words_" + getLangName() + ".json") : Json(), texts_));
    loadAlsDialogue();
    Font::setFallback(universalFont());
}

const char* LangManager::universalFont() const {
    return lang_ == LANG_CT ? TRADITIONAL_FONT : SIMPLIFIED_FONT;
}

std::string LangManager::getLangName() const {
    switch (lang_) {
    case LANG_CH: return "ch";
    case LANG_CT: return "ct";
    default: return "en";
    }
}

std::string LangManager::getItemString(TextId id) const {
    const auto found = texts_.find(id);
    return found != texts_.end() ? found->second : std::string();
}

std::string LangManager::getPatternString(AttackMode mode, bool chip) const {
    if (mode == AttackMode::CEASE_FIRE)
        return getItemString(chip ? TextId::CHIP_CEASE_FIRE : TextId::CEASE_FIRE);
    return getItemString(chip ? TextId::CHIP_NORMAL_ATTACK : TextId::NORMAL_ATTACK);
}

std::string LangManager::getChipDescription(const ChipInfo& chip) const {
    const auto id = ChipCatalogue::modeDescriptionId(chip);
    return id ? getItemString(*id) : std::string();
}

std::string LangManager::getLevelInfoName(std::string_view levelKey, std::string_view key) const {
    const DataManager* data = DataManager::getInstance();
    const std::string name = data->playerLevelMode ? "info.json" : "info_" + getLangName() + ".json";
    const Json file = Json::load(data->levelFolder(levelKey) + name);
    return file[key].asString();
}

std::string LangManager::getFontName(FontType type) const {
    if (!isChinese())
        return type == FONT_TITLE ? LATIN_TITLE_FACE.name : LATIN_FACE.name;
    // A title in a player level gets the universal font, while a campaign title gets the bold face
    // of the same script.
    const bool campaignTitle = type == FONT_TITLE && !DataManager::getInstance()->playerLevelMode;
    if (!campaignTitle)
        return universalFont();
    return lang_ == LANG_CT ? TRADITIONAL_TITLE_FONT : SIMPLIFIED_TITLE_FONT;
}

int LangManager::getFontSizeOffset(FontType type) const {
    if (!isChinese())
        return 0;
    switch (type) {
    case FONT_TITLE: return CHINESE_TITLE_SIZE_OFFSET;
    case FONT_LIST: return CHINESE_LIST_SIZE_OFFSET;
    default: return 0;
    }
}

std::string LangManager::getAlsDialogueString(int id) const {
    const auto found = alsDialogues_.find(id);
    return found != alsDialogues_.end() ? found->second.text : std::string();
}

int LangManager::getAlsDialogueEmojiId(int id) const {
    const auto found = alsDialogues_.find(id);
    return found != alsDialogues_.end() ? found->second.emoji : 0;
}

void LangManager::loadAlsDialogue() {
    const Json file = Json::load("langs/als_dialogue_" + getLangName() + ".json");
    // A line without a string as its text is skipped, which leaves what an earlier language stored
    // under that number. If a number repeats within the file, the last line holds.
    for (const JsonView line : file.root().items())
        if (line["text"].isString())
            alsDialogues_[line["id"].asInt()] = {line["emoji"].asInt(), line["text"].asString()};
}

std::string levelTextFont(FontType type) {
    return DataManager::getInstance()->playerLevelMode ? LangManager::getInstance()->universalFont() : fontOf(type);
}

std::string letteredImage(std::string_view stem) {
    const LangManager& language = *LangManager::getInstance();
    return fmt::format("{}_{}.png", stem, language.lang() == LANG_EN ? "en" : language.getLangName());
}

std::string fillSlots(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    // Values go in one pair after another, so text inserted by an early pair is searched again for
    // later names. `levelTitleOf` passes the level's name last, and so a name containing
    // "{number}" is shown as it is.
    for (const auto& [name, value] : values) {
        const std::string slot = fmt::format("{{{}}}", name);
        // The search resumes after the inserted value; a value containing its own slot would
        // otherwise be replaced without end.
        for (std::size_t at = text.find(slot); at != std::string::npos; at = text.find(slot, at + value.size()))
            text.replace(at, slot.size(), value);
    }
    return text;
}

} // namespace vq
