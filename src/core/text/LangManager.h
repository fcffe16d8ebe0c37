#pragma once

#include "core/Singleton.h"
#include "core/chips/ChipInfo.h"
#include "core/text/Fonts.h"
#include "core/text/TextId.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace vq {

/// The numbers are stored in the settings; any other reads as English.
enum LangId : int { LANG_EN = 0, LANG_CH = 1, LANG_CT = 2 };

enum FontType : int {
    FONT_TEXT = 0,
    FONT_CAPTION = 1, ///< Briefs, movies and the labels of chips.
    FONT_TITLE = 2,   ///< Level titles.
    FONT_LIST = 3,    ///< The chip palette and the help browser.
    FONT_HELP_PAGE = 4,
};

inline constexpr const char* SIMPLIFIED_FONT = SIMPLIFIED_FACE.name;
inline constexpr const char* TRADITIONAL_FONT = TRADITIONAL_FACE.name;
inline constexpr const char* SIMPLIFIED_TITLE_FONT = SIMPLIFIED_TITLE_FACE.name;
inline constexpr const char* TRADITIONAL_TITLE_FONT = TRADITIONAL_TITLE_FACE.name;
/// For numbers and single letters, which look the same in every language.
inline constexpr const char* NUMBER_FONT = LATIN_FACE.name;

/// The texts and fonts of the current language. Whatever has no text reads as empty.
class LangManager : public Singleton<LangManager> {
public:
    LangManager();

    [[nodiscard]] LangId lang() const { return lang_; }
    [[nodiscard]] bool isChinese() const { return lang_ == LANG_CH || lang_ == LANG_CT; }
    /// Texts already on screen stay as they are.
    void setLang(LangId lang);
    /// The code that ends the name of every per-language file: "en", "ch" or "ct".
    [[nodiscard]] std::string getLangName() const;
    /// Has the letters of all three languages, with the Chinese forms of the current one: for what may be written in
    /// any of them. Glyphs that other fonts lack come from it.
    [[nodiscard]] const char* universalFont() const;

    [[nodiscard]] std::string getItemString(TextId id) const;
    /// The name of an attack mode, in a list or on a `chip`.
    [[nodiscard]] std::string getPatternString(AttackMode mode, bool chip) const;
    /// The description of the mode that a command selects.
    [[nodiscard]] std::string getChipDescription(const ChipInfo& chip) const;
    /// A member ("name", "task", "hint", "music"...) of a level's information file, read anew on every call.
    [[nodiscard]] std::string getLevelInfoName(std::string_view levelKey, std::string_view key) const;

    [[nodiscard]] std::string getFontName(FontType type = FONT_TEXT) const;
    /// Points to add to a font size.
    [[nodiscard]] int getFontSizeOffset(FontType type = FONT_TEXT) const;

    /// The assistant's lines by number: small talk, for any moment, and lines for a help topic that brings none.
    static constexpr int FIRST_SMALL_TALK_LINE = 1;
    static constexpr int LAST_SMALL_TALK_LINE = 35;
    static constexpr int FIRST_HELP_LINE = 2000;
    static constexpr int LAST_HELP_LINE = 2009;

    [[nodiscard]] std::string getAlsDialogueString(int id) const;
    /// The face that goes with a line of the assistant; 0 when there is no such line.
    [[nodiscard]] int getAlsDialogueEmojiId(int id) const;
    /// Reads the assistant's lines over those loaded before, so that one without a translation stays.
    void loadAlsDialogue();

private:
    struct Line {
        int emoji = 0;
        std::string text;
    };

    LangId lang_ = LANG_EN;
    std::map<TextId, std::string> texts_;
    std::map<int, Line> alsDialogues_;
};

/// The text in the current language.
inline std::string textOf(TextId id) {
    return LangManager::getInstance()->getItemString(id);
}

/// The text with each "{name}" in it replaced by its value.
std::string fillSlots(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> values);

/// A campaign level's number and name as a title, in the form `form` gives ({number} and {name} in it).
inline std::string levelTitleOf(TextId form, int number, std::string_view name) {
    return fillSlots(textOf(form), {{"number", std::to_string(number)}, {"name", name}});
}

/// The font file for the current language.
inline std::string fontOf(FontType type = FONT_TEXT) {
    return LangManager::getInstance()->getFontName(type);
}

/// A font size with the current language's offset.
inline float fontSizeOf(float size, FontType type = FONT_TEXT) {
    return size + static_cast<float>(LangManager::getInstance()->getFontSizeOffset(type));
}

/// The font for a level's own texts. Those of a player level may be in any language.
std::string levelTextFont(FontType type = FONT_TEXT);

/// A picture with lettering: `stem` + "_ch.png" in Simplified Chinese, "_ct.png" in Traditional and "_en.png" in
/// English.
std::string letteredImage(std::string_view stem);

} // namespace vq
